/*
 * Puts the master data memory in front of the calendar's SQL readers. A wrapper builds a key from
 * the reader's name and inputs, passes the reader as a lambda and adds a judge, which decides from
 * the return code and the last database status whether the answer is kept as written, kept as
 * "outputs untouched", or not kept. The day loop's cursor instead reads a whole range at open and
 * serves it row by row from g_days, which open, fetch, close, keep and put-back share. Open must
 * therefore come before fetch, and a loop must stay with these wrappers throughout.
 */
#include "shared/calendar_memory.h"

#include <array>
#include <vector>

#include "db/families.h"
#include "shared/master_data_memory.h"
#include "sql/balance/balance_cleanup_sql.h"
#include "sql/balance/period_calendar.h"
#include "sql/balance/period_cursors_sql.h"
#include "sql/dayeval/calendar.h"
#include "sql/period/reconciliation_sql.h"

namespace qel {
namespace {

// The reader's outputs travel as the caller holds them, so an output the
// reader leaves alone comes back as it was.
template <std::size_t N, class Read, class Judge>
int32_t Ints(const MemoKey& key, std::array<int32_t*, N> outs, Read read, Judge judge) {
  std::array<int32_t, N> v;
  // Seeding with the caller's values also carries inputs: the month reader takes its date from the
  // first slot.
  for (std::size_t i = 0; i < N; ++i) v[i] = *outs[i];
  const int32_t rc = Remembered(key, &v, read, judge);
  for (std::size_t i = 0; i < N; ++i) *outs[i] = v[i];
  return rc;
}

// A weekday search over no qualifying day reads NULL without indicator
// (-1405): a plain answer, the output left alone.
Kept BoundAnswer(int32_t rc, int32_t last) {
  // These readers return 1 for success, so any other result is told apart by the last database
  // status; a real error must not be remembered as "no day".
  return rc == 1 ? Kept::Written : last == db::kNullWithoutIndicator ? Kept::Untouched : Kept::No;
}

// Here the NULL shows in the return code itself, not only in the last status, so rc is tested
// first and the rest is left to StatusAnswer.
Kept NullOrStatusAnswer(int32_t rc, int32_t last) {
  return rc == db::kNullWithoutIndicator ? Kept::Untouched : StatusAnswer(rc, last);
}

using Int1 = std::array<int32_t, 1>;
using Int2 = std::array<int32_t, 2>;

// The day loop's cursor answered from the range's remembered days.
struct DayCursor {
  // When false, fetches go to the routine's own statement cursor and the other two fields are
  // unused.
  bool memory = false;
  std::vector<int32_t> days;
  std::size_t pos = 0;
};
// One cursor for the whole program: opening a second range discards the position in the first.
DayCursor g_days;

}  // namespace

// The name in the key keeps the three weekday searches apart, since they take the same date and
// weekday but give different days.
int32_t MemoReadNek133BakPrevWtg(int32_t date, int32_t weekday, int32_t* found) {
  return Ints<1>(
      MemoKey("Nek133Bak.prevWtg", date, weekday), {found},
      [&](Int1* v) { return SQLReadNek133BakPrevWtg(date, weekday, &(*v)[0]); }, BoundAnswer);
}

int32_t MemoReadNek133BakLastWtg(int32_t date, int32_t weekday, int32_t* found) {
  return Ints<1>(
      MemoKey("Nek133Bak.lastWtg", date, weekday), {found},
      [&](Int1* v) { return SQLReadNek133BakLastWtg(date, weekday, &(*v)[0]); }, BoundAnswer);
}

int32_t MemoReadNek133BakNextWtg(int32_t date, int32_t weekday, int32_t* found) {
  return Ints<1>(
      MemoKey("Nek133Bak.nextWtg", date, weekday), {found},
      [&](Int1* v) { return SQLReadNek133BakNextWtg(date, weekday, &(*v)[0]); }, BoundAnswer);
}

int32_t MemoReadNek133BakWtg(int32_t date, int32_t* weekday) {
  return Ints<1>(
      MemoKey("Nek133Bak.wtg", date), {weekday}, [&](Int1* v) { return SQLReadNek133BakWtg(date, &(*v)[0]); },
      StatusAnswer);
}

int32_t MemoGetLastMonday(int32_t date, int32_t* monday) {
  return Ints<1>(
      MemoKey("Nek133Bak.lastMonday", date), {monday}, [&](Int1* v) { return SQLGetLastMonday(date, &(*v)[0]); },
      StatusAnswer);
}

int32_t MemoGetWeekEnd(int32_t date, int32_t* end, int32_t* weekday) {
  return Ints<2>(
      MemoKey("Nek133Bak.weekEnd", date), {end, weekday},
      [&](Int2* v) { return SQLGetWeekEnd(date, &(*v)[0], &(*v)[1]); }, StatusAnswer);
}

int32_t MemoReadNek133BakNextWeek(int32_t date, int32_t* next) {
  return Ints<1>(
      MemoKey("Nek133Bak.nextWeek", date), {next}, [&](Int1* v) { return SQLReadNek133BakNextWeek(date, &(*v)[0]); },
      [](int32_t rc, int32_t last) {
        // Unlike BoundAnswer, a search that finds no row is a plain answer here too, and the
        // output keeps the caller's value.
        return rc == 1                                                    ? Kept::Written
               : last == db::kNoData || last == db::kNullWithoutIndicator ? Kept::Untouched
                                                                          : Kept::No;
      });
}

int32_t MemoReadNek133BakWoche(int32_t date, int32_t* von, int32_t* bis) {
  return Ints<2>(
      MemoKey("Nek133Bak.woche", date), {von, bis},
      [&](Int2* v) { return SQLReadNek133BakWoche(date, &(*v)[0], &(*v)[1]); }, StatusAnswer);
}

int32_t MemoReadNek133BakMonat(int32_t date, int32_t* von, int32_t* bis) {
  return Ints<2>(
      MemoKey("Nek133Bak.monat", date), {von, bis},
      [&](Int2* v) { return SQLReadNek133BakMonat(date, &(*v)[0], &(*v)[1]); }, StatusAnswer);
}

int32_t MemoReadNek133BakLetzterWtg(int32_t date, int32_t wtg, int32_t* day) {
  return Ints<1>(
      MemoKey("Nek133Bak.letzterWtg", date, wtg), {day},
      [&](Int1* v) { return SQLReadNek133BakLetzterWtg(date, wtg, &(*v)[0]); }, NullOrStatusAnswer);
}

int32_t MemoReadNek133BakFolgetag(int32_t date, int32_t* next) {
  return Ints<1>(
      MemoKey("Nek133Bak.folgetag", date), {next}, [&](Int1* v) { return SQLReadNek133BakFolgetag(date, &(*v)[0]); },
      StatusAnswer);
}

// For 20240315 the key holds 202403, so every date of that month shares one entry. The date is an
// output as well and may come back changed.
int32_t MemoReadNek133BakMonth(int32_t* date, int32_t* first, int32_t* last) {
  // The answer is the month's: any date of it reads the same statement. A
  // month without calendar days reads NULL without indicator.
  return Ints<3>(
      MemoKey("Nek133Bak.month", *date / 100), {date, first, last},
      [](std::array<int32_t, 3>* v) { return SQLReadNek133BakMonth(&(*v)[0], &(*v)[1], &(*v)[2]); },
      NullOrStatusAnswer);
}

int32_t MemoCurOpen_Dtm(int32_t von, int32_t bis) {
  // A zero bound bypasses the memory, so the statement's own handling of it applies.
  if (von == 0 || bis == 0) return SQLCurOpen_Dtm(von, bis);
  std::vector<int32_t> days;
  const int32_t rc = Remembered(
      MemoKey("Nek133Bak.days", von, bis), &days,
      [&](std::vector<int32_t>* d) { return SQLReadNek133BakDays(von, bis, d); },
      [](int32_t rc, int32_t) { return rc == db::kOk ? Kept::Written : Kept::No; });
  if (rc != db::kOk) {
    SQLCurClose_Dtm();  // no dates, as a failed open leaves the cursor
    return rc;
  }
  // The cursor is opened over the day list instead of the table; the list may come from the memory
  // or from the read just made.
  return SQLCurOpen_DtmDays(von, days);
}

// Returns 1 when the cursor is open and 0 when the open failed, as the code below tests of
// SQLOpenNek133Bak.
int32_t MemoOpenNek133Bak(int32_t from, int32_t to) {
  // Reset before anything can fail or return early, or later fetches would serve the previous
  // range's days.
  g_days = DayCursor{};
  if (!db::HasDb() || !Memory().on) return SQLOpenNek133Bak(from, to);
  std::vector<int32_t> days;
  // The routine's own cursor is read out: a failed open or fetch is not
  // remembered and leaves the cursor as the statement left it.
  const int32_t rc = Remembered(
      MemoKey("Nek133Bak.cursor", from, to), &days,
      [&](std::vector<int32_t>* d) {
        // kFailed marks a failed open, which the code after the read turns into 0; a failed fetch
        // passes its own code on.
        if (SQLOpenNek133Bak(from, to) != 1) return db::kFailed;
        for (;;) {
          int32_t day = 0;
          const int32_t f = SQLFetchNek133Bak(&day);
          // Running out of rows is the normal end and makes the list complete; only a complete
          // list is kept.
          if (f == db::kNoData) return db::kOk;
          if (f != 0) return f;
          d->push_back(day);
        }
      },
      [](int32_t rc, int32_t) { return rc == db::kOk ? Kept::Written : Kept::No; });
  if (rc == db::kFailed) return 0;
  if (rc != db::kOk) {
    // Opened, but a row failed: the statement's cursor is fetched again from its start.
    return SQLOpenNek133Bak(from, to);
  }
  // The days are all in the list now, so the statement's cursor is no longer needed. The status is
  // set after this close so that the close cannot change it.
  SQLCloseNek133Bak();
  g_days.memory = true;
  g_days.days = std::move(days);
  db::Db().SetLast(db::kOk, "");  // as the open leaves it
  return 1;
}

int32_t MemoFetchNek133Bak(int32_t* day) {
  if (!g_days.memory) return SQLFetchNek133Bak(day);
  // The position stays at the end, so further fetches keep answering kNoData, and the caller's day
  // is not touched.
  if (g_days.pos >= g_days.days.size()) return db::kNoData;
  *day = g_days.days[g_days.pos++];
  return 0;
}

// Clears the remembered days and closes the statement's cursor whichever of the two was in use.
int32_t MemoCloseNek133Bak() {
  g_days = DayCursor{};
  return SQLCloseNek133Bak();
}

// Both the remembered days and the statement's cursor are saved, so the caller need not know which
// one is serving. The days are copied, so a later open or close leaves the kept state intact.
void MemoKeepNek133Bak(KeptDayCursor* kept) {
  kept->memory = g_days.memory;
  kept->days = g_days.days;
  kept->pos = g_days.pos;
  KeepNek133Bak(&kept->statement);
}

// The kept state is only read, so the same one can be put back more than once.
void MemoPutBackNek133Bak(const KeptDayCursor& kept) {
  g_days.memory = kept.memory;
  g_days.days = kept.days;
  g_days.pos = kept.pos;
  PutBackNek133Bak(kept.statement);
}

}  // namespace qel
