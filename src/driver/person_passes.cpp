/*
 * Finishes a person after the day loop. PersonPasses writes the year carry-forward, then
 * WeeklyRange (lWoa 1) or MonthlyRange (lWoa 5) works out which past days need reconciling and
 * leaves them in lAbglVon and lAbglBis of the loop state. Reconcile reads these two fields, so it
 * has to run after the range step; it either reconciles and walks the weeks and months again or
 * only carries the balance over the working range. The marks come last.
 */
#include "driver/person_passes.h"

#include <algorithm>

#include "balance/carry_forward.h"
#include "balance/year_working_time.h"
#include "dayeval/accounting_period.h"
#include "dayeval/day_state.h"
#include "driver/loop_state.h"
#include "driver/period_sums_calls.h"
#include "driver/request_intake.h"
#include "period/reconciliation.h"
#include "shared/calendar_memory.h"
#include "shared/error_log.h"
#include "shared/luall_sql.h"
#include "shared/run_state.h"
#include "sql/dayeval/calendar.h"
#include "sql/dayeval/recalc_marks.h"

namespace qel {
namespace {

// Gives 0 when the call sets no date; the walks below take 0 as their end.
int32_t DateAdd(int32_t date, int32_t days) {
  int32_t d = 0;
  SQLGetDateAdd(date, 0, days, &d);
  return d;
}

// Weekdays run from 1 for Monday to 7 for Sunday.
int32_t LastWtg(int32_t date, int32_t wtg) {
  int32_t d = 0;
  MemoReadNek133BakLastWtg(date, wtg, &d);
  return d;
}

int32_t NextWtg(int32_t date, int32_t wtg) {
  int32_t d = 0;
  MemoReadNek133BakNextWtg(date, wtg, &d);
  return d;
}

void LowerMark(const char* pnr, int32_t date) {
  LoopState& l = Loop();
  // The mark only moves back. lLbrDatum keeps its old value, which Reconcile still tests.
  if (date < l.lLbrDatum) {
    SQLUpdateNek320Lbr(pnr, date);
    l.lLb3Datum = std::min(l.lLb3Datum, date);
  }
}

// The range to reconcile, merged with a stored one.
void StoreRange(const char* pnr, int32_t von, int32_t bis) {
  // A failed insert is taken to mean that a range is already stored, which is then widened:
  // 20240408 to 20240421 merged with 20240401 to 20240414 gives 20240401 to 20240421. A new range
  // inside the stored one changes nothing.
  if (SQLInsertNek320Lb2(pnr, von, bis)) return;
  int32_t a = 0, b = 0;
  SQLReadNek320Lb2(pnr, &a, &b);
  if (von < a || bis > b) SQLUpdateNek320Lb2(pnr, std::min(a, von), std::max(b, bis));
}

void ReadMark(const char* pnr) {
  LoopState& l = Loop();
  // With no mark, today stands in for it, so a missing mark does not pull the range into the past.
  if (SQLReadNek320Lbr(pnr, &l.lLbrDatum, &l.lLbrSpb) != 1) l.lLbrDatum = Run().lHeute;
}

void WeeklyRange(const char* pnr) {
  RunState& r = Run();
  LoopState& l = Loop();
  ReadMark(pnr);
  const bool std = r.bStandardZeitraum != 0;
  // Nothing before lGrenze is affected. The range then starts at lGrenze itself, so the test at
  // the end of this function stores nothing.
  if (l.lLbrDatum >= l.lGrenze || (!std && r.lVon >= l.lGrenze)) {
    l.lAbglVon = l.lGrenze;
    l.lAbglBis = r.lHeute;
  } else if (!std && (r.lVon > l.lLbrDatum || r.lBis <= l.lGrenze)) {
    l.lAbglVon = LastWtg(r.lVon, 1);
    l.lAbglBis = 0;
    MemoReadNek133BakPrevWtg(r.lBis, 7, &l.lAbglBis);
    // The range may contain no Sunday. For Wednesday 20240508 to Friday 20240510 the Monday is
    // 20240506 and the previous Sunday 20240505, so the end becomes Sunday 20240512.
    if (l.lAbglBis < l.lAbglVon) l.lAbglBis = NextWtg(l.lAbglVon, 7);
    if (l.lPerAnfVon != 0 && l.lPerEndeVon != 0) {
      l.lAbglVon = std::max(l.lAbglVon, l.lPerAnfVon);
      if (r.lBis < l.lGrenze) {
        l.lAbglBis = NextWtg(r.lBis, 7);
        // The week's end is cut at lPerEndeBis, but only when lBis itself does not lie beyond it.
        if (l.lAbglBis > l.lPerEndeBis && r.lBis <= l.lPerEndeBis) l.lAbglBis = l.lPerEndeBis;
      }
    }
  } else {
    // Otherwise the range runs from the Monday of the mark's week to the last Sunday before today
    // or, when period bounds are set, to the day before lGrenze.
    l.lAbglVon = LastWtg(l.lLbrDatum, 1);
    l.lAbglBis = 0;
    MemoReadNek133BakPrevWtg(r.lHeute, 7, &l.lAbglBis);
    if (l.lPerAnfVon != 0 && l.lPerEndeVon != 0) {
      l.lAbglVon = std::max(l.lAbglVon, l.lPerAnfVon);
      l.lAbglBis = DateAdd(l.lGrenze, -1);
    }
  }
  if (l.lAbglVon != 0 && l.lAbglVon < l.lGrenze) {
    // Raised to lBsvErstVon before the mark and the range are written, so both get the same start.
    l.lAbglVon = std::max(l.lAbglVon, l.lBsvErstVon);
    LowerMark(pnr, l.lAbglVon);
    StoreRange(pnr, l.lAbglVon, l.lAbglBis);
  }
}

void MonthlyRange(const char* pnr, const char* akr) {
  RunState& r = Run();
  LoopState& l = Loop();
  ReadMark(pnr);
  GetAbrPeriode(akr, r.lHeute, &l.lAbglVon, &l.lAbglBis);
  l.lPerHeuteVon = l.lAbglVon;
  // The mark lies in the current period or later. The range stays the current period, which
  // Reconcile does not accept for a monthly run.
  if (l.lLbrDatum >= l.lPerHeuteVon) return;

  int32_t c = l.lLbrDatum, first = 0, last = 0;
  // Walks the periods from the mark up to the current one and skips those starting on or before
  // lGesperrtTag. With calendar months, a mark of 20240115, lGesperrtTag 20240131 and a current
  // period from 20240401, January is skipped and the range becomes 20240201 to 20240331.
  while (c != 0 && c < l.lPerHeuteVon) {
    int32_t pv = 0, pb = 0;
    if (GetAbrPeriode(akr, c, &pv, &pb) == 0) break;
    if (first == 0 && l.lGesperrtTag < pv) first = pv;
    if (l.lGesperrtTag < pv) last = pb;
    const int32_t next = DateAdd(pb, 1);
    if (next <= c) break;  // a step that does not move on ends the walk
    c = next;
  }
  if (first != 0 && last != 0) {
    l.lAbglVon = first;
    l.lAbglBis = last;
  }
  if (l.lAbglVon != 0 && l.lAbglVon < l.lPerHeuteVon) {
    // Uses the full start, before a requested run narrows the range below.
    LowerMark(pnr, l.lAbglVon);
    if (!r.bStandardZeitraum) {
      if (r.lVon > l.lAbglVon) l.lAbglVon = l.lPerEndeVon != 0 ? DateAdd(l.lPerEndeVon, 1) : l.lPerHeuteVon;
      if (r.lBis < l.lAbglBis) l.lAbglBis = l.lPerAnfBis != 0 ? DateAdd(l.lPerAnfBis, -1) : l.lPerHeuteVon;
    }
    if (l.lAbglVon < l.lAbglBis) StoreRange(pnr, l.lAbglVon, l.lAbglBis);
  }
}

// Carry-forward and week sums of the weeks from the Monday on or before
// from while it is on or before to. Ends when a date step fails.
void WeekWalk(const char* pnr, int32_t from, int32_t to) {
  const int32_t lBis = Run().lBis;
  int32_t mo = LastWtg(from, 1);
  int32_t su = NextWtg(mo, 7);
  while (mo != 0 && su != 0 && mo <= to) {
    // The carry-forward stops at lBis, while the week sums below take the whole week up to Sunday.
    vortragsSaldo(pnr, pnr, mo, std::min(su, lBis));
    RunWochSumBerechnung(pnr, mo, su, false);
    // Weeks that cross a month's edge are worked whole: 20240501 to 20240531 starts at Monday
    // 20240429 and ends with the week of Monday 20240527. A walk over June takes that last week
    // again.
    mo = DateAdd(su, 1);
    su = mo != 0 ? DateAdd(mo, 6) : 0;
  }
}

void Reconcile(const char* pnr, const char* akr) {
  RunState& r = Run();
  LoopState& l = Loop();
  const bool std = r.bStandardZeitraum != 0;
  // A weekly run reconciles on Mondays in any case, on other days only if something before lGrenze
  // is affected: judged by the mark in a standard run, by the range start in a requested one.
  if (l.lWoa == 1 &&
      (Intake().lHeuteWtg == 1 || (std && l.lLbrDatum < l.lGrenze) || (!std && l.lAbglVon < l.lGrenze))) {
    WriteLogF("Beginn Wochenabgleich: %s", pnr);
    Abgleich(akr, l.szBsdNum.c_str(), pnr);
    r.lAbgleichBis = l.lAbglBis;
    int32_t m = l.lAbglVon;
    do {
      int32_t first = 0, last = 0;
      const int32_t before = m;
      // The call also moves m on, and m drives the loop. If it fails or m does not advance, the
      // walk ends without working that month; otherwise it would not terminate.
      if (MemoReadNek133BakMonth(&m, &first, &last) != 0 || m <= before) break;
      WeekWalk(pnr, first, last);
      RunWochMonSumBerechnung(pnr, first, last, r.lVon, r.lBis, false);
      vortragsSaldo(pnr, pnr, first, last);
    } while (m <= l.lAbglBis);
    WriteLogF("Ende Wochenabgleich");
  } else if (l.lWoa == 5 && l.lAbglVon < l.lPerHeuteVon && l.lAbglVon < l.lAbglBis) {
    WriteLogF("Beginn Monatsabgleich: %s", pnr);
    Abgleich(akr, l.szBsdNum.c_str(), pnr);
    WeekWalk(pnr, l.lAbglVon, l.lAbglBis);
    RunWochMonSumBerechnung(pnr, l.lAbglVon, l.lAbglBis, r.lVon, r.lBis, false);
    vortragsSaldo(pnr, pnr, l.lAbglVon, l.lAbglBis);
    WriteLogF("Ende Monatsabgleich");
  } else {
    // Also reached when lWoa is 5 but no earlier period needs reconciling.
    vortragsSaldo(pnr, pnr, r.lVon, r.lBis);
  }
}

}  // namespace

void PersonPasses(const PersonDay& at) {
  RunState& r = Run();
  LoopState& l = Loop();
  const char* pnr = at.pnr;

  MemoCloseNek133Bak();
  WriteLogF("Beginn Jahresarbeitszeitvortrag: %s", pnr);
  if (!r.bNurSaldo) WriteJazVortrag(pnr, r.lVon, r.lBis, l.lJazBerEnde);
  WriteLogF("Ende Jahresarbeitszeitvortrag");

  // Cleared so that the previous person's range cannot reach Reconcile.
  l.lPerHeuteVon = l.lAbglVon = l.lAbglBis = 0;
  // A balance-only run ends here, without reconciliation, deletion of the mark or an LB3 row.
  if (r.bNurSaldo) return;

  if (l.lWoa == 1) WeeklyRange(pnr);
  AbrSatz& abr = Day().aktAbrSatz;
  if (abr.AbrAkr.empty()) abr.AbrAkr = l.szErstAkr;
  // A copy, so the key handed to the steps below stays the same if the day state's record changes.
  const Fixed<5> akr = abr.AbrAkr;
  if (l.lWoa == 5) MonthlyRange(pnr, akr.c_str());

  Reconcile(pnr, akr.c_str());

  // A standard run has started no later than the mark, so the mark is done with. A requested range
  // may begin after it and leaves it in place.
  if (r.bStandardZeitraum) {
    int32_t d = 0, spb = 0, n = 0;
    if (SQLReadNek320Lbr(pnr, &d, &spb) == 1 && SQLCountNek320Lbr(pnr, &n) == 1 && n > 0) {
      if (!SQLDeleteNek320Lbr(pnr)) ReportDb(at, "320Lbr_Tag_Del", 1037, "SQLDeleteNek320Lbr");
    }
  }

  WriteLogF("Ende Verarbeitung Person %s", pnr);
  WriteLogF("LB3-Satz: Pnr = %s, Datum = %ld", pnr, static_cast<long>(l.lLb3Datum));
  if (l.lLb3Datum != 99991231) {
    int32_t d = l.lLb3Datum;
    SQLWriteNek320Lb3(pnr, &d);
  }
}

}  // namespace qel
