/*
 * Finishes a day after its evaluation: DayClose first settles the balances, then frees the day's
 * arrays and works out which week and period sums fall due on this date. SumPeriod puts a
 * candidate range into the shared loop state, FileLookAhead may replace or cancel it, and DayClose
 * caps it and compares it with the date, so these steps must keep their order. On a balance-only
 * day the balance steps and the sums are skipped, but the range is still worked out and the day is
 * still committed.
 */
#include "driver/day_close.h"

#include <algorithm>
#include <cstdio>

#include "balance/balance_cleanup.h"
#include "balance/carry_forward.h"
#include "balance/transfer_correction.h"
#include "balance/zero_point_control.h"
#include "common/civil_date.h"
#include "dayeval/accounting_period.h"
#include "dayeval/day_state.h"
#include "dayeval/standby_lines.h"
#include "driver/loop_state.h"
#include "driver/parm_file.h"
#include "driver/period_sums_calls.h"
#include "driver/request_intake.h"
#include "shared/calendar_memory.h"
#include "shared/day_memory.h"
#include "shared/error_log.h"
#include "shared/luall_sql.h"
#include "shared/progress_page.h"
#include "shared/row_days_memory.h"
#include "shared/run_state.h"
#include "shared/sql_hlp.h"
#include "sql/dayeval/balance_only.h"
#include "sql/dayeval/calendar.h"
#include "sql/dayeval/day_postings.h"

namespace qel {
namespace {

int32_t DateAdd(int32_t date, int32_t months, int32_t days) {
  int32_t d = 0;
  SQLGetDateAdd(date, months, days, &d);
  return d;
}

// Dates are yyyymmdd numbers, so dividing by 100 drops the day: 20240215 gives 20240201, and one
// month on, one day back gives 20240229.
void MonthOf(int32_t date, int32_t* first, int32_t* last) {
  *first = date / 100 * 100 + 1;
  *last = DateAdd(DateAdd(*first, 1, 0), 0, -1);
}

// The accounting period of the day's sums.
void SumPeriod(const PersonDay& at) {
  RunState& r = Run();
  DayState& d = Day();
  LoopState& l = Loop();
  l.lSumVon = l.lSumBis = 0;
  // A second trigger date: a period still open when the working range ends gets its sums there.
  l.lSumEndeTest = r.lBis;
  l.bSumPeriode = 1;
  if (!d.aktAbrSatz.AbrAkr.empty()) {
    l.lSumVon = d.aktAbrSatz.AbrVon;
    l.lSumBis = d.aktAbrSatz.AbrBis;
  } else {
    const Fixed<5>& akr = d.aktBsvSatz.Akr;
    AbrKreisSatz& k = l.aktAbrKreisSatz;
    // The circle's record stays in the loop state from day to day and is read again only when the
    // key changes. -1405 is Oracle's code for a NULL column, so the row still counts as read.
    if (!(akr == k.Num)) {
      const int32_t rc = SQLO1001AbrKreisRead(akr.c_str(), &k);
      if (rc != 0 && rc != -1405)
        ReportDb(at, "01001AbrKreisSel", 1059, "SQLO1001AbrKreisRead");
      else
        k.Num = akr;
    }
    if (k.Azr == kAkrFesterTag) {
      // A month ending on a fixed day: a day beyond a short month's end is
      // that month's last day, so the period always has both its ends.
      if (!FixedDayPeriod(k.Tag, at.date, &l.lSumVon, &l.lSumBis)) {
        l.lSumVon = l.lSumBis = 0;
        l.bSumPeriode = 0;
      }
    } else if (k.Azr == kAkrTabelle) {
      int32_t v = 0, b = 0;
      SQLReadNek330AbrAkt(akr.c_str(), at.date, &v, &b);
      l.lSumVon = v;
      l.lSumBis = b;
      // Without a table period the flag suppresses the period sums. The range falls back to the
      // calendar month, cut off before the next table period: a next start of 20240316 ends it on
      // 20240315.
      if (v == 0 || b == 0) {
        l.bSumPeriode = 0;
        int32_t a = 0, nb = 0;
        SQLReadNek330AbrNext(akr.c_str(), at.date, &a, &nb);
        MonthOf(at.date, &l.lSumVon, &l.lSumBis);
        if (a > l.lSumVon && a <= l.lSumBis) l.lSumBis = DateAdd(a, 0, -1);
      } else if (l.lSumBis < at.date) {
        l.lSumVon = DateAdd(l.lSumBis, 0, 1);
        l.lSumBis = r.lBis;
      }
    } else {
      MonthOf(at.date, &l.lSumVon, &l.lSumBis);
    }
  }
  l.lSumVon = std::max(l.lSumVon, r.lVon);
}

// Consecutive one-day records of one person in a parameter file share one
// run of the period sums, at the last of them.
void FileLookAhead(const PersonDay& at) {
  RunState& r = Run();
  LoopState& l = Loop();
  if (r.mode != RunMode::ParmFile || r.lRunVon != r.lRunBis) return;
  WriteLogF("Parameterdatei lesen: Personenvergleich Neu:%s Alt:%s", at.pnr, l.szLetztePnr.c_str());
  if (!(l.szLetztePnr == at.pnr)) {
    l.szLetztePnr = at.pnr;
    l.lDateiSumVon = r.lRunVon;
  }
  WriteLogF("Beginn Parameterdatei %s einlesen(2)!", r.szParmFile.c_str());
  Fixed<20> schema;
  Fixed<8> von, bis;
  int32_t f = 0, t = 0;
  const int32_t ok = r.fParmFile ? LeseParameterSatz(r.fParmFile, &schema, &von, &bis, &f, &t, 1) : 0;
  if (ok) {
    WriteLogF("Ende Parameterdatei einlesen: OK: %s %s %s %ld %ld", schema.c_str(), von.c_str(), bis.c_str(),
              static_cast<long>(f), static_cast<long>(t));
    if (t == 0) t = f;
    // The sums wait (0) while the next record is the same person's and ends within the period.
    // With a period end of 20240331, a next day of 20240306 postpones them, while 20240402 lets
    // them run now up to the end of the working range.
    l.lDateiSumBis = (von == at.pnr && l.lSumBis >= t) ? 0 : r.lBis;
  } else {
    WriteLogF("Ende Parameterdatei einlesen: Fehler! %s %s %s %ld %ld", schema.c_str(), von.c_str(), bis.c_str(),
              static_cast<long>(f), static_cast<long>(t));
    f = 0;
    l.lDateiSumBis = r.lBis;
  }
  if (l.lDateiSumBis != 0) {
    l.lSumVon = l.lDateiSumVon;
    l.lSumBis = l.lDateiSumBis;
    // The next collected range starts at the record just read; if that belongs to another person,
    // the person comparison above sets the start anew.
    if (f != 0) l.lDateiSumVon = f;
  } else {
    // Zero equals no calendar day, so neither of these two dates can trigger the period sums.
    l.lSumBis = 0;
    l.lSumEndeTest = 0;
  }
}

}  // namespace

void ReleaseStandby() {
  DayState& d = Day();
  d.PBEREITSCHAFT = FreeBereitschaft(d.PBEREITSCHAFT);
}

void DayClose(const PersonDay& at) {
  RunState& r = Run();
  DayState& d = Day();
  LoopState& l = Loop();
  const char* pnr = at.pnr;
  // The day's own flag, not the run's: shift recognition clears it for a day without a "**S"
  // booking, which then gets the full close.
  const bool saldo = r.bNurSaldo != 0;

  ReleaseStandby();
  if (!saldo) {
    MemoDeleteNek331ZkbNull(pnr, at.date, 1, d.szZkbAusschluss);
    const Fixed<8> person = at.pnr;
    vortragsSaldo(person.c_str(), person.c_str(), at.date, at.date);
    if (d.aktBsdSatz.BsdWoa == 1 && d.aktBsdSatz.BsdZfm == 1) SQLUpdateNek320QelSo2(person.c_str(), at.date);
    nullPuAmpelKo(pnr, at.date);
    FlushDayMemory();  // a day record update held back for it, where it returned early
    // The list lives in the run state, so entries of an earlier day must not reach this day's
    // cleanup.
    r.UKonten.clear();
    WriteLogF("Beginn Saldenbereinigung: Pnr:%s Datum:%ld SalZtr:2 ZkbZtr:1", pnr, static_cast<long>(at.date));
    Saldenbereinigung(pnr, at.date, 2, 1, r.UKonten, &d.aktBsvSatz, 0);
    WriteLogF("Ende Saldenbereinigung!");
    Zeitkontenkorrektur(pnr, at.date, 1);
  }

  if (r.AusgabeModus == 1) {
    std::printf("\n%s am %i ... Fertig.<br>\n", pnr, at.date);
  } else if (r.AusgabeModus == 2 && !r.bTagFehler) {
    PrintPageDayRow(pnr, at.date);
    ToggleZeilenKlasse();
  }

  // The day's arrays; the records stay for the sums below and are cleared
  // when the next day starts.
  std::vector<BchSatz>().swap(d.vNek321Bch);
  // Swapping with an empty temporary gives the memory back, which clear() would not do.
  std::vector<BupSatz>().swap(d.vNek328Bup);
  std::vector<PseSatz>().swap(d.vNek143Pse);
  std::vector<GpsSatz>().swap(d.vNek323Gps);
  std::vector<Bs1Satz>().swap(d.vNek150Bs1);
  std::vector<BupBerSatz>().swap(d.vBupBer);
  std::vector<BupSumSatz>().swap(d.vBupSum);
  if (r.bTagFehler) r.bOpenerReload = 1;

  SumPeriod(at);
  l.lJazBerEnde = r.lGestern;
  FileLookAhead(at);
  // The cap comes after the look-ahead and leaves its 0 as it is.
  l.lSumBis = std::min(l.lSumBis, r.lBis);

  if (!saldo) {
    // The day comes from the calendar cursor: its weekday needs no statement.
    const int32_t wtg = WeekdayOf(at.date);
    // A week is summed on its Sunday, or earlier where a range ends inside it, but over the whole
    // week: Wednesday 20240131 gives 20240129 to 20240204.
    if (at.date == r.lBis || wtg == 7 || at.date == l.lBsvBis || at.date == l.lSumBis) {
      int32_t mo = 0, su = 0;
      MemoReadNek133BakLastWtg(at.date, 1, &mo);
      MemoReadNek133BakNextWtg(at.date, 7, &su);
      RunWochSumBerechnung(pnr, mo, su, true);
    }
    if (l.bSumPeriode == 1 && (at.date == l.lSumBis || at.date == l.lSumEndeTest || at.date == l.lBsvBis)) {
      Trace("WochenMonatssummenberechnung: %s, %ld - %ld\n", pnr, static_cast<long>(l.lSumVon),
            static_cast<long>(l.lSumBis));
      RunWochMonSumBerechnung(pnr, l.lSumVon, l.lSumBis, r.lVon, r.lBis, true);
    }
  }

  const RunMode m = r.mode;
  if (m == RunMode::PipeServer || m == RunMode::QueuePoller || m == RunMode::SingleKey) {
    // DayLoop has put this day into PrmAdt, so the request's row records it in the same commit as
    // the day's results.
    const ParmSatz& p = Intake().aktParmSatz;
    SQLUpdateNek001PrmAdt(p.PrmNum, p.PrmLfd, p.PrmAdt);
  }
  SQLCommit();
  WriteLogF("Ende Berechnung Tag Pnr: %s Datum %ld", pnr, static_cast<long>(at.date));
}

}  // namespace qel
