/*
 * Holds the current person's rows in one process-wide memory and answers reads of employment
 * periods and names by applying the statements' conditions to them in code. For() is the gate: it
 * gives null unless the memory is on, the person is the one set by BeginPerson and the session is
 * connected, and the Memo functions then run the SQL routine. They also do so where two rows tie
 * for a place whose order is the database's choice. Loads first try FromRange, which reads many
 * persons at once and hands out one person's rows per call, and fall back to a statement for the
 * person alone. The events registered at the end decide when rows and range reads are dropped.
 */
#include "shared/person_memory.h"

#include <algorithm>
#include <cstring>

#include "common/civil_date.h"
#include "db/runtime.h"
#include "db/session.h"
#include "db/status.h"
#include "shared/memories.h"
#include "shared/run_state.h"
#include "sql/balance/period_cursors_sql.h"
#include "sql/balance/year_model_sql.h"
#include "sql/dayeval/persons.h"
#include "sql/period/overtime_days.h"
#include "sql/period/reconciliation_sql.h"

namespace qel {
namespace {

using db::Ind;
using db::Kind;

PersonMemory g_memory;

// Clears the plain flags along with the rows, so a load that failed for one person is tried again
// for the next. The range reads stay, as they hold the rows of persons still to come, and so do
// the cursors and standbyStatementOk.
void ForgetRows(PersonMemory& m) {
  m.bsvLoaded = m.bsvPlain = false;
  m.bsv.clear();
  m.personLoaded = m.personPlain = false;
  m.person.clear();
  m.ktk = m.svt = m.gaz = m.gps = m.brz = MonthRows{};
}

// Columns of the employment periods, in the order of the readers' newest
// level: 0 Pnr, 1 Gvo, 2 Gbi, 3 Akr, 4 Kal, 5 Sal, 6 Url, 7 Lfz, 8 Sfr, 9 Tgs,
// 10 Wch, 11 Mon, 12 Jhr, 13 Agm, 14 Abr, 15 Bgr, 16 Lug, 17 Jaz, 18 Jur,
// 19 Agv, 20 Mma, 21 Jam, 22 Prz, 23 Hwd, 24 Dwt.
enum BsvCol { kPnr, kGvo, kGbi, kAkr, kKal, kSal, kMon = 11, kAbr = 14, kLug = 16, kHwd = 23, kDwt = 24 };

// Serves both as the list of column kinds for a load and as the targets of a delivery. Its order
// must match the select lists below and the positions in BsvCol.
std::vector<db::Dest> BsvDests(BsvSatz& r) {
  return {db::To(r.Pnr), db::ToDate(r.Gvo), db::ToDate(r.Gbi), db::To(r.Akr), db::To(r.Kal),
          db::To(r.Sal), db::To(r.Url),     db::To(r.Lfz),     db::To(r.Sfr), db::To(r.Tgs),
          db::To(r.Wch), db::To(r.Mon),     db::To(r.Jhr),     db::To(r.Agm), db::To(r.Abr),
          db::To(r.Bgr), db::To(r.Lug),     db::To(r.Jaz),     db::To(r.Jur), db::To(r.Agv),
          db::To(r.Mma), db::To(r.Jam),     db::To(r.Prz),     db::To(r.Hwd), db::To(r.Dwt)};
}

const char* const kBsvLoad =
    "select BsvPnr, BsvGvo, BsvGbi, BsvAkr, BsvKal, BsvSal, BsvUrl, BsvLfz, BsvSfr, BsvTgs, BsvWch, BsvMon, "
    "BsvJhr, BsvAgm, BsvAbr, BsvBgr, BsvLug, BsvJaz, BsvJur, BsvAgv, BsvMma, BsvJam, BsvPrz, BsvHwd, BsvDwt "
    "from Nek310Bsv where BsvPnr = :1";
// The same columns in the same order, with the person number once more at the end for FromRange to
// file the rows by.
const char* const kBsvRange =
    "select BsvPnr, BsvGvo, BsvGbi, BsvAkr, BsvKal, BsvSal, BsvUrl, BsvLfz, BsvSfr, BsvTgs, BsvWch, BsvMon, "
    "BsvJhr, BsvAgm, BsvAbr, BsvBgr, BsvLug, BsvJaz, BsvJur, BsvAgv, BsvMma, BsvJam, BsvPrz, BsvHwd, BsvDwt, BsvPnr "
    "from Nek310Bsv where BsvPnr >= :1 and BsvPnr <= :2 order by BsvPnr limit 4097";

bool EnsureBsv(PersonMemory& m, const char* pnr) {
  // A load that failed is not repeated on each read; the statements answer until ForgetRows clears
  // the flag.
  if (m.bsvPlain) return false;
  if (m.bsvLoaded) return true;
  // Used for the kinds of its fields; the rows are kept as plain values and converted at delivery.
  BsvSatz shape;
  std::vector<Kind> kinds;
  for (const db::Dest& d : BsvDests(shape)) kinds.push_back(d.kind);
  // The zero dates say that this table is read without a date window.
  if (person_memory::FromRange(kBsvLoad, kBsvRange, pnr, 0, 0, kinds, &m.bsv)) {
    m.bsvLoaded = true;
    return true;
  }
  db::Sql q(kBsvLoad);
  q.in(pnr);
  for (const db::Dest& d : BsvDests(shape)) q.out(d);
  db::Cursor c;
  ++m.loads;
  if (q.open(c) != db::kOk) {
    m.bsvPlain = true;
    return false;
  }
  MemoRow row;
  while (c.fetchValues(&row) == db::kOk) m.bsv.push_back(row);
  m.bsvLoaded = true;
  return true;
}

// The memory's periods for the person, or null when the statement answers.
const std::vector<MemoRow>* Periods(const char* pnr, std::initializer_list<int32_t> boundDates) {
  for (int32_t d : boundDates)
    if (!IsValidDate(d)) return nullptr;  // the statement refuses it, and reports so
  PersonMemory* m = person_memory::For(pnr);
  if (!m || !EnsureBsv(*m, pnr)) return nullptr;
  return &m->bsv;
}

// A comparison with NULL is not true in SQL, so a NULL start fails here. A NULL end is an open
// period and passes in OnOrAfterOrOpen.
bool Before(const db::Value& v, int64_t key) { return !v.null && person_memory::StampKey(v) < key; }
bool NotAfter(const db::Value& v, int64_t key) { return !v.null && person_memory::StampKey(v) <= key; }
bool OnOrAfterOrOpen(const db::Value& v, int64_t key) { return v.null || person_memory::StampKey(v) >= key; }

// "BsvGvo < :2 and (BsvGbi >= :3 or BsvGbi is null)"
std::vector<const MemoRow*> Overlapping(const std::vector<MemoRow>& rows, int32_t before, int32_t endFrom) {
  std::vector<const MemoRow*> out;
  // For the single day 20240315 the callers pass 20240316 and 20240315: a period starting on the
  // 15th at 13:00 still counts, one ending on the 14th does not. The pointers returned lead into
  // rows and last as long as these are kept.
  const int64_t b = person_memory::MidnightKey(before), e = person_memory::MidnightKey(endFrom);
  for (const MemoRow& r : rows)
    if (Before(r[kGvo], b) && OnOrAfterOrOpen(r[kGbi], e)) out.push_back(&r);
  return out;
}

// The row an "order by BsvGvo [desc] limit 1" gives, null when there is none;
// *tie when two rows share the first rank (the database's choice).
const MemoRow* FirstByStart(const std::vector<const MemoRow*>& rows, bool latest, bool* tie) {
  const MemoRow* best = nullptr;
  *tie = false;
  for (const MemoRow* r : rows) {
    if (!best) {
      best = r;
      continue;
    }
    // The starts are not NULL here, because the rows come from Overlapping, which drops such
    // periods.
    const int64_t k = person_memory::StampKey((*r)[kGvo]), bk = person_memory::StampKey((*best)[kGvo]);
    // A tie matters only for the rank that wins. Looking for the latest of January, January,
    // March, the tie of the first two is cleared again when March takes over.
    if (k == bk) {
      *tie = true;
    } else if (latest ? k > bk : k < bk) {
      best = r;
      *tie = false;
    }
  }
  return best;
}

int32_t Hit(int32_t status) {
  ++g_memory.hits;
  person_memory::Answered(status);
  return status;
}

}  // namespace

PersonMemory& PersonMem() { return g_memory; }

void ClearPersonMemory() {
  // The switch and the cursors survive, so a caller in the middle of fetching can go on; range
  // reads, counters and the person start afresh. A new field that has to outlast a request needs
  // its own line here. With no person set, the statements answer until BeginPerson is called.
  PersonMemory fresh;
  fresh.on = g_memory.on;
  fresh.ktkCursor = std::move(g_memory.ktkCursor);
  fresh.ktk2Cursor = std::move(g_memory.ktk2Cursor);
  fresh.gpsCursor = std::move(g_memory.gpsCursor);
  fresh.standbyCursor = std::move(g_memory.standbyCursor);
  fresh.bsvCursor = std::move(g_memory.bsvCursor);
  fresh.pnrCursor = std::move(g_memory.pnrCursor);
  g_memory = std::move(fresh);
}

void BeginPerson(const char* pnr) {
  // The rows go even when the same person begins again.
  ForgetRows(g_memory);
  g_memory.pnr = pnr;
}

// With the number empty, For() gives null and the statements answer until the next BeginPerson.
void ForgetPerson() {
  ForgetRows(g_memory);
  g_memory.pnr.clear();
}

void SetPersonMemoryOn(bool on) {
  // Unlike ClearPersonMemory this drops the cursors as well, whether the memory is switched on or
  // off.
  g_memory = PersonMemory{};
  g_memory.on = on;
}

namespace person_memory {

PersonMemory* For(const char* pnr) {
  PersonMemory& m = g_memory;
  if (!m.on || m.pnr.empty() || m.pnr != pnr || !db::HasDb()) return nullptr;
  db::Session& s = db::Db();
  if (!s.Connected()) return nullptr;
  // Compared on each call, so rows read under another schema are dropped even if no event
  // announced the switch. The person stays the current one and is loaded again from the new
  // schema.
  if (m.schema != s.schema()) {
    ForgetRows(m);
    m.standbyStatementOk = false;
    m.schema = s.schema();
  }
  return &m;
}

// Sets the session's last status and text as the statement would have, so code that looks there
// after a read sees no difference. It needs a session, which a caller has once For() has let it
// through.
void Answered(int32_t status) {
  db::Session& s = db::Db();
  if (status == db::kNullWithoutIndicator)
    s.SetLast(status, "fetched column value is NULL");
  else if (status == db::kTooManyRows)
    s.SetLast(status, "exact fetch returns more than requested number of rows");
  else if (status == db::kColumnOverflow)
    s.SetLast(status, "converting column overflows integer datatype");
  else
    s.SetLast(status, status == db::kNoData ? "no data found" : "");
}

// Column first + i goes to dests[i], and whichever side is longer has its rest ignored. A column
// that fails does not stop the later ones; the worst status is returned.
int32_t DeliverRow(const MemoRow& row, std::size_t first, const std::vector<db::Dest>& dests) {
  int32_t status = db::kOk;
  for (std::size_t i = 0; i < dests.size() && first + i < row.size(); ++i)
    status = db::WorseDelivery(status, db::Deliver(row[first + i], dests[i]));
  return status;
}

// Turns a stamp into one number that sorts like the stamp: 2024-03-05 08:30:00 becomes
// 20240305083000. The value must not be NULL, so callers test that first.
int64_t StampKey(const db::Value& v) {
  const std::tm& t = v.tm;
  const int64_t date = (t.tm_year + 1900) * 10000LL + (t.tm_mon + 1) * 100 + t.tm_mday;
  return date * 1000000LL + t.tm_hour * 10000LL + t.tm_min * 100 + t.tm_sec;
}

// On the same scale as StampKey: 20240305 becomes 20240305000000.
int64_t MidnightKey(int32_t date) { return date * 1000000LL; }

// The columns get a kind but no target, because their values are taken through fetchValues.
void Declare(db::Sql& q, const std::vector<db::Kind>& kinds) {
  for (Kind k : kinds) q.out(db::Dest{k, Ind::With, nullptr, 0, false});
}

// Reads the rows from this person up to the run's last one and hands out this person's. True means
// that *rows is complete, even when empty; false means that the caller has to run the person's own
// statement.
bool FromRange(const char* text, const char* rangeText, const char* pnr, int32_t first, int32_t after,
               const std::vector<db::Kind>& kinds, std::vector<MemoRow>* rows) {
  if (!rangeText) return false;
  const std::string last = Run().szPnrBis.c_str();
  // One range read is held per load statement, and a new one replaces it.
  RangeRows& g = g_memory.ranges[text];
  const std::string& schema = db::Db().schema();
  auto holds = [&] {
    // The held read answers only for the same schema and date window, for a person inside its
    // bounds, and once per person.
    return g.schema == schema && g.first == first && g.after == after && g.from <= pnr &&
           (g.toHeld ? pnr <= g.to : pnr < g.to) && !g.taken.count(pnr);
  };
  // A range statement that failed is not tried again in the same schema while the range reads are
  // kept.
  if (g.plain && g.schema == schema) return false;
  if (!holds()) {
    // A person alone, or the request's last one, reads its own rows.
    if (last <= pnr) return false;
    g = RangeRows{};
    g.schema = schema;
    g.from = pnr;
    g.first = first;
    g.after = after;
    db::Sql q(rangeText);
    q.in(pnr).in(last);
    // Without a date window the statement has just the two person binds.
    if (after != 0) q.inDate(first).inDate(after);
    Declare(q, kinds);
    // The extra last column, the person number, which kinds does not list.
    q.out(db::Dest{Kind::Text, Ind::With, nullptr, 0, false});
    db::Cursor c;
    ++g_memory.loads;
    if (q.open(c) != db::kOk) {
      g.plain = true;
      return false;
    }
    MemoRow row;
    std::size_t n = 0;
    std::string at;
    while (c.fetchValues(&row) == db::kOk) {
      ++n;
      // The person number files the row and is then removed, so that the row looks as if the
      // person's own statement had read it.
      at = row.back().s;
      row.pop_back();
      g.rows[at].push_back(std::move(row));
    }
    g.to = last;
    // If the read breaks off within person 0007, that person's rows are discarded and the range
    // ends before it: the persons up to there are served, and 0007 begins the next range read.
    if (n > kRangeRows) {
      // The last person's rows may go on beyond the read.
      g.rows.erase(at);
      g.to = at;
      g.toHeld = false;
    }
    // The person asked for may itself be the one cut off, when its rows alone overrun the limit.
    // The bound then excludes it and its own statement has to read it.
    if (!holds()) return false;
  }
  // A person inside the range without an entry has no rows, which is a valid answer.
  auto it = g.rows.find(pnr);
  rows->clear();
  if (it != g.rows.end()) {
    *rows = std::move(it->second);
    g.rows.erase(it);
  }
  // The rows have been moved out, so without this mark a second call would find no entry and
  // report an empty set. With it, such a call goes back to the database.
  g.taken.insert(pnr);
  return true;
}

bool EnsureMonth(MonthRows& t, const char* pnr, int32_t date, const char* text, const std::vector<db::Kind>& kinds,
                 int32_t (*key)(const MemoRow&), const char* rangeText) {
  // A failed load keeps the whole table plain until ForgetRows; an invalid date is left for the
  // statement to report.
  if (t.plain || !IsValidDate(date)) return false;
  const int32_t month = date / 100;
  if (t.months.count(month)) return true;
  // The days around a day are read with it: the months beside it come along.
  const int32_t first = month * 100 + 1;
  const int32_t prev = AddMonths(first, -1) / 100, next = AddMonths(first, 1) / 100;
  // A month at the edge of the calendar has no neighbour to load with it, so the statement
  // answers.
  if (prev == 0 || next == 0) return false;
  // A neighbour already held is left out of the window, since loading it again would add its rows
  // to their days a second time. For 20240315 with nothing held the window is 202402 to 202404 and
  // after is 20240501; with February held it starts at 202403.
  const int32_t a = t.months.count(prev) ? month : prev;
  const int32_t b = t.months.count(next) ? month : next;
  const int32_t after = AddMonths(b * 100 + 1, 1);
  if (after == 0) return false;
  std::vector<MemoRow> rows;
  if (!FromRange(text, rangeText, pnr, a * 100 + 1, after, kinds, &rows)) {
    db::Sql q(text);
    q.in(pnr).inDate(a * 100 + 1).inDate(after);
    Declare(q, kinds);
    db::Cursor c;
    ++g_memory.loads;
    if (q.open(c) != db::kOk) {
      t.plain = true;
      return false;
    }
    MemoRow row;
    while (c.fetchValues(&row) == db::kOk) rows.push_back(row);
  }
  for (MemoRow& row : rows) {
    // The key function decides under which day a row is filed; 0 leaves it out.
    const int32_t d = key(row);
    if (d != 0) t.days[d].push_back(std::move(row));
  }
  // Months without rows are marked too, so an empty month is not read again. Marking follows the
  // load, because a failed one must not count as held.
  for (int32_t m = a; m <= b; m = AddMonths(m * 100 + 1, 1) / 100) t.months.insert(m);
  return true;
}

// Null means no rows only after EnsureMonth has returned true for the date; before that it may
// just mean not loaded.
const std::vector<MemoRow>* DayOf(const MonthRows& t, int32_t date) {
  auto it = t.days.find(date);
  return it == t.days.end() ? nullptr : &it->second;
}

}  // namespace person_memory

int32_t MemoReadNek310Bsv(const char* pnr, int32_t date, BsvSatz* bsv) {
  const int32_t next = AddDays(date, 1);
  const std::vector<MemoRow>* rows = Periods(pnr, {date, next});
  // Level is asked last because Periods has by then made sure of a session. The held rows have the
  // newest columns, so another level is left to the routine.
  if (!rows || db::Db().Level("Nek310Bsv.read", 2) != 2) return SQLReadNek310Bsv(pnr, date, bsv);
  std::vector<const MemoRow*> valid;
  // A period counts only with an evaluation flag of 1; NULL or another number drops it. Of the
  // rest, the latest start wins.
  for (const MemoRow* r : Overlapping(*rows, next, date))
    if (!(*r)[kHwd].null && (*r)[kHwd].i == 1) valid.push_back(r);
  bool tie = false;
  const MemoRow* row = FirstByStart(valid, true, &tie);
  if (tie) return SQLReadNek310Bsv(pnr, date, bsv);
  if (!row) return Hit(db::kNoData);
  BsvSatz r;
  person_memory::DeliverRow(*row, 0, BsvDests(r));
  *bsv = r;
  return Hit(db::kOk);
}

int32_t MemoReadNek310BsvVonBis(const char* pnr, int32_t from, int32_t to, BsvSatz* bsv) {
  const int32_t after = AddDays(to, 1);
  const std::vector<MemoRow>* rows = Periods(pnr, {from, after});
  if (!rows || db::Db().Level("Nek310Bsv.vonbis", 2) != 2) return SQLReadNek310BsvVonBis(pnr, from, to, bsv);
  bool tie = false;
  // The earliest start wins here and the evaluation flag is not tested, unlike in
  // MemoReadNek310Bsv.
  const MemoRow* row = FirstByStart(Overlapping(*rows, after, from), false, &tie);
  if (tie) return SQLReadNek310BsvVonBis(pnr, from, to, bsv);
  if (!row) return Hit(db::kNoData);
  // Every column but the evaluation flag.
  BsvSatz r;
  const std::vector<db::Dest> dests = BsvDests(r);
  // Columns 0 to 22, then column 24, which leaves the flag at the fresh record's own value.
  person_memory::DeliverRow(*row, 0, {dests.begin(), dests.begin() + kHwd});
  person_memory::DeliverRow(*row, kDwt, {dests[kDwt]});
  *bsv = r;
  return Hit(db::kOk);
}

int32_t MemoReadNek310BsvAkr(const char* pnr, int32_t date, int32_t* firstDay, char* akr) {
  const int32_t next = AddDays(date, 1);
  const std::vector<MemoRow>* rows = Periods(pnr, {date, next});
  if (!rows) return SQLReadNek310BsvAkr(pnr, date, firstDay, akr);
  const std::vector<const MemoRow*> valid = Overlapping(*rows, next, date);
  if (valid.empty()) return Hit(db::kNoData);
  // Several periods: the reader keeps the caller's values whichever came first.
  if (valid.size() > 1) return Hit(db::kTooManyRows);
  // Both locals start from the caller's values and are written back whatever the delivery status,
  // so the returned status has to be checked.
  int32_t gvo = *firstDay;
  Fixed<5> a(akr);
  int32_t rc = person_memory::DeliverRow(*valid[0], kGvo, {db::ToDate(gvo, Ind::Without)});
  if (person_memory::DeliverRow(*valid[0], kAkr, {db::To(a, Ind::Without)}) != db::kOk) rc = db::kNullWithoutIndicator;
  *firstDay = gvo;
  std::memcpy(akr, a.s, a.size() + 1);
  return Hit(rc);
}

namespace {

// "BsvGvo <= :2 and (BsvGbi >= :3 or BsvGbi is null)", both the midnight of
// the date, as a single-row read that hands its values on only when it is 0.
int32_t AbrKalFrom(const std::vector<MemoRow>& rows, int32_t date, Fixed<13>* abr, Fixed<5>* kal, int32_t* mon) {
  // The start is compared with midnight of the date itself, not of the next day as elsewhere: for
  // 20240315 a period starting that day at 00:00 counts, one starting at 08:00 does not.
  const int64_t k = person_memory::MidnightKey(date);
  const MemoRow* found = nullptr;
  int n = 0;
  for (const MemoRow& r : rows)
    if (NotAfter(r[kGvo], k) && OnOrAfterOrOpen(r[kGbi], k)) {
      found = &r;
      ++n;
    }
  // With no period or several, the outputs keep the caller's values.
  if (n == 0) return Hit(db::kNoData);
  if (n > 1) return Hit(db::kTooManyRows);
  Fixed<13> a;
  Fixed<5> c;
  int32_t m = 0;
  person_memory::DeliverRow(*found, kAbr, {db::To(a)});
  person_memory::DeliverRow(*found, kKal, {db::To(c)});
  person_memory::DeliverRow(*found, kMon, {db::To(m)});
  *abr = a;
  *kal = c;
  // Null when the caller reads without the month column.
  if (mon) *mon = m;
  return Hit(db::kOk);
}

}  // namespace

int32_t MemoReadNek310BsvAbrKal(Fixed<13>* abr, Fixed<5>* kal, const char* pnr, int32_t date) {
  const std::vector<MemoRow>* rows = Periods(pnr, {date});
  if (!rows) return SQLReadNek310BsvAbrKal(abr, kal, pnr, date);
  return AbrKalFrom(*rows, date, abr, kal, nullptr);
}

int32_t MemoReadNek310BsvAbrKalMon(Fixed<13>* abr, Fixed<5>* kal, const char* pnr, int32_t date, int32_t* mon) {
  const std::vector<MemoRow>* rows = Periods(pnr, {date});
  if (!rows) return SQLReadNek310BsvAbrKalMon(abr, kal, pnr, date, mon);
  return AbrKalFrom(*rows, date, abr, kal, mon);
}

int32_t MemoReadNek310BsvNextGvo(const char* pnr, int32_t date, int32_t* gvo) {
  const int32_t next = AddDays(date, 1);
  const std::vector<MemoRow>* rows = Periods(pnr, {next});
  if (!rows) return SQLReadNek310BsvNextGvo(pnr, date, gvo);
  // The minimum is one row, NULL over no periods.
  const int64_t k = person_memory::MidnightKey(next);
  const MemoRow* least = nullptr;
  for (const MemoRow& r : *rows)
    if (!r[kGvo].null && person_memory::StampKey(r[kGvo]) >= k &&
        (!least || person_memory::StampKey(r[kGvo]) < person_memory::StampKey((*least)[kGvo])))
      least = &r;
  // An aggregate yields a row even over nothing, so the session is told kOk while the return value
  // says that there is no later start. Two periods with the same start need no tie rule, as their
  // minimum is the same.
  Hit(db::kOk);
  if (!least) return db::kNoData;
  int32_t d = 0;
  person_memory::DeliverRow(*least, kGvo, {db::ToDate(d)});
  if (d == 0) return db::kNoData;
  *gvo = d;
  return db::kOk;
}

namespace {

void Release(MemoCursor& c) {
  c.memory = false;
  c.rows.clear();
  c.pos = 0;
}

const MemoRow* Next(MemoCursor& c) { return c.pos < c.rows.size() ? &c.rows[c.pos++] : nullptr; }

// Copies N + 1 bytes however short the text is, so dst needs room for N characters and the
// terminator.
template <std::size_t N>
void CopyOut(char* dst, const Fixed<N>& src) {
  std::memcpy(dst, src.s, N + 1);
}

// The person's row by its number; null when the statement answers.
const std::vector<MemoRow>* PersonRow(const char* pnr) {
  PersonMemory* m = person_memory::For(pnr);
  if (!m || m->personPlain) return nullptr;
  // Loads as EnsureBsv does: the range first, then the person's own statement, and a failure
  // leaves the table to the routines until the rows are forgotten.
  if (!m->personLoaded) {
    Fixed<8> num;
    Fixed<50> name;
    static const char* const kLoad = "select PnrNum, PnrNam from Nek300Pnr where PnrNum = :1";
    if (person_memory::FromRange(kLoad,
                                 "select PnrNum, PnrNam, PnrNum from Nek300Pnr where PnrNum >= :1 and PnrNum <= :2 "
                                 "order by PnrNum limit 4097",
                                 pnr, 0, 0, {Kind::Text, Kind::Text}, &m->person)) {
      m->personLoaded = true;
      return &m->person;
    }
    db::Cursor c;
    ++m->loads;
    if (db::Sql(kLoad).in(pnr).out(num).out(name).open(c) != db::kOk) {
      m->personPlain = true;
      return nullptr;
    }
    MemoRow row;
    while (c.fetchValues(&row) == db::kOk) m->person.push_back(row);
    m->personLoaded = true;
  }
  return &m->person;
}

}  // namespace

int32_t MemoOpenNek310Bsv(const char* akr, const char* pnrVon, const char* pnrBis, int32_t von, int32_t bis) {
  MemoCursor& c = g_memory.bsvCursor;
  // The end day is included, so the bound for the start is the day after it.
  const int32_t after = AddDays(bis, 1);
  // Only a cursor over the person alone is the person's.
  const std::vector<MemoRow>* rows = std::strcmp(pnrVon, pnrBis) == 0 ? Periods(pnrVon, {after, von}) : nullptr;
  std::vector<MemoRow> found;
  if (rows) {
    // The matches are copied, so the cursor keeps its rows when the memory forgets its own.
    for (const MemoRow* r : Overlapping(*rows, after, von))
      if (!(*r)[kAkr].null && (*r)[kAkr].s == akr) found.push_back(*r);
    // The latest start first; two of one start come in the database's order.
    std::sort(found.begin(), found.end(), [](const MemoRow& a, const MemoRow& b) {
      return person_memory::StampKey(a[kGvo]) > person_memory::StampKey(b[kGvo]);
    });
    // After the sort equal starts stand side by side, so comparing neighbours is enough. One pair
    // sends the whole open to the statement.
    for (std::size_t i = 1; i < found.size(); ++i)
      if (person_memory::StampKey(found[i][kGvo]) == person_memory::StampKey(found[i - 1][kGvo])) rows = nullptr;
  }
  if (!rows) {
    Release(c);
    return SQLOpenNek310Bsv(akr, pnrVon, pnrBis, von, bis);
  }
  // An open of the routine's cursor would have replaced what it held, so it is closed before the
  // memory takes over.
  SQLCloseNek310Bsv();
  c.memory = true;
  c.rows = std::move(found);
  c.pos = 0;
  return Hit(db::kOk);
}

int32_t MemoFetchNek310Bsv(char* pnr, int32_t* gvo, int32_t* gbi, char* akr, char* abr, char* lug, char* sal) {
  MemoCursor& c = g_memory.bsvCursor;
  if (!c.memory) return SQLFetchNek310Bsv(pnr, gvo, gbi, akr, abr, lug, sal);
  const MemoRow* r = Next(c);
  if (!r) return db::kNoData;
  int32_t v = 0, b = 0;
  Fixed<8> p;
  Fixed<5> a, s;
  Fixed<13> t;
  Fixed<10> l;
  // The first four columns lie side by side and go in one call; the others are picked by position.
  // The caller's buffers are filled after all conversions.
  person_memory::DeliverRow(*r, kPnr, {db::To(p), db::ToDate(v), db::ToDate(b), db::To(a)});
  person_memory::DeliverRow(*r, kAbr, {db::To(t)});
  person_memory::DeliverRow(*r, kLug, {db::To(l)});
  person_memory::DeliverRow(*r, kSal, {db::To(s)});
  CopyOut(pnr, p);
  *gvo = v;
  *gbi = b;
  CopyOut(akr, a);
  CopyOut(abr, t);
  CopyOut(lug, l);
  CopyOut(sal, s);
  return db::kOk;
}

int32_t MemoCloseNek310Bsv() {
  Release(g_memory.bsvCursor);
  return SQLCloseNek310Bsv();
}

int32_t MemoReadNek300PnrNam(const char* pnr, char* name) {
  const std::vector<MemoRow>* rows = PersonRow(pnr);
  if (!rows) return SQLReadNek300PnrNam(pnr, name);
  if (rows->empty()) return Hit(db::kNoData);
  // The number should name one person; several rows fail the read and leave name untouched.
  if (rows->size() > 1) return Hit(db::kTooManyRows);
  Fixed<50> n;
  person_memory::DeliverRow((*rows)[0], 1, {db::To(n)});
  std::memcpy(name, n.s, n.size() + 1);
  return Hit(db::kOk);
}

int32_t MemoCurOpen_Pnr(const char* from, const char* to) {
  MemoCursor& c = g_memory.pnrCursor;
  // A cursor over several persons is not answered from the memory of one.
  const std::vector<MemoRow>* rows = std::strcmp(from, to) == 0 ? PersonRow(from) : nullptr;
  if (!rows) {
    Release(c);
    return SQLCurOpen_Pnr(from, to);
  }
  SQLCurClose_Pnr();
  c.memory = true;
  // Copied rather than moved, because later name reads use the same rows.
  c.rows = *rows;
  c.pos = 0;
  return Hit(db::kOk);
}

int32_t MemoCurFetch_Pnr(char* pnr) {
  MemoCursor& c = g_memory.pnrCursor;
  if (!c.memory) return SQLCurFetch_Pnr(pnr);
  const MemoRow* r = Next(c);
  if (!r) return db::kNoData;
  Fixed<8> p;
  person_memory::DeliverRow(*r, 0, {db::To(p)});
  std::memcpy(pnr, p.s, p.size() + 1);
  return db::kOk;
}

int32_t MemoCurClose_Pnr() {
  // Drops the rows held in memory and closes the routine's cursor too, whichever of them served
  // the open.
  Release(g_memory.pnrCursor);
  return SQLCurClose_Pnr();
}

namespace {
void Forget(MemoryEvent e) {
  switch (e) {
    case MemoryEvent::PersonStart: ForgetRows(g_memory); break;
    case MemoryEvent::PersonEnd: ForgetPerson(); break;
    // The range reads belong to the old schema and go as well, and the standby statement has to
    // prove itself again in the new one. The current person stays set.
    case MemoryEvent::SchemaSwitch:
      ForgetRows(g_memory);
      g_memory.ranges.clear();
      g_memory.standbyStatementOk = false;
      break;
    // A new request and the process reset clear everything but the switch and the cursors; the
    // reset then calls SetPersonMemoryOn, which drops the cursors too.
    default: ClearPersonMemory(); break;
  }
}
// Exists for its initializer, which registers the memory at program start. Dropped work and new
// connections are not in the mask, because a run does not write the rows kept here.
[[maybe_unused]] const bool kRegistered =
    RegisterMemory({"person",
                    Bit(MemoryEvent::RequestStart) | Bit(MemoryEvent::SchemaSwitch) | Bit(MemoryEvent::PersonStart) |
                        Bit(MemoryEvent::PersonEnd),
                    &Forget, &SetPersonMemoryOn});
}  // namespace

}  // namespace qel
