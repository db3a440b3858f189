/*
 * Walks the accounting range of a person period by period, offsets missing time against overtime
 * and then starts the weekly or monthly calculation. Abgleich gets each period from SQLGetNextWeek
 * and each employment from a cursor; WorkPeriod prepares the overtime rows, finds the absence
 * accounts and runs one or two offsetting passes. The steps pass their data through the shared
 * record behind Abg(), above all ZtrVon and ZtrBis, which also tell the search where the last
 * period ended. Whoever changes these bounds for a pass must put them back.
 */
#include "period/reconciliation.h"

#include <utility>

#include "common/civil_date.h"
#include "dayeval/accounting_period.h"
#include "db/status.h"
#include "period/monthly_calc.h"
#include "period/reconciliation_data.h"
#include "period/reconciliation_offsetting.h"
#include "period/weekly_calc.h"
#include "shared/calendar_memory.h"
#include "shared/circle_memory.h"
#include "shared/code_memory.h"
#include "shared/error_log.h"
#include "shared/luall_sql.h"
#include "shared/person_memory.h"
#include "shared/run_state.h"
#include "shared/sql_hlp.h"
#include "sql/balance/accounting_circle.h"
#include "sql/balance/period_calendar.h"
#include "sql/period/reconciliation_sql.h"

namespace qel {
namespace {

// Values of the model's woa. With another value SQLGetNextWeek moves no bounds and Abgleich ends
// in its first round.
constexpr int32_t kWeekly = 1;
constexpr int32_t kMonthly = 5;

// All zeros is also the fallback when the model cannot be read; woa 0 then means no period is
// worked.
struct Settings {
  int32_t woa = 0, zfm = 0, nmv = 0;
};

// A failed lookup gives 0, the same as an account without a balance slot.
int32_t SlotOf(const char* zkt) {
  int32_t snr = 0;
  if (MemoReadNek130ZktSnrAbg(zkt, &snr) != db::kOk) return 0;
  return snr;
}

// The overtime rows of the period become ordering keys of the offsetting:
// ZkaZup the priority of the row's surcharge account (100 without one) and
// ZkaPrz 0 unless that account is the day rule's surcharge balance account.
// Rows on an account that takes no part are removed.
void PrepareOvertimeRows() {
  AbgleichDaten& a = Abg();
  if (SQLOpenNek331ZkaSatz(a.Pnr.c_str(), a.ZtrVon, a.ZtrBis) == db::kOk) {
    for (;;) {
      int32_t dtm = 0, lfn = 0, prz = 0, zup = 0;
      char zkm[6] = {}, zus[6] = {};
      if (SQLFetchNek331ZkaSatz(&dtm, &lfn, zkm, zus, &prz, &zup) != db::kOk) break;
      Trace("ZkaSatz gefunden Pnr %s Datum %ld Konto %s!\n", a.Pnr.c_str(), static_cast<long>(dtm), zkm);
      int32_t pri = -1;
      int32_t rc = SQLGetZktPri(zkm, &pri);
      // The preset -1 is the mark of an account that takes no part. The return code is tested as
      // well, so that a failed read does not delete the row.
      if (rc == db::kOk && pri == -1) {
        SQLDeleteNek331ZkaAbg(a.Pnr.c_str(), dtm, lfn);
        continue;
      }
      // Priority 99 leaves the row exactly as it is, without new ordering keys.
      if (rc == db::kOk && pri == 99) continue;

      char mzp[6] = {};
      SQLReadNek151Vr1Mzp(a.Pnr.c_str(), dtm, mzp);
      a.Mzp = mzp;
      const Fixed<5> surcharge(zus);
      // An account of "0" counts as none, like an empty one.
      const bool ruleAccount = !a.Mzp.empty() && !(a.Mzp == "0") && a.Mzp == surcharge;
      if (!ruleAccount) prz = 0;
      int32_t zpri = -1;
      // If the read fails, the priority fetched with the row is kept; -1 becomes 100.
      if (SQLGetZktPri(zus, &zpri) == db::kOk) zup = zpri == -1 ? 100 : zpri;
      // A row on the rule's account that has a priority of its own keeps its stored keys. A
      // percentage other than 0 is therefore written back just together with priority 100.
      if (ruleAccount && zup != 100) continue;
      SQLUpdateNek331ZkaPrz(a.Pnr.c_str(), dtm, lfn, prz, zup);
    }
  }
  SQLCloseNek331ZkaSatz();
}

// Measures the missing time of one absence account in the pass and offsets it.
void OffsetAccount(const char* account, const Settings& s) {
  // Missing time on these accounts is a negative sum, so positive sums are set to 0 and the
  // amounts change sign on the way to pruefUst: -90 is offset as 90 minutes.
  AbgleichDaten& a = Abg();
  a.FhlAkt = account;
  a.NegZt = 0;
  int32_t rc = GetSumFhlZt(a.Pnr.c_str(), a.ZtrVon, a.ZtrBis, account, 1, &a.NegZt);
  Trace("GetSumFhlZt(1) %ld bis %ld NegZt %ld RC %ld!\n", static_cast<long>(a.ZtrVon), static_cast<long>(a.ZtrBis),
        static_cast<long>(a.NegZt), static_cast<long>(rc));
  if (Run().bKundenVariante) a.NegZt = 0;
  if (a.NegZt > 0) a.NegZt = 0;
  int32_t negVt = 0;
  // A monthly model with nmv 1 also brings in a negative value read for the first day of the
  // period. It can start the offsetting even when the period itself has no missing time; a failed
  // read ends it.
  if (s.woa == kMonthly && s.nmv == 1 && !a.FhlAkt.empty()) {
    rc = SQLReadNek320QelVt2(a.Pnr.c_str(), a.ZtrVon, &negVt);
    if (negVt > 0) negVt = 0;
  }
  if (rc != db::kOk) return;
  if (a.NegZt >= 0 && negVt >= 0) return;

  a.WchVon = a.ZtrVon;
  a.WchBis = a.ZtrBis;
  if (s.woa == kWeekly) {
    // The weekly sum replaces the one above, which merely decided whether there is anything to
    // offset.
    a.NegZt = 0;
    rc = GetSumFhlZtWch(a.Pnr.c_str(), a.WchVon, a.WchBis, account, 1, &a.NegZt);
    Trace("GetSumFhlZtWch %ld bis %ld NegZt %ld RC %ld!\n", static_cast<long>(a.WchVon), static_cast<long>(a.WchBis),
          static_cast<long>(a.NegZt), static_cast<long>(rc));
  }
  Trace("Wochenabgleich von %ld bis %ld NegZt %ld NegVt %ld !\n", static_cast<long>(a.WchVon),
        static_cast<long>(a.WchBis), static_cast<long>(a.NegZt), static_cast<long>(negVt));
  pruefUst(s.woa, -a.NegZt, -negVt);
}

// One pass over ZtrVon..ZtrBis: the day rules' absence accounts, or "FEH"
// when the period has none.
void OffsetPass(const Settings& s) {
  AbgleichDaten& a = Abg();
  // Copied so that the loop and the test after it see the same pair, whatever the offsetting does
  // to the shared record.
  const Fixed<5> fhl[2] = {a.Fhl1, a.Fhl2};
  for (const Fixed<5>& f : fhl)
    if (!f.empty()) OffsetAccount(f.c_str(), s);
  Trace("Ende Loop Fehlzeiten\n");
  if (fhl[0].empty() && fhl[1].empty()) AbgleichFEH(a.ZtrVon, a.ZtrBis, s.woa);
}

void WorkPeriod(const char* bsdNum, const Settings& s) {
  AbgleichDaten& a = Abg();
  Trace("Abgleich fuer Pnr %s von %ld bis %ld!\n", a.Pnr.c_str(), static_cast<long>(a.ZtrVon),
        static_cast<long>(a.ZtrBis));
  // A monthly model with hour limits of its own skips the offsetting and goes straight to the
  // calculation. If the count fails, the offsetting runs.
  bool offset = true;
  if (s.woa == kMonthly) {
    int32_t n = 0;
    if (SQLCountNek150Bs1Ztr5(bsdNum, &n) == db::kOk && n > 0) offset = false;
  }
  if (offset) {
    PrepareOvertimeRows();
    FehlzeitenSuchen();
    const int32_t von = a.ZtrVon, bis = a.ZtrBis;
    // A week across a calendar month end is offset month by month when the
    // weeks follow the accounting periods.
    int32_t secondStart = 0, monthEnd = 0;
    // Dates are numbers of the form yyyymmdd, so dividing by 100 leaves year and month. For
    // 20240429 to 20240505, 202404 is below 202405; with 20240501 as secondStart the passes cover
    // 20240429 to 20240430 and 20240501 to 20240505. A start outside the week means no split.
    if (s.woa == kWeekly && s.zfm == 0 && von / 100 < bis / 100)
      if (MemoReadNek133BakMonat(von, &secondStart, &monthEnd) != db::kOk || secondStart <= von || secondStart > bis)
        secondStart = 0;
    if (secondStart) {
      a.ZtrVon = von;
      a.ZtrBis = AddDays(secondStart, -1);
      OffsetPass(s);
      a.ZtrVon = secondStart;
      a.ZtrBis = bis;
      OffsetPass(s);
      // The full week is restored because the calculation below, the next employment and the
      // search for the next period all read these bounds.
      a.ZtrVon = von;
      a.ZtrBis = bis;
    } else {
      OffsetPass(s);
    }
    Trace("Ende Abgleich\n");
    // The offsetting is committed before the calculation starts, so it stands whatever the
    // calculation does.
    SQLCommit();
  }
  if (s.woa == kWeekly)
    Wochenberechnung(a.Pnr.c_str(), a.ZtrVon, a.ZtrBis);
  else if (s.woa == kMonthly)
    MonatsberechnungStarten(a.Pnr.c_str(), a.ZtrVon, a.ZtrBis);
}

}  // namespace

// Collects up to two different absence accounts from the period's days, in the order they turn up.
// Accounts with a balance slot other than 2 are passed over. Comparing with Fhl1 is enough to keep
// out duplicates, since the second account ends the loop.
void FehlzeitenSuchen() {
  AbgleichDaten& a = Abg();
  Trace("Fehlzeiten suchen!\n");
  a.Fhl1.clear();
  a.Fhl2.clear();
  if (SQLOpenNek329ZtgVra(a.Pnr.c_str(), a.ZtrVon, a.ZtrBis) == db::kOk) {
    char vra[14] = {}, ttp[4] = {};
    while (SQLFetchNek329ZtgVra(vra, ttp) == db::kOk) {
      char fhl[6] = {};
      if (MemoReadNek151Vr1Fhl(vra, ttp, fhl) != db::kOk || !fhl[0]) continue;
      int32_t snr = 0;
      if (MemoReadNek130ZktSnrAbg(fhl, &snr) != db::kOk || !(snr <= 0 || snr == 2)) continue;
      if (a.Fhl1 == fhl) continue;
      if (a.Fhl1.empty()) {
        a.Fhl1 = fhl;
      } else {
        a.Fhl2 = fhl;
        break;
      }
    }
  }
  SQLCloseNek329ZtgVra();
  // The account that mirrors a balance slot is offset last.
  if (!a.Fhl2.empty() && SlotOf(a.Fhl1.c_str()) > 0) std::swap(a.Fhl1, a.Fhl2);
}

// Here missing time is a positive sum, unlike in OffsetAccount: less than one minute ends the
// work, and the amount goes to pruefUst without a change of sign.
void AbgleichFEH(int32_t von, int32_t bis, int32_t woa) {
  AbgleichDaten& a = Abg();
  a.FhlAkt = "FEH";
  a.NegZt = 0;
  int32_t rc = GetSumFhlZt2(a.Pnr.c_str(), von, bis, "FEH", 1, &a.NegZt);
  Trace("GetSumFhlZt(2) %ld bis %ld NegZt %ld RC %ld!\n", static_cast<long>(von), static_cast<long>(bis),
        static_cast<long>(a.NegZt), static_cast<long>(rc));
  if (rc != db::kOk || a.NegZt < 1) return;
  a.WchVon = von;
  a.WchBis = bis;
  if (woa == kWeekly) {
    a.NegZt = 0;
    GetSumFhlZtWch2(a.Pnr.c_str(), von, bis, "FEH", 1, &a.NegZt);
  }
  pruefUst(woa, a.NegZt, 0);
}

// The bounds are both input and output: they come in as the previous period, with a ZtrVon of 0
// for the first search, and are overwritten when a next one is found. 0 means there is none and
// leaves them untouched.
int32_t SQLGetNextWeek(const char* akr, int32_t woa, int32_t zfm, int32_t abrVon, int32_t abrBis, int32_t* ztrVon,
                       int32_t* ztrBis) {
  const int32_t start = *ztrVon == 0 ? abrVon : *ztrBis;
  const int32_t prevEnd = *ztrBis;
  int32_t v = 0, b = 0;

  if (woa == kWeekly) {
    int32_t rc = MemoReadNek133BakWoche(start, &v, &b);
    bool ok = rc == db::kOk && v != 0;
    if (ok && zfm == 0) {
      // The calendar week still holds the end of the previous period, so the rest of it comes
      // next: after an end on 20240430, the week 20240429 to 20240505 yields 20240501 to 20240505.
      if (prevEnd != 0 && prevEnd >= v && prevEnd <= b) {
        v = AddDays(prevEnd, 1);
      } else {
        // The first search may begin on abrVon itself, later ones on the day after the previous
        // end. If the calendar's week starts later than that, the gap becomes a short week of its
        // own: from 20240501 with a week starting 20240506, it runs from 20240501 to the end of
        // the week holding 20240501.
        const int32_t first = start == abrVon && start != prevEnd ? start : AddDays(start, 1);
        if (first < v) {
          int32_t end = 0, wd = 0;
          if (MemoGetWeekEnd(start, &end, &wd) != db::kOk) {
            ok = false;
          } else {
            b = end;
            v = first;
          }
        }
      }
      // The week ends with the accounting period it starts in.
      int32_t pv = 0, pb = 0;
      // A week 20240429 to 20240505 in a period ending 20240430 is cut to 20240430; the branch for
      // a week already begun picks up the remainder in the next search.
      if (ok && GetAbrPeriode(akr, v, &pv, &pb) == 1 && pb != 0 && b > pb) b = pb;
    }
    Trace("SQLGetNextWeek(%s, %ld, %ld), RC = %ld\n", akr, static_cast<long>(start), static_cast<long>(prevEnd),
          static_cast<long>(rc));
    // A week reaching beyond the range is not started, so its days wait until the range covers it.
    if (!ok || b > abrBis) {
      Trace("RC = %ld, Bis = %ld, End = %ld\n", static_cast<long>(rc), static_cast<long>(b), static_cast<long>(abrBis));
      return 0;
    }
    *ztrVon = v;
    *ztrBis = b;
    return 1;
  }

  // The bounds stay as they were, which Abgleich recognises as a search that did not move on.
  if (woa != kMonthly) return 1;
  AbrKreisSatz circle;
  if (MemoReadO1001AbrKreis(akr, &circle) != db::kOk) circle.Azr = 0;
  int32_t rc = db::kOk;
  switch (circle.Azr) {
    case kAkrTabelle: rc = SQLReadNek330AbrPeriode(akr, start, abrBis, &v, &b); break;
    case kAkrFesterTag: {
      // With Tag 15, k is 0 up to 20240516 and 1 from 20240517 to the end of that month.
      const int32_t k = start > start / 100 * 100 + circle.Tag + 1 ? 1 : 0;
      rc = SQLReadAbrKreisPeriode(akr, start, k, &v, &b);
      break;
    }
    case kAkrMonat: rc = MemoReadNek133BakMonat(start, &v, &b); break;
    case kAkrWoche: rc = MemoReadNek133BakWoche(start, &v, &b); break;
    default: return 1;
  }
  // A calendar without a further month or week answers with empty bounds.
  if (rc != db::kOk || v == 0 || b > abrBis) return 0;
  *ztrVon = v;
  *ztrBis = b;
  return 1;
}

// Returns 0 on every path, so the result does not tell whether anything was worked.
int32_t Abgleich(const char* akr, const char* bsdNum, const char* pnr) {
  AbgleichDaten& a = Abg();
  // Zero bounds mark the first search for SQLGetNextWeek; values left from an earlier call would
  // make it continue from there.
  a.ZtrVon = a.ZtrBis = 0;
  int32_t abrVon = 0, abrBis = 0;
  if (SQLReadNek320Lb2Abg(pnr, &abrVon, &abrBis) != db::kOk) {
    Trace("Abgleich: Kein Lb2 gefunden!\n");
    return 0;
  }
  Settings s;
  if (MemoReadNek150BsdAbg(bsdNum, &s.woa, &s.zfm, &s.nmv) != db::kOk) s = Settings{};
  // With zfm set, the range is moved to the days the calendar gives for its two ends; an end whose
  // lookup fails stays as it was.
  if (s.zfm != 0) {
    int32_t d = 0;
    if (MemoReadNek133BakLetzterWtg(abrVon, 1, &d) == db::kOk) abrVon = d;
    if (MemoReadNek133BakLetzterWtg(abrBis, 7, &d) == db::kOk) abrBis = d;
  }
  Trace("Abgleich: Daten zum Abgleich:\n  Akr: %s, Woa: %ld, Zfm: %ld\n  Von: %ld, Bis: %ld\n", akr,
        static_cast<long>(s.woa), static_cast<long>(s.zfm), static_cast<long>(abrVon), static_cast<long>(abrBis));

  for (;;) {
    const int32_t prevVon = a.ZtrVon, prevBis = a.ZtrBis;
    if (!SQLGetNextWeek(akr, s.woa, s.zfm, abrVon, abrBis, &a.ZtrVon, &a.ZtrBis)) {
      Trace("Abgleich: Keine gültigen Daten für Abrechnungsperiode gefunden (%ld - %ld)\n", static_cast<long>(abrVon),
            static_cast<long>(abrBis));
      break;
    }
    // A search that does not move on would repeat the same work forever.
    if ((a.ZtrVon == prevVon && a.ZtrBis == prevBis) || (prevBis != 0 && a.ZtrBis <= prevBis)) {
      Trace("Abgleich: Bereits berechnet\n");
      break;
    }
    const int32_t sperrTag = Run().lSperrTag;
    // A period that starts on or before the lock day is skipped whole, even if it ends later. Its
    // bounds are already stored, so the search still moves on.
    if (sperrTag != 0 && a.ZtrVon <= sperrTag) continue;

    int32_t next = 0;
    a.Folgetag = MemoReadNek133BakFolgetag(abrBis, &next) == db::kOk ? next : abrBis;

    // Cleared for each period; otherwise the person of the previous period would be taken for a
    // repeat and skipped.
    a.PnrVorher.clear();
    if (MemoOpenNek310Bsv(akr, pnr, pnr, a.ZtrVon, a.ZtrBis) == db::kOk) {
      for (;;) {
        // The record is emptied before each fetch so that no field of the previous employment
        // remains when the fetch fails.
        a.Pnr.clear();
        a.Gvo = a.Gbi = 0;
        a.Akr.clear();
        a.Abr.clear();
        a.Lug.clear();
        a.Sal.clear();
        char p[9] = {}, k[6] = {}, r[14] = {}, l[11] = {}, sal[6] = {};
        int32_t rc = MemoFetchNek310Bsv(p, &a.Gvo, &a.Gbi, k, r, l, sal);
        if (rc == db::kNoData) break;
        if (rc != db::kOk) {
          Trace("Abgleich: Kein gueltiges Beschaeftigungsverhaeltnis gefunden. RC = %ld\n", static_cast<long>(rc));
          break;
        }
        a.Pnr = p;
        a.Akr = k;
        a.Abr = r;
        a.Lug = l;
        a.Sal = sal;
        if (a.Pnr == a.PnrVorher) continue;  // an older period of the same person
        a.PnrVorher = a.Pnr;
        if (s.woa > 0) WorkPeriod(bsdNum, s);
      }
    }
    MemoCloseNek310Bsv();
  }
  // Covers what the calculation of the last period wrote after the commit in WorkPeriod.
  SQLCommit();
  return 0;
}

}  // namespace qel
