/*
 * Evaluates the persons of a run unit one after another from a cursor that the caller opens and
 * closes. For each person it takes the lock, resets the person's state, settles the working range
 * in Run().lVon and lBis, and only then runs the days and the closing passes, which both read that
 * range. The recalculation mark and the earliest date touched travel to the passes in the loop
 * state.
 */
#include "driver/person_loop.h"

#include <algorithm>

#include "dayeval/day_state.h"
#include "dayeval/shift_data.h"
#include "driver/day_loop.h"
#include "driver/loop_state.h"
#include "driver/person_passes.h"
#include "shared/calendar_memory.h"
#include "shared/day_memory.h"
#include "shared/error_log.h"
#include "shared/luall_sql.h"
#include "shared/memories.h"
#include "shared/person_memory.h"
#include "shared/run_state.h"
#include "shared/sql_hlp.h"
#include "sql/dayeval/calendar.h"
#include "sql/dayeval/day_balance.h"
#include "sql/dayeval/day_record.h"
#include "sql/dayeval/persons.h"
#include "sql/dayeval/recalc_marks.h"

namespace qel {
namespace {

// The person's working range before the day loop, and the marks it sets.
void FixWorkingRange(const char* pnr) {
  RunState& r = Run();
  LoopState& l = Loop();

  // The previous person may have moved lVon and lBis, so the unit's own range is put back first.
  if (r.mode != RunMode::ParmFile) {
    r.lVon = r.lRunVon;
    r.lBis = r.lRunBis;
  }
  ResetPersonState();

  // A request for a single day of a single person is widened to the range GetAbrZeitraum gives; an
  // end returned as 0 stays as requested.
  if (!r.bStandardZeitraum && r.lRunVon == r.lRunBis && r.szPnrVon == r.szPnrBis) {
    int32_t a = 0, b = 0;
    if (GetAbrZeitraum(r.szPnrVon.c_str(), r.lRunVon, &a, &b) != 0) {
      if (a != 0) r.lVon = a;
      if (b != 0) r.lBis = b;
    }
  }

  r.lSperrTag = 0;
  SQLReadNek329ZtgLastSta5(pnr, &r.lSperrTag);

  if (!r.bStandardZeitraum) {
    int32_t d = 0;
    SQLGetDateAdd(r.lVon, 0, -1, &d);
    TagSatz& tag = Day().aktTagSatz;
    // Emptied before the read, so that values left from an earlier day cannot decide the test
    // below.
    tag = TagSatz{};
    MemoReadNek327Tag(pnr, d, &tag);
    if (d != 0 && (tag.TagOne == 1 || tag.TagKom == 1 || tag.TagGeh == 1 || tag.TagFhl == 1)) r.lVon = d;
  }

  SQLUpdateNek320QelSta0(pnr, r.lVon);

  if (r.bStandardZeitraum) {
    int32_t d = 0;
    // The start can only move back here; a date of 0 or one after lVon changes nothing.
    if (SQLReadNek320QelMaxDtm(pnr, &d) == 0 && d != 0 && d < r.lVon) r.lVon = d;
  }

  // Drops the stored range before the run; StoreRange in the person passes inserts the new one.
  SQLDeleteNek320Lb2(pnr);
  if (r.lVon < r.lHeute) {
    // The call takes a pointer, so it gets a copy and lVon cannot change through it.
    int32_t d = r.lVon;
    SQLWriteNek320Lbr(pnr, &d);
  }
  l.lLb3Datum = std::min(l.lLb3Datum, r.lVon);

  l.lLbrDatum = 0;
  // The mark is read after the write above. A standard run starts at an earlier mark: with lVon
  // 20240514 and a mark of 20240502 it begins at 20240502. A requested range keeps its start.
  if (SQLReadNek320Lbr(pnr, &l.lLbrDatum, &l.lLbrSpb) == 1 && r.bStandardZeitraum && r.lVon > l.lLbrDatum) {
    r.lVon = l.lLbrDatum;
    l.lLb3Datum = std::min(l.lLb3Datum, r.lVon);
  }
}

UnitObserver g_observer = nullptr;

}  // namespace

void SetUnitObserver(UnitObserver fn) { g_observer = fn; }

void PersonLoop() {
  RunState& r = Run();
  LoopState& l = Loop();
  if (g_observer) g_observer();
  l.nPersonen = 0;
  // Stands for "no date yet": any real date is smaller, so the first std::min replaces it.
  l.lLb3Datum = 99991231;
  for (;;) {
    if (LoopGuard(l.nPersonen, "curPnr")) break;
    char pnr[9] = {};
    const int32_t rc = SQLFetchNek300Pnr(pnr);
    // 1403 is the database's code for no more rows, the normal end. Any other error is reported
    // and also ends the unit's persons.
    if (rc == 1403) break;
    if (rc != 0) {
      ReportDb(CurrentPersonDay(), "SQLFetchNek300Pnr", 1010, "SQLFetchNek300Pnr");
      break;
    }
    r.szPnr = pnr;
    WriteLogF("Beginn Verarbeitung Person %s", pnr);
    // One process at a time evaluates a person, from its committed rows on.
    SQLLockPerson(pnr);
    // The person's rows are read afresh for each evaluation, also when a
    // request evaluates the same person again.
    RaiseMemoryEvent(MemoryEvent::PersonStart);
    BeginPerson(pnr);

    FixWorkingRange(r.szPnr.c_str());

    // Opened only after FixWorkingRange, because it needs the final range. PersonPasses closes it.
    // A failure is reported, and the days are still run.
    if (!MemoOpenNek133Bak(r.lVon, r.lBis)) ReportDb(CurrentPersonDay(), "SQLOpenNek133Bak", 1011, "SQLOpenNek133Bak");
    DayLoop();
    PersonPasses(CurrentPersonDay());
  }
  RaiseMemoryEvent(MemoryEvent::PersonEnd);
  SQLUnlockPerson();
}

namespace {
// A cache of the process: forgotten only by the process reset.
[[maybe_unused]] const bool kRegistered =
    RegisterMemory({"unit observer", 0, [](MemoryEvent) { SetUnitObserver(nullptr); }, nullptr});
}  // namespace

}  // namespace qel
