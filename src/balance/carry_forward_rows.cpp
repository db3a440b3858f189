/*
 * Serves the carry-forward walk from rows held in memory and falls back to the single statements
 * wherever those rows cannot answer. A walk runs WalkOpenDays, then WalkFetchDay until it reports
 * no data, then WalkCloseDays, with LoadCarryForwardRows called when a new person comes up. The
 * readers and the update look their row up through Known in the one shared g_rows. The update also
 * writes its values back there, because the next day of the walk starts from them.
 */
#include "balance/carry_forward_rows.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

#include "common/civil_date.h"
#include "db/status.h"
#include "shared/memories.h"
#include "sql/dayeval/persons.h"

namespace qel {
namespace {

CarryForwardRows g_rows;

// The row the memory answers for, or nullptr when the statement must run;
// *none is set when the memory knows there is no row.
template <class Map, class Key>
const CarryForwardRows::Row* Known(const Map& m, const Key& key, const char* pnr, int32_t day, bool* none) {
  *none = false;
  // Three outcomes must be kept apart: a pointer is the row itself, nullptr with *none set is a
  // certain "no row", and nullptr without it sends the caller to the database.
  const CarryForwardRows& w = g_rows;
  if (!w.on || !w.loaded || w.pnr != pnr || day < w.first || day > w.last) return nullptr;
  auto it = m.find(key);
  if (it == m.end()) {
    *none = true;
    return nullptr;
  }
  // With several rows on one key the held values are just those of the last one read, so the
  // statement has to decide.
  return it->second.count == 1 ? &it->second : nullptr;
}

// A NULL column leaves its destination as the caller had it. *nulls only tells that some column
// was NULL, not which one.
void Deliver(const CarryForwardRows::Row& row, int from, int32_t* const* dest, int n, uint32_t* nulls) {
  for (int i = 0; i < n; ++i) {
    if (row.nulls & (1u << (from + i)))
      *nulls |= 1;
    else
      *dest[i] = row.v[from + i];
  }
}

}  // namespace

CarryForwardRows& WalkRows() { return g_rows; }

void ClearCarryForwardRows() {
  CarryForwardRows& w = g_rows;
  w.loaded = false;
  w.daysKnown = false;
  w.days.clear();
  w.next = 0;
  w.pnr.clear();
  w.first = w.last = 0;
  w.qel.clear();
  w.sv2.clear();
}

void SetCarryForwardRowsOn(bool on) {
  ClearCarryForwardRows();
  g_rows.on = on;
  g_rows.saved = 0;
}

namespace {

// The rows of the person; with days, the walk's days too.
bool Load(const char* pnr, int32_t first, int32_t last, bool days) {
  // Clearing first means a failed statement leaves loaded false, and the readers then run their
  // own statements.
  ClearCarryForwardRows();
  CarryForwardRows& w = g_rows;
  if (!w.on) return false;
  std::vector<CarryWalkRow> rows;
  if (SQLReadCarryWalkRows(pnr, first, last, &rows) != db::kOk) return false;
  for (const CarryWalkRow& r : rows) {
    if (r.kind == 0) {
      w.days.emplace_back(r.pnr, r.day);
      continue;
    }
    // Kind 1 is keyed by period type and day; the remaining kind by day alone. The map creates the
    // row on first use, so count becomes 1 for a single row and 2 for a duplicate.
    CarryForwardRows::Row& row = r.kind == 1 ? w.qel[{r.ztr, r.day}] : w.sv2[r.day];
    for (int i = 0; i < 14; ++i) row.v[i] = r.v[i];
    row.nulls = r.nulls;
    ++row.count;
  }
  w.pnr = pnr;
  w.first = first;
  w.last = last;
  w.loaded = true;
  if (!days) {
    w.days.clear();
    return true;
  }
  // One person: the days in the cursor's order. A spelling of the person
  // that differs but compares equal is left to the cursor.
  for (const auto& d : w.days) {
    // Only the day list is given up here. The rows stay loaded and still answer the readers, while
    // false makes WalkOpenDays open the cursor.
    if (d.first != w.pnr) {
      w.days.clear();
      return false;
    }
  }
  std::stable_sort(w.days.begin(), w.days.end(), [](const auto& a, const auto& b) { return a.second < b.second; });
  w.daysKnown = true;
  return true;
}

}  // namespace

void LoadCarryForwardRows(const char* pnr, int32_t first, int32_t last) {
  const CarryForwardRows& w = g_rows;
  // A walk of one person has loaded this same range in WalkOpenDays. Loading again would cost a
  // statement and also drop the day list being walked.
  if (w.loaded && w.pnr == pnr && w.first == first && w.last == last) return;
  Load(pnr, first, last, false);
}

void WalkOpenDays(const char* pnrVon, const char* pnrBis, int32_t von, int32_t bis) {
  ClearCarryForwardRows();
  // The range begins one day before von because a day n is computed from the record of n - 1: for
  // von 20240301 the first record is that of 20240229.
  if (std::strcmp(pnrVon, pnrBis) == 0 && Load(pnrVon, AddDays(von, -1), bis, true)) return;
  SQLOpenNek300PnrVS(pnrVon, pnrBis, von, bis);
}

int32_t WalkFetchDay(char* pnr, int32_t* d, int32_t* n) {
  CarryForwardRows& w = g_rows;
  if (!w.daysKnown) return SQLFetchNek300PnrVS(pnr, d, n);
  *d = *n = 0;
  if (w.next >= w.days.size()) return db::kNoData;
  const auto& day = w.days[w.next++];
  // The buffer of the caller holds eight characters and the terminator.
  std::snprintf(pnr, 9, "%s", day.first.c_str());
  *d = day.second;
  *n = AddDays(day.second, 1);
  return db::kOk;
}

void WalkCloseDays() {
  // The cursor is open only if the days did not come from memory. This must be tested before the
  // clearing, which resets daysKnown.
  if (!g_rows.daysKnown) SQLCloseNek300PnrVS();
  ClearCarryForwardRows();
}

int32_t WalkReadQelVtSa(const char* pnr, int32_t date, QelVtSaSatz* rec) {
  bool none = false;
  const CarryForwardRows::Row* row = Known(g_rows.qel, std::make_pair(1, date), pnr, date, &none);
  if (none) {
    ++g_rows.saved;
    return db::kNoData;
  }
  if (!row) return SQLReadNek320QelVtSa(pnr, date, rec);
  ++g_rows.saved;
  QelVtSaSatz& r = *rec;
  r.Pnr = pnr;
  r.Ztr = 1;
  r.Dtm = date;
  int32_t* const dest[14] = {&r.Vt1, &r.Vt2, &r.Vt3, &r.Vt4, &r.Vt5, &r.Vt6, &r.Vt7,
                             &r.Sa1, &r.Sa2, &r.Sa3, &r.Sa4, &r.Sa5, &r.Sa6, &r.Sa7};
  uint32_t nulls = 0;
  Deliver(*row, 0, dest, 14, &nulls);
  // The status reports a NULL although the other columns have been delivered, so callers that
  // accept it get a usable record.
  return nulls ? db::kNullWithoutIndicator : db::kOk;
}

int32_t WalkReadQelVt(const char* pnr, int32_t date, int32_t ztr, QelVtSaSatz* rec) {
  bool none = false;
  const CarryForwardRows::Row* row = Known(g_rows.qel, std::make_pair(ztr, date), pnr, date, &none);
  if (none) {
    ++g_rows.saved;
    return db::kNoData;
  }
  if (!row) return SQLReadNek320QelVt(pnr, date, ztr, rec);
  ++g_rows.saved;
  QelVtSaSatz& r = *rec;
  r.Ztr = ztr;
  int32_t* const dest[7] = {&r.Vt1, &r.Vt2, &r.Vt3, &r.Vt4, &r.Vt5, &r.Vt6, &r.Vt7};
  uint32_t nulls = 0;
  Deliver(*row, 0, dest, 7, &nulls);
  // The walk later writes Vt + Sa, so the day's Sa must not be added to a carried value from a
  // week or period row: 500 read here goes on as 500, even if the record had Sa1 = 30.
  r.Sa1 = r.Sa2 = r.Sa3 = r.Sa4 = r.Sa5 = r.Sa6 = r.Sa7 = 0;
  return nulls ? db::kNullWithoutIndicator : db::kOk;
}

int32_t WalkReadSv2(const char* pnr, int32_t date, SvtSatz* svt) {
  bool none = false;
  const CarryForwardRows::Row* row = Known(g_rows.sv2, date, pnr, date, &none);
  if (none) {
    ++g_rows.saved;
    return db::kNoData;
  }
  if (!row) return SQLReadNek320Sv2(pnr, date, svt);
  ++g_rows.saved;
  SvtSatz& s = *svt;
  int32_t* const dest[14] = {&s.Vt1, &s.Vt2, &s.Vt3, &s.Vt4, &s.Vt5, &s.Vt6, &s.Vt7,
                             &s.Ugl, &s.Uma, &s.Uvz, &s.Ujz, &s.Us5, &s.Us6, &s.Us7};
  uint32_t nulls = 0;  // a NULL flag keeps the caller's value, as the read's indicator does
  Deliver(*row, 0, dest, 14, &nulls);
  return db::kOk;
}

int32_t WalkUpdateQelVtNext(const QelVtSaSatz* rec) {
  // The sums belong to the day after the record: Dtm 20240131 with Vt1 100 and Sa1 20 means 120 in
  // Vt1 of 20240201.
  const int32_t next = AddDays(rec->Dtm, 1);
  const int32_t vt[7] = {rec->Vt1 + rec->Sa1, rec->Vt2 + rec->Sa2, rec->Vt3 + rec->Sa3, rec->Vt4 + rec->Sa4,
                         rec->Vt5 + rec->Sa5, rec->Vt6 + rec->Sa6, rec->Vt7 + rec->Sa7};
  bool none = false;
  const CarryForwardRows::Row* row = Known(g_rows.qel, std::make_pair(rec->Ztr, next), rec->Pnr.c_str(), next, &none);
  if (none) {
    ++g_rows.saved;
    return db::kNoData;
  }
  // The mask covers the seven Vt columns. A NULL among them must still be written, even where the
  // value held for it happens to equal the new one.
  if (row && (row->nulls & 0x7fu) == 0) {
    bool same = true;
    for (int i = 0; i < 7; ++i) same = same && row->v[i] == vt[i];
    if (same) {
      ++g_rows.saved;
      return db::kOk;
    }
  }
  const int32_t rc = SQLUpdateNek320QelVtNext(rec);
  CarryForwardRows& w = g_rows;
  if (!w.loaded || w.pnr != rec->Pnr.c_str() || next < w.first || next > w.last) return rc;
  auto it = w.qel.find({rec->Ztr, next});
  if (rc == db::kOk && it != w.qel.end()) {
    // The next step reads this row as its own day, so stale values here would break the chain of
    // carries. A day with duplicates keeps its count and goes on using the statements.
    for (int i = 0; i < 7; ++i) it->second.v[i] = vt[i];
    it->second.nulls &= ~0x7fu;
  } else {
    // What the rows said and the database did part: the statements take over
    // (the walk's days stay).
    w.loaded = false;
    w.qel.clear();
    w.sv2.clear();
  }
  return rc;
}

namespace {
// Each walk loads its rows afresh; only the switch is the registry's.
[[maybe_unused]] const bool kRegistered =
    RegisterMemory({"carry-forward rows", 0, [](MemoryEvent) { ClearCarryForwardRows(); }, &SetCarryForwardRowsOn});
}  // namespace

}  // namespace qel
