/*
 * Maintains the rows of Nek320Qel, one per person, day and period type: reset or insert, read,
 * write the evaluated values, and adjust a single balance. QelSta ties the methods together.
 * Reset, insert and SQLUpdateNek320QelSta0 set it to 0, the value update stores the caller's
 * status, and SQLReadNek320QelMaxDtm looks for the latest day with status 1 to tell where
 * evaluation goes on. Reset, insert and the value update also stamp the row with the current time
 * and a fixed origin text.
 */
#include "sql/dayeval/day_balance.h"

#include "common/civil_date.h"
#include "db/families.h"
#include "db/sql.h"
#include "platform/clock.h"

namespace qel {
namespace {

using db::Sql;

int32_t Today() { return db::DateOf(platform::LocalTime(db::Sysdate())); }

}  // namespace

int32_t SQLUpdateNek320Qel0(const char* pnr, int32_t day, int32_t ztr) {
  // Carried values and balances are zeroed along with the times, so what earlier days passed on to
  // this row has to be written again afterwards. QelZkt is a text column and gets '0'.
  int32_t rc = Sql("update Nek320Qel set QelVab = 0, QelVtk = 0, QelNae = 0, QelNtk = 0, QelMab = 0, QelMtk = 0, "
                   "QelSol = 0, QelVhs = 0, QelBez = 0, QelUnb = 0, QelFhz = 0, QelVhi = 0, QelZgs = 0, QelZsd = 0, "
                   "QelNvz = 0, QelSa1 = 0, QelSa2 = 0, QelSa3 = 0, QelSa4 = 0, QelSa5 = 0, QelSa6 = 0, QelSa7 = 0, "
                   "QelVt1 = 0, QelVt2 = 0, QelVt3 = 0, QelVt4 = 0, QelVt5 = 0, QelVt6 = 0, QelVt7 = 0, "
                   "QelPse = 0, QelPbz = 0, QelZst = 0, QelZpr = 0, QelFzt = 0, QelAbg = 0, QelMax = 0, QelSoi = 0, "
                   "QelGva = 0, QelGna = 0, QelGzr = 0, QelRzt = 0, QelNrm = 0, QelZkt = '0', QelSta = 0, "
                   "QelDat = :1, QelErf = 'QUORVAL' "
                   "where QelPnr = :2 and QelDtm >= :3 and QelDtm < :4 and QelZtr = :5")
                   .inNow()
                   .in(pnr)
                   .inDay(day)
                   .in(ztr)
                   .exec();
  // kNoData is kept apart from failure because it means the row does not exist yet, the case
  // SQLInsertNek320Qel is there for.
  if (db::IsRead(rc)) return 0;
  if (rc == db::kNoData) return db::kNoData;
  return db::kFailed;
}

int32_t SQLInsertNek320Qel(const char* pnr, int32_t day, int32_t ztr) {
  // The balances and carried values need their explicit zeros: SQLUpdateNek320QelSa2 adds to
  // QelSa2, and NULL plus a number stays NULL. Columns not named here take the table's defaults.
  int32_t rc = Sql("insert into Nek320Qel (QelPnr, QelZtr, QelDtm, QelSa1, QelSa2, QelSa3, QelSa4, QelSa5, QelSa6, "
                   "QelSa7, QelVt1, QelVt2, QelVt3, QelVt4, QelVt5, QelVt6, QelVt7, QelSta, QelDat, QelErf) "
                   "values (:1, :2, :3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, :4, 'QUORVAL')")
                   .in(pnr)
                   .in(ztr)
                   .inDate(day)
                   .inNow()
                   .exec();
  return rc == db::kOk ? 0 : db::kFailed;
}

int32_t SQLReadNek320Qel(const char* pnr, int32_t day, int32_t ztr, QelSatz* rec) {
  // The outputs are bound by position, so the list below must follow the select list, where QelZkt
  // stands between QelZpr and QelFzt and the carried values come last. The local record keeps *rec
  // unchanged unless the status is kOk.
  QelSatz r;
  int32_t rc = Sql("select QelPnr, QelZtr, QelDtm, QelVab, QelVtk, QelNae, QelNtk, QelMab, QelMtk, QelSol, QelVhs, "
                   "QelBez, QelUnb, QelFhz, QelVhi, QelZgs, QelZsd, QelNvz, QelSa1, QelSa2, QelSa3, QelSa4, QelSa5, "
                   "QelSa6, QelSa7, QelPse, QelPbz, QelZst, QelZpr, QelZkt, QelFzt, QelAbg, QelMax, QelSoi, QelGva, "
                   "QelGna, QelGzr, QelRzt, QelNrm, QelVt1, QelVt2, QelVt3, QelVt4, QelVt5, QelVt6, QelVt7 "
                   "from Nek320Qel where QelPnr = :1 and QelDtm >= :2 and QelDtm < :3 and QelZtr = :4")
                   .in(pnr)
                   .inDay(day)
                   .in(ztr)
                   .out(r.QelPnr)
                   .out(r.QelZtr)
                   .outDate(r.QelDtm)
                   .out(r.QelVab)
                   .out(r.QelVtk)
                   .out(r.QelNae)
                   .out(r.QelNtk)
                   .out(r.QelMab)
                   .out(r.QelMtk)
                   .out(r.QelSol)
                   .out(r.QelVhs)
                   .out(r.QelBez)
                   .out(r.QelUnb)
                   .out(r.QelFhz)
                   .out(r.QelVhi)
                   .out(r.QelZgs)
                   .out(r.QelZsd)
                   .out(r.QelNvz)
                   .out(r.QelSa1)
                   .out(r.QelSa2)
                   .out(r.QelSa3)
                   .out(r.QelSa4)
                   .out(r.QelSa5)
                   .out(r.QelSa6)
                   .out(r.QelSa7)
                   .out(r.QelPse)
                   .out(r.QelPbz)
                   .out(r.QelZst)
                   .out(r.QelZpr)
                   .out(r.QelZkt)
                   .out(r.QelFzt)
                   .out(r.QelAbg)
                   .out(r.QelMax)
                   .out(r.QelSoi)
                   .out(r.QelGva)
                   .out(r.QelGna)
                   .out(r.QelGzr)
                   .out(r.QelRzt)
                   .out(r.QelNrm)
                   .out(r.QelVt1)
                   .out(r.QelVt2)
                   .out(r.QelVt3)
                   .out(r.QelVt4)
                   .out(r.QelVt5)
                   .out(r.QelVt6)
                   .out(r.QelVt7)
                   .one();
  if (rc == db::kOk) *rec = r;
  return rc;
}

// Stores a part of the record: balances, carried values and fields such as QelVhs or QelZst are
// not in the statement, so changes to them in the record do not reach the table. The row is chosen
// by the arguments, not by the key fields inside the record. A sta of 1 makes the day count as
// evaluated for SQLReadNek320QelMaxDtm.
int32_t SQLUpdateNek320Qel(const char* pnr, int32_t day, int32_t ztr, const QelSatz* rec, int32_t sta) {
  const QelSatz& r = *rec;
  int32_t rc = Sql("update Nek320Qel set QelVab = :1, QelVtk = :2, QelNae = :3, QelNtk = :4, QelMab = :5, "
                   "QelMtk = :6, QelSol = :7, QelFhz = :8, QelZgs = :9, QelZsd = :10, QelPse = :11, QelPbz = :12, "
                   "QelMax = :13, QelSoi = :14, QelBez = :15, QelUnb = :16, QelSta = :17, QelDat = :18, "
                   "QelErf = 'QUORVAL' where QelPnr = :19 and QelDtm >= :20 and QelDtm < :21 and QelZtr = :22")
                   .in(r.QelVab)
                   .in(r.QelVtk)
                   .in(r.QelNae)
                   .in(r.QelNtk)
                   .in(r.QelMab)
                   .in(r.QelMtk)
                   .in(r.QelSol)
                   .in(r.QelFhz)
                   .in(r.QelZgs)
                   .in(r.QelZsd)
                   .in(r.QelPse)
                   .in(r.QelPbz)
                   .in(r.QelMax)
                   .in(r.QelSoi)
                   .in(r.QelBez)
                   .in(r.QelUnb)
                   .in(sta)
                   .inNow()
                   .in(pnr)
                   .inDay(day)
                   .in(ztr)
                   .exec();
  return db::Truth(rc);
}

// Delivers the day after the latest evaluated one, but not a day more than a week back. With today
// 20240320 and the last evaluated day 20240310, the result 20240311 is raised to 20240313; a last
// day of 20240318 gives 20240319. If today is already evaluated, the result is tomorrow.
int32_t SQLReadNek320QelMaxDtm(const char* pnr, int32_t* day) {
  int32_t today = Today();
  int32_t last = 0;
  // Later rows are left out even if they have status 1, so days evaluated in advance do not push
  // the result beyond tomorrow.
  int32_t rc = Sql("select max(QelDtm) from Nek320Qel where QelPnr = :1 and QelZtr = 1 and QelDtm <= :2 "
                   "and QelSta = 1")
                   .in(pnr)
                   .inDate(today)
                   .outDate(last)
                   .one();
  if (rc != db::kOk) return rc;
  // No evaluated day at all: the maximum is NULL.
  if (last == 0) return db::kNoData;
  *day = AddDays(last, 1);
  int32_t weekAgo = 0;
  // The lower limit applies if that day is in the calendar. The status of this read is what the
  // caller gets, and *day has been set by then.
  rc = Sql("select BakDtm from NEKBASIS.Nek133Bak where BakDtm = :1").inDate(AddDays(today, -7)).outDate(weekAgo).one();
  if (rc == db::kOk && *day < weekAgo) *day = weekAgo;
  return rc;
}

int32_t SQLUpdateNek320QelSta0(const char* pnr, int32_t first) {
  // Up to the current time seven days ahead, time of day included.
  std::tm limit = platform::LocalTime(db::Sysdate());
  // At 14:35 on 20240320 the limit becomes 20240327 14:35, so a row dated midnight on the 27th is
  // included and one on the 28th is not.
  int32_t ahead = AddDays(db::DateOf(limit), 7);
  std::tm d = db::MidnightOf(ahead);
  // Year and month must be replaced along with the day: seven days after 28 December is 4 January
  // of the next year. Hour, minute and second stay those of the current time.
  limit.tm_year = d.tm_year;
  limit.tm_mon = d.tm_mon;
  limit.tm_mday = d.tm_mday;
  // Touches period type 1, the one SQLReadNek320QelMaxDtm looks at. After a call with first =
  // 20240315, the latest evaluated day it can find up to today is 20240314, so evaluation resumes
  // at 20240315 at the latest, unless its one-week limit lies later.
  int32_t rc = Sql("update Nek320Qel set QelSta = 0 where QelPnr = :1 and QelZtr = 1 and QelDtm >= :2 "
                   "and QelDtm <= :3")
                   .in(pnr)
                   .inDate(first)
                   .inStamp(limit)
                   .exec();
  return db::Truth(rc);
}

int32_t SQLUpdateNek320QelSa2(const char* pnr, int32_t day, int32_t ztr, int32_t minutes) {
  // The addition happens in the database on the current value: 30 with minutes 15 becomes 45, and
  // a negative number lowers it. Calling it twice adds twice. The next day's QelVt2 does not
  // follow by itself; it has to be carried forward separately.
  int32_t rc = Sql("update Nek320Qel set QelSa2 = QelSa2 + :1 "
                   "where QelPnr = :2 and QelDtm >= :3 and QelDtm < :4 and QelZtr = :5")
                   .in(minutes)
                   .in(pnr)
                   .inDay(day)
                   .in(ztr)
                   .exec();
  return db::Truth(rc);
}

}  // namespace qel
