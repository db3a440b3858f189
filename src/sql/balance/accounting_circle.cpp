/*
 * Reads one accounting circle by its code in a single-row select and hands the record back whole.
 */
#include "sql/balance/accounting_circle.h"

#include "db/sql.h"

namespace qel {

int32_t SQLO1001AbrKreisRead(const char* code, AbrKreisSatz* akr) {
  // Seeded from the caller's record, so a column the read leaves unset keeps the caller's value.
  AbrKreisSatz r = *akr;
  int32_t rc = db::Sql(
                   "select AkrNum, AkrVws, AkrEbn, AkrAzr, AkrTag, AkrRrm, AkrLug, AkrTxt, AkrKtx "
                   "from O1001AbrKreis where AkrNum = :1")
                   .in(code)
                   .out(r.Num)
                   .out(r.Vws)
                   .out(r.Ebn)
                   .out(r.Azr)
                   .out(r.Tag)
                   .out(r.Rrm)
                   .out(r.Lug)
                   .out(r.Txt)
                   .out(r.Ktx)
                   .one();
  if (rc == db::kOk) *akr = r;
  return rc;
}

}  // namespace qel
