#include "driver/day_loop.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "balance/balance_state.h"
#include "dayeval/abr_tag.h"
#include "dayeval/accounting_period.h"
#include "dayeval/balance_only.h"
#include "dayeval/day_state.h"
#include "dayeval/replacement_list.h"
#include "dayeval/shift_recognition.h"
#include "dayeval/standby_lines.h"
#include "driver/day_close.h"
#include "driver/inner_day_loop.h"
#include "driver/loop_state.h"
#include "driver/request_intake.h"
#include "driver/run_stats.h"
#include "platform/held_output.h"
#include "shared/calendar_memory.h"
#include "shared/circle_memory.h"
#include "shared/code_memory.h"
#include "shared/day_balance_memory.h"
#include "shared/day_memory.h"
#include "shared/error_log.h"
#include "shared/luall_sql.h"
#include "shared/master_data_memory.h"
#include "shared/person_day_rows.h"
#include "shared/person_memory.h"
#include "shared/posting_memory.h"
#include "shared/row_days_memory.h"
#include "shared/run_state.h"
#include "shared/sql_hlp.h"
#include "sql/dayeval/accounting_model.h"
#include "sql/dayeval/calendar.h"
#include "sql/dayeval/day_assignment.h"
#include "sql/dayeval/day_balance.h"
#include "sql/dayeval/day_postings.h"
#include "sql/dayeval/day_record.h"
#include "sql/dayeval/day_rules.h"
#include "sql/dayeval/employment.h"
#include "sql/dayeval/persons.h"
#include "sql/dayeval/recalc_marks.h"
#include "sql/dayeval/year_working_time.h"

namespace qel {
namespace {

// What the rest of a day pass does.
enum class Pass { Goes, NextDay, EndLoop };

bool HasParmRow() {
  const RunMode m = Run().mode;
  return m == RunMode::PipeServer || m == RunMode::QueuePoller || m == RunMode::SingleKey;
}

void ResetDay() {
  LoopState& l = Loop();
  // The accounting period is cleared only when the next day reads it: after
  // the last day the person's passes take its circle.
  const AbrSatz abr = Day().aktAbrSatz;
  ClearDayState();
  Day().aktAbrSatz = abr;
  l.szTagesTyp = "";
  l.szAzpNum = "";
  l.szAbtLst[0] = 0;
  l.lAbrVonTage = l.lAbrBisTage = 0;
  l.szAbrVonUhr[0] = l.szAbrBisUhr[0] = 0;
  Run().bTagFehler = 0;
}

// Loads a day array from its cursor, one element per fetched row. The loop
// guard and a failed fetch end the loading; a failed allocation ends the run.
// True when the cursor was read to its end.
template <class T, class Fetch>
bool LoadArray(const PersonDay& at, std::vector<T>& v, const char* name, const char* guard, Fetch fetch,
               const char* fetchText, int32_t fetchNr) {
  int32_t passes = 0;
  bool complete = false;
  for (;;) {
    if (LoopGuard(passes, guard)) break;
    T& e = AppendDayElement(v, name, v.empty() ? "malloc" : "realloc");
    const int32_t rc = fetch(&e);
    if (rc == 0) continue;
    if (rc != 1403) ReportDb(at, fetchText, fetchNr, fetchText);
    complete = rc == 1403;
    break;
  }
  if (!v.empty()) v.pop_back();  // the element of the last, unfilled fetch
  if (v.empty()) std::vector<T>().swap(v);
  return complete;
}

// Rows remembered from an earlier load, copied into the day's array.
template <class T>
bool FromMemory(MemoMap<std::vector<T>>& m, const MemoKey& key, std::vector<T>& v, const char* name) {
  const std::vector<T>* rows = nullptr;
  if (!MemoRows(m, key, &rows)) return false;
  for (const T& row : *rows) AppendDayElement(v, name, v.empty() ? "malloc" : "realloc") = row;
  return true;
}

template <class T>
void Remember(MemoMap<std::vector<T>>& m, const MemoKey& key, const std::vector<T>& v) {
  if (Memory().on) m.insert_or_assign(key, v);
}

void LoadHourLimits(const PersonDay& at, bool allKinds) {
  DayState& d = Day();
  std::vector<Bs1Satz>().swap(d.vNek150Bs1);
  const char* bsd = d.aktZtgSatz.ZtgBsd.c_str();
  const char* ttp = Loop().szTagesTyp.c_str();
  const MemoKey key(allKinds ? "Nek150Bs1" : "Nek150Bs1.ztr", bsd, ttp);
  if (FromMemory(Memory().bs1, key, d.vNek150Bs1, "vNek150Bs1")) return;
  bool complete = false;
  if (allKinds) {
    SQLOpenNek150Bs1(bsd, ttp);
    complete = LoadArray(at, d.vNek150Bs1, "vNek150Bs1", "curBs1", SQLFetchNek150Bs1, "SQLFetchNek150Bs1", 1019);
    SQLCloseNek150Bs1();
  } else {
    SQLOpenNek150Bs1Ztr(bsd, ttp);
    complete = LoadArray(at, d.vNek150Bs1, "vNek150Bs1", "curBs1", SQLFetchNek150Bs1Ztr, "SQLFetchNek150Bs1", 1019);
    SQLCloseNek150Bs1Ztr();
  }
  if (complete) Remember(Memory().bs1, key, d.vNek150Bs1);
}

void ReadModel(const PersonDay& at) {
  DayState& d = Day();
  LoopState& l = Loop();
  if (!MemoReadNek150Bsd(d.aktZtgSatz.ZtgBsd.c_str(), &d.aktBsdSatz))
    ReportDb(at, "SQLReadNek150Bsd", 1018, "SQLReadNek150Bsd");
  l.szBsdNum = d.aktBsdSatz.BsdNum;
  l.lWoa = d.aktBsdSatz.BsdWoa;
  l.lZfm = d.aktBsdSatz.BsdZfm;
}

int32_t PeriodStart(const char* akr, int32_t date) {
  int32_t a = 0, b = 0;
  GetAbrPeriode(akr, date, &a, &b);
  return a;
}

// The day cursor anew over the changed working range.
void Reopen(const PersonDay& at) {
  RunState& r = Run();
  MemoCloseNek133Bak();
  if (!MemoOpenNek133Bak(r.lVon, r.lBis)) ReportDb(at, "SQLOpenNek133Bak", 1011, "SQLOpenNek133Bak");
}

// Weekly settlement widening; true when the cursor was reopened.
bool WidenWeekly(const PersonDay& at, const BsvSatz& bsv) {
  RunState& r = Run();
  LoopState& l = Loop();
  const BsdSatz& bsd = Day().aktBsdSatz;
  if (l.bErweitert || bsd.BsdWoa != 1 || r.lVon == 0 || r.lVon >= l.lGrenze) return false;
  l.bErweitert = 1;
  const bool zfm0 = bsd.BsdZfm == 0;
  const bool closed = l.lGesperrtTag != 0;
  int32_t n = 0;
  if (!closed) {
    MemoReadNek133BakLastWtg(r.lVon, 1, &n);
    if (zfm0) n = std::max(n, PeriodStart(bsv.Akr.c_str(), r.lVon));
  } else {
    SQLReadNek133BakNext(l.lGesperrtTag, &r.lVon);
    MemoReadNek133BakNextWtg(r.lVon, 1, &n);
    if (zfm0 && r.lVon < n) n = r.lVon;
    r.lVon = n;
  }
  n = std::max(n, bsv.Gvo);
  if (!closed) {
    int32_t m = n;
    SQLWriteNek320Lbr(at.pnr, &m);
  } else {
    SQLUpdateNek320Lbr(at.pnr, n);
  }
  l.lLb3Datum = std::min(l.lLb3Datum, n);

  int32_t e = 0;
  MemoReadNek133BakNextWtg(n, 7, &e);
  if (zfm0 && r.lBis < l.lGrenze) {
    int32_t s = 0, pv = 0, pb = 0;
    MemoReadNek133BakNextWtg(r.lBis, 7, &s);
    GetAbrPeriode(bsv.Akr.c_str(), r.lBis, &pv, &pb);
    e = (s > pb && pb != 0) ? pb : s;
  }
  // The end widens on its own: a range from the week's Monday still takes in
  // the whole week, else the reconciliation works on days it did not rebuild.
  bool changed = false;
  if (n < r.lVon || (closed && n == r.lVon)) {
    r.lVon = n;
    changed = true;
  }
  if (e > r.lBis) {
    r.lBis = e;
    changed = true;
  }
  if (!changed) return false;
  Reopen(at);
  return true;
}

// Monthly widening of the default range; true when the cursor was reopened.
bool WidenMonthly(const PersonDay& at, const BsvSatz& bsv) {
  RunState& r = Run();
  LoopState& l = Loop();
  if (l.bMonatErweitert || !r.bStandardZeitraum || Day().aktBsdSatz.BsdWoa != 5) return false;
  l.bMonatErweitert = 1;
  int32_t a = 0, b = 0;
  GetAbrPeriode(bsv.Akr.c_str(), r.lHeute, &a, &b);
  if (r.lVon < a) GetAbrPeriode(bsv.Akr.c_str(), r.lVon, &a, &b);
  if (a > 0) r.lVon = a;
  if (r.lVon < l.lGesperrtTag) r.lVon = l.lGesperrtTag;
  int32_t m = r.lVon;
  SQLWriteNek320Lbr(at.pnr, &m);
  l.lLb3Datum = std::min(l.lLb3Datum, r.lVon);
  Reopen(at);
  return true;
}

void ReadBreakModel(const PersonDay& at) {
  DayState& d = Day();
  const char* psm = d.aktAzvSatz.AzvPsm.c_str();
  std::vector<PseSatz>().swap(d.vNek143Pse);
  if (!MemoReadNek142Psm(psm, &d.aktPsmSatz)) ReportDb(at, "SQLReadNek142Psm", 1025, "SQLReadNek142Psm");
  Trace("Pausenmodell: %s, Kein Abzug = %ld\n", d.aktPsmSatz.PsmNum.c_str(), static_cast<long>(d.aktPsmSatz.PsmOps));
  const MemoKey key("Nek143Pse", psm);
  if (!FromMemory(Memory().pse, key, d.vNek143Pse, "vNek143Pse")) {
    SQLOpenNek143Pse(psm);
    if (LoadArray(at, d.vNek143Pse, "vNek143Pse", "curPse", SQLFetchNek143Pse, "SQLFetchNek143Pse", 1026))
      Remember(Memory().pse, key, d.vNek143Pse);
    SQLCloseNek143Pse();
  }
  d.aktPsmSatz.PsmAnz = static_cast<int32_t>(d.vNek143Pse.size());
  if (d.vNek143Pse.empty()) return;

  MemoOpenNek323Gps(at.pnr, at.date);
  LoadArray(at, d.vNek323Gps, "vNek323Gps", "curPseKor", MemoFetchNek323Gps, "SQLFetchNek323Gps", 1027);
  MemoCloseNek323Gps();
  int32_t passes = 0;
  for (const GpsSatz& g : d.vNek323Gps) {
    if (LoopGuard(passes, "gps")) break;
    if (g.GpsLfd < 1 || g.GpsLfd > static_cast<int32_t>(d.vNek143Pse.size())) continue;
    PseSatz& p = d.vNek143Pse[static_cast<std::size_t>(g.GpsLfd - 1)];
    p.PseVon = g.GpsVon;
    p.PseBis = g.GpsBis;
    p.PseMin = g.GpsMin;
    p.PseMax = g.GpsMax;
    p.PseInt = g.GpsInt;
    p.PsePse = g.GpsPse;
  }
}

void DeletePreviousResults(const PersonDay& at) {
  const char* pnr = at.pnr;
  if (!MemoDeleteNek331ZkbAll(pnr, at.date, 1)) ReportDb(at, "SQLDeleteNek331ZkbAll", 1064, "SQLDeleteNek331ZkbAll");
  MemoDeleteNek331Zka(pnr, at.date);
  MemoDeleteNek331Zkn(pnr, at.date);
  const int32_t rc = MemoUpdateNek320Qel0(pnr, at.date, 1);
  if (rc == 1403) {
    NoteRowWrite(RowKind::Qel1, pnr, at.date);
    // The row may go with the day's balance and postings; a failure is then
    // reported when it is made.
    static const FailureReport kReport{"SQLInsertNek320Qel", 1029, "SQLInsertNek320Qel"};
    if (MemoInsertNek320QelNew(pnr, at.date, kReport) != 0) ReportDb(at, kReport.text, kReport.errNr, kReport.func);
  } else if (rc != 0) {
    ReportDb(at, "320Qel_InitUpd", 1030, "SQLUpdateNek320Qel0");
  }
}

// Accounting day and shift recognition; false when the day is skipped.
bool RecogniseShift(const PersonDay& at) {
  RunState& r = Run();
  DayState& d = Day();
  LoopState& l = Loop();
  AbrTagParam p;
  p.pszPnr = at.pnr;
  p.lTag = at.date;
  p.lLaufVon = r.lVon;
  p.lLaufBis = r.lBis;
  p.bRandSkip = 0;
  p.bAuswerten = 1;
  p.bErsatzSchicht = 0;
  p.lMndBiv = r.MndBiv;
  r.bNurSaldo = r.bNurSaldoLauf;
  p.bNurSaldoTag = r.bNurSaldoLauf;
  p.pZtg = &d.aktZtgSatz;
  p.pAzv = &d.aktAzvSatz;
  p.ppBereitschaft = &d.PBEREITSCHAFT;
  Trace("\nNeuer Abrechnungstag und Schichterkennung\nPnr: %s, Datum: %ld\n", at.pnr, static_cast<long>(at.date));
  Trace("Original Schicht: %s\n", d.aktZtgSatz.ZtgAzt.c_str());
  AbrTagSchichterkennung(&p);
  Trace("Erkannte Schicht: %s\n", d.aktZtgSatz.ZtgAzt.c_str());
  Trace("Abrechnungmodell: %s\n", d.aktZtgSatz.ZtgBsd.c_str());
  Trace("Verrechnungsart:  %s\n", d.aktZtgSatz.ZtgVra.c_str());
  Trace("Anzahl Buchungen: %d\n", p.nBch);

  if (r.bNurSaldoLauf) {
    bool any = false;
    for (BchSatz& b : p.pBch)
      if (b.BchFcd == "**S") {
        WriteNurSaldoBch(at.date, &b);
        any = true;
      }
    if (!any) r.bNurSaldo = 0;
  }
  if (p.bAuswerten == 0) return false;

  l.lAbrVonTage = p.bVonVortag;
  std::snprintf(l.szAbrVonUhr, sizeof l.szAbrVonUhr, "%s", p.szVonUhr);
  l.lAbrBisTage = p.bBisFolgetag;
  std::snprintf(l.szAbrBisUhr, sizeof l.szAbrBisUhr, "%s", p.szBisUhr);
  if (!p.bSchichtOhneVersion) d.aktZtgSatz.ZtgAzt = d.aktAzvSatz.AzvNum;
  d.vNek321Bch = std::move(p.pBch);

  if (p.bModellErsetzt == 1) {
    d.aktBsdSatz = BsdSatz{};
    ReadModel(at);
    LoadHourLimits(at, true);
  }

  if (!p.bSchichtOhneVersion && !MemoUpdateNek329ZtgAzt(at.pnr, at.date, d.aktAzvSatz.AzvNum.c_str(),
                                                        d.aktZtgSatz.ZtgBsd.c_str(), d.aktZtgSatz.ZtgVra.c_str())) {
    char detail[160];
    std::snprintf(detail, sizeof detail, "SQLUpdateNek329ZtgAzt - AzvNum = '%s', ZtgBsd = '%s', ZtgVra = '%s'",
                  d.aktAzvSatz.AzvNum.c_str(), d.aktZtgSatz.ZtgBsd.c_str(), d.aktZtgSatz.ZtgVra.c_str());
    ReportDb(at, "SQLUpdateNek329ZtgAzt", 1022, detail);
  }
  return true;
}

// Steps from the day assignment to the hour limits. Bookings-only days skip
// from the department straight to the standby.
Pass PrepareDay(const PersonDay& at) {
  RunState& r = Run();
  DayState& d = Day();
  LoopState& l = Loop();
  const char* pnr = at.pnr;

  if (!MemoReadNek329Ztg(pnr, at.date, &d.aktZtgSatz)) ReportDb(at, "SQLReadNek329Ztg", 1012, "SQLReadNek329Ztg");
  d.aktZtgSatz.ZtgKrt = "0";

  d.aktAbrSatz = AbrSatz{};
  if (!MemoReadNek330Abr(d.aktZtgSatz.ZtgAkr.c_str(), at.date, &d.aktAbrSatz)) {
    ReportDb(at, "SQLReadNek330Abr", 1013, "SQLReadNek330Abr");
    return Pass::NextDay;
  }
  if (d.aktAbrSatz.AbrSts == 1 && l.lLbrSpb == 0 && CheckMonatsAbschluss(pnr, &d.aktZtgSatz, at.date, r.lBis) == 0) {
    ReportDb(at, "Zughöriger Abrechnungskreis ist gesperrt  und kann nicht berechnet werden.  [AbrAkrCls].", 1014, "",
             kLogTypNone);
    l.lGesperrtTag = at.date;
    l.bErweitert = 0;
    return Pass::NextDay;
  }
  l.szAbtLst[0] = 0;
  MemoReadO1002AbtLst(d.aktZtgSatz.ZtgAbt.c_str(), l.szAbtLst);
  if (r.bDoBups) return Pass::Goes;

  if (!MemoReadNek327Tag(pnr, at.date, &d.aktTagSatz)) ReportDb(at, "SQLReadNek327Tag", 1015, "SQLReadNek327Tag");

  BsvSatz& bsv = d.aktBsvSatz;
  const int32_t rc = MemoReadNek310Bsv(pnr, at.date, &bsv);
  if (rc == 1403) {
    if (at.date >= r.lRunVon && at.date <= r.lRunBis) {
      ReportDb(at, "NoBsv", 1016, "SQLReadNek310Bsv", kLogTypNone);
      r.bOpenerReload = 1;
    }
    return Pass::NextDay;
  }
  if (rc != 0) {
    ReportDb(at, "SQLReadNek310Bsv", 1017, "SQLReadNek310Bsv");
  } else {
    if (bsv.Akr.empty()) return Pass::NextDay;
    if (l.lBsvErstVon == 0) l.lBsvErstVon = bsv.Gvo;
    l.lBsvBis = bsv.Gbi;
    if (l.szErstAkr.empty()) l.szErstAkr = bsv.Akr;
  }

  if (!bsv.Jam.empty()) {
    JazSatz& jaz = d.aktJazSatz;
    MemoReadNek156Jaz(bsv.Jam.c_str(), at.date, &jaz);
    if (jaz.JazBeg / 10000 < at.date / 10000) jaz.JazBeg = at.date / 10000 * 10000 + 101;
    if (jaz.JazEnd == 0) SQLGetDateAdd(jaz.JazBeg, 12, -1, &jaz.JazEnd);
    if (bsv.Gbi != 0 && jaz.JazEnd > bsv.Gbi) jaz.JazEnd = bsv.Gbi;
  }

  int32_t pv = 0, pb = 0;
  if (GetAbrPeriode(bsv.Akr.c_str(), at.date, &pv, &pb) == 0) {
    ReportDb(at, "GetAbrPeriode", 1066, "GetAbrPeriode", kLogTypNone);
    return Pass::EndLoop;
  }

  l.szTagesTyp = d.aktZtgSatz.ZtgTtp;
  ReadModel(at);
  const BsdSatz& bsd = d.aktBsdSatz;
  if (bsd.BsdWoa == 1 && bsd.BsdZfm == 0 && !l.bGrenzeErmittelt) {
    l.bGrenzeErmittelt = 1;
    l.lGrenze = std::max(Intake().lMontagHeute, PeriodStart(bsv.Akr.c_str(), r.lHeute));
  }
  if (WidenWeekly(at, bsv)) return Pass::NextDay;
  if (((bsd.BsdWoa == 1 && bsd.BsdZfm == 0) || bsd.BsdWoa == 5) && l.lPerAnfVon == 0 && l.lPerEndeVon == 0) {
    GetAbrPeriode(bsv.Akr.c_str(), r.lVon, &l.lPerAnfVon, &l.lPerEndeVon);
    GetAbrPeriode(bsv.Akr.c_str(), r.lBis, &l.lPerAnfBis, &l.lPerEndeBis);
  }
  if (WidenMonthly(at, bsv)) return Pass::NextDay;

  FillLogSatz("Info: Beginn Berechnung", pnr, at.date, 0, "", kLogTypNone);
  WriteLogF("Beginn Berechnung Pnr %s Datum %ld", pnr, static_cast<long>(at.date));
  LoadHourLimits(at, false);
  return Pass::Goes;
}

void ReadRules(const PersonDay& at) {
  DayState& d = Day();
  LoopState& l = Loop();
  if (!MemoReadNek151Vr1(d.aktZtgSatz.ZtgVra.c_str(), l.szTagesTyp.c_str(), &d.aktVr1Satz))
    ReportDb(at, "SQLReadNek151Vr1", 1023, "SQLReadNek151Vr1");
  l.szAzpNum = d.aktAzvSatz.AzvAzp;
  if (!MemoReadNek141Azp(l.szAzpNum.c_str(), &d.aktAzpSatz)) ReportDb(at, "SQLReadNek141Azp", 1024, "SQLReadNek141Azp");
  if (d.aktAzpSatz.AzpZgs == 0 && d.aktAzvSatz.AzvSol == 0) {
    d.aktAzvSatz.AzvGlv = d.aktAzvSatz.AzvMav;
    d.aktAzvSatz.AzvGlb = d.aktAzvSatz.AzvMab;
  }
  if (!d.aktAzvSatz.AzvPsm.empty()) ReadBreakModel(at);
}

// One day; what the loop does next.
Pass EvaluateDay(const PersonDay& at) {
  RunState& r = Run();
  DayState& d = Day();
  const Pass prepared = PrepareDay(at);
  if (prepared != Pass::Goes) return prepared;

  if (LoadBereitschaft(at.pnr, at.date, &d.PBEREITSCHAFT) == 1) d.PBEREITSCHAFT->Kst = d.aktZtgSatz.ZtgKst;
  if (!RecogniseShift(at)) return Pass::NextDay;

  if (!r.bDoBups) {
    ReadRules(at);
    if (!r.bNurSaldo) DeletePreviousResults(at);
  }
  CountEvaluatedDay();
  const int32_t rc = InnerDayLoop(at);
  if (r.bDoBups) {
    ReleaseStandby();
    return Pass::NextDay;
  }
  if (rc != 0) return Pass::NextDay;
  DayClose(at);
  return Pass::NextDay;
}

// What a day's evaluation changes that its evaluation again must find as
// the day began: the run's and the loops' state, the balance state, the day
// cursor, the accounting period kept from the day before and the count of
// evaluated days. The rows its work wrote are rolled back; the memories of
// them forget them with the rollback.
struct DayStart {
  RunState run;
  LoopState loop;
  BalanceState balance;
  AbrSatz abr;
  int64_t days = 0;
  KeptDayCursor calendar;
};

// A start a DayStart can put back: nothing held back for a later statement
// and no lists left from before.
bool StartsClean() {
  const DayState& d = Day();
  return !LogRowHeld() && !DayMemoryHoldsWrite() && !PostingMemoryHoldsWrite() && !DayBalanceMemoryHoldsWrite() &&
         !d.vZaZuMeldungen && !d.vZaZuKonten && !d.PBEREITSCHAFT && !ErsZkt().vErsZktKonten;
}

void PutBack(const DayStart& start) {
  Run() = start.run;
  Loop() = start.loop;
  Balance() = start.balance;
  ClearDayState();
  Day().aktAbrSatz = start.abr;
  DiscardErsZktListe();
  MemoPutBackNek133Bak(start.calendar);
  RunDayStats().days = start.days;
}

// The day with its writes sent ahead of their answers where the database
// does that (PostgreSQL): what it prints and logs waits until they are known
// to be sound. A day they void is put back to its start and evaluated again
// statement by statement, so each failure is met where it happens; what the
// void attempt printed or logged is dropped.
Pass EvaluateTheDay() {
  const PersonDay at = CurrentPersonDay();
  if (!db::HasDb() || !StartsClean() || !db::Db().BeginDayAhead()) {
    SQLBeginDay();
    return EvaluateDay(at);
  }
  DayStart start{Run(), Loop(), Balance(), Day().aktAbrSatz, RunDayStats().days, {}};
  MemoKeepNek133Bak(&start.calendar);
  db::SetAheadSoundHook(&platform::ReleaseOutput);
  platform::HoldOutput();
  try {
    const Pass pass = EvaluateDay(at);
    db::Db().EndDayAhead();
    return pass;
  } catch (const db::DayVoid&) {
    platform::DropOutput();
    PutBack(start);
    RunDayStats().redone++;
    SQLBeginDay();
    return EvaluateDay(at);
  }
}

}  // namespace

void DayLoop() {
  RunState& r = Run();
  LoopState& l = Loop();
  BeginDayStats();
  for (;;) {
    if (LoopGuard(l.nTage, "curDtm")) break;
    EndDayStats();
    ResetDay();
    int32_t day = 0;
    const int32_t rc = MemoFetchNek133Bak(&day);
    if (rc == 1403) break;
    if (rc != 0) {
      ReportDb(CurrentPersonDay(), "SQLFetchNek133Bak", 1011, "SQLFetchNek133Bak");
      break;
    }
    r.lDatum = day;
    if (HasParmRow()) Intake().aktParmSatz.PrmAdt = day;
    if (r.lSperrTag != 0 && r.lDatum <= r.lSperrTag) continue;
    if (EvaluateTheDay() == Pass::EndLoop) break;
  }
  EndDayStats();
  ReleaseStandby();
}

}  // namespace qel
