/*
 * Reads a person's planning row for a day or a range of days, writes three of its columns back,
 * and finds the accounting period that covers or precedes a day. The planning reads run at a
 * column level: level 1 includes four time columns, level 0 leaves them out, and the day and range
 * readers share the key under which that level is kept. Columns are bound by position, so select
 * list, output helpers and fetch list must change together. Days are matched as half-open ranges,
 * which also finds rows carrying a time of day.
 */
#include "sql/dayeval/day_assignment.h"

#include "common/civil_date.h"
#include "db/families.h"
#include "db/runtime.h"
#include "db/sql.h"

namespace qel {
namespace {

using db::Ind;
using db::Sql;

// The columns every level of the day assignment's readers reads first, and
// the times of the higher level, in record order.
Sql& OutZtg(Sql& q, ZtgSatz& r) {
  // The first 14 columns of both levels' select lists, in this order. No indicator mode is given,
  // so NULLs are left to the default handling and the fields keep their initial values.
  return q.out(r.ZtgPnr)
      .outDate(r.ZtgVon)
      .out(r.ZtgAkr)
      .out(r.ZtgAbt)
      .out(r.ZtgKst)
      .out(r.ZtgKtr)
      .out(r.ZtgKrt)
      .out(r.ZtgAgr)
      .out(r.ZtgTag)
      .out(r.ZtgBsd)
      .out(r.ZtgVra)
      .out(r.ZtgAzt)
      .out(r.ZtgTtp)
      .out(r.ZtgSch);
}
Sql& OutZtgTimes(Sql& q, ZtgSatz& r) { return q.outDate(r.ZtgAtv).outDate(r.ZtgAtb).out(r.ZtgAtu).out(r.ZtgAte); }

}  // namespace

int32_t SQLReadNek329Ztg(const char* pnr, int32_t day, ZtgSatz* rec) {
  ZtgSatz r;
  // A day column may carry a time of day when written elsewhere: the day is a
  // range, as the text comparison of the date part would take it.
  int32_t next = AddDays(day, 1);
  // The callback is handed the level to read at and may run again at another one, so it builds its
  // statement anew each time.
  int32_t rc = db::WithFallback("Nek329Ztg.read", 1, [&](int level) {
    // Clears what a call at another level may have left; at level 0 the four time fields then stay
    // 0 or empty.
    r = ZtgSatz{};
    if (level >= 1) {
      Sql q(
          "select ZtgPnr, ZtgVon, ZtgAkr, ZtgAbt, ZtgKst, ZtgKtr, ZtgKrt, ZtgAgr, ZtgTag, ZtgBsd, ZtgVra, "
          "ZtgAzt, ZtgTtp, ZtgSch, ZtgAtv, ZtgAtb, to_char(ZtgAtu, 'hh24mi'), to_char(ZtgAte, 'hh24mi'), "
          "ZtgSta from Nek329Ztg where ZtgPnr = :1 and ZtgVon >= :2 and ZtgVon < :3");
      q.in(pnr).inDate(day).inDate(next);
      return OutZtgTimes(OutZtg(q, r), r).out(r.ZtgSta).one();
    }
    Sql q(
        "select ZtgPnr, ZtgVon, ZtgAkr, ZtgAbt, ZtgKst, ZtgKtr, ZtgKrt, ZtgAgr, ZtgTag, ZtgBsd, ZtgVra, "
        "ZtgAzt, ZtgTtp, ZtgSch, ZtgSta from Nek329Ztg where ZtgPnr = :1 and ZtgVon >= :2 and ZtgVon < :3");
    q.in(pnr).inDate(day).inDate(next);
    return OutZtg(q, r).out(r.ZtgSta).one();
  });
  // A NULL without indicator still counts as a found row. With other failures, no row included,
  // *rec is left untouched.
  if (rc != db::kOk && rc != db::kNullWithoutIndicator) return 0;
  r.ZtgKrt = "0";
  *rec = r;
  return 1;
}

// The key and the default 1 must match the WithFallback calls of both readers, or the answer would
// describe something else. Without a database the default level is reported.
int Nek329ZtgReadLevel() { return db::HasDb() ? db::Db().Level("Nek329Ztg.read", 1) : 1; }

int32_t SQLReadNek329ZtgRange(const char* pnr, int32_t from, int32_t to, std::vector<ZtgRangeRow>* rows, int* level) {
  rows->clear();
  db::Cursor c;
  // The columns of the day reader at the same level, and whether the
  // columns the day loop writes back hold what their fields show.
  static constexpr const char* kNulls =
      "case when ZtgAzt is null or ZtgBsd is null or ZtgVra is null or length(ZtgAzt) > 5 or "
      "length(ZtgBsd) > 13 or length(ZtgVra) > 13 then 0 else 1 end, "
      "case when ZtgBsd is null then 1 else 0 end, ZtgBsd, "
      "case when to_char(ZtgVon, 'hh24miss') = '000000' then 1 else 0 end";
  // *level ends up as the level of the last attempt, the one that opened the cursor. The fetch
  // below relies on it to choose its destinations: 23 columns at level 1, 19 at level 0.
  int32_t rc = db::WithFallback("Nek329Ztg.read", 1, [&](int l) {
    *level = l;
    // These locals serve the open alone and are gone when the callback returns; each fetch names
    // its own destinations.
    ZtgSatz r;
    int32_t n = 0, nullBsd = 0, midnight = 0;
    std::string bsd;
    if (l >= 1) {
      Sql q(std::string("select ZtgPnr, ZtgVon, ZtgAkr, ZtgAbt, ZtgKst, ZtgKtr, ZtgKrt, ZtgAgr, ZtgTag, ZtgBsd, "
                        "ZtgVra, ZtgAzt, ZtgTtp, ZtgSch, ZtgAtv, ZtgAtb, to_char(ZtgAtu, 'hh24mi'), "
                        "to_char(ZtgAte, 'hh24mi'), ZtgSta, ") +
            kNulls + " from Nek329Ztg where ZtgPnr = :1 and ZtgVon >= :2 and ZtgVon < :3");
      q.in(pnr).inDays(from, to);
      return OutZtgTimes(OutZtg(q, r), r).out(r.ZtgSta).out(n).out(nullBsd).out(db::ToText(bsd)).out(midnight).open(c);
    }
    Sql q(std::string("select ZtgPnr, ZtgVon, ZtgAkr, ZtgAbt, ZtgKst, ZtgKtr, ZtgKrt, ZtgAgr, ZtgTag, ZtgBsd, "
                      "ZtgVra, ZtgAzt, ZtgTtp, ZtgSch, ZtgSta, ") +
          kNulls + " from Nek329Ztg where ZtgPnr = :1 and ZtgVon >= :2 and ZtgVon < :3");
    q.in(pnr).inDays(from, to);
    return OutZtg(q, r).out(r.ZtgSta).out(n).out(nullBsd).out(db::ToText(bsd)).out(midnight).open(c);
  });
  if (rc != db::kOk) return rc;
  for (;;) {
    // A fresh row for each pass, so a NULL column shows the field's default and not the previous
    // day's value.
    ZtgRangeRow row;
    ZtgSatz& r = row.rec;
    int32_t n = 0, nullBsd = 0, midnight = 0;
    // ZtgBsd is fetched twice: into the 13-character field of the record, and in full length into
    // row.bsd.
    int32_t f = *level >= 1
                    ? c.fetch({db::To(r.ZtgPnr), db::ToDate(r.ZtgVon), db::To(r.ZtgAkr),     db::To(r.ZtgAbt),
                               db::To(r.ZtgKst), db::To(r.ZtgKtr),     db::To(r.ZtgKrt),     db::To(r.ZtgAgr),
                               db::To(r.ZtgTag), db::To(r.ZtgBsd),     db::To(r.ZtgVra),     db::To(r.ZtgAzt),
                               db::To(r.ZtgTtp), db::To(r.ZtgSch),     db::ToDate(r.ZtgAtv), db::ToDate(r.ZtgAtb),
                               db::To(r.ZtgAtu), db::To(r.ZtgAte),     db::To(r.ZtgSta),     db::To(n),
                               db::To(nullBsd),  db::ToText(row.bsd),  db::To(midnight)})
                    : c.fetch({db::To(r.ZtgPnr), db::ToDate(r.ZtgVon), db::To(r.ZtgAkr), db::To(r.ZtgAbt),
                               db::To(r.ZtgKst), db::To(r.ZtgKtr), db::To(r.ZtgKrt), db::To(r.ZtgAgr), db::To(r.ZtgTag),
                               db::To(r.ZtgBsd), db::To(r.ZtgVra), db::To(r.ZtgAzt), db::To(r.ZtgTtp), db::To(r.ZtgSch),
                               db::To(r.ZtgSta), db::To(n), db::To(nullBsd), db::ToText(row.bsd), db::To(midnight)});
    if (f == db::kNoData) break;
    if (f != db::kOk) return f;
    // A stored shift code of 6 characters does not fit the 5 of ZtgAzt, so the SQL gives 0 and
    // exact is false. Writing such a record back would change the column even if nothing was
    // recognised anew.
    row.exact = n == 1;
    row.bsdNull = nullBsd == 1;
    row.midnight = midnight == 1;
    rows->push_back(row);
  }
  return db::kOk;
}

// Matches the day by the same kind of range as the reader, so a row that was read with a time of
// day is also the one updated. The three columns are replaced together: the caller must pass the
// old text for those it wants to keep.
int32_t SQLUpdateNek329ZtgAzt(const char* pnr, int32_t day, const char* azt, const char* bsd, const char* vra) {
  int32_t rc = Sql("update Nek329Ztg set ZtgAzt = :1, ZtgBsd = :2, ZtgVra = :3 "
                   "where ZtgPnr = :4 and ZtgVon >= :5 and ZtgVon < :6")
                   .in(azt)
                   .in(bsd)
                   .in(vra)
                   .in(pnr)
                   .inDay(day)
                   .exec();
  return db::Truth(rc);
}

int32_t SQLReadNek330Abr(const char* akr, int32_t day, AbrSatz* rec) {
  // With a period from 20240101 to 20240131, the day 20240131 matches: the start lies before
  // 20240201 and the end is not before 20240131. For 20240201 the end fails the test. Comparing
  // the start with the next day keeps a period that begins during the day itself.
  AbrSatz r;
  // No indicators: a period without number fails the read.
  int32_t rc = Sql("select AbrAkr, AbrNum, AbrVon, AbrBis, coalesce(AbrSts, 0) from Nek330Abr "
                   "where AbrAkr = :1 and AbrVon < :2 and AbrBis >= :3")
                   .in(akr)
                   .inDate(AddDays(day, 1))
                   .inDate(day)
                   .out(r.AbrAkr, Ind::Without)
                   .out(r.AbrNum, Ind::Without)
                   .outDate(r.AbrVon, Ind::Without)
                   .outDate(r.AbrBis, Ind::Without)
                   .out(r.AbrSts, Ind::Without)
                   .one();
  // A day without a period is a valid answer, so the caller has to look at AbrAkr, not at the
  // return value, to tell whether one was found.
  if (rc == db::kNoData) {
    *rec = AbrSatz{};
    return 1;
  }
  if (rc != db::kOk) return 0;
  *rec = r;
  return 1;
}

int32_t SQLReadNek330AbrLast(const char* akr, int32_t day, AbrSatz* rec) {
  AbrSatz r;
  // The end must lie before the day: with periods ending 20240131 and 20240229, the day 20240315
  // gives the second and 20240229 the first. Unlike the covering read, finding nothing returns 0,
  // and a NULL number does not fail the read.
  int32_t rc = Sql("select AbrAkr, AbrNum, AbrVon, AbrBis, coalesce(AbrSts, 0) from Nek330Abr "
                   "where AbrAkr = :1 and AbrBis < :2 order by AbrBis desc limit 1")
                   .in(akr)
                   .inDate(day)
                   .out(r.AbrAkr)
                   .out(r.AbrNum)
                   .outDate(r.AbrVon)
                   .outDate(r.AbrBis)
                   .out(r.AbrSts)
                   .one();
  if (rc != db::kOk) return 0;
  *rec = r;
  return 1;
}

}  // namespace qel
