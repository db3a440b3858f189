/*
 * Tests calendar arithmetic on dates held as integers of the form yyyymmdd, from 10101 to
 * 99991231. Tables of cases cover the edges: leap years, month ends, both ends of the range and
 * extreme offsets, where 0 stands for a date that cannot be given. Two sweeps then compare the
 * functions with independent calendars, first a date walked day by day and then std::chrono. The
 * references share no code with the tested functions, so an error in one cannot hide in the other.
 */
#include "common/civil_date.h"

#include <gtest/gtest.h>

#include <chrono>
#include <climits>

namespace qel {
namespace {

// An independent calendar for the references below: a date walked day by day.
struct Ymd {
  int y, m, d;
  int32_t date() const { return y * 10000 + m * 100 + d; }
};

int RefDaysInMonth(int y, int m) {
  // 1900 divides by 100 but not by 400 and gets 28 days; 2000 divides by 400 and gets 29.
  if (m == 2) return (y % 400 == 0 || (y % 4 == 0 && y % 100 != 0)) ? 29 : 28;
  return (m == 4 || m == 6 || m == 9 || m == 11) ? 30 : 31;
}

void NextDay(Ymd& t) {
  // The carry runs from day to month to year: 31 December becomes day 32, then day 1 of month 13,
  // then 1 January of the next year.
  if (++t.d > RefDaysInMonth(t.y, t.m)) {
    t.d = 1;
    if (++t.m > 12) {
      t.m = 1;
      ++t.y;
    }
  }
}

int32_t RefAddMonths(const Ymd& t, int n) {
  // Months are counted through from year 0, so the division carries the year: 20240229 plus 12
  // gives 24301, which is 2025 and month 2.
  int total = t.y * 12 + (t.m - 1) + n;
  int y = total / 12, m = total % 12 + 1;  // total stays positive in the test range
  int last = RefDaysInMonth(y, m);
  // The last day of a month stays the last day, so 28 February 2023 plus 1 is 31 March. Other days
  // are only cut to the month's length: 30 January 2024 plus 1 is 29 February.
  int d = (t.d == RefDaysInMonth(t.y, t.m) || t.d > last) ? last : t.d;
  return y * 10000 + m * 100 + d;
}

TEST(CivilDate, Validity) {
  struct Case {
    int32_t date;
    bool valid;
  };
  // 101 would lie in year 0 and 100000101 in year 10000, just outside the range on either side.
  const Case cases[] = {
      {20240229, true},  {20230229, false}, {19000229, false},  {20000229, true},  {20240131, true}, {20240431, false},
      {20241301, false}, {20240001, false}, {20240100, false},  {10101, true},     {99991231, true}, {100000101, false},
      {101, false},      {0, false},        {-20240101, false}, {20241232, false},
  };
  for (const Case& c : cases) EXPECT_EQ(IsValidDate(c.date), c.valid) << c.date;
}

TEST(CivilDate, DaysInMonth) {
  EXPECT_EQ(DaysInMonth(2024, 2), 29);
  EXPECT_EQ(DaysInMonth(2023, 2), 28);
  EXPECT_EQ(DaysInMonth(1900, 2), 28);
  EXPECT_EQ(DaysInMonth(2000, 2), 29);
  EXPECT_EQ(DaysInMonth(2024, 4), 30);
  EXPECT_EQ(DaysInMonth(2024, 12), 31);
  EXPECT_EQ(DaysInMonth(2024, 0), 0);
  EXPECT_EQ(DaysInMonth(2024, 13), 0);
}

TEST(CivilDate, DayNumbers) {
  struct Case {
    int32_t date;
    int32_t days;
  };
  const Case cases[] = {
      {19700101, 0}, {19691231, -1}, {20000301, 11017}, {19000101, -25567}, {10101, -719162}, {99991231, 2932896},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(DayNumber(c.date), c.days) << c.date;
    EXPECT_EQ(DateOfDayNumber(c.days), c.date) << c.days;
  }
  // One day beyond either end of the range gives 0, not a date.
  EXPECT_EQ(DateOfDayNumber(-719163), 0);
  EXPECT_EQ(DateOfDayNumber(2932897), 0);
  // The range check must see all 64 bits: cut to 32 bits this value would be 0 and come back as
  // 19700101.
  EXPECT_EQ(DateOfDayNumber(INT64_MIN), 0);
}

TEST(CivilDate, AddDaysAndDayDiff) {
  struct Case {
    int32_t date;
    int32_t n;
    int32_t result;
  };
  // The offsets of INT32_MAX and INT32_MIN would overflow a 32-bit sum if added to a day number,
  // and must still give 0.
  const Case cases[] = {
      {20240228, 1, 20240229},
      {20240229, 1, 20240301},
      {20231231, 1, 20240101},
      {20240301, -1, 20240229},
      {20240101, -1, 20231231},
      {20240115, 0, 20240115},
      {20240101, 366, 20250101},
      {20240101, -36525, 19240101},
      {10101, -1, 0},
      {99991231, 1, 0},
      {10101, 2932896 + 719162, 99991231},
      {20240101, INT32_MAX, 0},
      {20240101, INT32_MIN, 0},
      {0, 1, 0},
      {20240230, 1, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(AddDays(c.date, c.n), c.result) << c.date << " + " << c.n;
    // Where no date results there is nothing to reverse, since DayDiff returns 0 for an invalid
    // date.
    if (c.result != 0) {
      EXPECT_EQ(DayDiff(c.result, c.date), c.n) << c.date << " + " << c.n;
    }
  }
  EXPECT_EQ(DayDiff(20240301, 20240201), 29);
  EXPECT_EQ(DayDiff(20240201, 20240301), -29);
  EXPECT_EQ(DayDiff(0, 20240301), 0);
}

TEST(CivilDate, AddMonthsKeepsTheMonthEnd) {
  struct Case {
    int32_t date;
    int32_t n;
    int32_t result;
  };
  // Adding and subtracting need not cancel out: 20240228 plus 12 is 20250228, but that is a
  // month's end, so minus 12 leads to 20240229.
  const Case cases[] = {
      {20240131, 1, 20240229},   {20240229, 12, 20250228},  {20230228, 1, 20230331},  {20240301, 0, 20240301},
      {20240229, 0, 20240229},   {20240331, -1, 20240229},  {20240330, -1, 20240229}, {20240115, 1, 20240215},
      {20240130, 1, 20240229},   {20240430, 1, 20240531},   {20240531, 1, 20240630},  {20240630, -1, 20240531},
      {20240115, -13, 20221215}, {20241231, -12, 20231231}, {20240101, 12, 20250101}, {20240229, -48, 20200229},
      {20240228, 12, 20250228},  {20250228, -12, 20240229}, {99991231, 1, 0},         {10101, -1, 0},
      {99991130, 1, 99991231},   {20240101, INT32_MAX, 0},  {20240101, INT32_MIN, 0}, {0, 1, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(AddMonths(c.date, c.n), c.result) << c.date << " + " << c.n;
}

TEST(CivilDate, WeekdaysMondaysMonthEnds) {
  struct Case {
    int32_t date;
    int weekday;
    int32_t monday;
    int32_t end;
  };
  // Weekdays run from 1 for Monday to 7 for Sunday. The Monday may lie in an earlier month or
  // year, as 19691229 does for 19700101. The first date of the range is itself a Monday, so no
  // week begins before it.
  const Case cases[] = {
      {19700101, 4, 19691229, 19700131}, {20240101, 1, 20240101, 20240131}, {20240107, 7, 20240101, 20240131},
      {20240229, 4, 20240226, 20240229}, {20240303, 7, 20240226, 20240331}, {10101, 1, 10101, 10131},
      {99991231, 5, 99991227, 99991231}, {19000101, 1, 19000101, 19000131},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(WeekdayOf(c.date), c.weekday) << c.date;
    EXPECT_EQ(MondayOf(c.date), c.monday) << c.date;
    EXPECT_EQ(EndOfMonth(c.date), c.end) << c.date;
  }
  EXPECT_EQ(WeekdayOf(0), 0);
  EXPECT_EQ(MondayOf(20240230), 0);
  EXPECT_EQ(EndOfMonth(20241301), 0);
}

TEST(CivilDate, BrokenDownTime) {
  std::tm tm = TmFromDate(20240229);
  // std::tm counts years from 1900, and months and days of the year from 0, so 29 February is
  // month 1 and day 31 + 28 = 59.
  EXPECT_EQ(tm.tm_year, 124);
  EXPECT_EQ(tm.tm_mon, 1);
  EXPECT_EQ(tm.tm_mday, 29);
  EXPECT_EQ(tm.tm_wday, 4);
  EXPECT_EQ(tm.tm_yday, 59);
  EXPECT_EQ(tm.tm_hour, 0);
  EXPECT_EQ(tm.tm_isdst, -1);
  EXPECT_EQ(DateFromTm(tm), 20240229);
  // Sunday is 0 here but 7 in WeekdayOf.
  EXPECT_EQ(TmFromDate(20240107).tm_wday, 0);
  EXPECT_EQ(TmFromDate(20241231).tm_yday, 365);
  EXPECT_EQ(TmFromDate(0).tm_mday, 0);

  struct Case {
    int year, mon, mday;
    int32_t date;
  };
  // Fields outside their usual limits are carried over: month 12 is January of the next year, day
  // 0 the last day of the month before, and day 366 of January 2024 is 31 December.
  const Case cases[] = {
      {124, 12, 1, 20250101},   {124, 0, 0, 20231231},   {124, 2, 0, 20240229},          {124, -1, 31, 20231231},
      {124, 0, 366, 20241231},  {124, -13, 1, 20221201}, {-1899, 0, 1, 10101},           {-1899, 0, 0, 0},
      {8099, 11, 31, 99991231}, {8100, 0, 1, 0},         {INT_MAX, INT_MAX, INT_MAX, 0},
  };
  for (const Case& c : cases) {
    std::tm t{};
    t.tm_year = c.year;
    t.tm_mon = c.mon;
    t.tm_mday = c.mday;
    // A late hour must not move the date.
    t.tm_hour = 23;
    EXPECT_EQ(DateFromTm(t), c.date) << c.year << " " << c.mon << " " << c.mday;
  }
}

// Every day of three centuries against the walked calendar.
TEST(CivilDate, EveryDayFrom1900To2200) {
  const int kMonthOffsets[] = {-1200, -25, -13, -12, -1, 1, 2, 11, 12, 13, 48, 1200};
  Ymd t{1900, 1, 1};
  const int32_t first = t.date();
  int32_t step = 0;
  int weekday = 1;  // 1900-01-01 was a Monday
  int32_t monday = first;
  while (t.y <= 2200) {
    const int32_t d = t.date();
    ASSERT_TRUE(IsValidDate(d)) << d;
    ASSERT_EQ(DayDiff(d, first), step) << d;
    ASSERT_EQ(AddDays(first, step), d) << d;
    ASSERT_EQ(WeekdayOf(d), weekday) << d;
    // Must come before the comparison, so that a Monday is its own Monday. The walk starts on one,
    // so the value holds from the first day.
    if (weekday == 1) monday = d;
    ASSERT_EQ(MondayOf(d), monday) << d;
    ASSERT_EQ(EndOfMonth(d), t.y * 10000 + t.m * 100 + RefDaysInMonth(t.y, t.m)) << d;
    ASSERT_EQ(DateFromTm(TmFromDate(d)), d) << d;
    for (int n : kMonthOffsets) ASSERT_EQ(AddMonths(d, n), RefAddMonths(t, n)) << d << " + " << n;

    // The walk keeps t until the end of the round, because the checks below need both neighbouring
    // days.
    Ymd next = t;
    NextDay(next);
    ASSERT_EQ(AddDays(d, 1), next.date()) << d;
    ASSERT_EQ(AddDays(next.date(), -1), d) << d;
    ASSERT_EQ(DayDiff(next.date(), d), 1) << d;
    // At a month's end the next integer is no date, as with 20240131 and 20240132.
    if (t.d == RefDaysInMonth(t.y, t.m)) {
      ASSERT_FALSE(IsValidDate(d + 1)) << d;
    }

    t = next;
    ++step;
    weekday = weekday % 7 + 1;
  }
  // 301 * 365 + 73 = 109938; the total shows that the walk did not stop early.
  EXPECT_EQ(step, 109938);  // 301 years, 73 of them leap
}

// The day numbers of the whole calendar against the standard library's calendar.
TEST(CivilDate, DayNumbersMatchStdChrono) {
  using namespace std::chrono;
  // Covers all 3652059 days, both ends included.
  for (int32_t n = DayNumber(kFirstDate); n <= DayNumber(kLastDate); ++n) {
    // sys_days also counts from 1970-01-01, so n needs no shift.
    const year_month_day ymd{sys_days{days{n}}};
    const int32_t date = static_cast<int>(ymd.year()) * 10000 +
                         static_cast<int>(static_cast<unsigned>(ymd.month())) * 100 +
                         static_cast<int>(static_cast<unsigned>(ymd.day()));
    ASSERT_EQ(DateOfDayNumber(n), date) << n;
    ASSERT_EQ(DayNumber(date), n) << date;
  }
}

}  // namespace
}  // namespace qel
