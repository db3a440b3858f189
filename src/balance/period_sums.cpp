#include "balance/period_sums.h"

#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "balance/balance_cleanup.h"
#include "balance/balance_state.h"
#include "balance/period_edge_corrections.h"
#include "balance/replacement_accounts.h"
#include "balance/transfer_correction.h"
#include "balance/week_sums.h"
#include "common/civil_date.h"
#include "dayeval/accounting_period.h"
#include "db/status.h"
#include "shared/calendar_memory.h"
#include "shared/circle_memory.h"
#include "shared/code_memory.h"
#include "shared/error_log.h"
#include "shared/luall_sql.h"
#include "shared/person_memory.h"
#include "shared/progress_page.h"
#include "shared/row_days_memory.h"
#include "shared/run_state.h"
#include "shared/sql_hlp.h"
#include "sql/balance/accounting_circle.h"
#include "sql/balance/period_calendar.h"
#include "sql/balance/period_cursors_sql.h"
#include "sql/balance/period_lookups_sql.h"
#include "sql/balance/period_postings_sql.h"
#include "sql/balance/period_sums_sql.h"
#include "sql/dayeval/employment.h"

namespace qel {
namespace {

// What one person's periods of a call share: each person has its own, so
// that one person's periods never chain on from another's.
struct PersonState {
  bool settingsRead = false;  // employment, model and circle read at least once
  int32_t prevEnd = 0;        // end of the person's previous period in this call
  bool noCarry = false;
  BsvSatz bsv;
  int32_t zfm = 0;
  int32_t woa = 0;
  AbrKreisSatz circle;
};

struct CallState {
  int32_t Datvon = 0, DatBis = 0, BerVon = 0, BerBis = 0;
  int32_t D = 0;
  std::map<std::string, PersonState> persons;
};

// The person's employment, model and circle for the date D; false when the
// person has no employment then.
bool ReadSettings(const CallState& a, const char* pnr, PersonState& p) {
  const int32_t D = a.D;
  BsvSatz bsv;
  int32_t rc = MemoReadNek310Bsv(pnr, D, &bsv);
  if (rc == db::kNoData) rc = MemoReadNek310BsvVonBis(pnr, a.Datvon, a.DatBis, &bsv);
  if (!db::IsRead(rc)) {
    ReportDb({pnr, D}, "310BsvSel", 1017, "SQLReadNek310Bsv");
    return false;
  }
  p.bsv = bsv;
  MemoReadNek150BsdWoa(bsv.Abr.c_str(), &p.zfm, &p.woa);
  AbrKreisSatz circle;
  rc = MemoReadO1001AbrKreis(bsv.Akr.c_str(), &circle);
  if (!db::IsRead(rc)) ReportDb({pnr, a.Datvon}, "01001AbrKreisSel", 1059, "SQLO1001AbrKreisRead");
  p.circle = circle;
  p.settingsRead = true;
  return true;
}

// A circle of listed periods: the one that holds D, the rest of the range
// after the last one, or D's month up to the next one.
void ListedPeriod(const CallState& a, const char* pnr, PersonState& p, int32_t& s, int32_t& e) {
  const int32_t D = a.D;
  const char* akr = p.bsv.Akr.c_str();
  int32_t f = 0, t = 0;
  SQLReadNek330AbrAkt(akr, D, &f, &t);
  if (f == 0 || t == 0) {
    s = D / 100 * 100 + 1;
    SQLGetDateAdd(AddDays(s, -1), 1, 0, &e);
    int32_t nf = 0, nt = 0;
    if (SQLReadNek330AbrNext(akr, D, &nf, &nt) == db::kOk && nf > s && nf <= e) e = AddDays(nf, -1);
  } else if (t < D) {
    s = AddDays(t, 1);
    e = a.DatBis;
    p.noCarry = true;
  } else {
    s = f;
    e = t;
    // The row of the first of the month in which the period ends, but
    // never the period's own row: that one holds the carry into it.
    const int32_t oldRow = t / 100 * 100 + 1;
    if (oldRow != s) SQLDeleteNek320Qel(pnr, oldRow, 3);
  }
  int32_t stray = 0;
  if (SQLReadNek320QelZtr3Dtm(pnr, s, e, &stray) == db::kOk) SQLDeleteNek320Qel(pnr, stray, 3);
}

bool PeriodOfFixedDay(const CallState& a, const PersonState& p, int32_t& s, int32_t& e) {
  const int32_t fixedDay = p.circle.Tag;
  // F: the fixed day of D's month (its last day when the month is shorter).
  int32_t monthStart = 0, F = 0;
  if (!FixedDayPeriod(fixedDay, a.D / 100 * 100 + 1, &monthStart, &F)) return false;
  if (p.prevEnd != 0) {
    s = AddDays(p.prevEnd, 1);
    e = F;
  } else if (F < a.Datvon) {
    if (!FixedDayPeriod(fixedDay, AddDays(F, 1), &s, &e)) return false;
  } else {
    if (!FixedDayPeriod(fixedDay, F, &s, &e)) return false;
  }
  return true;
}

// The period of the person's circle for D; false when the circle gives none.
bool CirclePeriod(const CallState& a, const char* pnr, PersonState& p, int32_t monday, int32_t& s, int32_t& e) {
  const int32_t D = a.D;
  switch (p.circle.Azr) {
    case kAkrTabelle: ListedPeriod(a, pnr, p, s, e); return true;
    case kAkrFesterTag: return PeriodOfFixedDay(a, p, s, e);
    case kAkrMonat: s = D / 100 * 100 + 1; return SQLGetMonthEnd(s, &e) == db::kOk;
    case kAkrWoche:
      // The whole week, Monday to Sunday, as the circle's periods run.
      if (monday == 0) return false;
      s = monday;
      e = AddDays(monday, 6);
      return true;
    default:
      Trace("WochMonSumBerechnung: Abrechnungskreis %s ohne Perioden (AkrAzr %ld)\n", p.bsv.Akr.c_str(),
            static_cast<long>(p.circle.Azr));
      return false;
  }
}

// The period of the person for the date D; false when the person is skipped
// or the circle gives no period.
bool FindPeriod(CallState& a, const char* pnr, PersonState& p, int32_t monday, int32_t* von, int32_t* bis) {
  Run().bTagFehler = 0;
  if (!ReadSettings(a, pnr, p)) return false;
  int32_t s = 0, e = 0;
  if (!CirclePeriod(a, pnr, p, monday, s, e)) return false;

  const BsvSatz& bsv = p.bsv;
  if (bsv.Gbi != 0 && e > bsv.Gbi) {
    int32_t lastDay = e;
    if (SQLExistsNek329ZtgWM(pnr, &lastDay) != db::kOk) e = bsv.Gbi;
  }
  Balance().Wchbeginn = s;
  *von = s;
  *bis = e;
  return true;
}

// The first account of balance number 7; empty when there is none.
std::string Slot7Account() {
  std::string account;
  if (SQLCurOpen_Zkt(7) != db::kOk) return account;
  char zkt[6] = {};
  if (SQLCurFetch_Zkt(zkt) == db::kOk) account = zkt;
  SQLCurClose_Zkt();
  return account;
}

struct DayRow {
  QelSatz qel;
  int32_t date = 0;
  int32_t weekday = 0;
};

void PrintProgress(const char* pnr, int32_t D) {
  RunState& run = Run();
  if (run.AusgabeModus == 1) {
    std::printf("%s am %i fertig.\n", pnr, static_cast<int>(D));
  } else if (run.AusgabeModus == 2 && run.bTagFehler == 0) {
    PrintPageDayRow(pnr, D);
    ToggleZeilenKlasse();
  }
  std::fflush(stdout);
}

// The day rows of the period, in date order.
std::vector<DayRow> ReadPeriodDays(const char* pnr, int32_t perBeginDate, int32_t perEndDate) {
  std::vector<DayRow> days;
  if (perBeginDate <= perEndDate && SQLCurOpen_Qel(pnr, perBeginDate, perEndDate, 1) == db::kOk) {
    for (;;) {
      DayRow t;
      int32_t dayOfMonth = 0;
      int32_t rc = SQLCurFetch_Qel(&t.qel, &t.date, &t.weekday, &dayOfMonth);
      if (rc != db::kOk) {
        if (rc != db::kNoData)
          ReportDb({pnr, perBeginDate}, "Qelsatz in MonSumBerechnung ermitteln", 1060, "SQLCurFetch_Qel(Woche)");
        break;
      }
      days.push_back(t);
    }
    SQLCurClose_Qel();
  }
  return days;
}

// The state the sums of one person's period work on.
struct PeriodRun {
  CallState& a;
  const char* pnr;
  PersonState& p;
  const int32_t perBeginDate;
  const int32_t perEndDate;
  BalanceState& st;
  RunState& run;
  // Until the period's postings are summed, only the partial-week correction writes postings.
  bool emptied = false;
  int32_t weekdayOfEnd = 0;
  int32_t T = 0;  // the period's target less the monthly target, on account7
  std::string account7;

  PeriodRun(CallState& a_, const char* pnr_, PersonState& p_, int32_t perBeginDate_, int32_t perEndDate_)
      : a(a_), pnr(pnr_), p(p_), perBeginDate(perBeginDate_), perEndDate(perEndDate_), st(Balance()), run(Run()) {}

  // The period's postings removed and its sums cleared.
  void Start() {
    st.perBeginDate = perBeginDate;
    p.prevEnd = perEndDate;
    Trace("Periodensummierung: Pnr %s %ld - %ld\n", pnr, static_cast<long>(perBeginDate),
          static_cast<long>(perEndDate));

    const int32_t deleted = MemoDeleteNek331ZkbRange(pnr, perBeginDate, perEndDate, 3);
    emptied = deleted == db::kOk || deleted == db::kNoData;
    SQLCommit();
    MemoReadNek133BakWtg(perEndDate, &weekdayOfEnd);
    st.wochSumme = QelSatz();
    st.perSumme = QelSatz();
  }

  // The days added to the period's sums, the partial week at its end corrected.
  void AddDays(const std::vector<DayRow>& days) {
    for (const DayRow& t : days) {
      if (st.Wchbeginn == 0) st.Wchbeginn = t.date;
      AddQelSatz(t.qel, st.perSumme, "PER", pnr);
      if (t.weekday == 7 || t.date == perEndDate) {
        if (p.zfm == 1 && a.Datvon <= perEndDate && a.DatBis <= perEndDate && t.date == perEndDate &&
            weekdayOfEnd != 7 && perEndDate >= run.lAbgleichBis) {
          KorrTeilWochePrdEndSum(pnr, st.Wchbeginn, perEndDate);
          emptied = false;
        }
        st.wochSumme = QelSatz();
        st.Wchbeginn = 0;
      }
    }
  }

  void MonthlyTargetDifference() {
    if (p.bsv.Mon > 0) account7 = Slot7Account();
    if (!account7.empty()) {
      int32_t target = 0;
      if (SQLGetSollStd(&target, pnr, perBeginDate, perEndDate) != db::kOk) target = 0;
      T = target - p.bsv.Mon;
    }
  }

  void StoreSums() {
    st.perSumme.QelSa7 += T;
    WriteQelSumme("PER");
    ZkbSummieren(perBeginDate, perEndDate, 3, pnr, emptied);
    if (T != 0) {
      NoteZkbWrite(pnr, 3, perBeginDate);
      SQLNek331ZkbAddPrd(pnr, perBeginDate, account7.c_str(), T);
    }
  }

  // The week the period begins in: its type-4 postings dropped, or the
  // period corrected when it begins inside the week.
  void FirstWeek() {
    int32_t weekEnd = 0, weekdayOfStart = 0;
    const bool weekRead = MemoGetWeekEnd(perBeginDate, &weekEnd, &weekdayOfStart) == db::kOk;
    if (p.zfm != 1)
      SQLDeleteNek331ZkbRange(pnr, perBeginDate, perBeginDate, 4);
    else if (weekRead && weekdayOfStart != 1 && a.DatBis > weekEnd)
      KorrPeriodenSum(pnr, perBeginDate, p.woa, a.BerVon, a.BerBis);
  }

  void TakeOverType4Postings() {
    UpdateZtr4M(pnr, perBeginDate, p.bsv.Sal.c_str());
    if (SQLOpenNek331Zkb4Pb(pnr, perBeginDate, perBeginDate) != db::kOk) return;
    for (;;) {
      ZkaWchMonSatz z;
      int32_t rc = SQLFetchNek331Zkb4Pb(&z);
      if (rc == db::kNoData) break;
      if (rc != db::kOk) {
        ReportDb({pnr, perBeginDate}, "SQLFetchNek331Zkb4", 1056, "SQLFetchNek331Zkb4Pb");
        break;
      }
      NoteZkbWrite(pnr, 3, perBeginDate);
      if (SQLNek331ZkbAddMab(&z, perBeginDate, 3) != db::kOk)
        ReportDb({pnr, perBeginDate}, "SQLNek331ZkbAddMab", 1055, "SQLNek331ZkbAddMab");
    }
    SQLCloseNek331Zkb4Pb();
  }

  void CarryForward() {
    if (p.noCarry) return;
    int32_t balances[7] = {};
    if (MemoReadNek320QelSaldo(pnr, perEndDate, 1, balances) != db::kOk) return;
    balances[6] += T;
    BsvSatz next;
    if (MemoReadNek310BsvVonBis(pnr, perEndDate, perEndDate, &next) != db::kOk) {
      // The person has left: nothing is carried on.
      for (int32_t& v : balances) v = 0;
      SQLUpdateNek320QelVortrag(pnr, perEndDate, 1, balances);
    }
    if (MemoUpdateNek320QelVortrag(pnr, perEndDate, 3, balances) == db::kNoData) {
      NoteQelWrite(pnr, 3, qel::AddDays(perEndDate, 1));
      SQLInsertNek320QelVortrag(pnr, perEndDate, 3, balances);
    }
  }

  void CapAndCleanUp() {
    if (p.bsv.Mma > 0) KappeKontoSnrM8(pnr, perBeginDate, p.bsv.Mma);

    run.UKonten.clear();
    const int32_t firstRule = p.circle.Azr == kAkrWoche ? 3 : 5;
    for (int32_t salZtr : {firstRule, 6, 7, 8})
      Saldenbereinigung(pnr, perBeginDate, salZtr, 3, run.UKonten, &p.bsv, p.zfm);
    if (p.bsv.Agv == 8) SysZktMonatsgrenze(pnr, perBeginDate, &p.bsv);
    Zeitkontenkorrektur(pnr, perBeginDate, 3);
    ErsatzZkt(pnr, perBeginDate, p.bsv.Akr.c_str());
    SlotsLoeschen(st.A);
  }
};

void SumPeriod(CallState& a, const char* pnr, PersonState& p, int32_t perBeginDate, int32_t perEndDate) {
  PeriodRun r(a, pnr, p, perBeginDate, perEndDate);
  r.Start();
  // The days are read first: the partial-week correction sums a week of its
  // own while the period's days are added.
  r.AddDays(ReadPeriodDays(pnr, perBeginDate, perEndDate));

  if (!r.st.perSumme.QelPnr.empty()) {
    r.MonthlyTargetDifference();
    r.StoreSums();
    r.FirstWeek();
    r.TakeOverType4Postings();
    r.CarryForward();
    r.CapAndCleanUp();
  }

  SQLCommit();
  PrintProgress(pnr, a.D);
}

}  // namespace

int32_t WochMonSumBerechnung(const char* pnrVon, const char* pnrBis, int32_t Datvon, int32_t DatBis, int32_t BerVon,
                             int32_t BerBis) {
  RunState& run = Run();
  run.aktLogSatz.LogMod = "WCHMON";
  if (run.lSperrTag != 0 && Datvon <= run.lSperrTag) return 0;
  Trace("Beginn WochMonSumBerechnung: %s - %s, %ld - %ld\n", pnrVon, pnrBis, static_cast<long>(Datvon),
        static_cast<long>(DatBis));

  CallState a;
  a.Datvon = Datvon;
  a.DatBis = DatBis;
  a.BerVon = BerVon;
  a.BerBis = BerBis;
  if (MemoCurOpen_Dtm(Datvon, DatBis) != db::kOk) {
    ReportDb({run.szPnr.c_str(), Datvon}, "Zeitraum-Select Wochen-/Monatssummen ermitteln", 1057, "SQLCurFetch_Dtm");
    return 1;
  }
  for (;;) {
    int32_t D = 0;
    int32_t rc = SQLCurFetch_Dtm(&D);
    if (rc == db::kNoData) break;
    if (rc != db::kOk) {
      ReportDb({run.szPnr.c_str(), Datvon}, "Zeitraum-Select Wochen-/Monatssummen ermitteln", 1057, "SQLCurFetch_Dtm");
      SQLCurClose_Dtm();
      return 1;
    }
    a.D = D;
    int32_t monday = 0;
    rc = MemoGetLastMonday(D, &monday);
    if (!db::IsRead(rc)) ReportDb({run.szPnr.c_str(), D}, "133BakSel", 1058, "SQLGetLastMonday");

    if (MemoCurOpen_Pnr(pnrVon, pnrBis) != db::kOk) continue;
    for (;;) {
      char pnr[9] = {};
      rc = MemoCurFetch_Pnr(pnr);
      if (rc == db::kNoData) break;
      if (!db::IsRead(rc)) {
        ReportDb({run.szPnr.c_str(), Datvon}, "300PnrSel", 1010, "SQLCurFetch_Pnr");
        break;
      }
      PersonState& p = a.persons[pnr];
      Balance().Wchbeginn = monday;
      int32_t von = 0, bis = 0;
      if (FindPeriod(a, pnr, p, monday, &von, &bis)) SumPeriod(a, pnr, p, von, bis);
    }
    MemoCurClose_Pnr();
  }

  // What the last period of each person left of the range.
  if (MemoCurOpen_Pnr(pnrVon, pnrBis) == db::kOk) {
    for (;;) {
      char pnr[9] = {};
      int32_t rc = MemoCurFetch_Pnr(pnr);
      if (rc != db::kOk && rc != db::kNullWithoutIndicator) break;
      auto it = a.persons.find(pnr);
      if (it == a.persons.end() || !it->second.settingsRead) continue;
      PersonState& p = it->second;
      if (p.prevEnd == 0 || p.prevEnd >= DatBis) continue;
      int32_t von = 0;
      if (SQLGetNextDayWM(p.prevEnd, &von) != db::kOk) continue;
      run.bTagFehler = 0;
      Balance().Wchbeginn = von;
      SumPeriod(a, pnr, p, von, DatBis);
    }
    MemoCurClose_Pnr();
  }
  SQLCurClose_Dtm();
  Trace("Ende WochMonSumBerechnung!\n");
  return 1;
}

}  // namespace qel
