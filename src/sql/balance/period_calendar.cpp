/*
 * Answers week and month questions about a date. Weekdays and Mondays come from the calendar table
 * and so depend on the rows it holds, while day and month steps are computed without a statement.
 * Results are worked out in locals and handed over once the status is good.
 */
#include "sql/balance/period_calendar.h"

#include "common/civil_date.h"
#include "db/sql.h"

namespace qel {
namespace {

using db::Sql;

// The database's answer to a date that is no date.
constexpr int32_t kNotAValidDate = -1847;

int32_t Weekday(int32_t date, int32_t* weekday) {
  int32_t w = 0;
  int32_t rc = Sql("select BakWtg from NEKBASIS.Nek133Bak where BakDtm >= :1 and BakDtm < :2")
                   .inDate(date)
                   .inDate(AddDays(date, 1))
                   .out(w)
                   .one();
  if (rc == db::kOk) *weekday = w;
  return rc;
}

}  // namespace

int32_t SQLGetNextDayWM(int32_t date, int32_t* next) {
  int32_t n = AddDays(date, 1);
  if (n == 0) return kNotAValidDate;
  *next = n;
  return db::kOk;
}

int32_t SQLGetLastMonday(int32_t date, int32_t* monday) {
  int32_t w = 0;
  int32_t rc = Weekday(date, &w);
  // Past this check the date goes back by weekday minus 1: Wednesday 20240103 gives 20240101, and
  // a Monday stays.
  if (rc != db::kOk) return rc;
  *monday = AddDays(date, -(w - 1));
  return db::kOk;
}

int32_t SQLGetWeekEnd(int32_t date, int32_t* end, int32_t* weekday) {
  int32_t w = 0;
  int32_t rc = Weekday(date, &w);
  // From here weekday 3 adds 4 days, so 20240103 gives Sunday 20240107.
  if (rc != db::kOk) return rc;
  *end = w == 1 ? date : AddDays(date, 7 - w);
  *weekday = w;
  return db::kOk;
}

int32_t SQLGetNextDayMonth(int32_t date, int32_t* next, int32_t* plusMonth) {
  int32_t n = AddDays(date, 1), m = AddMonths(date, 1);
  // Both dates must be valid, so the caller does not get one without the other.
  if (n == 0 || m == 0) return kNotAValidDate;
  *next = n;
  *plusMonth = m;
  return db::kOk;
}

int32_t SQLGetMonthStart(int32_t date, int32_t* start) {
  // A period ending 20240315 starts on 20240216.
  int32_t s = AddDays(AddMonths(date, -1), 1);
  if (s == 0) return kNotAValidDate;
  *start = s;
  return db::kOk;
}

int32_t SQLGetMonthEnd(int32_t date, int32_t* end) {
  // The reverse step: 20240216 gives 20240315.
  int32_t e = AddDays(AddMonths(date, 1), -1);
  if (e == 0) return kNotAValidDate;
  *end = e;
  return db::kOk;
}

int32_t SQLGetPrevMonday(int32_t date, int32_t* monday, int32_t* dayBefore) {
  // Needed because max() returns a row even when nothing matches, so a bad date would not show as
  // missing.
  if (!IsValidDate(date)) return kNotAValidDate;
  int32_t m = 0;  // no Monday before the date: 0
  int32_t rc =
      Sql("select max(BakDtm) from NEKBASIS.Nek133Bak where BakDtm < :1 and BakWtg = 1").inDate(date).outDate(m).one();
  if (rc != db::kOk) return rc;
  *monday = m;
  *dayBefore = AddDays(date, -1);
  return db::kOk;
}

int32_t SQLReadNek133BakWtg(int32_t date, int32_t* weekday) { return Weekday(date, weekday); }

}  // namespace qel
