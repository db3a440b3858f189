#include "shared/row_days_memory.h"

#include <vector>

#include "balance/sql/balance_cleanup_sql.h"
#include "common/civil_date.h"
#include "dayeval/sql/bookings.h"
#include "dayeval/sql/day_balance.h"
#include "dayeval/sql/day_postings.h"
#include "dayeval/sql/read_window.h"
#include "db/status.h"
#include "shared/run_state.h"

namespace qel {
namespace {

RowDaysMemory g_memory;

// Days read around the first day asked for; a day outside reads again.
constexpr int32_t kBefore = 31;
constexpr int32_t kAfter = 92;

bool Covers(const char* pnr, int32_t from, int32_t to) {
  const RowDaysMemory& m = g_memory;
  return m.loaded && m.pnr == pnr && m.schema == Run().szAktSchema.c_str() && from >= m.first && to <= m.last;
}

// True when memory knows no row of the kind lies in [from, to].
bool KnownEmpty(RowKind kind, const char* pnr, int32_t from, int32_t to) {
  RowDaysMemory& m = g_memory;
  if (!m.on) return false;
  if (!Covers(pnr, from, to)) {
    ClearRowDaysMemory();
    std::vector<std::pair<RowKind, int32_t>> days;
    const int32_t first = AddDays(from, -kBefore), last = AddDays(to, kAfter);
    if (SQLReadRowDays(pnr, first, last, &days) != db::kOk) return false;
    m.days.insert(days.begin(), days.end());
    m.pnr = pnr;
    m.schema = Run().szAktSchema.c_str();
    m.first = first;
    m.last = last;
    m.loaded = true;
  }
  auto it = m.days.lower_bound({kind, from});
  if (it != m.days.end() && it->first == kind && it->second <= to) return false;
  ++m.saved;
  return true;
}

// After a delete of the whole day that the database took.
void Emptied(RowKind kind, const char* pnr, int32_t day) {
  if (Covers(pnr, day, day)) g_memory.days.erase({kind, day});
}

}  // namespace

RowDaysMemory& RowDays() { return g_memory; }

void ClearRowDaysMemory() {
  RowDaysMemory& m = g_memory;
  m.loaded = false;
  m.pnr.clear();
  m.schema.clear();
  m.first = m.last = 0;
  m.days.clear();
}

void SetRowDaysMemoryOn(bool on) {
  ClearRowDaysMemory();
  g_memory.on = on;
  g_memory.saved = 0;
}

void NoteRowWrite(RowKind kind, const char* pnr, int32_t day) {
  RowDaysMemory& m = g_memory;
  if (m.loaded && m.pnr == pnr) m.days.insert({kind, day});
}

int32_t MemoDeleteNek331Zka(const char* pnr, int32_t date) {
  if (KnownEmpty(RowKind::Zka, pnr, date, date)) return 0;
  const int32_t rc = SQLDeleteNek331Zka(pnr, date);
  if (rc == 0) Emptied(RowKind::Zka, pnr, date);
  return rc;
}

int32_t MemoDeleteNek331Zkn(const char* pnr, int32_t date) {
  if (KnownEmpty(RowKind::Zkn, pnr, date, date)) return 0;
  const int32_t rc = SQLDeleteNek331Zkn(pnr, date);
  if (rc == 0) Emptied(RowKind::Zkn, pnr, date);
  return rc;
}

int32_t MemoDeleteNEk320Sv2(const char* pnr, int32_t day) {
  // The rows of the day after.
  const int32_t next = AddDays(day, 1);
  if (KnownEmpty(RowKind::Sv2, pnr, next, next)) return 1;
  const int32_t rc = SQLDeleteNEk320Sv2(pnr, day);
  if (rc == 1) Emptied(RowKind::Sv2, pnr, next);
  return rc;
}

int32_t MemoDeleteNek321Bch29(const char* pnr, int32_t day, int32_t nVorTag, const char* szVonUhr,
                              int32_t nNachTag, const char* szBisUhr) {
  const ReadWindow w = MakeReadWindow(day, nVorTag, szVonUhr, nNachTag, szBisUhr);
  if (w.fromDay <= w.toDay && KnownEmpty(RowKind::Bch29, pnr, w.fromDay, w.toDay)) return 0;
  return SQLDeleteNek321Bch29(pnr, day, nVorTag, szVonUhr, nNachTag, szBisUhr);
}

int32_t MemoUpdateNek320Qel0(const char* pnr, int32_t day, int32_t ztr) {
  if (ztr == 1 && KnownEmpty(RowKind::Qel1, pnr, day, day)) return db::kNoData;
  return SQLUpdateNek320Qel0(pnr, day, ztr);
}

void NoteQelWrite(const char* pnr, int32_t ztr, int32_t day) {
  if (ztr == 1) NoteRowWrite(RowKind::Qel1, pnr, day);
}

}  // namespace qel
