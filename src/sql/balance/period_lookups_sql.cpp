/*
 * Handles single rows for the period sums and returns the database status as it is, so a caller
 * can tell a missing row from an error.
 */
#include "sql/balance/period_lookups_sql.h"

#include "common/civil_date.h"
#include "db/sql.h"

namespace qel {

using db::Sql;

int32_t SQLExistsNek329ZtgWM(const char* pnr, int32_t* date) {
  int32_t d = 0;
  int32_t rc = Sql("select ZtgVon from Nek329Ztg where ZtgPnr = :1 and ZtgVon >= :2 and ZtgVon < :3")
                   .in(pnr)
                   .inDate(*date)
                   .inDate(AddDays(*date, 1))
                   .outDate(d)
                   .one();
  // *date is both input and output: a hit replaces it with the stored day.
  if (rc == db::kOk) *date = d;
  return rc;
}

int32_t SQLInsertNek329Ztg(const char* pnr, int32_t date) {
  // Columns not named here, such as the cost object, get the table's defaults.
  return Sql("insert into Nek329Ztg (ZtgPnr, ZtgVon, ZtgDat, ZtgErf) values (:1, :2, :3, 'LUMARVEST')")
      .in(pnr)
      .inDate(date)
      .inNow()
      .exec();
}

int32_t SQLReadNek150BsdWoa(const char* bsd, int32_t* zfm, int32_t* woa) {
  int32_t z = 0, w = 0;
  int32_t rc = Sql("select BsdZfm, coalesce(BsdWoa, 0) from Nek150Bsd where BsdNum = :1").in(bsd).out(z).out(w).one();
  if (rc != db::kOk) return rc;
  *zfm = z;
  *woa = w;
  return rc;
}

}  // namespace qel
