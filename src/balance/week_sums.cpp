/*
 * Condenses a person's day rows and day postings of one week into rows of period type 2.
 * WochSumBerechnung splits the week where an accounting period ends inside it, and SumPart then
 * handles each part: old postings out, day rows added up, sum row stored, postings summed, end
 * balances carried on. The running sum lives in Balance(): AddQelSatz dates it from Wchbeginn or
 * perBeginDate, and WriteQelSumme stores it by way of qelSumme, so those fields must be set before
 * the calls. The clean-up starts after all parts are summed.
 */
#include "balance/week_sums.h"

#include <cstring>

#include "balance/balance_cleanup.h"
#include "balance/balance_state.h"
#include "common/civil_date.h"
#include "dayeval/accounting_period.h"
#include "db/status.h"
#include "shared/day_memory.h"
#include "shared/error_log.h"
#include "shared/luall_sql.h"
#include "shared/person_memory.h"
#include "shared/posting_memory.h"
#include "shared/row_days_memory.h"
#include "shared/run_state.h"
#include "shared/sql_hlp.h"
#include "sql/balance/period_lookups_sql.h"
#include "sql/balance/period_postings_sql.h"
#include "sql/balance/period_sums_sql.h"
#include "sql/dayeval/employment.h"

namespace qel {
namespace {

// A closed range: first and last both belong to the part.
struct Part {
  int32_t first = 0;
  int32_t last = 0;
};

void SumPart(const char* pnr, const Part& t) {
  BalanceState& st = Balance();
  // Must be set before the loop, since AddQelSatz takes the date of the week row from here.
  st.Wchbeginn = t.first;
  st.wochSumme = QelSatz();
  // The result decides how ZkbSummieren writes: after kOk or kNoData the range is known to be
  // empty and the sums are inserted directly. After any other code old rows may remain, so each
  // sum tries an update first.
  const int32_t deleted = MemoDeleteNek331ZkbRange(pnr, t.first, t.last, 2);

  int32_t days = 0;
  if (SQLCurOpen_Qel(pnr, t.first, t.last, 1) == db::kOk) {
    for (;;) {
      QelSatz day;
      int32_t date = 0, weekday = 0, dayOfMonth = 0;
      int32_t rc = SQLCurFetch_Qel(&day, &date, &weekday, &dayOfMonth);
      if (rc == db::kNoData) break;
      if (rc != db::kOk) {
        ReportDb({pnr, t.first}, "Qelsatz in WochSumBerechnung ermitteln", 1060, "SQLCurFetch_Qel(Monat)");
        break;
      }
      AddQelSatz(day, st.wochSumme, "WCH", pnr);
      ++days;
    }
    SQLCurClose_Qel();
  } else {
    ReportDb({pnr, t.first}, "Qelsatz in WochSumBerechnung ermitteln", 1060, "SQLCurFetch_Qel(Monat)");
  }
  Trace("Wochensummierung: %s %ld - %ld, %ld Tage\n", pnr, static_cast<long>(t.first), static_cast<long>(t.last),
        static_cast<long>(days));
  // The key of the sum (person, type, date) is filled in by AddQelSatz only, so without a day row
  // there is nothing that could be stored.
  if (days == 0) return;

  WriteQelSumme("WCH");
  // Between the delete and the sums only balance rows are written.
  ZkbSummieren(t.first, t.last, 2, pnr, deleted == db::kOk || deleted == db::kNoData);
  // The balances come from the day row (type 1) of the part's last day. If that row cannot be
  // read, nothing is carried on.
  int32_t balances[7] = {};
  if (MemoReadNek320QelSaldo(pnr, t.last, 1, balances) != db::kOk) return;
  // The insert is tried only when the update found no row; the write is noted first, under type 2
  // and the day after t.last.
  if (MemoUpdateNek320QelVortrag(pnr, t.last, 2, balances) == db::kNoData) {
    NoteQelWrite(pnr, 2, AddDays(t.last, 1));
    SQLInsertNek320QelVortrag(pnr, t.last, 2, balances);
  }
}

}  // namespace

// The key is set anew on each call, which costs little and lets the caller start from an empty
// QelSatz. A kind other than the two leaves type and date as they were. Columns not listed below
// keep the value they have in sum.
void AddQelSatz(QelSatz day, QelSatz& sum, const char* kind, const char* pnr) {
  const BalanceState& st = Balance();
  sum.QelPnr = pnr;
  if (std::strcmp(kind, "WCH") == 0) {
    sum.QelZtr = 2;
    sum.QelDtm = st.Wchbeginn;
  } else if (std::strcmp(kind, "PER") == 0) {
    sum.QelZtr = 3;
    sum.QelDtm = st.perBeginDate;
  }
  sum.QelVab += day.QelVab;
  sum.QelVtk += day.QelVtk;
  sum.QelNae += day.QelNae;
  sum.QelNtk += day.QelNtk;
  sum.QelMab += day.QelMab;
  sum.QelMtk += day.QelMtk;
  sum.QelSol += day.QelSol;
  sum.QelVhs += day.QelVhs;
  sum.QelBez += day.QelBez;
  sum.QelUnb += day.QelUnb;
  sum.QelFhz += day.QelFhz;
  sum.QelVhi += day.QelVhi;
  sum.QelZgs += day.QelZgs;
  sum.QelZsd += day.QelZsd;
  sum.QelNvz += day.QelNvz;
  sum.QelSa1 += day.QelSa1;
  sum.QelSa2 += day.QelSa2;
  sum.QelSa3 += day.QelSa3;
  sum.QelSa4 += day.QelSa4;
  sum.QelSa5 += day.QelSa5;
  sum.QelSa6 += day.QelSa6;
  sum.QelSa7 += day.QelSa7;
  sum.QelPse += day.QelPse;
  sum.QelPbz += day.QelPbz;
  sum.QelZst += day.QelZst;
  sum.QelZpr += day.QelZpr;
  sum.QelFzt += day.QelFzt;
  sum.QelAbg += day.QelAbg;
  sum.QelMax += day.QelMax;
  sum.QelSoi += day.QelSoi;
  sum.QelGva += day.QelGva;
  sum.QelGna += day.QelGna;
  sum.QelGzr += day.QelGzr;
  sum.QelRzt += day.QelRzt;
  sum.QelSo2 += day.QelSo2;
}

// For a kind other than the two, the record already in qelSumme is written. rec and pnr point into
// that shared record, so it must not be replaced before the function ends.
void WriteQelSumme(const char* kind) {
  BalanceState& st = Balance();
  if (std::strcmp(kind, "WCH") == 0)
    st.qelSumme = st.wochSumme;
  else if (std::strcmp(kind, "PER") == 0)
    st.qelSumme = st.perSumme;
  const QelSatz& rec = st.qelSumme;
  const char* pnr = rec.QelPnr.c_str();

  // Only kNoData leads on to the insert; another error is reported and ends the attempt.
  int32_t rc = MemoNek320QelUpd(&rec);
  if (rc == db::kOk) return;
  if (rc != db::kNoData) {
    ReportDb({pnr, rec.QelDtm}, "320QelUpd", 1035, "SQLNek320QelUpd");
    return;
  }
  NoteQelWrite(pnr, rec.QelZtr, rec.QelDtm);
  // On a day memory knows has no assignment the insert fails on its parent
  // key: the bare assignment is made at once.
  rc = MemoDayHasNoAssignment(pnr, rec.QelDtm) ? db::kParentMissing : SQLNekQelIns(&rec);
  // Reached in two ways: memory already knew that the assignment is missing, or the insert itself
  // said so. The insert is then made once more, and a second failure is only reported.
  if (rc == db::kParentMissing) {
    // A sum row needs a day assignment on its date; a bare one is made, and
    // left a trace in the run log, since it is master data made by a sum.
    MemoInsertNek329Ztg(pnr, rec.QelDtm);
    WriteLogF("Tageszuordnung fuer Summensatz angelegt: Pnr %s Datum %ld Ztr %ld", pnr, static_cast<long>(rec.QelDtm),
              static_cast<long>(rec.QelZtr));
    rc = SQLNekQelIns(&rec);
  }
  if (rc != db::kOk) ReportDb({pnr, rec.QelDtm}, "320QelIns", 1035, "SQLNekQelIns");
}

void ZkbSummieren(int32_t von, int32_t bis, int32_t ztr, const char* pnr, bool emptied) {
  // A group's insert cannot meet another group's update: each update names its group's key.
  emptied = emptied && von <= bis;
  if (SQLCurOpen_SalBer(pnr, von, bis, ztr) != db::kOk) {
    ReportDb({pnr, von}, "331Zkb_BerZkbSel", 1062, "SQLCurFetch_SalBer");
  } else {
    for (;;) {
      SalBerSatz sal;
      int32_t rc = SQLCurFetch_SalBer(&sal);
      if (rc == db::kNoData) break;
      if (rc != db::kOk) {
        ReportDb({pnr, von}, "331Zkb_BerZkbSel", 1062, "SQLCurFetch_SalBer");
        break;
      }
      // With emptied the update is skipped and its kNoData assumed, which leads straight into the
      // insert branch.
      rc = emptied ? db::kNoData : SQLNek331ZkbUpd(&sal);
      if (rc == db::kNoData) {
        NoteZkbWrite(sal.Pnr.c_str(), sal.Ztr, sal.Dtm);
        // Into an emptied period the sums go together; a refusal is then
        // reported, and ends the walk's inserts, when they are made.
        static const FailureReport kReport{"331Zkb_BerZkbIns", 1003, "SQLNek331ZkbIns"};
        if ((emptied ? MemoInsertNek331ZkbSum(&sal, kReport) : SQLNek331ZkbIns(&sal)) != db::kOk) {
          ReportDb({pnr, sal.Dtm}, kReport.text, kReport.errNr, kReport.func);
          break;
        }
      } else if (rc != db::kOk) {
        ReportDb({pnr, sal.Dtm}, "331Zkb_BerZkbUpd", 1042, "SQLNek331ZkbUpd");
        break;
      }
    }
    SQLCurClose_SalBer();
  }
  // Reached on every path, also after a failed open or fetch. The carry-forward that SumPart
  // writes afterwards is not covered by this commit.
  SQLCommit();
}

int32_t WochSumBerechnung(const char* pnr, int32_t Beginn, int32_t Ende) {
  RunState& run = Run();
  run.aktLogSatz.LogMod = "WCHMON";
  Trace("Beginn WochSumBerechnug: Pnr %s %ld - %ld\n", pnr, static_cast<long>(Beginn), static_cast<long>(Ende));
  // A locked day of 0 means no lock. Only the start counts: with 20240110 locked, the week from
  // 20240108 is skipped and the one from 20240115 is summed.
  if (run.lSperrTag != 0 && Beginn <= run.lSperrTag) return 0;

  BsvSatz bsv;
  // Someone whose employment starts in the middle of the week has no row on Beginn, so one is
  // looked up within the whole week.
  if (MemoReadNek310Bsv(pnr, Beginn, &bsv) == db::kNoData) MemoReadNek310BsvVonBis(pnr, Beginn, Ende, &bsv);

  int32_t von = 0, P = 0;
  // P = 0 lies before any Beginn, so the week then stays in one piece.
  if (!GetAbrPeriode(bsv.Akr.c_str(), Beginn, &von, &P)) P = 0;

  Part parts[2];
  int count = 1;
  parts[0] = {Beginn, Ende};
  int32_t nextDay = 0;
  // For the week 20240129 to 20240204 and P = 20240131 the parts are 20240129 to 20240131 and
  // 20240201 to 20240204. A period that ends exactly on Ende needs no split.
  if (Beginn <= P && P < Ende && SQLGetDateAdd(P, 0, 1, &nextDay) == db::kOk) {
    parts[0] = {Beginn, P};
    parts[1] = {nextDay, Ende};
    count = 2;
  }
  for (int i = 0; i < count; ++i) SumPart(pnr, parts[i]);

  // The later part first: its clean-up may hand transfer accounts on to the
  // earlier one's.
  run.UKonten.clear();
  for (int i = count - 1; i >= 0; --i) {
    Balance().lWochenEnde = parts[i].last;
    Saldenbereinigung(pnr, parts[i].first, 4, 2, run.UKonten, &bsv, 0);
  }
  Trace("Ende WochSumBerechnug!\n");
  return 1;
}

}  // namespace qel
