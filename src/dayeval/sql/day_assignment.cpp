/*
 * Reads and rewrites the assignment row of a person's day and finds the accounting period that
 * covers a day or the last one that ended before it. The readers fill a local record and copy it
 * out only on success, so a failed read leaves the caller's record as it was. Results are reduced
 * to a success value; the database code itself does not reach the caller.
 */
#include "dayeval/sql/day_assignment.h"

#include "common/civil_date.h"
#include "db/runtime.h"
#include "db/families.h"
#include "db/sql.h"

namespace qel {
namespace {

using db::Ind;
using db::Sql;

}  // namespace

int32_t SQLReadNek329Ztg(const char* pnr, int32_t day, ZtgSatz* rec) {
  ZtgSatz r;
  // A day column may carry a time of day when written elsewhere: the day is a
  // range, as the text comparison of the date part would take it.
  int32_t next = AddDays(day, 1);
  // Level 1 asks for the full column list, the lower level leaves out ZtgAtv, ZtgAtb, ZtgAtu and
  // ZtgAte. The record is cleared on each attempt, so those four keep their initial values there.
  int32_t rc = db::WithFallback("Nek329Ztg.read", 1, [&](int level) {
    r = ZtgSatz{};
    if (level >= 1)
      return Sql("select ZtgPnr, ZtgVon, ZtgAkr, ZtgAbt, ZtgKst, ZtgKtr, ZtgKrt, ZtgAgr, ZtgTag, ZtgBsd, ZtgVra, "
                 "ZtgAzt, ZtgTtp, ZtgSch, ZtgAtv, ZtgAtb, to_char(ZtgAtu, 'hh24mi'), to_char(ZtgAte, 'hh24mi'), "
                 "ZtgSta from Nek329Ztg where ZtgPnr = :1 and ZtgVon >= :2 and ZtgVon < :3")
          .in(pnr).inDate(day).inDate(next)
          .out(r.ZtgPnr).outDate(r.ZtgVon).out(r.ZtgAkr).out(r.ZtgAbt).out(r.ZtgKst).out(r.ZtgKtr).out(r.ZtgKrt)
          .out(r.ZtgAgr).out(r.ZtgTag).out(r.ZtgBsd).out(r.ZtgVra).out(r.ZtgAzt).out(r.ZtgTtp).out(r.ZtgSch)
          .outDate(r.ZtgAtv).outDate(r.ZtgAtb).out(r.ZtgAtu).out(r.ZtgAte).out(r.ZtgSta)
          .one();
    return Sql("select ZtgPnr, ZtgVon, ZtgAkr, ZtgAbt, ZtgKst, ZtgKtr, ZtgKrt, ZtgAgr, ZtgTag, ZtgBsd, ZtgVra, "
               "ZtgAzt, ZtgTtp, ZtgSch, ZtgSta from Nek329Ztg where ZtgPnr = :1 and ZtgVon >= :2 and ZtgVon < :3")
        .in(pnr).inDate(day).inDate(next)
        .out(r.ZtgPnr).outDate(r.ZtgVon).out(r.ZtgAkr).out(r.ZtgAbt).out(r.ZtgKst).out(r.ZtgKtr).out(r.ZtgKrt)
        .out(r.ZtgAgr).out(r.ZtgTag).out(r.ZtgBsd).out(r.ZtgVra).out(r.ZtgAzt).out(r.ZtgTtp).out(r.ZtgSch)
        .out(r.ZtgSta)
        .one();
  });
  // A NULL in a column without indicator still counts as a row found.
  if (rc != db::kOk && rc != db::kNullWithoutIndicator) return 0;
  // Callers get "0" here whatever the column holds.
  r.ZtgKrt = "0";
  *rec = r;
  return 1;
}

// Writes the three texts as given, so a caller that wants to keep one must pass its present value.
// inDay fills both limits of the day range, :5 and :6.
int32_t SQLUpdateNek329ZtgAzt(const char* pnr, int32_t day, const char* azt, const char* bsd, const char* vra) {
  int32_t rc = Sql("update Nek329Ztg set ZtgAzt = :1, ZtgBsd = :2, ZtgVra = :3 "
                   "where ZtgPnr = :4 and ZtgVon >= :5 and ZtgVon < :6")
                   .in(azt).in(bsd).in(vra).in(pnr).inDay(day)
                   .exec();
  return db::Truth(rc);
}

int32_t SQLReadNek330Abr(const char* akr, int32_t day, AbrSatz* rec) {
  AbrSatz r;
  // No indicators: a period without number fails the read.
  int32_t rc = Sql("select AbrAkr, AbrNum, AbrVon, AbrBis, coalesce(AbrSts, 0) from Nek330Abr "
                   "where AbrAkr = :1 and AbrVon < :2 and AbrBis >= :3")
                   .in(akr).inDate(AddDays(day, 1)).inDate(day)
                   .out(r.AbrAkr, Ind::Without).out(r.AbrNum, Ind::Without).outDate(r.AbrVon, Ind::Without)
                   .outDate(r.AbrBis, Ind::Without).out(r.AbrSts, Ind::Without)
                   .one();
  // No period is a success with a cleared record, so callers must look into the record to tell it
  // from a hit. Other errors return 0 and leave rec untouched.
  if (rc == db::kNoData) {
    *rec = AbrSatz{};
    return 1;
  }
  if (rc != db::kOk) return 0;
  *rec = r;
  return 1;
}

// Takes the period with the latest end before the day. Unlike SQLReadNek330Abr, finding none
// returns 0 here and does not clear rec.
int32_t SQLReadNek330AbrLast(const char* akr, int32_t day, AbrSatz* rec) {
  AbrSatz r;
  int32_t rc = Sql("select AbrAkr, AbrNum, AbrVon, AbrBis, coalesce(AbrSts, 0) from Nek330Abr "
                   "where AbrAkr = :1 and AbrBis < :2 order by AbrBis desc limit 1")
                   .in(akr).inDate(day)
                   .out(r.AbrAkr).out(r.AbrNum).outDate(r.AbrVon).outDate(r.AbrBis).out(r.AbrSts)
                   .one();
  if (rc != db::kOk) return 0;
  *rec = r;
  return 1;
}

}  // namespace qel
