/*
 * Answers reads of a person's day assignments and day records from two tables keyed by day, and
 * keeps those tables in step with the run's writes. Readers go through ZtgDay or TagDay to Rows,
 * which checks that the memory still fits the session and loads missing days; where it gives null,
 * the statement answers. Writers send their statement and then change the held rows, without
 * loading any. One write can wait: MemoUpdateNek327TagFhl may park its flag update in pending,
 * MemoUpdateNek327TagLta may join it, and MemoUpdateNek327TagNpkAmp sends them together. Since the
 * held rows already show a parked update, it has to be flushed before a statement reads or writes
 * the day records.
 */
#include "shared/day_memory.h"

#include <algorithm>
#include <cstring>

#include "common/civil_date.h"
#include "db/session.h"
#include "db/status.h"
#include "shared/error_log.h"
#include "shared/memories.h"
#include "shared/run_state.h"
#include "sql/balance/period_lookups_sql.h"
#include "sql/dayeval/booking_pairs.h"
#include "sql/dayeval/persons.h"
#include "sql/dayeval/zero_point.h"

namespace qel {
namespace {

DayMemory g_memory;

// Reads reach a day or two beyond the day evaluated; a read before or after
// the held days (a widened range, a walk back) loads a month at once.
constexpr int32_t kMargin = 2;
constexpr int32_t kChunk = 31;

template <class Row>
void Forget(DayMemory::Table<Row>& t) {
  // This clears the failed mark as well, so a load may be tried again afterwards.
  t = DayMemory::Table<Row>{};
}

void Flush();

// The memory of this session's schema, person and open work; anything else
// starts afresh. False when no memory serves.
bool Fresh(const char* pnr) {
  DayMemory& m = g_memory;
  if (!m.on || !db::HasDb() || !pnr) return false;
  db::Session& s = db::Db();
  if (m.schema != s.schema() || m.pnr != pnr || m.dropped != s.workDropped()) {
    // The parked update carries its own person and day, and goes out before the memory turns to
    // the new ones. If the open work was dropped, Flush discards it instead.
    Flush();
    Forget(m.ztg);
    Forget(m.tag);
    m.schema = s.schema();
    m.pnr = pnr;
    m.dropped = s.workDropped();
  }
  return true;
}

// The status a statement leaves for SQLGetError, for an answer given here.
void Answer(int32_t status) {
  // The text goes with the status because both can be read back from the session after an answer
  // that ran no statement.
  const char* text = "";
  if (status == db::kNoData) text = "no data found";
  if (status == db::kNullWithoutIndicator) text = "fetched column value is NULL";
  db::Db().SetLast(status, text);
}

int32_t DayOf(const ZtgRangeRow& r) { return r.rec.ZtgVon; }
int32_t DayOf(const TagRangeRow& r) { return r.rec.TagTag; }

template <class Row, class Load>
bool LoadInto(DayMemory::Table<Row>& t, const char* pnr, int32_t from, int32_t to, Load load) {
  std::vector<Row> rows;
  int level = 0;
  // Rows read at different column levels must not be mixed in one table. A load that fails or
  // comes back at another level empties the table and marks it failed, which sends reads to the
  // statements until the table is reset.
  if (load(pnr, from, to, &rows, &level) != db::kOk || (t.loaded && level != t.level)) {
    Forget(t);
    t.failed = true;
    return false;
  }
  // Rows are appended, so a range must not overlap the days already held; otherwise a day would
  // show its rows twice.
  for (Row& r : rows) t.days[DayOf(r)].push_back(r);
  t.level = level;
  if (!t.loaded) {
    t.loaded = true;
    t.from = from;
    t.to = to;
  } else {
    // The ranges passed in adjoin the held days, so from and to still describe a span without
    // gaps.
    t.from = std::min(t.from, from);
    t.to = std::max(t.to, to);
  }
  return true;
}

// The held rows of the day, loading the person's range (or the part beyond
// what is held) first; null when the statement has to answer.
template <class Row, class Load>
std::vector<Row>* Rows(DayMemory::Table<Row>& t, const char* pnr, int32_t day, int level, bool load, Load loader) {
  if (!Fresh(pnr) || !IsValidDate(day)) return nullptr;
  // The column level has changed since the load, so the rows are dropped and read again at the
  // current one.
  if (t.loaded && level != t.level) Forget(t);
  if (t.failed) return nullptr;
  if (!t.loaded || day < t.from || day > t.to) {
    if (!load) return nullptr;
    // The first load covers the run's range, stretched to include the asked day, plus the margin.
    // For a run from 1 to 30 June and a day within it, that is 30 May to 2 July.
    const RunState& r = Run();
    int32_t first = day, last = day;
    if (IsValidDate(r.lVon) && r.lVon < first) first = r.lVon;
    if (IsValidDate(r.lBis) && r.lBis > last) last = r.lBis;
    first = AddDays(first, -kMargin);
    last = AddDays(last, kMargin);
    if (!t.loaded) {
      if (!LoadInto(t, pnr, first, last, loader)) return nullptr;
    } else {
      // Only the part outside the held span is read. With 30 May as the first held day, asking for
      // 29 May loads 29 April to 29 May: 31 days back from the held start reaches further than the
      // margin does.
      const int32_t heldFrom = t.from, heldTo = t.to;
      if (day < heldFrom &&
          !LoadInto(t, pnr, std::min(first, AddDays(heldFrom, -kChunk)), AddDays(heldFrom, -1), loader))
        return nullptr;
      if (day > heldTo && !LoadInto(t, pnr, AddDays(heldTo, 1), std::max(last, AddDays(heldTo, kChunk)), loader))
        return nullptr;
    }
  }
  // A day without rows gets an empty list here, which means it is known to have none; null means
  // the memory cannot say. Later loads of other days leave the pointer valid, but forgetting the
  // table does not.
  return &t.days[day];
}

// Writers pass load as false: they only need to correct rows that are already held.
std::vector<ZtgRangeRow>* ZtgDay(const char* pnr, int32_t day, bool load = true) {
  return Rows(g_memory.ztg, pnr, day, Nek329ZtgReadLevel(), load, SQLReadNek329ZtgRange);
}

std::vector<TagRangeRow>* TagDay(const char* pnr, int32_t day, bool load = true) {
  return Rows(g_memory.tag, pnr, day, Nek327TagLevel(), load, SQLReadNek327TagRange);
}

// After a write to the day records: a write that ran at a lower column level
// than the rows were read at leaves them to be read again.
void CheckTagLevel() {
  if (g_memory.tag.loaded && Nek327TagLevel() != g_memory.tag.level) Forget(g_memory.tag);
}

// The end date must already include the offset; callers add it before the call.
void SetFrame(TagSatz& t, int32_t von, const char* uhr, int32_t bis, const char* end) {
  t.TagVon = von;
  t.TagUhr = uhr ? uhr : "";
  t.TagBis = bis;
  t.TagEnd = end ? end : "";
}

void SetFlags(std::vector<TagRangeRow>& rows, int32_t von, const char* uhr, int32_t bis, const char* end,
              const TagSatz* rec) {
  for (TagRangeRow& r : rows) {
    TagSatz& t = r.rec;
    SetFrame(t, von, uhr, bis, end);
    t.TagKzv = rec->TagKzv;
    t.TagPzv = rec->TagPzv;
    t.TagOne = rec->TagOne;
    t.TagKom = rec->TagKom;
    t.TagGeh = rec->TagGeh;
    t.TagFhl = rec->TagFhl;
    // These two fields are copied only for rows loaded at level 1 or above, which is also the
    // level a parked update requires.
    if (g_memory.tag.level >= 1) {
      t.TagVab = rec->TagVab;
      t.TagNae = rec->TagNae;
    }
  }
}

// The held-back update, if it still belongs to the open work (dropped work
// took it along); the memory no longer holds it.
bool TakePending(DayMemory::PendingFlags* p) {
  *p = std::move(g_memory.pending);
  // Cleared before the caller writes, so a Flush reached during that write finds nothing to send
  // again.
  g_memory.pending = DayMemory::PendingFlags{};
  return p->set && db::HasDb() && db::Db().workDropped() == p->dropped;
}

// The held-back statements as the day loop would have made them.
void WriteHeld(const DayMemory::PendingFlags& p) {
  if (SQLUpdateNek327TagFhl(p.pnr.c_str(), p.day, p.von, p.uhr.c_str(), p.bis, p.endOffset, p.end.c_str(), &p.rec) !=
      1) {
    // SetFlags had already put the new values into the held rows. As the database did not take
    // them, the rows are forgotten and the next read fetches the real state.
    Forget(g_memory.tag);  // the rows showed the update
    WriteErrorLog(0, p.report.text, p.pnr.c_str(), p.day, p.report.errNr, p.report.func, kLogTypDb);
  }
  // Its caller was told of success when it joined, so it follows the flag update whatever the
  // result of that was.
  if (p.lta) SQLUpdateNek327TagLta(p.pnr.c_str(), p.day);
}

void Flush() {
  DayMemory::PendingFlags p;
  if (TakePending(&p)) WriteHeld(p);
}

}  // namespace

const DayMemory& DayMemoryState() { return g_memory; }

void FlushDayMemory() { Flush(); }

bool DayMemoryHoldsWrite() {
  const DayMemory::PendingFlags& p = g_memory.pending;
  return p.set && db::HasDb() && db::Db().workDropped() == p.dropped;
}

void ClearDayMemory() {
  // Writes the parked update only if its work is still open. The reset below also sets the hit and
  // skip counters back to zero.
  Flush();
  const bool on = g_memory.on;
  g_memory = DayMemory{};
  g_memory.on = on;
}

void SetDayMemoryOn(bool on) {
  ClearDayMemory();
  g_memory.on = on;
}

int32_t MemoReadNek329Ztg(const char* pnr, int32_t day, ZtgSatz* rec) {
  std::vector<ZtgRangeRow>* rows = ZtgDay(pnr, day);
  // Several rows on one day leave open which one the statement would return, so it is asked.
  if (!rows || rows->size() > 1) return SQLReadNek329Ztg(pnr, day, rec);
  ++g_memory.hits;
  if (rows->empty()) {
    Answer(db::kNoData);
    return 0;
  }
  *rec = rows->front().rec;
  rec->ZtgKrt = "0";
  Answer(db::kOk);
  return 1;
}

int32_t MemoExistsNek329Ztg(const char* pnr, int32_t* date) {
  // The date is only read here. Several rows need no fallback, as only their existence counts.
  std::vector<ZtgRangeRow>* rows = ZtgDay(pnr, *date);
  if (!rows) return SQLExistsNek329Ztg(pnr, date);
  ++g_memory.hits;
  Answer(db::kOk);  // the count itself is found
  return rows->empty() ? db::kNoData : db::kOk;
}

int32_t MemoReadNek327Tag(const char* pnr, int32_t day, TagSatz* rec) {
  std::vector<TagRangeRow>* rows = TagDay(pnr, day);
  if (!rows || rows->size() > 1) {
    // The statement reads the database, which lacks a parked update, so that is written first. The
    // answer from memory needs no flush because the held rows already include it.
    Flush();
    return SQLReadNek327Tag(pnr, day, rec);
  }
  ++g_memory.hits;
  if (rows->empty()) {
    Answer(db::kNoData);
    return 0;
  }
  *rec = rows->front().rec;
  Answer(db::kOk);
  return 1;
}

int32_t MemoReadNek327TagPrevEnd(const char* pnr, int32_t day, int32_t* endDate, char* hhmm) {
  // The record of the day before is wanted, so for 10 June the rows of 9 June are looked up.
  std::vector<TagRangeRow>* rows = IsValidDate(day) ? TagDay(pnr, AddDays(day, -1)) : nullptr;
  if (!rows || rows->size() > 1) {
    Flush();
    return SQLReadNek327TagPrevEnd(pnr, day, endDate, hhmm);
  }
  ++g_memory.hits;
  if (rows->empty()) {
    Answer(db::kNoData);
    return 0;
  }
  const TagSatz& t = rows->front().rec;
  // The end time, else the start time; NULL dates read as 0, NULL times as empty.
  const Fixed<4>& time = t.TagEnd.empty() ? t.TagUhr : t.TagEnd;
  // Without an end date, or with both times empty, the caller's outputs stay untouched and the
  // result is 0.
  if (t.TagBis == 0 || time.empty()) {
    Answer(db::kNullWithoutIndicator);
    return 0;
  }
  *endDate = t.TagBis;
  // Copies the whole fixed buffer, so hhmm needs room for its full size.
  std::memcpy(hhmm, time.s, sizeof time.s);
  Answer(db::kOk);
  return 1;
}

int32_t MemoReadNek327TagNextBeg(const char* pnr, int32_t day, int32_t* startDate, char* hhmm) {
  std::vector<TagRangeRow>* rows = IsValidDate(day) ? TagDay(pnr, AddDays(day, 1)) : nullptr;
  if (!rows || rows->size() > 1) {
    Flush();
    return SQLReadNek327TagNextBeg(pnr, day, startDate, hhmm);
  }
  ++g_memory.hits;
  // The statement compares the day exactly: a row stored with a time of day is not found.
  if (rows->empty() || !rows->front().midnight) {
    Answer(db::kNoData);
    return 0;
  }
  const TagSatz& t = rows->front().rec;
  // Unlike the previous day's end there is no substitute time: a missing start date or start time
  // counts as NULL.
  if (t.TagVon == 0 || t.TagUhr.empty()) {
    Answer(db::kNullWithoutIndicator);
    return 0;
  }
  *startDate = t.TagVon;
  std::memcpy(hhmm, t.TagUhr.s, sizeof t.TagUhr.s);
  Answer(db::kOk);
  return 1;
}

int32_t MemoReadNek327TagNpk(const char* pnr, int32_t date, int32_t* count) {
  std::vector<TagRangeRow>* rows = IsValidDate(date) ? TagDay(pnr, AddDays(date, -1)) : nullptr;
  if (!rows || rows->size() > 1) {
    Flush();
    return SQLReadNek327TagNpk(pnr, date, count);
  }
  ++g_memory.hits;
  *count = 0;
  // The result here is a status code, not the 1 or 0 of the neighbouring readers. The count is
  // already 0 at this point, and a stored NULL also gives 0 but with success.
  if (rows->empty()) {
    Answer(db::kNoData);
    return db::kNoData;
  }
  const TagRangeRow& r = rows->front();
  *count = r.nullNpk ? 0 : r.rec.TagNpk;
  Answer(db::kOk);
  return db::kOk;
}

HeldModelCode MemoHeldModelCode(const char* pnr, int32_t day, std::string* code) {
  std::vector<ZtgRangeRow>* rows = ZtgDay(pnr, day);
  if (!rows || rows->size() > 1) return HeldModelCode::Unknown;
  ++g_memory.hits;
  if (rows->empty()) return HeldModelCode::NoRow;
  const ZtgRangeRow& r = rows->front();
  // NULL is told apart from a stored code, and *code is written only in the last case.
  if (r.bsdNull) return HeldModelCode::Null;
  *code = r.bsd;
  return HeldModelCode::Code;
}

bool MemoDayHasNoAssignment(const char* pnr, int32_t day) {
  std::vector<ZtgRangeRow>* rows = ZtgDay(pnr, day);
  // False does not prove that an assignment exists; the memory may just be unable to answer.
  return rows && rows->empty();
}

bool MemoDayAssignedAtMidnight(const char* pnr, int32_t day) {
  // Nothing is loaded for this question, so false can also mean that the day is not held.
  std::vector<ZtgRangeRow>* rows = ZtgDay(pnr, day, false);
  return rows && rows->size() == 1 && rows->front().midnight;
}

int32_t MemoUpdateNek329ZtgAzt(const char* pnr, int32_t day, const char* azt, const char* bsd, const char* vra) {
  std::vector<ZtgRangeRow>* rows = ZtgDay(pnr, day, false);
  // The update is left out only if all rows of the day hold the three codes exactly. An empty list
  // goes to the statement, since there is nothing to compare.
  if (rows && !rows->empty() && std::all_of(rows->begin(), rows->end(), [&](const ZtgRangeRow& r) {
        return r.exact && r.rec.ZtgAzt == azt && r.rec.ZtgBsd == bsd && r.rec.ZtgVra == vra;
      })) {
    ++g_memory.skipped;
    Answer(db::kOk);
    return 1;
  }
  const int32_t ok = SQLUpdateNek329ZtgAzt(pnr, day, azt, bsd, vra);
  // Looked up again because work dropped during the statement makes the memory start afresh, and
  // the earlier pointer would then be stale.
  rows = ZtgDay(pnr, day, false);
  if (ok == 1 && rows) {
    for (ZtgRangeRow& r : *rows) {
      r.rec.ZtgAzt = azt;
      r.rec.ZtgBsd = bsd;
      r.rec.ZtgVra = vra;
      // Comparing the fields with what was passed in shows whether they kept the codes unchanged.
      // If not, a later equal update is still sent.
      r.exact = r.rec.ZtgAzt == azt && r.rec.ZtgBsd == bsd && r.rec.ZtgVra == vra;
      r.bsdNull = false;
      // MemoHeldModelCode reads this copy and the NULL mark, so both must follow the write.
      r.bsd = bsd ? bsd : "";
    }
  }
  return ok;
}

int32_t MemoInsertNek329Ztg(const char* pnr, int32_t date) {
  const int32_t rc = SQLInsertNek329Ztg(pnr, date);
  // Loading at this point would already bring in the new row, and the append below would then hold
  // it twice.
  std::vector<ZtgRangeRow>* rows = ZtgDay(pnr, date, false);
  if (rc == db::kOk && rows) {
    ZtgRangeRow r;
    r.rec.ZtgPnr = pnr;
    r.rec.ZtgVon = date;
    r.midnight = true;
    rows->push_back(r);
  }
  return rc;
}

int32_t MemoUpdateNek327TagZeit(const char* pnr, int32_t day, int32_t von, const char* uhr, int32_t bis,
                                int32_t endOffset, const char* end) {
  // An older parked update carries its own frame and would overwrite this one if it went out
  // later.
  Flush();
  const int32_t ok = SQLUpdateNek327TagZeit(pnr, day, von, uhr, bis, endOffset, end);
  std::vector<TagRangeRow>* rows = TagDay(pnr, day, false);
  // The rows store the final end date: an end day of 10 June with offset 1 is held as 11 June.
  if (ok == 1 && rows)
    for (TagRangeRow& r : *rows) SetFrame(r.rec, von, uhr, AddDays(bis, endOffset), end);
  return ok;
}

int32_t MemoUpdateNek327TagFhl(const char* pnr, int32_t day, int32_t von, const char* uhr, int32_t bis,
                               int32_t endOffset, const char* end, const TagSatz* rec, const FailureReport* report) {
  // There is room for one parked update, so an earlier one goes out first.
  Flush();
  std::vector<TagRangeRow>* rows = report ? TagDay(pnr, day, false) : nullptr;
  // Held back only where its statement's outcome is known: one row, the
  // newest level, a frame the statement takes.
  if (rows && rows->size() == 1 && g_memory.tag.level >= 1 && IsNek327TagFrame(von, uhr, bis, endOffset, end)) {
    DayMemory::PendingFlags& p = g_memory.pending;
    db::SetBeforeCommitHook(&FlushDayMemory);
    p.set = true;
    p.pnr = pnr;
    p.day = day;
    p.von = von;
    p.uhr = uhr ? uhr : "";
    p.bis = bis;
    // Kept apart from the end day because the later statement takes both; only the held rows get
    // the sum.
    p.endOffset = endOffset;
    p.end = end ? end : "";
    p.rec = *rec;
    p.lta = false;
    p.dropped = db::Db().workDropped();
    p.report = *report;
    // From here on reads see the flags, although the database does not have them yet.
    SetFlags(*rows, von, uhr, AddDays(bis, endOffset), end, rec);
    Answer(db::kOk);
    return 1;
  }
  const int32_t ok = SQLUpdateNek327TagFhl(pnr, day, von, uhr, bis, endOffset, end, rec);
  // The statement may have lowered the column level. Fresh comes first so that the table checked
  // belongs to this person; if the rows are then forgotten, the lookup below gives null and
  // nothing is changed.
  if (Fresh(pnr)) CheckTagLevel();
  rows = TagDay(pnr, day, false);
  if (ok == 1 && rows) SetFlags(*rows, von, uhr, AddDays(bis, endOffset), end, rec);
  return ok;
}

int32_t MemoUpdateNek327TagLta(const char* pnr, int32_t day) {
  DayMemory::PendingFlags& p = g_memory.pending;
  // Joins only a parked update of the same person, day and open work, and only once. In other
  // cases the parked update is written first and the statement follows.
  if (p.set && !p.lta && p.pnr == pnr && p.day == day && db::HasDb() && db::Db().workDropped() == p.dropped &&
      Nek327TagLevel() >= 1) {
    // The statement compares the day exactly: it goes along only for a row stored at midnight.
    std::vector<TagRangeRow>* rows = TagDay(pnr, day, false);
    if (rows && rows->size() == 1 && rows->front().midnight) {
      p.lta = true;
      Answer(db::kOk);
      return db::kOk;
    }
  }
  Flush();
  return SQLUpdateNek327TagLta(pnr, day);
}

int32_t MemoUpdateNek327TagSoll(const char* pnr, int32_t day, TagSollColumn column, int32_t minutes) {
  // The parked update is written first, so the two statements reach the database in the order of
  // the calls.
  Flush();
  const int32_t ok = SQLUpdateNek327TagSoll(pnr, day, column, minutes);
  std::vector<TagRangeRow>* rows = TagDay(pnr, day, false);
  if (ok == 1 && rows) {
    for (TagRangeRow& r : *rows) {
      switch (column) {
        case TagSollColumn::Tgs: r.rec.TagTgs = minutes; break;
        case TagSollColumn::Hvs: r.rec.TagHvs = minutes; break;
        case TagSollColumn::Hns: r.rec.TagHns = minutes; break;
      }
    }
  }
  return ok;
}

int32_t MemoUpdateNek327TagNpkAmp(const char* pnr, int32_t date, int32_t count, int32_t amp) {
  const DayMemory::PendingFlags& held = g_memory.pending;
  // This is the call the parked flag update waits for. One parked for another person or day is
  // written by the else branch.
  if (held.set && held.pnr == pnr && held.day == date) {
    DayMemory::PendingFlags p;
    if (TakePending(&p)) {
      // Starting from an error makes a column level below 1 take the same way as a refused merged
      // statement: the updates go out singly.
      int32_t rc = db::kOtherError;
      if (Nek327TagLevel() >= 1)
        rc = SQLUpdateNek327TagFhlNpkAmp(p.pnr.c_str(), p.day, p.von, p.uhr.c_str(), p.bis, p.endOffset, p.end.c_str(),
                                         &p.rec, p.lta, count, amp);
      std::vector<TagRangeRow>* rows = TagDay(pnr, date, false);
      if (rc == db::kOk) {
        // The rows have held the flags since they were parked, so only the two counts are left to
        // set.
        if (rows)
          for (TagRangeRow& r : *rows) {
            r.rec.TagNpk = count;
            r.rec.TagAmp = amp;
            r.nullNpk = r.nullAmp = false;
          }
        return rc;
      }
      // The statement changed nothing: the updates one by one, as without it.
      WriteHeld(p);
    }
  } else {
    Flush();
  }
  // Also reached after the single updates above. If the flag update failed there, the table was
  // forgotten, so rows is null and the statement is sent.
  std::vector<TagRangeRow>* rows = TagDay(pnr, date, false);
  if (rows && !rows->empty() && std::all_of(rows->begin(), rows->end(), [&](const TagRangeRow& r) {
        // NULL must not pass for 0: a row with a NULL count and a new count of 0 still needs the
        // update.
        return !r.nullNpk && !r.nullAmp && r.rec.TagNpk == count && r.rec.TagAmp == amp;
      })) {
    ++g_memory.skipped;
    Answer(db::kOk);
    return db::kOk;
  }
  const int32_t rc = SQLUpdateNek327TagNpkAmp(pnr, date, count, amp);
  rows = TagDay(pnr, date, false);
  if (rc == db::kOk && rows) {
    for (TagRangeRow& r : *rows) {
      r.rec.TagNpk = count;
      r.rec.TagAmp = amp;
      r.nullNpk = r.nullAmp = false;
    }
  }
  return rc;
}

int32_t MemoTgmHTmStorno(const char* pnr, int32_t day, int32_t part, const char* fcd) {
  Flush();
  const int32_t rc = SQLTgmHTmStorno(pnr, day, part, fcd);
  std::vector<TagRangeRow>* rows = TagDay(pnr, day, false);
  // Success with a note part means the part's note was cleared.
  if (rc == db::kOk && part >= 1 && part <= 3 && rows) {
    for (TagRangeRow& r : *rows) {
      TagSatz& t = r.rec;
      if (part == 1) {
        t.TagQel = "";
        t.TagTgs = 0;
      } else if (part == 2) {
        t.TagHtv = "";
        t.TagHvs = 0;
      } else {
        t.TagHtn = "";
        t.TagHns = 0;
      }
    }
  }
  return rc;
}

namespace {
// The listed events all lead to the same clearing, which keeps the on switch. The variable itself
// only makes the registration run at static initialisation.
[[maybe_unused]] const bool kRegistered =
    RegisterMemory({"day records and assignments",
                    Bit(MemoryEvent::RequestStart) | Bit(MemoryEvent::SchemaSwitch) | Bit(MemoryEvent::PersonStart) |
                        Bit(MemoryEvent::WorkDropped),
                    [](MemoryEvent) { ClearDayMemory(); }, &SetDayMemoryOn});
}  // namespace

}  // namespace qel
