/*
 * Runs the calendar lookups against a calendar of three months and pins down what they do at its
 * edges, where 1 January is the first day and 31 March the last. The fixture loads the days
 * through tdb, and each test then calls the lookups with dates on, next to or outside those edges.
 * Two return conventions occur side by side: some functions give 1 for success and 0 for failure,
 * others 0 for success and 1403 or -1405 for a miss.
 */
#include "sql/dayeval/calendar.h"

#include <gtest/gtest.h>

#include "platform/clock.h"
#include "support/test_db.h"

namespace qel {
namespace {

// Calendar from Monday 2024-01-01 to Sunday 2024-03-31 (a leap February).
class CalendarTest : public test::DbTest {
 protected:
  void SetUp() override {
    DbTest::SetUp();
    // A skip raised in the base SetUp leaves only that function, so without this return the
    // calendar would still be loaded for a skipped test.
    if (IsSkipped()) return;
    tdb->AddCalendar(20240101, 20240331);
  }
};

TEST_F(CalendarTest, WeekdaySearchesAtTheirBoundaries) {
  struct Case {
    const char* what;
    int32_t (*fn)(int32_t, int32_t, int32_t*);
    // Weekdays count from 1 for Monday to 7 for Sunday.
    int32_t date, weekday, want;  // want 0: fails, output unchanged
  } cases[] = {
      {"last Monday of a Monday is that Monday", SQLReadNek133BakLastWtg, 20240108, 1, 20240108},
      {"last Monday of a Sunday", SQLReadNek133BakLastWtg, 20240114, 1, 20240108},
      {"previous Sunday of a Sunday is a week earlier", SQLReadNek133BakPrevWtg, 20240114, 7, 20240107},
      {"next Sunday of a Sunday is that Sunday", SQLReadNek133BakNextWtg, 20240114, 7, 20240114},
      {"next Sunday from a Monday", SQLReadNek133BakNextWtg, 20240226, 7, 20240303},
      {"next Monday past the calendar's end", SQLReadNek133BakNextWtg, 20240326, 1, 0},
      {"previous Sunday before the calendar's start", SQLReadNek133BakPrevWtg, 20240107, 7, 0},
      {"last Monday at the calendar's first day", SQLReadNek133BakLastWtg, 20240101, 1, 20240101},
  };
  for (const auto& c : cases) {
    // 4711 is no date of the calendar, so a search that writes its output although it fails is
    // noticed.
    int32_t found = 4711;
    EXPECT_EQ(c.fn(c.date, c.weekday, &found), c.want ? 1 : 0) << c.what;
    EXPECT_EQ(found, c.want ? c.want : 4711) << c.what;
  }
}

TEST_F(CalendarTest, MonthWalkOverALeapFebruary) {
  // The date is input and output: 15 February selects the month, and the call moves it to the day
  // after the month's last, so the second call goes on with March.
  int32_t date = 20240215, first = 0, last = 0;
  ASSERT_EQ(SQLReadNek133BakMonth(&date, &first, &last), 0);
  EXPECT_EQ(first, 20240201);
  EXPECT_EQ(last, 20240229);
  EXPECT_EQ(date, 20240301);
  ASSERT_EQ(SQLReadNek133BakMonth(&date, &first, &last), 0);
  EXPECT_EQ(first, 20240301);
  EXPECT_EQ(last, 20240331);
  EXPECT_EQ(date, 20240401);
  // A month the calendar lacks: -1405, outputs as they were.
  EXPECT_EQ(SQLReadNek133BakMonth(&date, &first, &last), -1405);
  EXPECT_EQ(date, 20240401);
  EXPECT_EQ(first, 20240301);
}

TEST_F(CalendarTest, SingleDayLookups) {
  int32_t wtg = -1, tag = -1, prev = -1, next = -1, monday = -1;
  ASSERT_EQ(SQLReadDays(20240229, &wtg, &tag), 1);
  EXPECT_EQ(wtg, 4);
  EXPECT_EQ(tag, 29);
  // The neighbours of the last day are computed, not looked up.
  ASSERT_EQ(SQLReadNek133BakPrevNext(&prev, 20240331, &next), 1);
  EXPECT_EQ(prev, 20240330);
  EXPECT_EQ(next, 20240401);
  ASSERT_EQ(SQLReadNek133BakNext(20240229, &next), 1);
  EXPECT_EQ(next, 20240301);
  // 3 March 2024 is a Sunday, so its week began in the month before, on Monday 26 February.
  ASSERT_EQ(SQLReadNek133BakWeekStart(20240303, &monday), 0);
  EXPECT_EQ(monday, 20240226);

  // A day outside the calendar fails everywhere and changes nothing.
  wtg = tag = prev = next = monday = -1;
  EXPECT_EQ(SQLReadDays(20240401, &wtg, &tag), 0);
  // The following day, 1 January, is in the calendar, but the day asked for must itself be there.
  EXPECT_EQ(SQLReadNek133BakPrevNext(&prev, 20231231, &next), 0);
  EXPECT_EQ(SQLReadNek133BakNext(20240401, &next), 0);
  EXPECT_EQ(SQLReadNek133BakWeekStart(20240401, &monday), 1403);
  EXPECT_EQ(wtg + tag + prev + next + monday, -5);
}

TEST_F(CalendarTest, BoundsAndDayCursor) {
  int32_t first = 0, last = 0;
  ASSERT_EQ(SQLReadNek133BakRange(&first, &last), 0);
  EXPECT_EQ(first, 20240101);
  EXPECT_EQ(last, 20240331);

  // Both bounds belong to the range, which gives five days across the leap day.
  ASSERT_EQ(SQLOpenNek133Bak(20240227, 20240302), 1);
  std::vector<int32_t> days;
  int32_t d = 0;
  int32_t rc;
  while ((rc = SQLFetchNek133Bak(&d)) == 0) days.push_back(d);
  EXPECT_EQ(rc, 1403);
  EXPECT_EQ(days, (std::vector<int32_t>{20240227, 20240228, 20240229, 20240301, 20240302}));
  EXPECT_EQ(SQLFetchNek133Bak(&d), 1403);
  EXPECT_EQ(SQLCloseNek133Bak(), 1);

  // Reversed bounds still open; the first fetch then reports the end.
  ASSERT_EQ(SQLOpenNek133Bak(20240302, 20240227), 1);
  EXPECT_EQ(SQLFetchNek133Bak(&d), 1403);
  SQLCloseNek133Bak();
}

TEST_F(CalendarTest, EmptyCalendarAndTodayFromTheProcessClock) {
  tdb->Exec("NEKBASIS", "delete from Nek133Bak");
  int32_t first = -1, last = -1;
  EXPECT_EQ(SQLReadNek133BakRange(&first, &last), 0);
  EXPECT_EQ(first, 0);
  EXPECT_EQ(last, 0);

  // tm counts years from 1900 and months from 0, so 2 is March; -1 lets mktime work out daylight
  // saving.
  std::tm tm{};
  tm.tm_year = 2024 - 1900;
  tm.tm_mon = 2;
  tm.tm_mday = 1;
  tm.tm_hour = 10;
  tm.tm_isdst = -1;
  platform::SetFixedTime(std::mktime(&tm));
  int32_t y = 0, t = 0;
  EXPECT_EQ(SQLReadDates(&y, &t), 1);
  platform::ResetClock();
  EXPECT_EQ(y, 20240229);
  EXPECT_EQ(t, 20240301);
}

}  // namespace
}  // namespace qel
