#include "shared/row_days_memory.h"

#include <vector>

#include "common/civil_date.h"
#include "db/session.h"
#include "db/status.h"
#include "shared/luall_sql.h"
#include "shared/memories.h"
#include "shared/run_state.h"
#include "sql/balance/balance_cleanup_sql.h"
#include "sql/balance/period_postings_sql.h"
#include "sql/balance/period_sums_sql.h"
#include "sql/dayeval/bookings.h"
#include "sql/dayeval/day_balance.h"
#include "sql/dayeval/day_postings.h"
#include "sql/dayeval/read_window.h"

namespace qel {
namespace {

RowDaysMemory g_memory;

// A date and time as the pair deletes compare them: twelve digits. Other
// texts are not compared in memory.
bool Stamp12(const std::string& t) {
  if (t.size() != 12) return false;
  for (char c : t)
    if (c < '0' || c > '9') return false;
  return true;
}

// The stored time of day of a pair's hhmm text, or empty when the database
// might read it otherwise.
std::string PairStamp(int32_t date, const Fixed<4>& hhmm) {
  const std::string t = hhmm.c_str();
  if (date <= 0 || t.size() != 4) return "";
  for (char c : t)
    if (c < '0' || c > '9') return "";
  if (std::stoi(t.substr(0, 2)) > 23 || std::stoi(t.substr(2)) > 59) return "";
  const std::string s = YmdText(date) + t;
  return Stamp12(s) ? s : "";
}

// What the window delete takes, as its statement compares.
bool InWindow(const std::pair<std::string, std::string>& p, const std::string& lower, const std::string& upper) {
  const std::string& s = p.first;
  const std::string& e = p.second;
  if (s.empty() || e.empty()) return true;
  return (e > lower && (s < upper || e <= upper)) || (s > lower && s <= upper);
}

// Days read around the first day asked for; a day outside reads again.
constexpr int32_t kBefore = 31;
constexpr int32_t kAfter = 92;

bool Covers(const char* pnr, int32_t from, int32_t to) {
  const RowDaysMemory& m = g_memory;
  return m.loaded && m.pnr == pnr && m.schema == Run().szAktSchema.c_str() && from >= m.first && to <= m.last;
}

// The person's rows around [from, to] read where memory does not cover it;
// true when memory covers it then.
bool Ensure(const char* pnr, int32_t from, int32_t to) {
  RowDaysMemory& m = g_memory;
  if (!m.on) return false;
  if (!Covers(pnr, from, to)) {
    ClearRowDaysMemory();
    std::vector<RowDay> days;
    const int32_t first = AddDays(from, -kBefore), last = AddDays(to, kAfter);
    if (SQLReadRowDays(pnr, first, last, &days) != db::kOk) return false;
    for (RowDay& d : days) {
      if (d.kind != RowKind::Bup) {
        m.days.insert({d.kind, d.day});
        continue;
      }
      if (!Stamp12(d.start)) d.start.clear();
      if (!Stamp12(d.end)) d.end.clear();
      m.pairs.emplace(d.day, std::make_pair(std::move(d.start), std::move(d.end)));
    }
    m.pnr = pnr;
    m.schema = Run().szAktSchema.c_str();
    m.first = first;
    m.last = last;
    m.loaded = true;
  }
  return true;
}

// True when memory knows no row of the kind lies in [from, to].
bool KnownEmpty(RowKind kind, const char* pnr, int32_t from, int32_t to) {
  RowDaysMemory& m = g_memory;
  if (!Ensure(pnr, from, to)) return false;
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
  m.pairs.clear();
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

int32_t MemoDeleteNek321Bch29(const char* pnr, int32_t day, int32_t nVorTag, const char* szVonUhr, int32_t nNachTag,
                              const char* szBisUhr) {
  const ReadWindow w = MakeReadWindow(day, nVorTag, szVonUhr, nNachTag, szBisUhr);
  if (w.fromDay <= w.toDay && KnownEmpty(RowKind::Bch29, pnr, w.fromDay, w.toDay)) return 0;
  return SQLDeleteNek321Bch29(pnr, day, nVorTag, szVonUhr, nNachTag, szBisUhr);
}

void NotePairWrite(const BupSatz* bup) {
  RowDaysMemory& m = g_memory;
  if (!m.loaded || m.pnr != bup->BupPnr.c_str()) return;
  m.pairs.emplace(bup->BupVon,
                  std::make_pair(PairStamp(bup->BupVon, bup->BupUhr), PairStamp(bup->BupBis, bup->BupEnd)));
}

int32_t MemoDeleteNek328Bup2(const char* pnr, int32_t day, int32_t nVorTag, const char* szVonUhr, int32_t nNachTag,
                             const char* szBisUhr) {
  const ReadWindow w = MakeReadWindow(day, nVorTag, szVonUhr, nNachTag, szBisUhr);
  // Pairs start at most a few days before the window; a month covers them.
  const int32_t from = AddDays(w.fromDay, -kBefore);
  RowDaysMemory& m = g_memory;
  if (Stamp12(w.lower) && Stamp12(w.upper) && w.fromDay <= w.toDay && Ensure(pnr, from, w.toDay)) {
    bool meets = false;
    for (auto it = m.pairs.lower_bound(from); it != m.pairs.end() && it->first <= w.toDay && !meets; ++it)
      meets = InWindow(it->second, w.lower, w.upper);
    if (!meets) {
      ++m.saved;
      return 1;
    }
  }
  const int32_t rc = SQLDeleteNek328Bup2(pnr, day, nVorTag, szVonUhr, nNachTag, szBisUhr);
  if (rc == 1 && Covers(pnr, from, w.toDay)) {
    for (auto it = m.pairs.lower_bound(from); it != m.pairs.end() && it->first <= w.toDay;) {
      const auto& p = it->second;
      if (!p.first.empty() && !p.second.empty() && InWindow(p, w.lower, w.upper))
        it = m.pairs.erase(it);
      else
        ++it;
    }
  }
  return rc;
}

int32_t MemoUpdateNek320Qel0(const char* pnr, int32_t day, int32_t ztr) {
  if (ztr == 1 && KnownEmpty(RowKind::Qel1, pnr, day, day)) return db::kNoData;
  return SQLUpdateNek320Qel0(pnr, day, ztr);
}

int32_t MemoReadNek320QelSaldo(const char* pnr, int32_t date, int32_t ztr, int32_t saldo[7]) {
  if (ztr == 1 && IsValidDate(date) && KnownEmpty(RowKind::Qel1, pnr, date, date)) {
    db::Db().SetLast(db::kNoData, "no data found");
    return db::kNoData;
  }
  return SQLReadNek320QelSaldo(pnr, date, ztr, saldo);
}

namespace {
// The kind of a balance row's period type, false for one memory does not hold.
bool QelKind(int32_t ztr, RowKind* kind) {
  if (ztr < 1 || ztr > 3) return false;
  *kind = ztr == 1 ? RowKind::Qel1 : ztr == 2 ? RowKind::Qel2 : RowKind::Qel3;
  return true;
}

bool NoQelRow(const char* pnr, int32_t ztr, int32_t day) {
  RowKind kind;
  if (!QelKind(ztr, &kind) || !IsValidDate(day) || !KnownEmpty(kind, pnr, day, day)) return false;
  db::Db().SetLast(db::kNoData, "no data found");  // as the update that changed nothing
  return true;
}
}  // namespace

void NoteQelWrite(const char* pnr, int32_t ztr, int32_t day) {
  RowKind kind;
  if (QelKind(ztr, &kind)) NoteRowWrite(kind, pnr, day);
}

int32_t MemoNek320QelUpd(const QelSatz* qel) {
  if (NoQelRow(qel->QelPnr.c_str(), qel->QelZtr, qel->QelDtm)) return db::kNoData;
  return SQLNek320QelUpd(qel);
}

int32_t MemoUpdateNek320QelVortrag(const char* pnr, int32_t date, int32_t ztr, const int32_t vt[7]) {
  // The row of the day after.
  if (IsValidDate(date) && NoQelRow(pnr, ztr, AddDays(date, 1))) return db::kNoData;
  return SQLUpdateNek320QelVortrag(pnr, date, ztr, vt);
}

void NoteZkbWrite(const char* pnr, int32_t ztr, int32_t day) {
  if (ztr >= 1 && ztr <= 3) NoteRowWrite(ztr == 1 ? RowKind::Zkb1 : ztr == 2 ? RowKind::Zkb2 : RowKind::Zkb3, pnr, day);
}

int32_t MemoDeleteNek331ZkbRange(const char* pnr, int32_t von, int32_t bis, int32_t ztr) {
  if ((ztr == 2 || ztr == 3) && IsValidDate(von) && IsValidDate(bis) && von <= bis &&
      KnownEmpty(ztr == 2 ? RowKind::Zkb2 : RowKind::Zkb3, pnr, von, bis)) {
    db::Db().SetLast(db::kNoData, "no data found");  // as the delete that found nothing
    return db::kNoData;
  }
  return SQLDeleteNek331ZkbRange(pnr, von, bis, ztr);
}

int32_t MemoDeleteNek331ZkbNull(const char* pnr, int32_t date, int32_t ztr, const std::vector<std::string>& kept) {
  // A long list of kept accounts makes a statement the length check may
  // refuse: that one is always made.
  if (ztr == 1 && kept.size() <= 8 && KnownEmpty(RowKind::Zkb1, pnr, date, date)) return 1;
  return SQLDeleteNek331ZkbNull(pnr, date, ztr, kept);
}

int32_t MemoDeleteNek331ZkbAll(const char* pnr, int32_t date, int32_t ztr) {
  if (ztr == 1 && KnownEmpty(RowKind::Zkb1, pnr, date, date)) return 1;
  const int32_t rc = SQLDeleteNek331ZkbAll(pnr, date, ztr);
  if (rc == 1 && ztr == 1) Emptied(RowKind::Zkb1, pnr, date);
  return rc;
}

namespace {
[[maybe_unused]] const bool kRegistered =
    RegisterMemory({"row days",
                    Bit(MemoryEvent::RequestStart) | Bit(MemoryEvent::SchemaSwitch) | Bit(MemoryEvent::WorkDropped) |
                        Bit(MemoryEvent::NewConnection),
                    [](MemoryEvent) { ClearRowDaysMemory(); }, &SetRowDaysMemoryOn});
}  // namespace

}  // namespace qel
