/*
 * Works out how many minutes a person owes in a model's twelve-month period and compares that with
 * what is booked. GetJazZeitraum finds the period of a day and ProRatedTarget adds up the shares
 * of the employments in it; calcJazSoll uses both to limit a booking, WriteJazVortrag to write one
 * result row per period. The walks over employments move forward by date, with NextLook jumping
 * over stretches that have no employment or no model. JazVortragKorrektur stands apart and only
 * changes slots of a record it is given.
 */
#include "balance/year_working_time.h"

#include <cmath>

#include "balance/carry_forward.h"
#include "common/civil_date.h"
#include "db/status.h"
#include "shared/code_memory.h"
#include "shared/error_log.h"
#include "shared/luall_sql.h"
#include "shared/person_memory.h"
#include "sql/balance/balance_cleanup_sql.h"
#include "sql/balance/year_model_sql.h"
#include "sql/dayeval/day_postings.h"
#include "sql/dayeval/employment.h"
#include "sql/dayeval/persons.h"

namespace qel {
namespace {

// The first day after x worth a new look: the next start of an employment
// period or of the model, or the day after the period's end; 0 when none
// lies on or before limit.
int32_t NextLook(const char* pnr, int32_t x, const BsvSatz* bsv, int32_t limit) {
  // 0 stands for no candidate yet, so each later one is taken if it is the first or the earlier.
  int32_t next = 0, cand = 0;
  if (MemoReadNek310BsvNextGvo(pnr, x, &cand) == db::kOk) next = cand;
  if (bsv != nullptr) {
    if (bsv->Gbi != 0) {
      cand = AddDays(bsv->Gbi, 1);
      if (next == 0 || cand < next) next = cand;
    }
    if (!bsv->Jam.empty() && SQLReadNek156JazNextBeg(bsv->Jam.c_str(), x, &cand) == db::kOk &&
        (next == 0 || cand < next))
      next = cand;
  }
  // A 0 also ends the loops of the callers, which run while their date is not 0.
  return next != 0 && next <= limit ? next : 0;
}

int32_t SlotOf(const char* zkt) {
  int32_t n = 0;
  return MemoGetZktSaldoNr(zkt, &n) == 1 ? n : 0;
}

}  // namespace

int32_t GetJazZeitraum(int32_t datum, const JazSatz* jaz, JavSatz* jav) {
  // No limit on the number of periods: a model runs as long as it is valid.
  int32_t s = jaz->JazBeg;
  // A day before JazBeg never enters the loop and gives 0.
  while (IsValidDate(s) && s <= datum) {
    // A start of 20230701 gives 20230630 plus twelve months, 20240630. A start of 20230301 gives
    // 20240229, because AddMonths keeps the end of a month.
    int32_t e = AddMonths(AddDays(s, -1), 12);
    if (e == 0) return 0;
    // A model that ends inside the period shortens it, and no further period follows a shortened
    // one.
    bool cut = jaz->JazEnd != 0 && jaz->JazEnd >= s && jaz->JazEnd <= e;
    if (cut) e = jaz->JazEnd;
    if (datum <= e) {
      jav->JavBeg = s;
      jav->JavEnd = e;
      return 1;
    }
    if (cut) return 0;
    s = AddDays(e, 1);
  }
  return 0;
}

JazTarget ProRatedTarget(const char* pnr, int32_t b, int32_t e) {
  JazTarget z;
  // Both ends count: 20230101 to 20231231 is a difference of 364 and a total of 365.
  const double total = DayDiff(e, b) + 1;
  int32_t start = b;
  bool firstRead = true;
  int32_t x = b;
  while (x != 0 && x <= e) {
    BsvSatz bsv;
    int32_t rc = MemoReadNek310Bsv(pnr, x, &bsv);
    if (rc == db::kNoData) {
      x = NextLook(pnr, x, nullptr, e);
      continue;
    }
    if (rc != 0) break;
    JazSatz jaz;
    bool model = !bsv.Jam.empty() && MemoReadNek156Jaz(bsv.Jam.c_str(), x, &jaz) == db::kOk;
    if (firstRead) {
      // Fixed at the first employment found: its own start if it has a model and begins after b,
      // otherwise b.
      z.first = model && bsv.Gvo > b ? bsv.Gvo : b;
      firstRead = false;
    }
    if (!model) {
      x = NextLook(pnr, x, &bsv, e);
      continue;
    }
    // An employment that began before b keeps the initial start b, so days outside the period do
    // not count.
    if (bsv.Gvo > b && bsv.Gvo <= e) start = bsv.Gvo;
    int32_t end = bsv.Gbi != 0 && bsv.Gbi < e ? bsv.Gbi : e;
    double days = DayDiff(end, start) + 1;
    // With 73 of 365 days, JazSol 100000 and Prz 50 the share is 50 * 20000 / 100 = 10000. Each
    // employment is rounded to whole minutes by itself before it is added.
    double share = bsv.Prz * (days * jaz.JazSol / total) / 100.0;
    z.target += static_cast<int32_t>(std::floor(share + 0.5));
    z.any = true;
    z.last = end;
    // An open end (Gbi 0) moves x past e and so ends the walk.
    x = bsv.Gbi != 0 ? AddDays(bsv.Gbi, 1) : AddDays(e, 1);
  }
  return z;
}

void calcJazSoll(const char* pnr, int32_t datum, int32_t* minutes) {
  const int32_t requested = *minutes;
  *minutes = 0;
  if (requested <= 0) return;
  BsvSatz bsv;
  JazSatz jaz;
  JavSatz jav;
  if (MemoReadNek310Bsv(pnr, datum, &bsv) != 0) return;
  if (bsv.Jam.empty() || MemoReadNek156Jaz(bsv.Jam.c_str(), datum, &jaz) != db::kOk) return;
  if (!GetJazZeitraum(datum, &jaz, &jav)) return;
  JazTarget z = ProRatedTarget(pnr, jav.JavBeg, jav.JavEnd);
  if (!z.any) return;
  int32_t n = SlotOf("JHS");
  if (n == 0) return;
  vortragsSaldo(pnr, pnr, datum, datum);
  QelVtSaSatz rec;
  if (SQLReadNek320QelVtSa(pnr, datum, &rec) != db::kOk) {
    Trace("calcJazSoll: SQLReadNek320QelVtSa failed\n");
    return;
  }
  const int32_t v = VtSlot(rec, n);
  // For a target of 6000 and a balance of 5800, a request of 300 is cut to 200 and one of 100
  // passes whole. At a balance of 6100 nothing is left to book.
  if (z.target < v + requested)
    *minutes = v < z.target ? z.target - v : 0;
  else
    *minutes = requested;
}

void WriteJazVortrag(const char* pnr, int32_t von, int32_t bis, int32_t stichtag) {
  int32_t d = von;
  while (d != 0 && d <= bis) {
    BsvSatz bsv;
    int32_t rc = MemoReadNek310Bsv(pnr, d, &bsv);
    if (rc == db::kNoData) {
      d = NextLook(pnr, d, nullptr, bis);
      continue;
    }
    if (rc != 0) break;
    JazSatz jaz;
    JavSatz jav;
    if (bsv.Jam.empty() || MemoReadNek156Jaz(bsv.Jam.c_str(), d, &jaz) != db::kOk || !GetJazZeitraum(d, &jaz, &jav)) {
      d = NextLook(pnr, d, &bsv, bis);
      continue;
    }
    // Moved on before JavEnd is overwritten with z.last and before the continue below; otherwise
    // the same period could be visited again without end.
    d = AddDays(jav.JavEnd, 1);
    JazTarget z = ProRatedTarget(pnr, jav.JavBeg, jav.JavEnd);
    if (!z.any) continue;
    jav.JavPnr = pnr;
    jav.JavJaz = z.target;
    jav.JavBeg = z.first;
    jav.JavEnd = z.last;
    // The balances are those of the cut-off day or of the period's end, whichever is earlier. A
    // period starting after the cut-off day reads none.
    int32_t tag = stichtag < jav.JavEnd ? stichtag : jav.JavEnd;
    if (tag >= jav.JavBeg) {
      int32_t vt = 0, sa = 0;
      int32_t n = SlotOf("JHS");
      if (n > 0 && SQLReadNek320QelVtSaSB(pnr, tag, 2, n, &vt, &sa)) jav.JavSol = vt + sa;
      vt = sa = 0;
      n = SlotOf("JHR");
      if (n > 0 && SQLReadNek320QelVtSaSB(pnr, tag, 2, n, &vt, &sa)) jav.JavIst = vt + sa;
    }
    // With JavJaz 6000, JavSol 3000 and JavIst 3200, JavDif is 200 and JavDi2 is 2800.
    jav.JavDif = jav.JavIst - jav.JavSol;
    jav.JavDi2 = jav.JavJaz - jav.JavIst;
    char name[51] = "";
    if (MemoReadNek300PnrNam(pnr, name) == db::kOk) jav.JavPnm = name;
    if (SQLWriteNek332Jav(&jav) != db::kOk) Trace("WriteJazVortrag: SQLWriteNek332Jav failed\n");
  }
}

void JazVortragKorrektur(QelVtSaSatz* rec) {
  BsvSatz bsv;
  // Without an employment and a model on the record's day both slots stay untouched.
  if (MemoReadNek310Bsv(rec->Pnr.c_str(), rec->Dtm, &bsv) != 0 || bsv.Jam.empty()) return;
  int32_t k = 0;
  if (MemoReadNek130ZktSnr("JHS", &k) && k >= 1 && k <= 7) VtSlot(*rec, k) = 0;
  k = 0;
  if (MemoReadNek130ZktSnr("JHR", &k) && k >= 1 && k <= 7) VtSlot(*rec, k) = rec->Vt2 + rec->Sa2;
}

}  // namespace qel
