/*
 * Answers questions about the days held in Nek133Bak: weekday, neighbouring days, nearest day of a
 * weekday, first and last day, and a walk over a range. The single reads go through locals and
 * copy to the caller's pointers after kOk, so a failed read leaves the outputs as they were. The
 * truth readers return 1 or 0; range, month and week start hand back the database status itself.
 * The walk runs on one shared cursor and needs open, fetch and close in that order, with keep and
 * put back around anything that opens it again.
 */
#include "sql/dayeval/calendar.h"

#include "common/civil_date.h"
#include "db/families.h"
#include "db/sql.h"
#include "platform/clock.h"

namespace qel {
namespace {

using db::Ind;
using db::Sql;

db::Cursor curDtm;

// Status of a read in the truth family.
int32_t Truth(int32_t rc) { return db::Truth(rc); }

// The weekday searches read a minimum or maximum without indicator: no
// qualifying row is -1405 and counts as failure.
int32_t ReadBound(const char* text, int32_t date, int32_t weekday, int32_t* found) {
  int32_t day = 0;
  int32_t rc = Sql(text).inDate(date).in(weekday).outDate(day, Ind::Without).one();
  if (rc != db::kOk) return 0;
  *found = day;
  return 1;
}

}  // namespace

int32_t SQLReadDates(int32_t* yesterday, int32_t* today) {
  // sysdate is the process's clock: no statement is needed for it.
  std::tm now = platform::LocalTime();
  // tm_year counts from 1900 and tm_mon from 0: 5 March 2024 gives (124 + 1900) * 10000 + (2 + 1)
  // * 100 + 5 = 20240305.
  int32_t t = (now.tm_year + 1900) * 10000 + (now.tm_mon + 1) * 100 + now.tm_mday;
  *today = t;
  *yesterday = AddDays(t, -1);
  return 1;
}

int32_t SQLReadDays(int32_t date, int32_t* weekday, int32_t* dayOfMonth) {
  int32_t w = 0, t = 0;
  int32_t rc = Sql("select BakWtg, BakTag from NEKBASIS.Nek133Bak where BakDtm = :1").inDate(date).out(w).out(t).one();
  if (rc != db::kOk) return 0;
  *weekday = w;
  *dayOfMonth = t;
  return 1;
}

// The date itself must be in the calendar; its neighbours are computed and may lie outside the
// table.
int32_t SQLReadNek133BakPrevNext(int32_t* previous, int32_t date, int32_t* next) {
  int32_t day = 0;
  if (Sql("select BakDtm from NEKBASIS.Nek133Bak where BakDtm = :1").inDate(date).outDate(day).one() != db::kOk)
    return 0;
  *previous = AddDays(day, -1);
  *next = AddDays(day, 1);
  return 1;
}

int32_t SQLReadNek133BakNext(int32_t date, int32_t* next) {
  int32_t day = 0;
  if (Sql("select BakDtm from NEKBASIS.Nek133Bak where BakDtm = :1").inDate(date).outDate(day).one() != db::kOk)
    return 0;
  *next = AddDays(day, 1);
  return 1;
}

// Strictly before the date, so a date that has the weekday itself does not qualify;
// SQLReadNek133BakLastWtg accepts it.
int32_t SQLReadNek133BakPrevWtg(int32_t date, int32_t weekday, int32_t* found) {
  return ReadBound("select max(BakDtm) from NEKBASIS.Nek133Bak where BakDtm < :1 and BakWtg = :2", date, weekday,
                   found);
}

int32_t SQLReadNek133BakLastWtg(int32_t date, int32_t weekday, int32_t* found) {
  return ReadBound("select max(BakDtm) from NEKBASIS.Nek133Bak where BakDtm <= :1 and BakWtg = :2", date, weekday,
                   found);
}

int32_t SQLReadNek133BakNextWtg(int32_t date, int32_t weekday, int32_t* found) {
  return ReadBound("select min(BakDtm) from NEKBASIS.Nek133Bak where BakDtm >= :1 and BakWtg = :2", date, weekday,
                   found);
}

int32_t SQLReadNek133BakRange(int32_t* first, int32_t* last) {
  int32_t f = 0, l = 0;
  // Read with indicators, unlike the month reader: an empty calendar gives kOk with both bounds 0.
  int32_t rc = Sql("select min(BakDtm), max(BakDtm) from NEKBASIS.Nek133Bak").outDate(f).outDate(l).one();
  if (rc == db::kOk) {
    *first = f;
    *last = l;
  }
  return rc;
}

int32_t SQLReadNek133BakMonth(int32_t* date, int32_t* first, int32_t* last) {
  // The month of the date's first six digits, as a range on the typed column.
  int32_t monthStart = *date / 100 * 100 + 1;
  // With *date 20240215 the range is 20240201 up to but excluding 20240301. On success *date moves
  // to the day after the last one found, here 20240301, so a repeated call steps to the next
  // month.
  int32_t f = 0, l = 0;
  int32_t rc = Sql("select min(BakDtm), max(BakDtm) from NEKBASIS.Nek133Bak where BakDtm >= :1 and BakDtm < :2")
                   .inDate(monthStart)
                   .inDate(AddMonths(monthStart, 1))
                   .outDate(f, Ind::Without)
                   .outDate(l, Ind::Without)
                   .one();
  if (rc == db::kOk) {
    *first = f;
    *last = l;
    *date = AddDays(l, 1);
  }
  return rc;
}

int32_t SQLReadNek133BakWeekStart(int32_t date, int32_t* monday) {
  int32_t day = 0, wtg = 0;
  int32_t rc =
      Sql("select BakDtm, BakWtg from NEKBASIS.Nek133Bak where BakDtm = :1").inDate(date).outDate(day).out(wtg).one();
  // BakWtg 1 is the week's first day: 20240215 with BakWtg 4 goes back three days to 20240212.
  if (rc == db::kOk) *monday = AddDays(day, -(wtg - 1));
  return rc;
}

int32_t SQLOpenNek133Bak(int32_t from, int32_t to) {
  int32_t day = 0;
  int32_t rc = Sql("select BakDtm from NEKBASIS.Nek133Bak where BakDtm >= :1 and BakDtm <= :2 order by BakDtm")
                   .inDate(from)
                   .inDate(to)
                   .outDate(day)
                   .open(curDtm);
  return Truth(rc);
}

int32_t SQLFetchNek133Bak(int32_t* day) {
  int32_t d = 0;
  int32_t rc = curDtm.fetch({db::ToDate(d)});
  if (rc == db::kOk) {
    *day = d;
    return 0;
  }
  // Fetching out of sequence ends the caller's loop like the regular end of the rows, not as a
  // failure.
  if (rc == db::kNoData || rc == db::kFetchOutOfSequence) return db::kNoData;
  return db::kFailed;
}

int32_t SQLCloseNek133Bak() {
  curDtm.close();
  return 1;
}

void KeepNek133Bak(db::Cursor* kept) { kept->CopyFrom(curDtm); }
void PutBackNek133Bak(const db::Cursor& kept) { curDtm.CopyFrom(kept); }

}  // namespace qel
