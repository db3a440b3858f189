/*
 * Keeps the per-person date marks in Nek320Lbr and Nek320Lb3 and the from-to range in Nek320Lb2.
 * Writing a mark goes through one shared routine that can only move an existing date to an earlier
 * one, while the plain update of Nek320Lbr sets whatever date it is given. The readers touch the
 * caller's variables only after a successful read.
 */
#include "dayeval/sql/recalc_marks.h"

#include "db/runtime.h"
#include "db/families.h"
#include "db/sql.h"

namespace qel {
namespace {

using db::Ind;
using db::Sql;

int32_t Truth(int32_t rc) { return db::Truth(rc); }

// Insert-or-lower on one of the two date marks. Only a written mark counts as
// success: a mark that silently stays unwritten loses days that must be
// evaluated again.
struct MarkTable {
  const char* insert;
  const char* read;
  const char* update;
};

// Tries the insert first and treats a duplicate key as the sign that a mark exists; this needs a
// unique key on the person column. With the 10th stored, the 12th changes nothing and returns 1,
// while the 5th replaces it.
int32_t InsertOrLower(const MarkTable& t, const char* pnr, int32_t date) {
  int32_t rc = Sql(t.insert).in(pnr).inDate(date).exec();
  if (rc == db::kOk) return 1;
  if (rc != db::kDuplicateKey) return 0;
  int32_t stored = 0;
  // If the stored date cannot be read, the call fails instead of guessing which date is earlier.
  if (Sql(t.read).in(pnr).outDate(stored, Ind::Without).one() != db::kOk) return 0;
  if (date >= stored) return 1;
  return Truth(Sql(t.update).inDate(date).in(pnr).exec());
}

const MarkTable kLbr{
    "insert into Nek320Lbr (LbrPnr, LbrDtm) values (:1, :2)",
    "select LbrDtm from Nek320Lbr where LbrPnr = :1",
    "update Nek320Lbr set LbrDtm = :1 where LbrPnr = :2",
};
const MarkTable kLb3{
    "insert into Nek320Lb3 (Lb3Pnr, Lb3Dtm) values (:1, :2)",
    "select Lb3Dtm from Nek320Lb3 where Lb3Pnr = :1",
    "update Nek320Lb3 set Lb3Dtm = :1 where Lb3Pnr = :2",
};

}  // namespace

// The date is passed by pointer but only read; an earlier mark already stored is not reported
// back.
int32_t SQLWriteNek320Lbr(const char* pnr, int32_t* date) { return InsertOrLower(kLbr, pnr, *date); }

int32_t SQLWriteNek320Lb3(const char* pnr, int32_t* date) { return InsertOrLower(kLb3, pnr, *date); }

int32_t SQLReadNek320Lbr(const char* pnr, int32_t* date, int32_t* spb) {
  int32_t d = 0, s = 0;
  // The lower level reads without LbrSpb, and s then stays 0, the same value a NULL gives at level
  // 1.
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

// Sets the date without comparing, so it can also move a mark to a later day, which InsertOrLower
// never does.
int32_t SQLUpdateNek320Lbr(const char* pnr, int32_t date) {
  return Truth(Sql("update Nek320Lbr set LbrDtm = :1 where LbrPnr = :2").inDate(date).in(pnr).exec());
}

// A person without a mark is a success with count 0; a return of 0 means the query failed.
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

// Returns the raw database code and not the Truth value that SQLDeleteNek320Lbr gives, so the two
// results must not be tested alike.
int32_t SQLDeleteNek320Lb2(const char* pnr) {
  return Sql("delete from Nek320Lb2 where Lb2Pnr = :1").in(pnr).exec();
}

}  // namespace qel
