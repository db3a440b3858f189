/*
 * Runs the year working time statements one at a time and hands back the database status of the
 * last one. The readers bind their results to locals and touch the caller's values only on
 * success. The writer tries an update and falls through to an insert only when no row matched.
 * Days are matched mostly as half-open ranges, from the day up to but not including the next.
 */
#include "sql/dayeval/year_working_time.h"

#include "common/civil_date.h"
#include "db/sql.h"

namespace qel {
namespace {

using db::Sql;

// A date of 0 is no date: written and compared as NULL.
Sql& Date(Sql& q, int32_t d) { return d ? q.inDate(d) : q.inNull(db::Kind::Date); }

}  // namespace

// Both boundary days are valid: for datum 20240131 the start must lie before 20240201 and the end,
// if there is one, on or after 20240131.
int32_t SQLReadNek156Jaz(const char* jazMod, int32_t datum, JazSatz* rec) {
  JazSatz row;
  int32_t rc = Sql("select JazMod, JazBeg, JazEnd, JazSol, JazStd, JazAgr, JazWaz from Nek156Jaz"
                   " where JazMod = :1 and JazBeg < :2 and (JazEnd >= :3 or JazEnd is null)")
                   .in(jazMod)
                   .inDate(AddDays(datum, 1))
                   .inDate(datum)
                   .out(row.JazMod)
                   .outDate(row.JazBeg)
                   .outDate(row.JazEnd)
                   .out(row.JazSol)
                   .out(row.JazStd)
                   .out(row.JazAgr)
                   .out(row.JazWaz)
                   .one();
  if (rc == db::kOk) *rec = row;
  return rc;
}

int32_t SQLWriteNek332Jav(const JavSatz* rec) {
  const JavSatz& r = *rec;
  Sql up(
      "update Nek332Jav set JavJaz = :1, JavIst = :2, JavSol = :3, JavDif = :4, JavDi2 = :5, JavPnm = :6,"
      " JavEnd = :7, JavDat = :8 where JavPnr = :9 and JavBeg >= :10 and JavBeg < :11");
  up.in(r.JavJaz).in(r.JavIst).in(r.JavSol).in(r.JavDif).in(r.JavDi2).in(r.JavPnm);
  Date(up, r.JavEnd).inNow().in(r.JavPnr);
  Date(up, r.JavBeg);
  Date(up, AddDays(r.JavBeg, 1));
  int32_t rc = up.exec();
  // Only the no-data status leads to the insert; any other outcome, success or error, ends here,
  // so a failed update can't add a second row for the period.
  if (rc != db::kNoData) return rc;

  Sql ins(
      "insert into Nek332Jav (JavPnr, JavBeg, JavEnd, JavJaz, JavIst, JavSol, JavDif, JavDi2, JavPnm, JavSta,"
      " JavDat, JavErf) values (:1, :2, :3, :4, :5, :6, :7, :8, :9, 1, :10, 'Quorval')");
  ins.in(r.JavPnr);
  Date(ins, r.JavBeg);
  Date(ins, r.JavEnd);
  ins.in(r.JavJaz).in(r.JavIst).in(r.JavSol).in(r.JavDif).in(r.JavDi2).in(r.JavPnm).inNow();
  return ins.exec();
}

int32_t SQLSubNek327TagMjs(const char* pnr, int32_t datum, int32_t* minutes) {
  // The three note parts of the day in one statement. The value changes only
  // when all three sums are there, so a failure never leaves it half reduced.
  int32_t whole = 0, first = 0, second = 0;
  // Each note part has its own join to Nek131Fcd. A code that is missing there or has another
  // class falls out of its case and adds nothing. A day without a row still gives one result row
  // of zeros, because an aggregate without grouping returns a row in any case.
  int32_t rc = Sql("select coalesce(sum(case when q.FcdMjs in (1, 2) then t.TagTgs end), 0),"
                   " coalesce(sum(case when v.FcdMjs in (1, 2) then t.TagHvs end), 0),"
                   " coalesce(sum(case when n.FcdMjs in (1, 2) then t.TagHns end), 0)"
                   " from Nek327Tag t left join Nek131Fcd q on q.FcdNum = t.TagQel"
                   " left join Nek131Fcd v on v.FcdNum = t.TagHtv left join Nek131Fcd n on n.FcdNum = t.TagHtn"
                   " where t.TagPnr = :1 and t.TagTag >= :2 and t.TagTag < :3")
                   .in(pnr)
                   .inDay(datum)
                   .out(whole)
                   .out(first)
                   .out(second)
                   .one();
  if (rc != db::kOk) return rc;
  // The 64-bit start value keeps the subtractions from overflowing. 100 minutes less 60, 30 and 20
  // give -10, which is stored as 0.
  int64_t v = static_cast<int64_t>(*minutes) - whole - first - second;
  *minutes = v < 0 ? 0 : static_cast<int32_t>(v);
  return rc;
}

int32_t SQLSumNek331Zkb(const char* pnr, int32_t von, int32_t bis, int32_t ztr, const char* zkt, int32_t* minutes) {
  int32_t sum = 0;
  // An account without rows sums to NULL, which coalesce turns into 0, so the caller gets 0
  // minutes with an ok status and not no-data.
  int32_t rc = Sql("select coalesce(sum(ZkbStd), 0) from Nek331Zkb"
                   " where ZkbPnr = :1 and ZkbZtr = :2 and ZkbDtm >= :3 and ZkbDtm < :4 and ZkbZkt = :5")
                   .in(pnr)
                   .in(ztr)
                   .inDays(von, bis)
                   .in(zkt)
                   .out(sum)
                   .one();
  if (rc == db::kOk) *minutes = sum;
  return rc;
}

}  // namespace qel
