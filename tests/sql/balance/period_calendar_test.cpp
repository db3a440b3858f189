/*
 * Checks the calendar lookups, the month steps and the accounting-circle read against a test
 * database. The fixture loads a calendar for January to March 2024, and the week lookups answer
 * only for days found there. Cases pair a date with its expected results, and some outputs are
 * preset to odd values so that a call that leaves them alone can be told from one that writes
 * them.
 */
#include "sql/balance/period_calendar.h"

#include <gtest/gtest.h>

#include "sql/balance/accounting_circle.h"
#include "support/balance_rows.h"

namespace qel {
namespace {

class PeriodCalendarTest : public test::BalanceTest {
 protected:
  void SetUp() override {
    BalanceTest::SetUp();
    // A skip raised in the base SetUp ends only that function, so this one must stop too before it
    // uses the database.
    if (IsSkipped()) return;
    tdb->AddCalendar(20240101, 20240331);
  }
};

TEST_F(PeriodCalendarTest, WeeksFromTheCalendar) {
  struct Case {
    int32_t date, end, weekday, monday;
  } cases[] = {
      {20240311, 20240311, 1, 20240311},  // a Monday is its own end
      {20240313, 20240317, 3, 20240311},
      {20240317, 20240317, 7, 20240311},  // Sunday: the Monday six days before
      {20240101, 20240101, 1, 20240101},
  };
  for (const Case& c : cases) {
    int32_t end = -5, wtg = -5, monday = -5;
    EXPECT_EQ(SQLGetWeekEnd(c.date, &end, &wtg), 0) << c.date;
    EXPECT_EQ(end, c.end) << c.date;
    EXPECT_EQ(wtg, c.weekday) << c.date;
    EXPECT_EQ(SQLGetLastMonday(c.date, &monday), 0) << c.date;
    EXPECT_EQ(monday, c.monday) << c.date;
    EXPECT_EQ(SQLReadNek133BakWtg(c.date, &wtg), 0);
    EXPECT_EQ(wtg, c.weekday);
  }
  // Outside the calendar: 1403 and the outputs as they were.
  int32_t monday = -5, end = -5, wtg = -5;
  EXPECT_EQ(SQLGetLastMonday(20240415, &monday), 1403);
  EXPECT_EQ(SQLGetWeekEnd(20240415, &end, &wtg), 1403);
  EXPECT_EQ(monday, -5);
  EXPECT_EQ(end, -5);

  int32_t prev = -5, before = -5;
  EXPECT_EQ(SQLGetPrevMonday(20240313, &prev, &before), 0);
  EXPECT_EQ(prev, 20240311);
  EXPECT_EQ(before, 20240312);
  // The search is strict: a Monday gives the Monday a week earlier, so 20240311 leads to 20240304.
  EXPECT_EQ(SQLGetPrevMonday(20240311, &prev, &before), 0);
  EXPECT_EQ(prev, 20240304);
  EXPECT_EQ(SQLGetPrevMonday(20240101, &prev, &before), 0);
  EXPECT_EQ(prev, 0);  // no Monday before the calendar's first
  EXPECT_EQ(before, 20231231);
}

TEST_F(PeriodCalendarTest, MonthSteps) {
  // The start is one month back plus a day, the end one month on less a day: 20240115 gives
  // 20231216 and 20240214. Dates in 2023 work although the fixture's calendar begins in 2024.
  struct Case {
    int32_t date, start, end, next, plusMonth;
  } cases[] = {
      {20240331, 20240301, 20240429, 20240401, 20240430},
      {20230228, 20230201, 20230330, 20230301, 20230331},  // month ends map to month ends
      {20240115, 20231216, 20240214, 20240116, 20240215},
      {20231231, 20231201, 20240130, 20240101, 20240131},
  };
  for (const Case& c : cases) {
    int32_t s = 0, e = 0, n = 0, m = 0;
    EXPECT_EQ(SQLGetMonthStart(c.date, &s), 0);
    EXPECT_EQ(SQLGetMonthEnd(c.date, &e), 0);
    EXPECT_EQ(SQLGetNextDayMonth(c.date, &n, &m), 0);
    EXPECT_EQ(std::vector<int32_t>({s, e, n, m}), std::vector<int32_t>({c.start, c.end, c.next, c.plusMonth}))
        << c.date;
    EXPECT_EQ(SQLGetNextDayWM(c.date, &n), 0);
    EXPECT_EQ(n, c.next);
  }
  int32_t out = 7;
  // 30 February and the date 0 are refused with a negative status, and out keeps its 7.
  EXPECT_LT(SQLGetMonthStart(20240230, &out), 0);
  EXPECT_LT(SQLGetNextDayWM(0, &out), 0);
  EXPECT_EQ(out, 7);
}

TEST_F(PeriodCalendarTest, CircleReadKeepsTheCallersValuesForNulls) {
  Sql("insert into O1001AbrKreis (AkrNum, AkrVws, AkrEbn, AkrAzr, AkrTag, AkrRrm, AkrLug, AkrTxt, AkrKtx) "
      "values ('K1', 'V', 2, 1, 15, 3, 'L', 'Monat zum 15.', 'M15')");
  Sql("insert into O1001AbrKreis (AkrNum, AkrAzr) values ('K2', 32)");
  AbrKreisSatz a;
  ASSERT_EQ(SQLO1001AbrKreisRead("K1", &a), 0);
  EXPECT_EQ(std::string(a.Num) + a.Vws.c_str() + a.Lug.c_str() + a.Txt.c_str() + a.Ktx.c_str(), "K1VLMonat zum 15.M15");
  EXPECT_EQ(std::vector<int32_t>({a.Ebn, a.Azr, a.Tag, a.Rrm}), std::vector<int32_t>({2, 1, 15, 3}));
  // The record still holds K1, so a column that is null in K2 shows what the caller passed in.
  ASSERT_EQ(SQLO1001AbrKreisRead("K2", &a), 0);
  EXPECT_EQ(a.Num.view(), "K2");
  EXPECT_EQ(a.Azr, 32);
  EXPECT_EQ(a.Tag, 15);  // NULL: the caller's value
  EXPECT_EQ(a.Txt.view(), "Monat zum 15.");
  EXPECT_EQ(SQLO1001AbrKreisRead("K9", &a), 1403);
  EXPECT_EQ(a.Num.view(), "K2");
}

}  // namespace
}  // namespace qel
