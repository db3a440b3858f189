#include "sql/dayeval/recalc_marks.h"

#include "db/families.h"
#include "db/runtime.h"
#include "db/sql.h"

namespace qel {
namespace {

using db::Ind;
using db::Sql;

int32_t Truth(int32_t rc) { return db::Truth(rc); }

// Insert-or-lower on one of the two date marks, in one statement: a stored
// mark is kept or lowered without a failed insert, and the statement hands
// back the date the mark now holds. Only a written mark counts as success: a
// stored mark without date cannot be compared (-1405), and a mark that
// silently stays unwritten loses days that must be evaluated again.
int32_t InsertOrLower(const char* text, const char* pnr, int32_t date) {
  int32_t held = 0;
  return Truth(Sql(text).in(pnr).inDate(date).outDate(held, Ind::Without).one());
}

constexpr const char* kLbr =
    "insert into Nek320Lbr (LbrPnr, LbrDtm) values (:1, :2) on conflict (LbrPnr) do update set LbrDtm = "
    "case when excluded.LbrDtm < Nek320Lbr.LbrDtm then excluded.LbrDtm else Nek320Lbr.LbrDtm end returning LbrDtm";
constexpr const char* kLb3 =
    "insert into Nek320Lb3 (Lb3Pnr, Lb3Dtm) values (:1, :2) on conflict (Lb3Pnr) do update set Lb3Dtm = "
    "case when excluded.Lb3Dtm < Nek320Lb3.Lb3Dtm then excluded.Lb3Dtm else Nek320Lb3.Lb3Dtm end returning Lb3Dtm";

}  // namespace

int32_t SQLWriteNek320Lbr(const char* pnr, int32_t* date) { return InsertOrLower(kLbr, pnr, *date); }

int32_t SQLWriteNek320Lb3(const char* pnr, int32_t* date) { return InsertOrLower(kLb3, pnr, *date); }

int32_t SQLReadNek320Lbr(const char* pnr, int32_t* date, int32_t* spb) {
  int32_t d = 0, s = 0;
  int32_t rc = db::WithFallback("Nek320Lbr.read", 1, [&](int level) {
    if (level >= 1)
      return Sql("select LbrDtm, coalesce(LbrSpb, 0) from Nek320Lbr where LbrPnr = :1")
          .in(pnr)
          .outDate(d, Ind::Without)
          .out(s, Ind::Without)
          .one();
    return Sql("select LbrDtm from Nek320Lbr where LbrPnr = :1").in(pnr).outDate(d, Ind::Without).one();
  });
  if (rc != db::kOk) return 0;
  *date = d;
  *spb = s;
  return 1;
}

int32_t SQLUpdateNek320Lbr(const char* pnr, int32_t date) {
  return Truth(Sql("update Nek320Lbr set LbrDtm = :1 where LbrPnr = :2").inDate(date).in(pnr).exec());
}

int32_t SQLCountNek320Lbr(const char* pnr, int32_t* count) {
  int32_t n = 0;
  if (Sql("select count(*) from Nek320Lbr where LbrPnr = :1").in(pnr).out(n).one() != db::kOk) return 0;
  *count = n;
  return 1;
}

int32_t SQLDeleteNek320Lbr(const char* pnr) {
  return Truth(Sql("delete from Nek320Lbr where LbrPnr = :1").in(pnr).exec());
}

int32_t SQLInsertNek320Lb2(const char* pnr, int32_t from, int32_t to) {
  return Truth(
      Sql("insert into Nek320Lb2 (Lb2Pnr, Lb2Dvo, Lb2Dbi) values (:1, :2, :3)").in(pnr).inDate(from).inDate(to).exec());
}

int32_t SQLReadNek320Lb2(const char* pnr, int32_t* from, int32_t* to) {
  int32_t f = 0, t = 0;
  if (Sql("select Lb2Dvo, Lb2Dbi from Nek320Lb2 where Lb2Pnr = :1").in(pnr).outDate(f).outDate(t).one() != db::kOk)
    return 0;
  *from = f;
  *to = t;
  return 1;
}

int32_t SQLUpdateNek320Lb2(const char* pnr, int32_t from, int32_t to) {
  return Truth(
      Sql("update Nek320Lb2 set Lb2Dvo = :1, Lb2Dbi = :2 where Lb2Pnr = :3").inDate(from).inDate(to).in(pnr).exec());
}

int32_t SQLDeleteNek320Lb2(const char* pnr) { return Sql("delete from Nek320Lb2 where Lb2Pnr = :1").in(pnr).exec(); }

}  // namespace qel
