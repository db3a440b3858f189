/*
 * Does calendar arithmetic by turning yyyymmdd integers into day numbers and back, so that adding
 * days or taking a difference is plain integer work. DaysFromCivil and CivilFromDays are the two
 * directions; the public routines check their dates around them and use 0 for no date, which
 * passes through chained calls. DayNumber alone leaves the check to its caller.
 */
#include "common/civil_date.h"

namespace qel {
namespace {

constexpr int64_t kMinDays = -719162;  // 0001-01-01
constexpr int64_t kMaxDays = 2932896;  // 9999-12-31

bool IsLeap(int64_t y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

// C++ division cuts towards zero, which would put negative years and months in the wrong group: -1
// / 12 is 0, while the floor is -1.
int64_t FloorDiv(int64_t a, int64_t b) { return a / b - ((a % b != 0 && (a < 0) != (b < 0)) ? 1 : 0); }

// Howard Hinnant's days_from_civil / civil_from_days, eras of 400 years.
int64_t DaysFromCivil(int64_t y, int m, int d) {
  // The year is counted from March, so the leap day falls at its very end and January and February
  // belong to the year before.
  y -= m <= 2;
  const int64_t era = FloorDiv(y, 400);
  const int64_t yoe = y - era * 400;                                    // [0, 399]
  // Gives the days before the month in a year starting in March: 0 for March, (153 + 2) / 5 = 31
  // for April.
  const int64_t doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;  // [0, 365]
  const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;            // [0, 146096]
  return era * 146097 + doe - 719468;
}

void CivilFromDays(int64_t z, int64_t& y, int& m, int& d) {
  z += 719468;
  const int64_t era = FloorDiv(z, 146097);
  const int64_t doe = z - era * 146097;                                       // [0, 146096]
  const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;  // [0, 399]
  const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);                // [0, 365]
  const int64_t mp = (5 * doy + 2) / 153;                                     // [0, 11]
  d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  // January and February go back to the following calendar year, undoing the shift made in
  // DaysFromCivil.
  y = yoe + era * 400 + (m <= 2);
}

int32_t MakeDate(int64_t y, int m, int d) {
  if (y < 1 || y > 9999) return 0;
  return static_cast<int32_t>(y * 10000 + m * 100 + d);
}

}  // namespace

int DaysInMonth(int year, int month) {
  static constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (month < 1 || month > 12) return 0;
  return month == 2 && IsLeap(year) ? 29 : kDays[month - 1];
}

bool IsValidDate(int32_t date) {
  if (date < kFirstDate || date > kLastDate) return false;
  const int y = date / 10000, m = date / 100 % 100, d = date % 100;
  // A month outside 1 to 12 has 0 days, so no day can pass.
  return d >= 1 && d <= DaysInMonth(y, m);
}

int32_t DayNumber(int32_t date) {
  return static_cast<int32_t>(DaysFromCivil(date / 10000, date / 100 % 100, date % 100));
}

int32_t DateOfDayNumber(int64_t days) {
  if (days < kMinDays || days > kMaxDays) return 0;
  int64_t y;
  int m, d;
  CivilFromDays(days, y, m, d);
  return MakeDate(y, m, d);
}

int32_t AddDays(int32_t date, int32_t days) {
  if (!IsValidDate(date)) return 0;
  // Widened to 64 bits before adding, so that large offsets cannot overflow and end as 0 in the
  // range check.
  return DateOfDayNumber(static_cast<int64_t>(DayNumber(date)) + days);
}

int32_t AddMonths(int32_t date, int32_t months) {
  if (!IsValidDate(date)) return 0;
  const int y = date / 10000, m = date / 100 % 100, d = date % 100;
  // Months are counted through from year 0: 20240131 plus 1 gives 24289, that is year 2024 and
  // month 2, and the last day makes it 20240229.
  const int64_t index = static_cast<int64_t>(y) * 12 + (m - 1) + months;
  const int64_t ty = FloorDiv(index, 12);
  const int tm = static_cast<int>(index - ty * 12) + 1;
  if (ty < 1 || ty > 9999) return 0;
  const int last = DaysInMonth(static_cast<int>(ty), tm);
  return MakeDate(ty, tm, d == DaysInMonth(y, m) || d > last ? last : d);
}

int32_t DayDiff(int32_t a, int32_t b) {
  if (!IsValidDate(a) || !IsValidDate(b)) return 0;
  return DayNumber(a) - DayNumber(b);
}

int WeekdayOf(int32_t date) {
  if (!IsValidDate(date)) return 0;
  // 1970-01-01 was a Thursday.
  const int64_t w = (static_cast<int64_t>(DayNumber(date)) + 3) % 7;
  // Day number 0 gives 3 + 1 = 4, Thursday. Day number -5 gives a remainder of -2, which is lifted
  // to 5 and becomes 6, Saturday.
  return static_cast<int>(w < 0 ? w + 7 : w) + 1;
}

int32_t MondayOf(int32_t date) {
  if (!IsValidDate(date)) return 0;
  // For Sunday 20240107 this goes back 6 days to 20240101; a Monday stays where it is.
  return AddDays(date, 1 - WeekdayOf(date));
}

int32_t EndOfMonth(int32_t date) {
  if (!IsValidDate(date)) return 0;
  const int y = date / 10000, m = date / 100 % 100;
  return MakeDate(y, m, DaysInMonth(y, m));
}

int32_t DateFromTm(const std::tm& tm) {
  const int64_t months = (static_cast<int64_t>(tm.tm_year) + 1900) * 12 + tm.tm_mon;
  const int64_t y = FloorDiv(months, 12);
  const int m = static_cast<int>(months - y * 12) + 1;
  // Counting on from the first of the month lets tm_mday run over: 32 in January is 1 February.
  return DateOfDayNumber(DaysFromCivil(y, m, 1) + static_cast<int64_t>(tm.tm_mday) - 1);
}

std::tm TmFromDate(int32_t date) {
  std::tm tm{};
  if (!IsValidDate(date)) return tm;
  const int y = date / 10000, m = date / 100 % 100, d = date % 100;
  tm.tm_year = y - 1900;
  tm.tm_mon = m - 1;
  tm.tm_mday = d;
  // std::tm counts from Sunday as 0, so 7 becomes 0 and the other days keep their number.
  tm.tm_wday = WeekdayOf(date) % 7;
  tm.tm_yday = static_cast<int>(DaysFromCivil(y, m, d) - DaysFromCivil(y, 1, 1));
  tm.tm_isdst = -1;
  return tm;
}

}  // namespace qel
