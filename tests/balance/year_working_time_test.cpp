/*
 * Tests the yearly working-time logic from the period lookup up to the stored year row. The first
 * test works on records in memory. The others insert models, employment periods and balances into
 * a fixture database, call one function and compare what it returns or writes. Each builds on the
 * same two steps: find the twelve-month period around a day, then share the model's target out
 * over the days employed in it.
 */
#include "balance/year_working_time.h"

#include <gtest/gtest.h>

#include "db/session.h"
#include "support/balance_rows.h"
#include "support/process_state.h"

namespace qel {
namespace {

using test::Stamp;

TEST(JazZeitraumTest, TwelveMonthPeriodsWithoutALimitOnTheirNumber) {
  struct Case {
    int32_t beg, end, day, rc, von, bis;
  } cases[] = {
      {20240101, 0, 20240615, 1, 20240101, 20241231},
      {20240101, 0, 20250101, 1, 20250101, 20251231},
      {20240101, 0, 20310615, 1, 20310101, 20311231},  // more than five periods on
      {20150101, 0, 20240615, 1, 20240101, 20241231},
      {20240101, 0, 20231231, 0, -5, -5},
      {20240301, 0, 20250228, 1, 20240301, 20250228},
      {20240301, 0, 20250301, 1, 20250301, 20260228},
      {20240115, 0, 20250114, 1, 20240115, 20250114},
      {20240101, 20250630, 20250301, 1, 20250101, 20250630},  // the model's end cuts the period
      {20240101, 20250630, 20250701, 0, -5, -5},
  };
  for (const Case& c : cases) {
    JazSatz jaz;
    jaz.JazBeg = c.beg;
    jaz.JazEnd = c.end;
    JavSatz jav;
    // -5 is no date, so the rows that expect 0 also prove that a failed lookup leaves both fields
    // as they were.
    jav.JavBeg = jav.JavEnd = -5;
    EXPECT_EQ(GetJazZeitraum(c.day, &jaz, &jav), c.rc) << c.beg << " " << c.day;
    EXPECT_EQ(jav.JavBeg, c.von) << c.beg << " " << c.day;
    EXPECT_EQ(jav.JavEnd, c.bis) << c.beg << " " << c.day;
  }
}

class JazTest : public test::BalanceTest {
 protected:
  void SetUp() override {
    BalanceTest::SetUp();
    // The base SetUp may skip the test, which ends only that function, so this one must return too
    // before it uses tdb.
    if (IsSkipped()) return;
    tdb->AddCalendar(20231201, 20250131);
    Circle("X", 7);
    // The numbers are places in the balance rows: the third value given to Qel() belongs to JHS,
    // the fourth to JHR.
    Account("JHS", 3);
    Account("JHR", 4);
  }
  // An end of 0 is stored as NULL, which leaves the model open-ended.
  void Model(const char* mod, int32_t beg, int32_t sol, int32_t end = 0) {
    Sql("insert into Nek156Jaz (JazMod, JazBeg, JazEnd, JazSol) values (?1, ?2, ?3, cast(?4 as integer))",
        {mod, Stamp(beg), end ? test::Param(Stamp(end)) : test::Param(), std::to_string(sol)});
  }
};

// Each period yields target * days / 366 * percent, rounded by itself before the sum. Half time
// from 1 July gives 100000 * 184 / 366 * 0.5 = 25136.6, so 25137. The two-period case must give
// 49727 + 25137 = 74864; rounding only the sum would give 74863.
TEST_F(JazTest, TargetProRatedToTheEmploymentPeriods) {
  Model("JM1", 20240101, 100000);
  Model("JM2", 20240101, 50000);
  struct Case {
    const char* what;
    std::vector<std::tuple<int32_t, int32_t, const char*, double>> bsv;
    int32_t target;
    bool any;
    int32_t first, last;
  } cases[] = {
      {"the whole year", {{20240101, 0, "JM1", 100}}, 100000, true, 20240101, 20241231},
      {"half from 1 July", {{20240701, 0, "JM1", 50}}, 25137, true, 20240701, 20241231},
      {"two periods",
       {{20240101, 20240630, "JM1", 100}, {20240701, 0, "JM1", 50}},
       49727 + 25137,
       true,
       20240101,
       20241231},
      {"each with its own model",
       {{20240101, 20240331, "JM1", 100}, {20241001, 20241130, "JM2", 100}},
       24863 + 8333,
       true,
       20240101,
       20241130},
      {"a gap and a period without model",
       {{20240201, 20240331, "", 100}, {20240601, 20240630, "JM1", 100}},
       8197,
       true,
       20240101,
       20240630},
      {"no model at all", {{20240101, 0, "", 100}}, 0, false, 20240101, 0},
  };
  for (const auto& c : cases) {
    Sql("delete from Nek310Bsv");
    for (const auto& [von, bis, jam, prz] : c.bsv) Employment(von, bis, "X", "SAL", jam, prz);
    Flush();
    // Reset after the setup's inserts, so that the limit below counts just the statements of
    // ProRatedTarget.
    s->ResetStats();
    JazTarget z = ProRatedTarget("P1", 20240101, 20241231);
    EXPECT_EQ(z.target, c.target) << c.what;
    EXPECT_EQ(z.any, c.any) << c.what;
    EXPECT_EQ(z.first, c.first) << c.what;
    EXPECT_EQ(z.last, c.last) << c.what;
    // Steps from period to period, not from day to day.
    EXPECT_LE(s->stats().Statements(), 12u) << c.what;
  }
}

// The request is cut to what the year target of 1000 still leaves, and never falls below 0: with
// 900 carried, 300 becomes 100, and with 1100 carried it becomes 0.
TEST_F(JazTest, DayTargetKeepsJhsBelowTheYearTarget) {
  Model("JM1", 20240101, 1000);
  Employment(20240101, 0, "X", "SAL", "JM1", 100);
  Assignments(20240609, 20240610);
  struct Case {
    int32_t carried, requested, result;
  } cases[] = {{900, 300, 100}, {1100, 300, 0}, {500, 300, 300}, {500, 0, 0}, {500, -20, 0}, {1000, 1, 0}};
  for (const Case& c : cases) {
    Sql("delete from Nek320Qel");
    // The carried balance is split into a start value and that day's change, 850 + 50 for 900, so
    // both parts must be counted.
    Qel(20240609, 1, {0, 0, c.carried - 50, 0, 0, 0, 0}, {0, 0, 50, 0, 0, 0, 0});
    Qel(20240610, 1, {0, 0, 0, 0, 0, 0, 0});
    int32_t m = c.requested;
    calcJazSoll("P1", 20240610, &m);
    EXPECT_EQ(m, c.result) << c.carried << " " << c.requested;
  }
  // Without a model nothing is booked.
  Sql("update Nek310Bsv set BsvJam = null");
  int32_t m = 300;
  calcJazSoll("P1", 20240610, &m);
  EXPECT_EQ(m, 0);
}

TEST_F(JazTest, YearResultOverAModelOlderThanFiveYears) {
  Model("JM1", 20150101, 100000);
  Employment(20240301, 0, "X", "SAL", "JM1", 100);
  Assignments(20240610, 20240610);
  // JHS closes at 1000 + 20 = 1020 and JHR at 800 + 30 = 830. The row then holds 830 - 1020 = -190
  // and the rest of the target, 83607 - 830 = 82777.
  Qel(20240610, 1, {0, 0, 1000, 800, 0, 0, 0}, {0, 0, 20, 30, 0, 0, 0});
  WriteJazVortrag("P1", 20240601, 20240615, 20240610);
  WriteJazVortrag("P1", 20240601, 20240615, 20240610);  // updates its row
  const char* q =
      "select JavBeg, JavEnd, JavJaz, JavSol, JavIst, JavDif, JavDi2, JavPnm, JavSta, JavErf from Nek332Jav";
  Flush();
  auto rows = tdb->Query("MANDANT1", q);
  // A single row after two calls shows that the second one found the first one's row.
  ASSERT_EQ(rows.size(), 1u);
  // 306 of 366 days of the year: 83606.6 rounds up.
  EXPECT_EQ(test::RowText(rows[0]).substr(40), "83607|1020|830|-190|82777|Anna Probe|1|Quorval");
  // The stored period starts with the employment, not with the year or the requested range, and
  // runs on to the year's end.
  EXPECT_EQ(One("select count(*) from Nek332Jav where JavBeg = ?1", {Stamp(20240301)}), "1");
  EXPECT_EQ(One("select count(*) from Nek332Jav where JavEnd = ?1", {Stamp(20241231)}), "1");

  // A cut-off day before the covered range reads no balances.
  Sql("delete from Nek332Jav");
  WriteJazVortrag("P1", 20240601, 20240615, 20240210);
  // With no balances read, the whole target of 83607 is still open.
  EXPECT_EQ(One("select JavSol || ' ' || JavIst || ' ' || JavDif || ' ' || JavDi2 from Nek332Jav"), "0 0 0 83607");
}

}  // namespace
}  // namespace qel
