/*
 * Moves amounts between week, period and type 4 postings where a week crosses the start of a
 * period, and handles two special cases of capping. KorrTeilWochePrdEndSum takes the days of a
 * part week off the week posting and books the second cursor's rows as type 4. KorrPeriodenSum
 * adds the days before a period's start to that period's posting. UpdateZtr4M marks type 4
 * postings of slots whose carry was set by hand, and KappeKontoSnrM8 books an excess over a
 * maximum to another account and carries it into the following period.
 */
#include "balance/period_edge_corrections.h"

#include <vector>

#include "dayeval/accounting_period.h"
#include "db/status.h"
#include "shared/code_memory.h"
#include "shared/error_log.h"
#include "shared/luall_sql.h"
#include "shared/person_day_rows.h"
#include "shared/row_days_memory.h"
#include "sql/balance/balance_cleanup_sql.h"
#include "sql/balance/period_calendar.h"
#include "sql/balance/period_postings_sql.h"
#include "sql/dayeval/carry_forward.h"

namespace qel {
namespace {

// A subtraction that finds no posting changes nothing and is no failure.
bool Subtracted(int32_t rc) { return rc == db::kOk || rc == db::kNoData; }

// The first day of the period before the one starting after dayBefore: from
// the person's circle, else one month back.
bool PreviousPeriodStart(const char* pnr, int32_t dayBefore, int32_t* start) {
  // A period found with start 0 counts as not found and takes the fallback too.
  int32_t s = 0, e = 0;
  if (GetAbrPeriodeCached(pnr, dayBefore, &s, &e) && s != 0) {
    *start = s;
    return true;
  }
  return SQLGetMonthStart(dayBefore, start) == db::kOk;
}

// Where the following period starts: from the person's circle, else one
// month on.
int32_t NextPeriodStart(const char* pnr, int32_t datum) {
  // The result can be 0 when the date arithmetic yields nothing, so callers must test for it
  // before using it as a date.
  int32_t von = 0, bis = 0;
  if (GetFolgePeriode(pnr, datum, &von, &bis) && von != 0) return von;
  int32_t n = 0;
  SQLGetDateAdd(datum, 1, 0, &n);
  return n;
}

}  // namespace

// The type 4 postings of the range are deleted before the loops because the second loop adds to
// what it finds; left in place, a repeated call would double them. A row that fails is reported
// and turns the result to 0, but the remaining rows are still handled.
int32_t KorrTeilWochePrdEndSum(const char* pnr, int32_t TWBeg, int32_t TWEnd) {
  int32_t ok = 1;
  // The week posting is taken as the week sums left it: the driver sums the
  // weeks again before every period close, and a week-sum run of its own
  // here would book the week's capping into the next week a second time.
  SQLDeleteNek331ZkbRange(pnr, TWBeg, TWEnd, 4);

  if (SQLOpenNek331Zka(pnr, TWBeg, TWEnd) == db::kOk) {
    for (;;) {
      ZkaWchMonSatz z;
      int32_t rc = SQLFetchNek331Zka(&z);
      if (rc == db::kNoData) break;
      if (rc != db::kOk) {
        ReportDb({pnr, TWBeg}, "SQLFetchNek331Zka", 1061, "SQLFetchNek331Zka");
        ok = 0;
        break;
      }
      // Each row comes off the one type 2 posting dated TWBeg, not off a posting of its own day: a
      // row of 20240131 in a part week from 20240129 reduces the posting of 20240129.
      if (!Subtracted(SQLNek331ZkbSubMab(&z, TWBeg, 2))) {
        ReportDb({pnr, z.Dtm}, "SQLNek331ZkbSubMab", 1053, "SQLNek331ZkbSubMab");
        ok = 0;
      }
    }
    SQLCloseNek331Zka();
  }

  if (SQLOpenNek331ZkbNeg(pnr, TWBeg, TWEnd) == db::kOk) {
    for (;;) {
      ZkaWchMonSatz z;
      int32_t rc = SQLFetchNek331ZkbNeg(&z);
      if (rc == db::kNoData) break;
      if (rc != db::kOk) {
        ReportDb({pnr, TWBeg}, "SQLFetchNek331ZkbNeg", 1054, "SQLFetchNek331ZkbNeg");
        ok = 0;
        break;
      }
      if (!Subtracted(SQLNek331ZkbSubMab(&z, TWBeg, 2))) {
        ReportDb({pnr, z.Dtm}, "SQLNek331ZkbSubMab", 1053, "SQLNek331ZkbSubMab");
        ok = 0;
      }
      // The amount taken off the week is booked again under the row's own day, on the account in
      // Zkm rather than the one it was read for.
      ZkbSatz w;
      w.Pnr = z.Pnr;
      w.Ztr = 4;
      w.Dtm = z.Dtm;
      w.Kst = z.Kst;
      w.Ktr = z.Ktr;
      w.Krt = z.Krt;
      w.Zkt = z.Zkm;
      w.Std = z.Std;
      NoteZkbWrite(w.Pnr.c_str(), w.Ztr, w.Dtm);
      // Update first and insert only when there is no posting, so rows that meet on one posting
      // add up: 30 is inserted, a following 15 makes it 45.
      if (SQLUpdateNek331ZkbAdd(&w) == db::kNoData) SQLInsertNek331Zkb(&w);
    }
    SQLCloseNek331ZkbNeg();
  }
  return ok;
}

int32_t KorrPeriodenSum(const char* pnr, int32_t PrdBeg, int32_t woa, int32_t BerVon, int32_t) {
  int32_t M = 0, E = 0, S = 0;
  // Both dates are fetched before any posting is touched, so a failure here returns 0 with nothing
  // half done. S is needed only for the subtraction at the end.
  if (SQLGetPrevMonday(PrdBeg, &M, &E) != db::kOk) return 0;
  if (!PreviousPeriodStart(pnr, E, &S)) return 0;
  int32_t ok = 1;

  // For these weeks the amounts are only added to the new period; the week posting and the
  // previous period stay as they are.
  if (woa != 1) {
    if (SQLOpenNek331Zka(pnr, M, E) == db::kOk) {
      for (;;) {
        ZkaWchMonSatz z;
        int32_t rc = SQLFetchNek331Zka(&z);
        if (rc == db::kNoData) break;
        if (rc != db::kOk) {
          ReportDb({pnr, M}, "SQLFetchNek331Zka", 1061, "SQLFetchNek331Zka");
          ok = 0;
          break;
        }
        NoteZkbWrite(pnr, 3, PrdBeg);
        // Unlike a subtraction, an addition that reports no data counts as a failure.
        if (SQLNek331ZkbAddMab(&z, PrdBeg, 3) != db::kOk) {
          ReportDb({pnr, PrdBeg}, "SQLNek331ZkbAddMab", 1055, "SQLNek331ZkbAddMab");
          ok = 0;
        }
      }
      SQLCloseNek331Zka();
    }
    if (SQLOpenNek331ZkbNeg(pnr, M, E) == db::kOk) {
      for (;;) {
        ZkaWchMonSatz z;
        int32_t rc = SQLFetchNek331ZkbNeg(&z);
        if (rc == db::kNoData) break;
        if (rc != db::kOk) {
          ReportDb({pnr, M}, "SQLFetchNek331ZkbNeg", 1054, "SQLFetchNek331ZkbNeg");
          ok = 0;
          break;
        }
        NoteZkbWrite(pnr, 3, PrdBeg);
        if (SQLNek331ZkbAddMab(&z, PrdBeg, 3) != db::kOk) {
          ReportDb({pnr, PrdBeg}, "SQLNek331ZkbAddMab", 1055, "SQLNek331ZkbAddMab");
          ok = 0;
        }
      }
      SQLCloseNek331ZkbNeg();
    }
    return ok;
  }

  if (SQLOpenNek331Zkb4(pnr, M, E) == db::kOk) {
    for (;;) {
      ZkaWchMonSatz z;
      int32_t rc = SQLFetchNek331Zkb4(&z);
      if (rc == db::kNoData) break;
      if (rc != db::kOk) {
        ReportDb({pnr, M}, "SQLFetchNek331Zkb4", 1056, "SQLFetchNEk331Zkb4");
        ok = 0;
        break;
      }
      NoteZkbWrite(pnr, 3, PrdBeg);
      if (SQLNek331ZkbAddMab(&z, PrdBeg, 3) != db::kOk) {
        ReportDb({pnr, PrdBeg}, "SQLNek331ZkbAddMab", 1055, "SQLNek331ZkbAddMab");
        ok = 0;
      }
      // The subtractions depend on the start of the calculated range: with M 20240129, a BerVon of
      // 20240129 subtracts and one of 20240130 only adds.
      if (BerVon <= M) {
        if (!Subtracted(SQLNek331ZkbSubMab(&z, M, 2))) {
          ReportDb({pnr, M}, "SQLNek331ZkbSubMab", 1053, "SQLNek331ZkbSubMab");
          ok = 0;
        }
        // What was added at PrdBeg leaves the period starting at S, so the amount moves between
        // the periods instead of counting in both.
        if (!Subtracted(SQLNek331ZkbSubMab(&z, S, 3))) {
          ReportDb({pnr, S}, "SQLNek331ZkbSubMab", 1053, "SQLNek331ZkbSubMab");
          ok = 0;
        }
      }
    }
    SQLCloseNek331Zkb4();
  }
  return ok;
}

void UpdateZtr4M(const char* pnr, int32_t datum, const char* sal) {
  // Most days have no manual entry: one read settles that for all slots.
  SvtSatz svt;
  // Only a definite "no row" ends the work; after another status the reads per slot decide.
  if (MemoReadNek320Svt(pnr, datum, &svt) == db::kNoData) return;
  for (int32_t n = 1; n <= 7; ++n) {
    int32_t value = 0, flag = 0;
    if (!MemoReadNek320SvtVt(pnr, datum, n, &value, &flag) || flag != 1) continue;
    // Every rule of the slot: with a day and a period rule on one account,
    // the period rule's capping must not slip past a carry set by hand.
    std::vector<CappingAccounts> rules;
    if (!SQLReadNek153Sa1KmxKmn(sal, n, &rules)) continue;
    for (const CappingAccounts& rule : rules) {
      for (const char* cap : {rule.kmx.c_str(), rule.kmn.c_str()}) {
        if (cap[0] == '\0') continue;
        // The buffers start empty, so accounts the read does not fill are skipped below. Each
        // holds five characters and the terminator.
        char zz[4][6] = {};
        SQLReadNek130ZktZzSB(cap, zz[0], zz[1], zz[2], zz[3]);
        const char* accounts[5] = {cap, zz[0], zz[1], zz[2], zz[3]};
        for (const char* zkt : accounts) {
          if (zkt[0] == '\0') continue;
          int32_t count = 0;
          if (!SQLCountNek331ZkbZtr4(pnr, zkt, datum, &count) || count == 0) continue;
          // When marking fails, the rows covered by the delete are removed and the marking is
          // tried once more.
          if (SQLMarkNek331ZkbZtr4(pnr, zkt, datum) != db::kOk) {
            SQLDeleteNek331ZkbZtrM4(pnr, zkt, datum);
            SQLMarkNek331ZkbZtr4(pnr, zkt, datum);
          }
        }
      }
    }
  }
}

void KappeKontoSnrM8(const char* pnr, int32_t datum, int32_t max) {
  ZkbSatz z;
  if (SQLReadNek331ZkbSnrM8(pnr, datum, &z) != db::kOk) return;
  if (z.Std <= max) return;
  // With 130 on the account and a maximum of 100, the posting is set to 100 and X = 30 goes to
  // NAA.
  const int32_t X = z.Std - max;
  z.Std = max;
  SQLUpdateNek331ZkbSet(&z);

  // The copy keeps the person, period type and date of the capped posting; the other quantities
  // are cleared because only the excess hours move.
  ZkbSatz naa = z;
  naa.Zkt = "NAA";
  naa.Std = X;
  naa.Tge = 0;
  naa.Stg = 0;
  naa.Sto = 0;
  NoteZkbWrite(naa.Pnr.c_str(), naa.Ztr, naa.Dtm);
  // The excess is set, not added, so a repeated capping with 20 replaces an earlier 30.
  if (SQLUpdateNek331ZkbSet(&naa) == db::kNoData) SQLInsertNek331Zkb(&naa);

  int32_t n = 0;
  // Without a balance slot for NAA the excess stays posted but is not carried on.
  if (MemoGetZktSaldoNr("NAA", &n) != 1) return;
  const int32_t N = NextPeriodStart(pnr, datum);
  if (N == 0) return;
  // Both the day row and the period row get X, since the carry-forward walk lets the period row
  // replace the day's values at a period start.
  SQLUpdateNek320QelVt(pnr, N, 1, n, X);
  SQLUpdateNek320QelVt(pnr, N, 3, n, X);
}

}  // namespace qel
