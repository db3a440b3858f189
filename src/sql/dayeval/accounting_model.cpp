/*
 * Reads one model row and walks the model's hour limits through two cursors that live as long as
 * the program. Both walks share Open and Fetch, so their selects must name the same sixteen
 * columns in the same order as the output list and the fetch list. A walk is open, fetch until the
 * result is not 0, then close; each cursor carries one walk at a time.
 */
#include "sql/dayeval/accounting_model.h"

#include "db/families.h"
#include "db/runtime.h"
#include "db/sql.h"

namespace qel {
namespace {

using db::Ind;
using db::Sql;

db::Cursor curBs1;
db::Cursor curBs1Ztr;

int32_t Open(const char* text, const char* bsd, const char* ttp, db::Cursor& c) {
  // The outputs only declare the column kinds; the fetch delivers into a record.
  Bs1Satz r;
  int32_t rc = Sql(text)
                   .in(bsd)
                   .in(ttp)
                   .out(r.Bs1Num)
                   .out(r.Bs1Ttp)
                   .out(r.Bs1Std)
                   .out(r.Bs1Zsn)
                   .out(r.Bs1Zsm)
                   .out(r.Bs1Zkm)
                   .out(r.Bs1Zkz)
                   .out(r.Bs1Prz)
                   .out(r.Bs1Sum)
                   .out(r.Bs1Abg)
                   .out(r.Bs1Agt)
                   .out(r.Bs1Kzs)
                   .out(r.Bs1Qel)
                   .out(r.Bs1Glt)
                   .out(r.Bs1Vhs)
                   .out(r.Bs1Ztr)
                   .open(c);
  return db::Truth(rc);
}

int32_t Fetch(db::Cursor& c, Bs1Satz* rec) {
  // The row lands in a local record first, so at the end or on a failure the caller's record keeps
  // its content.
  Bs1Satz r;
  const Ind w = Ind::Without;
  int32_t rc = c.fetch({db::To(r.Bs1Num, w), db::To(r.Bs1Ttp, w), db::To(r.Bs1Std, w), db::To(r.Bs1Zsn, w),
                        db::To(r.Bs1Zsm, w), db::To(r.Bs1Zkm, w), db::To(r.Bs1Zkz, w), db::To(r.Bs1Prz, w),
                        db::To(r.Bs1Sum, w), db::To(r.Bs1Abg, w), db::To(r.Bs1Agt, w), db::To(r.Bs1Kzs, w),
                        db::To(r.Bs1Qel, w), db::To(r.Bs1Glt, w), db::To(r.Bs1Vhs, w), db::To(r.Bs1Ztr, w)});
  if (rc == db::kNoData) return db::kNoData;
  // The destinations carry no indicator, so a NULL column shows up as kNullWithoutIndicator. Such
  // a row is still delivered.
  if (rc != db::kOk && rc != db::kNullWithoutIndicator) return db::kFailed;
  *rec = r;
  return 0;
}

}  // namespace

int32_t SQLReadNek150Bsd(const char* bsd, BsdSatz* rec) {
  BsdSatz r;
  // Level 1 reads BsdSoS as well, level 0 is the same statement without that column and leaves the
  // field at 0.
  int32_t rc = db::WithFallback("Nek150Bsd.read", 1, [&](int level) {
    // Each attempt starts from an empty record, so nothing of a failed one remains.
    r = BsdSatz{};
    if (level >= 1)
      return Sql("select BsdNum, BsdWoa, BsdZfm, BsdZga, BsdZkt, BsdAgt, BsdZtr, BsdNrm, BsdVhs, BsdTxt, BsdKtx, "
                 "BsdZzu, BsdZag, BsdSoS from Nek150Bsd where BsdNum = :1")
          .in(bsd)
          .out(r.BsdNum)
          .out(r.BsdWoa)
          .out(r.BsdZfm)
          .out(r.BsdZga)
          .out(r.BsdZkt)
          .out(r.BsdAgt)
          .out(r.BsdZtr)
          .out(r.BsdNrm)
          .out(r.BsdVhs)
          .out(r.BsdTxt)
          .out(r.BsdKtx)
          .out(r.BsdZzu)
          .out(r.BsdZag)
          .out(r.BsdSoS)
          .one();
    return Sql("select BsdNum, BsdWoa, BsdZfm, BsdZga, BsdZkt, BsdAgt, BsdZtr, BsdNrm, BsdVhs, BsdTxt, BsdKtx, "
               "BsdZzu, BsdZag from Nek150Bsd where BsdNum = :1")
        .in(bsd)
        .out(r.BsdNum)
        .out(r.BsdWoa)
        .out(r.BsdZfm)
        .out(r.BsdZga)
        .out(r.BsdZkt)
        .out(r.BsdAgt)
        .out(r.BsdZtr)
        .out(r.BsdNrm)
        .out(r.BsdVhs)
        .out(r.BsdTxt)
        .out(r.BsdKtx)
        .out(r.BsdZzu)
        .out(r.BsdZag)
        .one();
  });
  // A NULL column does not spoil the row; a missing row and a failed statement both give 0.
  if (rc != db::kOk && rc != db::kNullWithoutIndicator) return 0;
  *rec = r;
  return 1;
}

// Rows whose Bs1Std is NULL drop out here, because a comparison with NULL is not true.
int32_t SQLOpenNek150Bs1(const char* bsd, const char* ttp) {
  return Open(
      "select Bs1Num, Bs1Ttp, Bs1Std, Bs1Zsn, Bs1Zsm, Bs1Zkm, Bs1Zkz, Bs1Prz, Bs1Sum, Bs1Abg, Bs1Agt, "
      "Bs1Kzs, Bs1Qel, Bs1Glt, Bs1Vhs, Bs1Ztr from Nek150Bs1 "
      "where Bs1Num = :1 and Bs1Ttp = :2 and Bs1Std < 2000 order by Bs1Std",
      bsd, ttp, curBs1);
}

int32_t SQLFetchNek150Bs1(Bs1Satz* rec) { return Fetch(curBs1, rec); }

int32_t SQLCloseNek150Bs1() {
  curBs1.close();
  return 1;
}

// There is no bound on Bs1Std here, so rows without a threshold do take part; they come after
// those that have one.
int32_t SQLOpenNek150Bs1Ztr(const char* bsd, const char* ttp) {
  return Open(
      "select Bs1Num, Bs1Ttp, Bs1Std, Bs1Zsn, Bs1Zsm, Bs1Zkm, Bs1Zkz, Bs1Prz, Bs1Sum, Bs1Abg, Bs1Agt, "
      "Bs1Kzs, Bs1Qel, Bs1Glt, Bs1Vhs, Bs1Ztr from Nek150Bs1 "
      "where Bs1Num = :1 and Bs1Ttp = :2 and (Bs1Ztr = 6 or Bs1Ztr = -9) order by Bs1Std nulls last",
      bsd, ttp, curBs1Ztr);
}

int32_t SQLFetchNek150Bs1Ztr(Bs1Satz* rec) { return Fetch(curBs1Ztr, rec); }

int32_t SQLCloseNek150Bs1Ztr() {
  curBs1Ztr.close();
  return 1;
}

}  // namespace qel
