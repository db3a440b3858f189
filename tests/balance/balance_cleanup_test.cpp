#include "balance/balance_cleanup.h"

#include <gtest/gtest.h>

#include "balance/balance_state.h"
#include "db/session.h"
#include "support/balance_rows.h"
#include "support/process_state.h"

namespace qel {
namespace {

using test::Param;
using test::Stamp;

constexpr int32_t kTag = 20240310;

class CleanupTest : public test::BalanceTest {
 protected:
  void SetUp() override {
    BalanceTest::SetUp();
    if (IsSkipped()) return;
    tdb->AddCalendar(20240101, 20240531);
    Circle("M", 31);
    Employment(20240101, 0, "M", "S");
    Assignments(20240301, 20240402);
    Account("GLZ", 1);
    Account("KAP", std::nullopt);
    Account("UEB", std::nullopt);
    Account("KMN", std::nullopt);
    ASSERT_EQ(SQLReadNek310Bsv("P1", kTag, &bsv), 0);
  }

  void Rule(int ztr, int lfn, const char* zkt, int32_t max, const char* kmx, int32_t min, const char* kmn = nullptr,
            int32_t msb = 0, const char* zkb = nullptr, int32_t beg = 0) {
    auto text = [](const char* t) { return t ? Param(t) : Param(); };
    Sql("insert into Nek153Sa1 (Sa1Num, Sa1Zkt, Sa1Ztr, Sa1Lfn, Sa1Max, Sa1Kmx, Sa1Min, Sa1Kmn, Sa1Msb, Sa1Zkb, "
        "Sa1Beg) values ('S', ?1, cast(?2 as integer), cast(?3 as integer), cast(?4 as integer), ?5, "
        "cast(?6 as integer), ?7, cast(?8 as integer), ?9, cast(?10 as integer))",
        {zkt, std::to_string(ztr), std::to_string(lfn), std::to_string(max), text(kmx), std::to_string(min), text(kmn),
         std::to_string(msb), text(zkb), std::to_string(beg)});
  }
  // The day: slot 1 carried in and changed, and the day's posting on GLZ.
  void Day(int32_t vt, int32_t sa, std::optional<int32_t> row) {
    Qel(kTag, 1, {vt, 0, 0, 0, 0, 0, 0}, {sa, 0, 0, 0, 0, 0, 0});
    if (row) Zkb(kTag, 1, "GLZ", *row);
  }
  void Daily() {
    std::string konten;
    Saldenbereinigung("P1", kTag, 2, 1, konten, &bsv, 0);
  }
  // The floating carry-forward of slot 1 into the next day, "none" without one.
  std::string Floating() {
    return One(
        "select coalesce(max(case when Sv2Ugl = 1 then cast(Sv2Vt1 as varchar(12)) end), 'none') "
        "from Nek320Sv2 where Sv2Dtm = ?1",
        {Stamp(20240311)});
  }

  BsvSatz bsv;
};

TEST_F(CleanupTest, DailyCapsAndTransfers) {
  struct Case {
    const char* what;
    int32_t max, min, msb, vt, sa, row;
    const char* floating;
    const char* glz;  // the day's posting afterwards
    const char* kap;  // capping account
    const char* ueb;  // transfer account
  } cases[] = {
      {"800 above a maximum of 600", 600, 0, 0, 500, 300, 300, "600", "100", "200", "none"},
      {"and a transfer of at most 120", 600, 0, 120, 500, 300, 300, "480", "100", "200", "120"},
      {"a total equal to the maximum", 600, 0, 0, 500, 100, 100, "none", "100", "none", "none"},
      {"maximum and minimum 0", 0, 0, 0, 0, 100, 100, "none", "0", "100", "none"},
      {"the row gives at most what it has", 600, 0, 0, 750, 50, 50, "600", "0", "200", "none"},
      {"transfer of 600", 100000, -100000, 120, 0, 600, 600, "480", "480", "none", "120"},
      {"transfer of 50", 100000, -100000, 120, 0, 50, 50, "0", "0", "none", "50"},
      {"no transfer of 0", 100000, -100000, 120, 0, 0, 0, "none", "0", "none", "none"},
      {"no transfer below 0", 100000, -100000, 120, 0, -10, -10, "none", "-10", "none", "none"},
  };
  for (const Case& c : cases) {
    Sql("delete from Nek153Sa1");
    Sql("delete from Nek331Zkb");
    Sql("delete from Nek320Qel");
    Sql("delete from Nek320Sv2");
    Rule(2, 1, "GLZ", c.max, "KAP", c.min, nullptr, c.msb, c.msb ? "UEB" : nullptr);
    Day(c.vt, c.sa, c.row);
    Daily();
    EXPECT_EQ(Floating(), c.floating) << c.what;
    EXPECT_EQ(Std(kTag, 1, "GLZ"), c.glz) << c.what;
    EXPECT_EQ(Std(kTag, 1, "KAP"), c.kap) << c.what;
    EXPECT_EQ(Std(kTag, 1, "UEB"), c.ueb) << c.what;
  }
  EXPECT_EQ(Reports(), "");
}

TEST_F(CleanupTest, DailyMinimum) {
  Rule(2, 1, "GLZ", 1000, nullptr, -300, "KMN");
  Day(-200, -300, -300);
  Daily();
  EXPECT_EQ(Floating(), "-300");
  EXPECT_EQ(Std(kTag, 1, "GLZ"), "-100");
  EXPECT_EQ(Std(kTag, 1, "KMN"), "200");
}

TEST_F(CleanupTest, ManualCarryForwardIsNotCapped) {
  Rule(2, 1, "GLZ", 600, "KAP", 0);
  for (int32_t sa : {200, -200}) {
    Sql("delete from Nek320Qel");
    Sql("delete from Nek331Zkb");
    Sql("delete from Nek320Svt");
    Sql("insert into Nek320Svt (SvtPnr, SvtDtm, SvtVt1, SvtUgl) values ('P1', ?1, 1000, 1)", {Stamp(kTag)});
    Day(1000, sa, sa);
    Daily();
    // M when the change is positive; otherwise M + S, which is the day's own end balance.
    EXPECT_EQ(Floating(), sa > 0 ? "1000" : "none") << sa;
    EXPECT_EQ(Vt(kTag, 1).substr(0, 4) == "1000" ? 1000 + sa : 0, sa > 0 ? 1200 : 800) << sa;
  }
}

TEST_F(CleanupTest, RuleWithoutBookingRowWorksOnAZeroRow) {
  Rule(2, 1, "GLZ", 600, "KAP", 0);
  Day(900, 0, std::nullopt);
  Daily();
  EXPECT_EQ(Floating(), "600");
  EXPECT_EQ(Std(kTag, 1, "GLZ"), "none");
  EXPECT_EQ(One("select ZkbKst || ZkbKtr || ZkbKrt || ':' || ZkbStd from Nek331Zkb where ZkbZkt = 'KAP'"), "K1T10:300");

  // Without a day assignment with a cost object the rule does nothing.
  Sql("delete from Nek331Zkb");
  Sql("delete from Nek320Sv2");
  Sql("update Nek329Ztg set ZtgKst = null");
  Daily();
  EXPECT_EQ(Floating(), "none");
  EXPECT_EQ(One("select count(*) from Nek331Zkb"), "0");
}

TEST_F(CleanupTest, LaterRulesSeeWhatEarlierOnesBooked) {
  Account("GL2", 2);
  Rule(2, 1, "GLZ", 600, "GL2", 0);
  Rule(2, 2, "GL2", 100, "KAP", 0);
  Day(500, 300, 300);
  Daily();
  EXPECT_EQ(Floating(), "600");
  EXPECT_EQ(One("select Sv2Vt2 from Nek320Sv2 where Sv2Uma = 1"), "100");
  EXPECT_EQ(Std(kTag, 1, "GL2"), "100");  // 200 capped in, 100 capped out again
  EXPECT_EQ(Std(kTag, 1, "KAP"), "100");
  EXPECT_EQ(Balance().A[2], 200);
}

TEST_F(CleanupTest, EmptyModelOrNoRulesDoNothingButTheFloatingDelete) {
  Sql("insert into Nek320Sv2 (Sv2Pnr, Sv2Dtm, Sv2Vt1, Sv2Ugl) values ('P1', ?1, 5, 1)", {Stamp(20240311)});
  Rule(2, 1, "GLZ", 600, "KAP", 0);
  Day(500, 300, 300);
  bsv.Abr = "";
  Daily();
  EXPECT_EQ(Floating(), "none");
  EXPECT_EQ(Std(kTag, 1, "KAP"), "none");
}

TEST_F(CleanupTest, AccountWithoutBalanceSlotIsCappedWithoutFloatingRow) {
  Account("OHN", std::nullopt);
  Rule(2, 1, "OHN", 600, "KAP", 0);
  Zkb(kTag, 1, "OHN", 500);
  Zkb(kTag, 1, "OHN", 300, "K2");
  Daily();
  EXPECT_EQ(One("select count(*) from Nek320Sv2"), "0");
  // The day's sum of 800 is capped; each row gives up to its own minutes.
  EXPECT_EQ(Std(kTag, 1, "OHN"), "300");
  EXPECT_EQ(Std(kTag, 1, "OHN", "K2"), "300");
  EXPECT_EQ(Std(kTag, 1, "KAP"), "200");
  EXPECT_EQ(Reports(), "");
}

TEST(SalMonatPasstTest, MonthsOfQuarterHalfYearAndYearRules) {
  struct Case {
    int32_t ztr, beg;
    const char* months;  // the months 1..12 in which the rule runs
  } cases[] = {
      {6, 2, "2 5 8 11 "},
      {6, 5, "2 5 8 11 "},
      {6, 12, "3 6 9 12 "},
      {7, 9, "3 9 "},
      {7, 1, "1 7 "},
      {8, 4, "4 "},
      {5, 0, "1 2 3 4 5 6 7 8 9 10 11 12 "},
  };
  for (const Case& c : cases) {
    std::string m;
    for (int month = 1; month <= 12; ++month)
      if (SalMonthMatches(c.ztr, c.beg, month)) m += std::to_string(month) + " ";
    EXPECT_EQ(m, c.months) << c.ztr << " " << c.beg;
  }
}

TEST_F(CleanupTest, QuarterRuleTakesTheNewestRow) {
  Account("GL3", 3);
  Qel(20240301, 3, {0, 0, 900, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0, 0});
  Qel(20240302, 1, {0, 0, 0, 0, 0, 0, 0});
  Zkb(20240215, 3, "GL3", 100);  // newest row of the range, from an earlier month
  Zkb(20240105, 3, "GL3", 700);
  Rule(6, 1, "GL3", 500, "KAP", 0, nullptr, 0, nullptr, 3);  // March quarters
  std::string konten = "XGL3 ";                              // a longer account name holds no other
  Saldenbereinigung("P1", 20240301, 6, 3, konten, &bsv, 0);
  EXPECT_EQ(konten, "XGL3 GL3 ");
  // The row of 15 February is treated as dated 1 March and is not lowered.
  EXPECT_EQ(Std(20240215, 3, "GL3"), "100");
  EXPECT_EQ(Std(20240105, 3, "GL3"), "700");
  EXPECT_EQ(Std(20240301, 3, "KAP"), "400");
  EXPECT_EQ(Vt(20240401, 3), "- - 500 - - - -");
}

// A February period of 150 on GL3 and of 150 on GL4, each under a quarter
// rule of maximum 60: the rules run in their order, and the first one whose
// month is not February ends the call.
TEST_F(CleanupTest, TheFirstQuarterRuleOfAnotherMonthEndsTheCall) {
  Account("GL3", 3);
  Account("GL4", 4);
  Assignments(20240201, 20240229);
  struct Case {
    const char* what;
    int32_t beg[3];   // Sa1Beg of the rules in their order: GL3, another GL3 rule, GL4
    const char* kap;  // capped onto KAP from GL3 and GL4
    const char* vt;   // carried into March
  } cases[] = {
      {"February rules only", {2, 5, 11}, "90 90", "- - 60 60 - - -"},
      {"a January rule first", {1, 2, 2}, "none none", "none"},
      {"a January rule between", {2, 1, 2}, "90 none", "- - 60 - - - -"},
  };
  for (const Case& c : cases) {
    Sql("delete from Nek153Sa1");
    Sql("delete from Nek331Zkb");
    Sql("delete from Nek320Qel");
    Qel(20240201, 3, {0, 0, 0, 0, 0, 0, 0}, {0, 0, 150, 150, 0, 0, 0});
    Zkb(20240201, 3, "GL3", 150);
    Zkb(20240201, 3, "GL4", 150, "K2");
    Rule(6, 1, "GL3", 60, "KAP", 0, nullptr, 0, nullptr, c.beg[0]);
    Rule(6, 2, "GL3", 60, "KAP", 0, nullptr, 0, nullptr, c.beg[1]);
    Rule(6, 3, "GL4", 60, "KAP", 0, nullptr, 0, nullptr, c.beg[2]);
    std::string konten;
    Saldenbereinigung("P1", 20240201, 6, 3, konten, &bsv, 0);
    EXPECT_EQ(Std(20240201, 3, "KAP") + " " + Std(20240201, 3, "KAP", "K2"), c.kap) << c.what;
    EXPECT_EQ(Vt(20240301, 3), c.vt) << c.what;
  }
  EXPECT_EQ(Reports(), "");
}

TEST_F(CleanupTest, PeriodCappingsGoIntoTheFollowingPeriod) {
  Qel(20240301, 3, {500, 0, 0, 0, 0, 0, 0}, {300, 0, 0, 0, 0, 0, 0});
  Zkb(20240301, 3, "GLZ", 300);
  Zkb(20240401, 4, "KAP", 999);  // left from an earlier close
  Zkb(20240401, 4, "XYZ", 55);
  Rule(5, 1, "GLZ", 600, "KAP", 0);
  std::string konten;
  Saldenbereinigung("P1", 20240301, 5, 3, konten, &bsv, 1);
  EXPECT_EQ(Std(20240301, 3, "GLZ"), "100");
  EXPECT_EQ(One("select count(*) from Nek331Zkb where ZkbZtr = 4"), "1");
  EXPECT_EQ(Std(20240401, 4, "KAP"), "200");
  EXPECT_EQ(Vt(20240401, 3), "600 - - - - - -");

  // Later calls of the sequence leave the period-type-4 rows alone.
  Zkb(20240401, 4, "XYZ", 55);
  Saldenbereinigung("P1", 20240301, 6, 3, konten, &bsv, 1);
  EXPECT_EQ(One("select count(*) from Nek331Zkb where ZkbZtr = 4"), "2");
}

TEST_F(CleanupTest, StatementsOfOneDay) {
  Rule(2, 1, "GLZ", 600, "KAP", 0);
  Day(500, 300, 300);
  Flush();
  s->ResetStats();
  Daily();
  std::printf("clean-up, one day with one capping rule: %llu statements\n",
              static_cast<unsigned long long>(s->stats().Statements()));
  EXPECT_LE(s->stats().Statements(), 14u);
}

}  // namespace
}  // namespace qel
