#include "dayeval/pair_rows.h"

#include "common/time_text.h"
#include "shared/day_memory.h"
#include "shared/error_log.h"
#include "shared/row_days_memory.h"
#include "shared/run_state.h"
#include "sql/dayeval/booking_pairs.h"
#include "sql/dayeval/day_record.h"

namespace qel {

namespace {

// The stored pair holds times of day; the pair in memory keeps its minutes
// past midnight for the later steps.
BupSatz StoredForm(const BupSatz& p) {
  BupSatz s = p;
  char t[kHHMMTextSize];
  const int32_t uhr = HHMMToMin(p.BupUhr);
  const int32_t end = HHMMToMin(p.BupEnd);
  if (uhr >= 1440) s.BupUhr = MinToHHMM(uhr - 1440, t);
  if (end >= 1440) s.BupEnd = MinToHHMM(end - 1440, t);
  for (int32_t* v : {&s.BupTvo, &s.BupTbi, &s.BupWzv, &s.BupWzb})
    if (*v >= 1440) *v -= 1440;
  return s;
}

void WritePair(const PersonDay& at, const BupSatz& p) {
  Trace("Schreibe Nek328Bup - Pnr: %s, Datum: %ld\n", at.pnr, static_cast<long>(p.BupVon));
  const BupSatz s = StoredForm(p);
  NotePairWrite(&s);
  // A pair the window delete keeps (it starts and ends at the window's start)
  // is found again on every evaluation: the write rewrites it, no error.
  if (SQLWriteNek328Bup(at.date, &s) == 1) return;
  ReportDb(at, "SQLInsertNek328Bup", 1070, "SQLInsertNek328Bup");
  if (SQLUpdateNek328Bup(at.date, &s) != 1) ReportDb(at, "SQLUpdateNek328Bup", 1070, "SQLUpdateNek328Bup");
}

}  // namespace

int32_t WritePairsAndFrame(const PersonDay& at, DayState& d) {
  RunState& r = Run();
  if (!r.bNurSaldo) {
    if (MemoDeleteNek328Bup2(at.pnr, at.date, d.lAbrVonTage, d.szAbrVonUhr, d.lAbrBisTage, d.szAbrBisUhr) != 1)
      ReportDb(at, "SQLDeleteNek328Bup", 1032, "SQLDeleteNek328Bup2");
  }
  int32_t guard = 0;
  for (const BupSatz& p : d.vNek328Bup) {
    if (LoopGuard(guard, "bup_insert")) break;
    Trace("bNurSaldo = %d\n", static_cast<int>(r.bNurSaldo));
    // A pair without a start or an end is not a pair.
    if (r.bNurSaldo || p.BupVon == 0 || p.BupBis == 0 || p.BupUhr.empty() || p.BupEnd.empty()) continue;
    WritePair(at, p);
  }

  char t[kHHMMTextSize];
  if (d.bKommtGehtBuchung == 1 && !d.vNek328Bup.empty()) {
    const BupSatz& first = d.vNek328Bup.front();
    const BupSatz& last = d.vNek328Bup.back();
    d.lRahmenVonDatum = first.BupVon;
    d.szRahmenVonUhr = first.BupUhr;
    d.lRahmenBisDatum = last.BupBis;
    const int32_t end = HHMMToMin(last.BupEnd);
    d.szRahmenBisUhr = end >= 1440 ? MinToHHMM(end - 1440, t) : last.BupEnd.c_str();
  } else {
    d.lRahmenVonDatum = d.lRahmenBisDatum = at.date;
    d.szRahmenVonUhr = "1200";
    d.szRahmenBisUhr = "1200";
  }

  if (r.bDoBups) {
    MemoUpdateNek327TagZeit(at.pnr, at.date, d.lRahmenVonDatum, d.szRahmenVonUhr, d.lRahmenBisDatum, 0,
                            d.szRahmenBisUhr);
    return 1;
  }
  return 0;
}

}  // namespace qel
