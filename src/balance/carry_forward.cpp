#include "balance/carry_forward.h"

#include <cstring>
#include <string>

#include "balance/carry_forward_rows.h"
#include "balance/year_working_time.h"
#include "common/civil_date.h"
#include "dayeval/accounting_period.h"
#include "db/status.h"
#include "shared/circle_memory.h"
#include "shared/day_memory.h"
#include "shared/error_log.h"
#include "shared/luall_sql.h"
#include "shared/person_day_rows.h"
#include "shared/person_memory.h"
#include "shared/sql_hlp.h"
#include "sql/balance/accounting_circle.h"
#include "sql/dayeval/employment.h"
#include "sql/dayeval/persons.h"
#include "sql/dayeval/transfer_rules.h"

namespace qel {
namespace {

// The circle last read in this call: the days of a person share it.
struct CircleMemo {
  char akr[6] = "\x01";
  int32_t azr = 0;
  int32_t tag = 0;
};

void ReadCircle(CircleMemo& memo, const char* akr) {
  if (std::strcmp(memo.akr, akr) == 0) return;
  std::strncpy(memo.akr, akr, sizeof memo.akr - 1);
  memo.akr[sizeof memo.akr - 1] = '\0';
  MemoReadO1001AbrKreisAzr(akr, &memo.azr, &memo.tag);
}

// Start of the accounting period that contains the day, before the check
// of the day assignment; 0 for a kind without periods.
int32_t PeriodStart(const CircleMemo& c, int32_t n) {
  switch (c.azr) {
    case kAkrFesterTag: {
      int32_t s = 0, e = 0;
      return FixedDayPeriod(c.tag, n, &s, &e) ? s : 0;
    }
    case kAkrMonat: return n / 100 * 100 + 1;
    case kAkrWoche: return MondayOf(n);
    case kAkrTabelle: {
      int32_t f = 0, t = 0;
      if (SQLReadNek330AbrAkt(c.akr, n, &f, &t) != db::kOk) return n;
      return t != 0 && t < n ? n : f;
    }
    default: return 0;
  }
}

bool HasDayAssignment(const char* pnr, int32_t date) {
  int32_t d = date;
  return MemoExistsNek329Ztg(pnr, &d) == db::kOk;
}

// The carried values of a week or period row dated n replace the record's;
// a NULL carried value counts as 0. True when the row was there.
bool TakePeriodRow(const char* pnr, int32_t n, int32_t ztr, QelVtSaSatz* rec) {
  QelVtSaSatz r = *rec;
  for (int i = 1; i <= 7; ++i) VtSlot(r, i) = 0;
  int32_t rc = WalkReadQelVt(pnr, n, ztr, &r);
  if (rc != db::kOk && rc != db::kNullWithoutIndicator) return false;
  *rec = r;
  return true;
}

void ApplyFlagged(const SvtSatz& row, QelVtSaSatz* rec) {
  const int32_t vt[7] = {row.Vt1, row.Vt2, row.Vt3, row.Vt4, row.Vt5, row.Vt6, row.Vt7};
  const int32_t flag[7] = {row.Ugl, row.Uma, row.Uvz, row.Ujz, row.Us5, row.Us6, row.Us7};
  for (int i = 0; i < 7; ++i) {
    if (flag[i] != 1) continue;
    SaSlot(*rec, i + 1) = 0;
    VtSlot(*rec, i + 1) = vt[i];
  }
}

}  // namespace

int32_t& VtSlot(QelVtSaSatz& r, int n) {
  int32_t* v[7] = {&r.Vt1, &r.Vt2, &r.Vt3, &r.Vt4, &r.Vt5, &r.Vt6, &r.Vt7};
  return *v[n - 1];
}

int32_t& SaSlot(QelVtSaSatz& r, int n) {
  int32_t* v[7] = {&r.Sa1, &r.Sa2, &r.Sa3, &r.Sa4, &r.Sa5, &r.Sa6, &r.Sa7};
  return *v[n - 1];
}

void vortragsSaldo(const char* pnrVon, const char* pnrBis, int32_t von, int32_t bis) {
  WriteLogF("Beginn Saldenvortrag! Pnr: %s Datum von/bis: %ld - %ld ", pnrVon, static_cast<long>(von),
            static_cast<long>(bis));
  WalkOpenDays(pnrVon, pnrBis, von, bis);
  CircleMemo circle;
  std::string walked;
  for (;;) {
    char pnr[9] = "";
    int32_t d = 0, n = 0;
    if (WalkFetchDay(pnr, &d, &n) != db::kOk) break;
    if (walked != pnr) {
      walked = pnr;
      LoadCarryForwardRows(pnr, AddDays(von, -1), bis);
    }

    QelVtSaSatz rec;
    WalkReadQelVtSa(pnr, d, &rec);

    int32_t gvo = 0;
    char akr[6] = "";
    MemoReadNek310BsvAkr(pnr, n, &gvo, akr);
    ReadCircle(circle, akr);

    bool periodStart = false, fromPeriodRow = false;
    if (circle.azr != 0) {
      int32_t s = PeriodStart(circle, n);
      // Only a start that could equal n needs the day assignment looked up.
      if (s == n)
        periodStart = HasDayAssignment(pnr, s) || gvo == n;
      else if (gvo == n)
        periodStart = !HasDayAssignment(pnr, s);
      if (periodStart) fromPeriodRow = TakePeriodRow(pnr, n, 3, &rec);
    }
    if (WeekdayOf(n) == 1 && !periodStart) TakePeriodRow(pnr, n, 2, &rec);

    SvtSatz manual;
    if (WalkReadSv2(pnr, n, &manual) == db::kOk) {
      ApplyFlagged(manual, &rec);
      rec.Pnr = pnr;
      rec.Dtm = d;
    }
    manual = SvtSatz();
    if (MemoReadNek320Svt(pnr, n, &manual) == db::kOk) {
      ApplyFlagged(manual, &rec);
      rec.Pnr = pnr;
      rec.Dtm = d;
    }

    // A record without a date carries nothing, so it needs no correction.
    if (rec.Dtm == 0) continue;
    zktktkKorrektur(&rec);
    if (d % 10000 == 1231) JazVortragKorrektur(&rec);

    rec.Ztr = 1;
    WalkUpdateQelVtNext(&rec);
    // The period row's carried value is what the period sums wrote: it is
    // read here, never replaced by a value corrected from it.
    if (fromPeriodRow) {
      SQLCommit();
      continue;
    }
    rec.Ztr = 3;
    if (WalkUpdateQelVtNext(&rec) == db::kOk) SQLCommit();
  }
  WalkCloseDays();
  WriteLog("Ende Saldenvortrag!");
}

int32_t zktktkKorrektur(QelVtSaSatz* rec) {
  int32_t next = 0;
  SQLGetDateAdd(rec->Dtm, 0, 1, &next);
  MemoOpenNek321Ktk2(rec->Pnr.c_str(), next, 1);
  for (;;) {
    KtkSatz ktk;
    int32_t rc = MemoFetchNek321Ktk2(&ktk);
    if (rc == db::kNoData) break;
    if (rc != db::kOk) {
      WriteErrorLog(0, "zktktkKorrektur", rec->Pnr.c_str(), rec->Dtm, 1050, "SQLFetchNek321Ktk", kLogTypDb);
      break;
    }
    int32_t n = 0;
    if ((ktk.Sta == 2 || ktk.Sta == 4) && SQLGetZktSaldoNr(ktk.Zkt.c_str(), &n) == 1) VtSlot(*rec, n) -= ktk.Std;
  }
  return MemoCloseNek321Ktk2();
}

}  // namespace qel
