/*
 * Finds the accounting period around a day and applies the rules that depend on its limits.
 * GetAbrPeriode works the period out from the kind of circle; GetAbrPeriodeCached finds the
 * person's circle first and keeps the last two answers, and GetFolgePeriode asks it twice, the
 * second time for the day after the end. The remaining hours and the monthly limit start from
 * GetAbrPeriode directly. Results go through local variables and reach the caller's outputs only
 * on success.
 */
#include "dayeval/accounting_period.h"

#include <cstdio>
#include <cstring>

#include "balance/carry_forward.h"
#include "common/civil_date.h"
#include "dayeval/day_state.h"
#include "db/status.h"
#include "shared/calendar_memory.h"
#include "shared/circle_memory.h"
#include "shared/error_log.h"
#include "shared/luall_sql.h"
#include "shared/master_data_memory.h"
#include "shared/memories.h"
#include "shared/person_memory.h"
#include "shared/row_days_memory.h"
#include "shared/run_state.h"
#include "sql/balance/accounting_circle.h"
#include "sql/balance/period_calendar.h"
#include "sql/dayeval/accounting_model.h"
#include "sql/dayeval/day_postings.h"
#include "sql/dayeval/standby.h"
#include "sql/dayeval/transfer_rules.h"

namespace qel {
namespace {

AbrPeriodeCache gCache;

// The fixed end day in the month of yyyymm, clamped to the month's last day.
int32_t MonthEnd(int year, int month, int32_t endDay) {
  int dim = DaysInMonth(year, month);
  // End day 31 gives 30 in April and 29 in February 2024.
  return year * 10000 + month * 100 + (endDay < dim ? endDay : dim);
}

void StepMonth(int& year, int& month, int by) {
  month += by;
  // The year moves along with the month: December 2024 plus 1 becomes January 2025, and January
  // minus 1 becomes December of the year before.
  while (month > 12) {
    month -= 12;
    ++year;
  }
  while (month < 1) {
    month += 12;
    --year;
  }
}

// Books minutes onto the period-sum row of an account, adding to the row
// when it exists.
void PostPeriodRow(const char* pnr, int32_t von, const char* zkt, const char* kst, int32_t minutes) {
  KtkSatz k;
  k.Zkn = zkt;
  k.Ksn = kst;
  k.Ktn = "0";
  k.Krn = "0";
  int32_t rc = SQLUpdateNek331ZkbKtkAdd(pnr, von, 3, &k, minutes);
  // Only a missing row leads to the insert. Another failure of the update goes straight to the
  // log, as an insert could then duplicate a row that exists.
  if (rc == db::kNoData) {
    NoteZkbWrite(pnr, 3, von);
    rc = SQLInsertNek331ZkbKtk(pnr, von, 3, &k, minutes);
  }
  if (rc != db::kOk)
    WriteErrorLog(0, "SysZkt", pnr, von, 0, "SQLUpdateNek331ZkbKtkAdd/SQLInsertNek331ZkbKtk", kLogTypDb);
}

}  // namespace

bool FixedDayPeriod(int32_t endDay, int32_t d, int32_t* start, int32_t* end) {
  if (endDay < 1 || endDay > 31 || !IsValidDate(d)) return false;
  int year = d / 10000, month = d / 100 % 100;
  int32_t e = MonthEnd(year, month, endDay);
  // With end day 15, 20 March lies past 15 March, so the period ends on 15 April and starts on 16
  // March. 10 March stays in the period from 16 February to 15 March.
  if (e < d) {
    StepMonth(year, month, 1);
    e = MonthEnd(year, month, endDay);
  }
  StepMonth(year, month, -1);
  // The previous end is clamped on its own: with end day 31, a day in March 2024 starts from 29
  // February plus one, which is 1 March.
  int32_t s = AddDays(MonthEnd(year, month, endDay), 1);
  if (s == 0) return false;
  *start = s;
  *end = e;
  return true;
}

int32_t GetAbrPeriode(const char* akr, int32_t datum, int32_t* von, int32_t* bis) {
  Trace("BsvAkr: %s\n", akr);
  AbrKreisSatz kreis;
  int32_t rc = MemoReadO1001AbrKreis(akr, &kreis);
  Trace("SQLAbrKreisRead: %ld\n", static_cast<long>(rc));
  if (rc != db::kOk && rc != db::kNullWithoutIndicator) return 0;

  int32_t s = 0, e = 0;
  switch (kreis.Azr) {
    case kAkrFesterTag:
      if (!FixedDayPeriod(kreis.Tag, datum, &s, &e)) {
        // FixedDayPeriod also fails for an invalid date; only an end day out of range is logged,
        // as an error in the circle's data.
        if (kreis.Tag < 1 || kreis.Tag > 31) {
          char text[80];
          std::snprintf(text, sizeof text, "AkrTag %ld of circle %s outside 1..31", static_cast<long>(kreis.Tag), akr);
          WriteErrorLog(0, text, Run().szPnr.c_str(), datum, 1066, "GetAbrPeriode", kLogTypNone);
        }
        return 0;
      }
      break;
    case kAkrMonat:
      if (!IsValidDate(datum)) return 0;
      s = datum / 100 * 100 + 1;
      e = EndOfMonth(datum);
      break;
    case kAkrWoche:
      if (MemoGetLastMonday(datum, &s) != db::kOk) return 0;
      e = AddDays(s, 6);
      break;
    case kAkrTabelle: {
      int32_t f = 0, t = 0;
      rc = SQLReadNek330AbrAkt(akr, datum, &f, &t);
      // Without a usable table period the calendar month stands in, cut short if the next table
      // period begins inside it: for 10 March and a next start on 25 March, the result is 1 to 24
      // March.
      if (rc != db::kOk || f == 0 || t == 0) {
        if (!IsValidDate(datum)) return 0;
        s = datum / 100 * 100 + 1;
        e = EndOfMonth(datum);
        int32_t nf = 0, nt = 0;
        if (SQLReadNek330AbrNext(akr, datum, &nf, &nt) == db::kOk && nf > s && nf <= e) e = AddDays(nf, -1);
      } else if (t < datum) {
        // The period found ended before the day, so a new one is taken to run from the following
        // day with an open end.
        s = AddDays(t, 1);
        e = 0;
      } else {
        s = f;
        e = t;
      }
      break;
    }
    default: break;
  }
  *von = s;
  *bis = e;
  return 1;
}

AbrPeriodeCache& PeriodCache() { return gCache; }
void ResetPeriodCache() { gCache = AbrPeriodeCache(); }

int32_t GetAbrPeriodeCached(const char* pnr, int32_t datum, int32_t* von, int32_t* bis) {
  if (gCache.pnr.view() == pnr) {
    // Both entries belong to the one cached person, so comparing the dates is enough here.
    for (const AbrPeriodeCache::Entry* e : {&gCache.last, &gCache.before}) {
      // An open end never matches: the period may have been closed since.
      if (e->valid && e->von <= datum && e->bis != 0 && datum <= e->bis) {
        *von = e->von;
        *bis = e->bis;
        return 1;
      }
    }
  }
  ++gCache.reads;
  BsvSatz bsv = Day().aktBsvSatz;
  // The day state's record saves a read, but only if it is this person's and covers the date; Gbi
  // 0 means no end.
  if (bsv.Pnr.view() != pnr || datum < bsv.Gvo || (bsv.Gbi != 0 && bsv.Gbi < datum)) {
    if (MemoReadNek310Bsv(pnr, datum, &bsv) != 0) return 0;
  }
  int32_t s = 0, e = 0;
  if (!GetAbrPeriode(bsv.Akr.c_str(), datum, &s, &e)) return 0;
  if (gCache.pnr.view() != pnr) {
    // Emptying last before the shift below also empties before, so no period of the previous
    // person survives under the new number.
    gCache.last = AbrPeriodeCache::Entry();
    gCache.pnr = pnr;
  }
  gCache.before = gCache.last;
  gCache.last = {s, e, true};
  *von = s;
  *bis = e;
  return 1;
}

int32_t GetFolgePeriode(const char* pnr, int32_t datum, int32_t* von, int32_t* bis) {
  int32_t s = 0, e = 0;
  if (!GetAbrPeriodeCached(pnr, datum, &s, &e)) return 0;
  int32_t next = 0;
  // An open end has no following day to ask for.
  if (e == 0 || SQLGetNextDay(e, &next) != db::kOk) return 0;
  return GetAbrPeriodeCached(pnr, next, von, bis);
}

int32_t CheckMonatsAbschluss(const ZtgSatz* ztg, int32_t datum) {
  BsdSatz bsd;
  if (!MemoReadNek150Bsd(ztg->ZtgBsd.c_str(), &bsd)) return 0;
  if (bsd.BsdWoa != 1 || bsd.BsdZfm != 1) return 0;
  int32_t plus7 = 0;
  if (SQLGetDateAdd(datum, 0, 7, &plus7) != db::kOk) return 0;
  // Only days whose date plus 7 falls in the next month go on: 26 March leads to 2 April and so to
  // the period of 1 April, while 20 March leads to 27 March and returns 0.
  if (plus7 / 100 == datum / 100) return 0;
  AbrSatz abr;
  // A period that cannot be read is not known to be open.
  if (!MemoReadNek330Abr(ztg->ZtgAkr.c_str(), plus7 / 100 * 100 + 1, &abr)) return 0;
  return abr.AbrSts == 1 ? 0 : 1;
}

int32_t CheckMonatsAbschluss(const char*, const ZtgSatz* ztg, int32_t datum, int32_t) {
  return CheckMonatsAbschluss(ztg, datum);
}

int32_t GetRestStunden(const char* pnr, int32_t datum, const BsvSatz* bsv, int32_t* rest) {
  *rest = 0;
  // No allowance is set: success with a rest of 0, whatever Agv holds.
  if (bsv->Agm == 0) return 1;
  if (bsv->Agv != 5 && bsv->Agv != 8) return 0;
  int32_t s = 0, e = 0;
  // Without the period's start there is nothing to count from.
  if (!GetAbrPeriode(bsv->Akr.c_str(), datum, &s, &e)) return 0;
  int32_t sum = 0;
  // Minutes above the allowance make the rest negative: 6000 allowed and 6300 summed give -300.
  int32_t rc = SQLSumNek331ZkbAma(pnr, s, datum, &sum);
  if (rc != db::kOk && rc != db::kNullWithoutIndicator) return 0;
  *rest = bsv->Agm - sum;
  return 1;
}

int32_t SysZktMonatsgrenze(const char* pnr, int32_t datum, const BsvSatz* bsv) {
  int32_t s = 0, e = 0;
  const int32_t limit = bsv->Agm;
  // Nothing is posted without a period or a positive limit, and the result is still 1.
  if (!GetAbrPeriode(bsv->Akr.c_str(), datum, &s, &e) || limit <= 0) return 1;
  int32_t n = 0;
  if (SQLGetDateAdd(s, 1, 0, &n) != db::kOk) return 1;
  // The carry-forward to n, one month after the period's start, runs before the two updates that
  // post the limit there.
  vortragsSaldo(pnr, pnr, n, n);
  SQLUpdateNek320QelVt(pnr, n, 1, 2, -limit);
  SQLUpdateNek320QelVt(pnr, n, 3, 2, -limit);

  char kst[31] = "", ktr[7] = "", krt[5] = "";
  SQLReadNek311Zuo(pnr, s, kst, ktr, krt);
  if (SQLOpenNek130Zkt(2)) {
    for (;;) {
      char zkt[6] = "";
      int32_t rc = SQLFetchNek130Zkt(zkt);
      if (rc == db::kNoData) break;
      // A fetch error ends the loop but not the method: the cursor is closed and the AMA row is
      // still posted.
      if (rc != 0) {
        WriteErrorLog(0, "SysZkt", pnr, s, 1034, "SQLFetchNek130Zkt", kLogTypDb);
        break;
      }
      PostPeriodRow(pnr, s, zkt, kst, -limit);
    }
    SQLCloseNek130Zkt();
  }
  // The opposite posting: with a limit of 600, each account of balance number 2 gets -600 and AMA
  // gets 600 once, however many accounts there are.
  PostPeriodRow(pnr, s, "AMA", kst, limit);
  return 1;
}

namespace {
// A cache of the process: forgotten only by the process reset.
[[maybe_unused]] const bool kRegistered =
    RegisterMemory({"period cache", 0, [](MemoryEvent) { ResetPeriodCache(); }, nullptr});
}  // namespace

}  // namespace qel
