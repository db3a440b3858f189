/*
 * Looks up persons and the client, department and accounting data around them, and runs two person
 * cursors, one by person and one by person and day. The cursors are shared by the file, so each
 * must be opened before it is fetched. Results follow different conventions: the functions of
 * curPnr's open and close give truth values, its fetch gives a reduced set of codes, and the
 * remaining functions return a database status.
 */
#include "sql/dayeval/persons.h"

#include <cstring>

#include "common/civil_date.h"
#include "db/families.h"
#include "db/sql.h"

namespace qel {
namespace {

using db::Sql;

db::Cursor curPnr;
db::Cursor curPnrVS;

int32_t Truth(int32_t rc) { return db::Truth(rc); }

// The caller's buffer must hold N + 1 bytes: 9 for a person number, 51 for a name, 6 for a code.
// Nothing here checks it.
template <std::size_t N>
void CopyOut(const Fixed<N>& f, char* out) {
  std::memcpy(out, f.s, f.size() + 1);
}

}  // namespace

int32_t SQLOpenNek300Pnr(const char* firstPnr, const char* lastPnr) {
  // Describes the column for the open; SQLFetchNek300Pnr supplies the target for each row.
  Fixed<8> pnr;
  return Truth(Sql("select PnrNum from Nek300Pnr where PnrNum >= :1 and PnrNum <= :2 order by PnrNum")
                   .in(firstPnr)
                   .in(lastPnr)
                   .out(pnr)
                   .open(curPnr));
}

int32_t SQLFetchNek300Pnr(char* pnr) {
  Fixed<8> p;
  int32_t rc = curPnr.fetch({db::To(p)});
  if (rc == db::kOk) {
    CopyOut(p, pnr);
    return 0;
  }
  // A fetch on a cursor that is not in sequence also counts as the end, so a loop that fetches
  // once more after the last row gets 1403 and not an error.
  if (rc == db::kNoData || rc == db::kFetchOutOfSequence) return db::kNoData;
  return db::kFailed;
}

int32_t SQLCloseNek300Pnr() {
  curPnr.close();
  return 1;
}

// A NULL name leaves n empty and the status 0, so an empty name means that the person exists.
int32_t SQLReadNek300PnrNam(const char* pnr, char* name) {
  Fixed<50> n;
  int32_t rc = Sql("select PnrNam from Nek300Pnr where PnrNum = :1").in(pnr).out(n).one();
  if (rc == db::kOk) CopyOut(n, name);
  return rc;
}

// No condition links the two tables, so each person is paired with each calendar day of the range.
// From 10 March to 13 March gives 9, 10, 11 and 12 March, four rows per person, with all days of
// one person together.
int32_t SQLOpenNek300PnrVS(const char* firstPnr, const char* lastPnr, int32_t from, int32_t to) {
  Fixed<8> pnr;
  int32_t day = 0;
  // Days from the day before from up to the day before to, both included.
  return Sql("select PnrNum, BakDtm from Nek300Pnr, NEKBASIS.Nek133Bak "
             "where PnrNum >= :1 and PnrNum <= :2 and BakDtm >= :3 and BakDtm < :4 order by PnrNum, BakDtm")
      .in(firstPnr)
      .in(lastPnr)
      .inDate(AddDays(from, -1))
      .inDate(to)
      .out(pnr)
      .outDate(day)
      .open(curPnrVS);
}

// The days are cleared before the fetch, so after the last row they read 0, while pnr keeps the
// previous person.
int32_t SQLFetchNek300PnrVS(char* pnr, int32_t* day, int32_t* nextDay) {
  *day = 0;
  *nextDay = 0;
  Fixed<8> p;
  int32_t d = 0;
  int32_t rc = curPnrVS.fetch({db::To(p), db::ToDate(d)});
  if (rc == db::kOk) {
    CopyOut(p, pnr);
    *day = d;
    *nextDay = AddDays(d, 1);
  }
  return rc;
}

int32_t SQLCloseNek300PnrVS() {
  curPnrVS.close();
  return db::kOk;
}

// Restricted to rows with MndKon 0, a condition that SQLReadNek112Mnd does not have. On failure
// minutes keeps its old value.
int32_t SQLReadNek112MndBiv(const char* schema, int32_t* minutes) {
  int32_t m = 0;
  int32_t rc = Sql("select MndBiv from NEKBASIS.Nek112Mnd where MndSch = :1 and MndKon = 0").in(schema).out(m).one();
  if (rc == db::kOk) *minutes = m;
  return rc;
}

// The record is emptied before the read, so a failure leaves no data of an earlier client in it.
int32_t SQLReadNek112Mnd(const char* schema, MndSatz* mnd) {
  *mnd = MndSatz{};
  MndSatz r;
  int32_t rc = Sql("select MndNum, MndSto from NEKBASIS.Nek112Mnd where MndSch = :1")
                   .in(schema)
                   .out(r.MndNum)
                   .out(r.MndSto)
                   .one();
  if (rc == db::kOk) *mnd = r;
  return rc;
}

int32_t SQLReadO1002AbtLst(const char* abt, char* code) {
  Fixed<5> c;
  int32_t rc = Sql("select AbtLst from O1002ABTEILUNG where AbtNum = :1").in(abt).out(c).one();
  if (rc == db::kOk) CopyOut(c, code);
  return rc;
}

// A NULL column and a failed read both leave 0 in the outputs; the returned status tells them
// apart.
int32_t SQLReadO1001AbrKreis(const char* akr, int32_t* rule, int32_t* dayOfMonth) {
  *rule = 0;
  *dayOfMonth = 0;
  int32_t r = 0, t = 0;
  int32_t rc = Sql("select AkrAzr, AkrTag from O1001ABRKREIS where AkrNum = :1").in(akr).out(r).out(t).one();
  if (rc == db::kOk) {
    *rule = r;
    *dayOfMonth = t;
  }
  return rc;
}

// A count delivers a row even when nothing matches, so zero has to be turned into 1403 here.
// Several assignments on the day give 0 just as one does.
int32_t SQLExistsNek329Ztg(const char* pnr, int32_t* date) {
  int32_t n = 0;
  int32_t rc = Sql("select count(*) from Nek329Ztg where ZtgPnr = :1 and ZtgVon >= :2 and ZtgVon < :3")
                   .in(pnr)
                   .inDay(*date)
                   .out(n)
                   .one();
  if (rc != db::kOk) return rc;
  return n > 0 ? db::kOk : db::kNoData;
}

}  // namespace qel
