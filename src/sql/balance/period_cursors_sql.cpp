/*
 * Feeds the period sums with persons and dates, one per fetch. The person cursor reads from the
 * database as it goes, while the dates are worked out at open into a list that the fetch steps
 * through. That state is at file level, so one loop of each kind can run at a time, in the order
 * open, fetch, close.
 */
#include "sql/balance/period_cursors_sql.h"

#include <cstring>
#include <vector>

#include "common/civil_date.h"
#include "db/sql.h"
#include "platform/clock.h"

namespace qel {
namespace {

using db::Sql;

db::Cursor curPnr;
std::vector<int32_t> dates;
// Index of the date the next fetch returns; it has to go back to 0 whenever the list is rebuilt.
std::size_t nextDate = 0;

}  // namespace

int32_t SQLCurOpen_Pnr(const char* from, const char* to) {
  Fixed<8> p;
  return Sql("select PnrNum from Nek300Pnr where PnrNum >= :1 and PnrNum <= :2").in(from).in(to).out(p).open(curPnr);
}

int32_t SQLCurFetch_Pnr(char* pnr) {
  Fixed<8> p;
  int32_t rc = curPnr.fetch({db::To(p)});
  if (rc == db::kOk) std::memcpy(pnr, p.s, p.size() + 1);
  return rc;
}

int32_t SQLCurClose_Pnr() {
  curPnr.close();
  return db::kOk;
}

int32_t SQLCurOpen_Dtm(int32_t von, int32_t bis) {
  dates.clear();
  nextDate = 0;
  // A single zero bound is enough to choose today, and the calendar is not read.
  if (von == 0 || bis == 0) {
    dates.push_back(db::DateOf(platform::LocalTime(db::Sysdate())));
    return db::kOk;
  }
  std::vector<int32_t> days;
  int32_t rc = SQLReadNek133BakDays(von, bis, &days);
  if (rc != db::kOk) return rc;
  return SQLCurOpen_DtmDays(von, days);
}

int32_t SQLReadNek133BakDays(int32_t von, int32_t bis, std::vector<int32_t>* days) {
  db::Cursor c;
  int32_t d = 0;
  int32_t rc = Sql("select BakDtm from NEKBASIS.Nek133Bak where BakDtm >= :1 and BakDtm < :2 order by BakDtm")
                   .inDate(von)
                   .inDate(AddDays(bis, 1))
                   .outDate(d)
                   .open(c);
  if (rc != db::kOk) return rc;
  days->clear();
  while (c.fetch({db::ToDate(d)}) == db::kOk) days->push_back(d);
  return db::kOk;
}

int32_t SQLCurOpen_DtmDays(int32_t von, const std::vector<int32_t>& days) {
  dates.clear();
  nextDate = 0;
  // The months are those of the calendar's days; a day the month lacks is
  // its last day rather than a failed statement.
  const int dayOfMonth = von % 100;
  // With von 20240131, days in February 2024 give 20240229 and days in April give 20240430.
  for (int32_t d : days) {
    int year = d / 10000, month = d / 100 % 100;
    int dim = DaysInMonth(year, month);
    int32_t m = year * 10000 + month * 100 + (dayOfMonth < dim ? dayOfMonth : dim);
    // Comparing with the last entry is enough because the days come in ascending order; unsorted
    // days would repeat months.
    if (dates.empty() || dates.back() != m) dates.push_back(m);
  }
  return db::kOk;
}

int32_t SQLCurFetch_Dtm(int32_t* date) {
  if (nextDate >= dates.size()) return db::kNoData;
  *date = dates[nextDate++];
  return db::kOk;
}

int32_t SQLCurClose_Dtm() {
  dates.clear();
  nextDate = 0;
  return db::kOk;
}

}  // namespace qel
