/*
 * Reads and updates the day record in Nek327Tag and copes with two column levels: level 1 has
 * TagVab and TagNae, level 0 does not. The day reader, the range reader and SQLUpdateNek327TagFhl
 * run through db::WithFallback under one level name, while SQLUpdateNek327TagFhlNpkAmp has only
 * the level 1 text, so its caller should consult Nek327TagLevel first. Frame updates first turn
 * their dates and "HHMM" texts into a Frame, and a text that is no time stops them before any
 * statement. Select lists, output lists and placeholder numbers are matched by position and must
 * change together.
 */
#include "sql/dayeval/day_record.h"

#include <cctype>
#include <cstring>
#include <string>
#include <vector>

#include "common/civil_date.h"
#include "db/families.h"
#include "db/runtime.h"
#include "db/sql.h"

namespace qel {
namespace {

using db::Ind;
using db::Sql;

// Reader, flag update and time-stamp update share one column level.
constexpr const char* kLevel = "Nek327Tag";

// A frame time "HHMM" on its date. Empty text is no time (NULL); anything that
// is not a time of day fails, as the database's conversion would.
struct TimeOfDay {
  // While this is true, tm holds no time and must not be bound; BindTime checks it.
  bool null = true;
  std::tm tm{};
};

// "0730" gives hour 7 and minute 30; "2400", "730" and "07:30" are refused.
bool ParseTime(int32_t date, const char* hhmm, TimeOfDay& out) {
  out = TimeOfDay{};
  // Returns before the date is checked, so an empty time succeeds even on an invalid date.
  // IsNek327TagFrame checks the dates itself for that reason.
  if (!hhmm || !*hhmm) return true;
  if (std::strlen(hhmm) != 4) return false;
  for (int i = 0; i < 4; ++i)
    if (!std::isdigit(static_cast<unsigned char>(hhmm[i]))) return false;
  int h = (hhmm[0] - '0') * 10 + (hhmm[1] - '0');
  int m = (hhmm[2] - '0') * 10 + (hhmm[3] - '0');
  if (h > 23 || m > 59 || !IsValidDate(date)) return false;
  out.null = false;
  out.tm = db::MidnightOf(date);
  out.tm.tm_hour = h;
  out.tm.tm_min = m;
  return true;
}

// Uses one placeholder in both cases, so the numbering of the statement does not depend on whether
// a time is given.
db::Sql& BindTime(db::Sql& q, const TimeOfDay& t) { return t.null ? q.inNull(db::Kind::Stamp) : q.inStamp(t.tm); }

// The frame's four values: start date and time, end date (plus its offset) and time.
struct Frame {
  int32_t von = 0, bis = 0;
  TimeOfDay uhr, end;
};

// The offset is applied before the end time is parsed, so the time lands on the shifted date:
// 20240131 with offset 1 and "0600" is 06:00 on 20240201. On false the frame may be only partly
// filled.
bool MakeFrame(int32_t von, const char* uhr, int32_t bis, int32_t endOffset, const char* end, Frame& f) {
  f.von = von;
  f.bis = AddDays(bis, endOffset);
  return ParseTime(von, uhr, f.uhr) && ParseTime(f.bis, end, f.end);
}

// The columns every level of the day record's readers reads, in record order.
Sql& OutTag(Sql& q, TagSatz& r) {
  // These 24 outputs match the head of each select list by position. Columns that exist only at
  // level 1 are chained after them, never in between.
  return q.out(r.TagPnr)
      .outDate(r.TagTag)
      .outDate(r.TagVon)
      .out(r.TagUhr)
      .outDate(r.TagBis)
      .out(r.TagEnd)
      .out(r.TagKzv)
      .out(r.TagPzv)
      .out(r.TagOne)
      .out(r.TagKom)
      .out(r.TagGeh)
      .out(r.TagFhl)
      .out(r.TagAze)
      .out(r.TagAzt)
      .out(r.TagGaz)
      .out(r.TagGps)
      .out(r.TagQel)
      .out(r.TagTgs)
      .out(r.TagHtv)
      .out(r.TagHvs)
      .out(r.TagHtn)
      .out(r.TagHns)
      .out(r.TagNpk)
      .out(r.TagAmp);
}

}  // namespace

int32_t SQLReadNek327Tag(const char* pnr, int32_t day, TagSatz* rec) {
  TagSatz r;
  int32_t next = AddDays(day, 1);
  // The body may run more than once, first with level 1 and then with level 0, so it builds its
  // whole statement from the level it is given.
  int32_t rc = db::WithFallback(kLevel, 1, [&](int level) {
    // Clears what an earlier attempt may have left; at level 0 this also keeps TagVab and TagNae
    // at 0.
    r = TagSatz{};
    if (level >= 1) {
      Sql q(
          "select TagPnr, TagTag, TagVon, to_char(TagUhr, 'hh24mi'), TagBis, to_char(TagEnd, 'hh24mi'), "
          "TagKzv, TagPzv, TagOne, TagKom, TagGeh, TagFhl, TagAze, TagAzt, TagGaz, TagGps, TagQel, TagTgs, "
          "TagHtv, TagHvs, TagHtn, TagHns, TagNpk, TagAmp, TagVab, TagNae from Nek327Tag "
          "where TagPnr = :1 and TagTag >= :2 and TagTag < :3");
      // The half-open range from the day to the next also finds a row whose TagTag carries a time
      // of day.
      q.in(pnr).inDate(day).inDate(next);
      return OutTag(q, r).out(r.TagVab).out(r.TagNae).one();
    }
    Sql q(
        "select TagPnr, TagTag, TagVon, to_char(TagUhr, 'hh24mi'), TagBis, to_char(TagEnd, 'hh24mi'), "
        "TagKzv, TagPzv, TagOne, TagKom, TagGeh, TagFhl, TagAze, TagAzt, TagGaz, TagGps, TagQel, TagTgs, "
        "TagHtv, TagHvs, TagHtn, TagHns, TagNpk, TagAmp from Nek327Tag "
        "where TagPnr = :1 and TagTag >= :2 and TagTag < :3");
    q.in(pnr).inDate(day).inDate(next);
    return OutTag(q, r).one();
  });
  // A NULL without an indicator does not fail the read. The caller's record is touched only after
  // this check.
  if (rc != db::kOk && rc != db::kNullWithoutIndicator) return 0;
  *rec = r;
  return 1;
}

// Without a database the newest level is reported.
int Nek327TagLevel() { return db::HasDb() ? db::Db().Level(kLevel, 1) : 1; }

// An empty range is a success with no rows. After a fetch error the rows read so far stay in the
// vector, so the status has to be checked before they are used.
int32_t SQLReadNek327TagRange(const char* pnr, int32_t from, int32_t to, std::vector<TagRangeRow>* rows, int* level) {
  rows->clear();
  db::Cursor c;
  // The day reader's columns at its level; whether the day is stored at
  // midnight (the neighbour reader compares it exactly) and which of the
  // zero-point columns are NULL.
  static constexpr const char* kHead =
      "select TagPnr, TagTag, TagVon, to_char(TagUhr, 'hh24mi'), TagBis, to_char(TagEnd, 'hh24mi'), "
      "TagKzv, TagPzv, TagOne, TagKom, TagGeh, TagFhl, TagAze, TagAzt, TagGaz, TagGps, TagQel, TagTgs, "
      "TagHtv, TagHvs, TagHtn, TagHns, TagNpk, TagAmp, ";
  static constexpr const char* kTail =
      "to_char(TagTag, 'hh24miss'), (case when TagNpk is null then 1 else 0 end) + "
      "(case when TagAmp is null then 2 else 0 end) from Nek327Tag "
      "where TagPnr = :1 and TagTag >= :2 and TagTag < :3";
  int32_t rc = db::WithFallback(kLevel, 1, [&](int l) {
    *level = l;
    TagSatz r;
    Fixed<6> t;
    int32_t n = 0;
    // The level 1 columns sit between head and tail, so the midnight text and the NULL mask are
    // the last two columns at both levels. The output list here and the one in the fetch loop
    // follow that order.
    Sql q(std::string(kHead) + (l >= 1 ? "TagVab, TagNae, " : "") + kTail);
    q.in(pnr).inDays(from, to);
    OutTag(q, r);
    if (l >= 1) q.out(r.TagVab).out(r.TagNae);
    return q.out(t).out(n).open(c);
  });
  if (rc != db::kOk) return rc;
  for (;;) {
    TagRangeRow row;
    TagSatz& r = row.rec;
    Fixed<6> t;
    int32_t n = 0;
    // The destinations point into this pass's row, t and n, so the list is rebuilt for each row.
    std::vector<db::Dest> d = {db::To(r.TagPnr),     db::ToDate(r.TagTag), db::ToDate(r.TagVon), db::To(r.TagUhr),
                               db::ToDate(r.TagBis), db::To(r.TagEnd),     db::To(r.TagKzv),     db::To(r.TagPzv),
                               db::To(r.TagOne),     db::To(r.TagKom),     db::To(r.TagGeh),     db::To(r.TagFhl),
                               db::To(r.TagAze),     db::To(r.TagAzt),     db::To(r.TagGaz),     db::To(r.TagGps),
                               db::To(r.TagQel),     db::To(r.TagTgs),     db::To(r.TagHtv),     db::To(r.TagHvs),
                               db::To(r.TagHtn),     db::To(r.TagHns),     db::To(r.TagNpk),     db::To(r.TagAmp)};
    // Uses the level at which the cursor was opened, not the current one, so the destinations fit
    // the columns selected.
    if (*level >= 1) {
      d.push_back(db::To(r.TagVab));
      d.push_back(db::To(r.TagNae));
    }
    d.push_back(db::To(t));
    d.push_back(db::To(n));
    const int32_t f = c.fetch(d);
    if (f == db::kNoData) break;
    if (f != db::kOk) return f;
    row.midnight = t == "000000";
    // Bit 1 stands for a NULL TagNpk and bit 2 for a NULL TagAmp; 3 means both are NULL. The
    // record alone cannot tell such a NULL from a stored 0.
    row.nullNpk = (n & 1) != 0;
    row.nullAmp = (n & 2) != 0;
    rows->push_back(row);
  }
  return db::kOk;
}

// Sets the frame only and leaves the flags and TagSta as they are. Its columns exist at both
// levels, so it needs no fallback.
int32_t SQLUpdateNek327TagZeit(const char* pnr, int32_t day, int32_t von, const char* uhr, int32_t bis,
                               int32_t endOffset, const char* end) {
  Frame f;
  if (!MakeFrame(von, uhr, bis, endOffset, end, f)) return 0;
  Sql q(
      "update Nek327Tag set TagVon = :1, TagUhr = :2, TagBis = :3, TagEnd = :4, TagDat = :5, "
      "TagErf = 'QUORVAL' where TagPnr = :6 and TagTag >= :7 and TagTag < :8");
  q.inDate(f.von);
  BindTime(q, f.uhr).inDate(f.bis);
  BindTime(q, f.end).inNow().in(pnr).inDay(day);
  return q.exec() == db::kOk ? 1 : 0;
}

int32_t SQLUpdateNek327TagFhl(const char* pnr, int32_t day, int32_t von, const char* uhr, int32_t bis,
                              int32_t endOffset, const char* end, const TagSatz* rec) {
  Frame f;
  // The frame is parsed once, ahead of the fallback, so a bad time returns 0 without a statement
  // at either level.
  if (!MakeFrame(von, uhr, bis, endOffset, end, f)) return 0;
  int32_t next = AddDays(day, 1);
  // Both texts set TagSta to 1 with the flags. Only the six flags, TagVab and TagNae are taken
  // from rec; the frame comes from the arguments, whatever rec holds. Without TagVab and TagNae
  // the person moves from :14 to :12.
  int32_t rc = db::WithFallback(kLevel, 1, [&](int level) {
    if (level >= 1) {
      Sql q(
          "update Nek327Tag set TagVon = :1, TagUhr = :2, TagBis = :3, TagEnd = :4, TagDat = :5, "
          "TagErf = 'QUORVAL', TagKzv = :6, TagPzv = :7, TagOne = :8, TagKom = :9, TagGeh = :10, TagFhl = :11, "
          "TagVab = :12, TagNae = :13, TagSta = 1 where TagPnr = :14 and TagTag >= :15 and TagTag < :16");
      q.inDate(f.von);
      BindTime(q, f.uhr).inDate(f.bis);
      BindTime(q, f.end).inNow();
      q.in(rec->TagKzv).in(rec->TagPzv).in(rec->TagOne).in(rec->TagKom).in(rec->TagGeh).in(rec->TagFhl);
      q.in(rec->TagVab).in(rec->TagNae).in(pnr).inDate(day).inDate(next);
      return q.exec();
    }
    Sql q(
        "update Nek327Tag set TagVon = :1, TagUhr = :2, TagBis = :3, TagEnd = :4, TagDat = :5, "
        "TagErf = 'QUORVAL', TagKzv = :6, TagPzv = :7, TagOne = :8, TagKom = :9, TagGeh = :10, TagFhl = :11, "
        "TagSta = 1 where TagPnr = :12 and TagTag >= :13 and TagTag < :14");
    q.inDate(f.von);
    BindTime(q, f.uhr).inDate(f.bis);
    BindTime(q, f.end).inNow();
    q.in(rec->TagKzv).in(rec->TagPzv).in(rec->TagOne).in(rec->TagKom).in(rec->TagGeh).in(rec->TagFhl);
    q.in(pnr).inDate(day).inDate(next);
    return q.exec();
  });
  return db::Truth(rc);
}

bool IsNek327TagFrame(int32_t von, const char* uhr, int32_t bis, int32_t endOffset, const char* end) {
  Frame f;
  // Stricter than MakeFrame alone: a start date of 20240230 with an empty time passes MakeFrame
  // but is refused here.
  return MakeFrame(von, uhr, bis, endOffset, end, f) && IsValidDate(von) && IsValidDate(f.bis);
}

int32_t SQLUpdateNek327TagFhlNpkAmp(const char* pnr, int32_t day, int32_t von, const char* uhr, int32_t bis,
                                    int32_t endOffset, const char* end, const TagSatz* rec, bool lta, int32_t count,
                                    int32_t amp) {
  Frame f;
  // The result is a status, so a bad frame has to return an error code; the 0 used by the other
  // frame updates would mean success here.
  if (!MakeFrame(von, uhr, bis, endOffset, end, f)) return db::kOtherError;
  Sql q(lta ? "update Nek327Tag set TagVon = :1, TagUhr = :2, TagBis = :3, TagEnd = :4, TagDat = :5, "
              "TagErf = 'QUORVAL', TagKzv = :6, TagPzv = :7, TagOne = :8, TagKom = :9, TagGeh = :10, TagFhl = :11, "
              "TagVab = :12, TagNae = :13, TagSta = 1, TagNpk = :14, TagAmp = :15, TagLta = :16 "
              "where TagPnr = :17 and TagTag >= :18 and TagTag < :19"
            : "update Nek327Tag set TagVon = :1, TagUhr = :2, TagBis = :3, TagEnd = :4, TagDat = :5, "
              "TagErf = 'QUORVAL', TagKzv = :6, TagPzv = :7, TagOne = :8, TagKom = :9, TagGeh = :10, TagFhl = :11, "
              "TagVab = :12, TagNae = :13, TagSta = 1, TagNpk = :14, TagAmp = :15 "
              "where TagPnr = :16 and TagTag >= :17 and TagTag < :18");
  q.inDate(f.von);
  BindTime(q, f.uhr).inDate(f.bis);
  BindTime(q, f.end).inNow();
  q.in(rec->TagKzv).in(rec->TagPzv).in(rec->TagOne).in(rec->TagKom).in(rec->TagGeh).in(rec->TagFhl);
  q.in(rec->TagVab).in(rec->TagNae).in(count).in(amp);
  // TagLta is :16 in the longer text and moves the person to :17 and the day bounds to :18 and
  // :19, so this bind must stay between amp and the person.
  if (lta) q.inNow();
  q.in(pnr).inDay(day);
  return q.exec();
}

int32_t SQLUpdateNek327TagSoll(const char* pnr, int32_t day, TagSollColumn column, int32_t minutes) {
  // The column comes from a closed set; a code outside it never reaches a statement.
  const char* code = nullptr;
  // A new enumerator needs its own case; without one, code stays null and the call returns 0.
  switch (column) {
    case TagSollColumn::Tgs: code = "Tgs"; break;
    case TagSollColumn::Hvs: code = "Hvs"; break;
    case TagSollColumn::Hns: code = "Hns"; break;
  }
  if (!code) return 0;
  std::string text = "update Nek327Tag set Tag";
  text += code;
  text += " = :1 where TagPnr = :2 and TagTag >= :3 and TagTag < :4";
  if (!db::CheckRuntimeLength(text, "SQLUpdateNek327TagSoll")) return 0;
  int32_t rc = Sql(std::move(text)).in(minutes).in(pnr).inDay(day).exec();
  return db::Truth(rc);
}

int32_t SQLUpdateNek327TagLta(const char* pnr, int32_t day) {
  // Written only at the newest level; its own failure does not lower the level.
  if (db::Db().Level(kLevel, 1) < 1) return 0;
  // Compares TagTag exactly, so only a row stored at midnight is stamped; the result is the raw
  // status.
  return Sql("update Nek327Tag set TagLta = :1 where TagPnr = :2 and TagTag = :3").inNow().in(pnr).inDate(day).exec();
}

// If the previous day has no end time, its start time is delivered instead, still with the end
// date TagBis. A NULL date, or both times NULL, gives 0 and leaves the outputs unchanged.
int32_t SQLReadNek327TagPrevEnd(const char* pnr, int32_t day, int32_t* endDate, char* hhmm) {
  int32_t d = 0;
  Fixed<4> t;
  int32_t prev = AddDays(day, -1);
  int32_t rc = Sql("select TagBis, coalesce(to_char(TagEnd, 'hh24mi'), to_char(TagUhr, 'hh24mi')) from Nek327Tag "
                   "where TagPnr = :1 and TagTag >= :2 and TagTag < :3")
                   .in(pnr)
                   .inDate(prev)
                   .inDate(day)
                   .outDate(d, Ind::Without)
                   .out(t, Ind::Without)
                   .one();
  if (rc != db::kOk) return 0;
  *endDate = d;
  // Copies the whole array with its terminator, hence the five bytes the caller must provide.
  std::memcpy(hhmm, t.s, sizeof t.s);
  return 1;
}

// Looks for the next day by equality, where SQLReadNek327TagPrevEnd uses a range: a row stored
// with a time of day is not found. TagRangeRow::midnight lets users of the range reader reproduce
// this.
int32_t SQLReadNek327TagNextBeg(const char* pnr, int32_t day, int32_t* startDate, char* hhmm) {
  int32_t d = 0;
  Fixed<4> t;
  int32_t rc = Sql("select TagVon, to_char(TagUhr, 'hh24mi') from Nek327Tag where TagPnr = :1 and TagTag = :2")
                   .in(pnr)
                   .inDate(AddDays(day, 1))
                   .outDate(d, Ind::Without)
                   .out(t, Ind::Without)
                   .one();
  if (rc != db::kOk) return 0;
  *startDate = d;
  std::memcpy(hhmm, t.s, sizeof t.s);
  return 1;
}

}  // namespace qel
