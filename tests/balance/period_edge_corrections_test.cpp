#include "balance/period_edge_corrections.h"

#include <gtest/gtest.h>

#include "support/balance_rows.h"
#include "support/process_state.h"

namespace qel {
namespace {

using test::Stamp;

class EdgeTest : public test::BalanceTest {
 protected:
  void SetUp() override {
    BalanceTest::SetUp();
    if (IsSkipped()) return;
    tdb->AddCalendar(20180101, 20180430);
    Account("UEB", std::nullopt);
    Account("FEH", std::nullopt);
    Account("S2", 2);
  }
  void Overtime(int32_t day, int32_t lfn, const char* zkm, int32_t std) {
    Sql("insert into Nek331Zka (ZkaPnr, ZkaDtm, ZkaLfn, ZkaKst, ZkaKtr, ZkaKrt, ZkaZkm, ZkaStd) "
        "values ('P1', ?1, cast(?2 as integer), 'K1', 'T1', '0', ?3, cast(?4 as integer))",
        {Stamp(day), std::to_string(lfn), zkm, std::to_string(std)});
  }
};

// The partial last week of a period ending on Wednesday 28 February 2018:
// its overtime comes off the week posting, its negative day values are
// parked as waiting postings. A second close after the weeks were summed
// again finds the same rows.
TEST_F(EdgeTest, PartialLastWeek) {
  Circle("M", 31);
  Employment(20180101, 0, "M");
  Assignments(20180226, 20180301);
  Zkb(20180226, 1, "UEB", 120);
  Zkb(20180227, 1, "FEH", -60);
  Zkb(20180228, 1, "FEH", -15);
  Overtime(20180226, 1, "UEB", 120);
  Zkb(20180227, 4, "FEH", -999);  // an earlier waiting posting of these days goes
  for (int run = 0; run < 2; ++run) {
    SCOPED_TRACE(run);
    // Every close finds the week posting as the week sums before it left it.
    Sql("delete from Nek331Zkb where ZkbZtr = 2");
    Zkb(20180226, 2, "UEB", 120);
    Zkb(20180226, 2, "FEH", -75);
    EXPECT_EQ(KorrTeilWochePrdEndSum("P1", 20180226, 20180228), 1);
    EXPECT_EQ(Std(20180226, 2, "UEB"), "0");
    EXPECT_EQ(Std(20180226, 2, "FEH"), "0");
    EXPECT_EQ(Std(20180227, 4, "FEH"), "-60");
    EXPECT_EQ(Std(20180228, 4, "FEH"), "-15");
  }
  EXPECT_EQ(Reports(), "");
}

// The partial week before a period starting on Thursday 1 March 2018 (M 26
// February, E 28 February). The previous period is the circle's: a table
// period from 5 February, not one month back.
TEST_F(EdgeTest, PartialWeekBeforeThePeriod) {
  Circle("T", -1);
  Sql("insert into Nek330Abr (AbrAkr, AbrNum, AbrVon, AbrBis) values ('T', 1, ?1, ?2), ('T', 2, ?3, ?4)",
      {Stamp(20180205), Stamp(20180228), Stamp(20180301), Stamp(20180331)});
  Employment(20180101, 0, "T");
  Assignments(20180205, 20180301);
  // Weekly reconciliation: the waiting postings move, from the week and the
  // previous period once the evaluated range covered them.
  Zkb(20180226, 4, "UEB", 40);
  Zkb(20180227, 4, "S2", 30);  // balance number 2 stays where it is
  Zkb(20180226, 2, "UEB", 100);
  Zkb(20180205, 3, "UEB", 200);
  struct Case {
    int32_t woa, berVon;
    const char* neu;
    const char* woche;
    const char* vorperiode;
  } cases[] = {
      {1, 20180227, "40", "100", "200"},
      {1, 20180226, "80", "60", "160"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.berVon);
    EXPECT_EQ(KorrPeriodenSum("P1", 20180301, c.woa, c.berVon, 20180331), 1);
    EXPECT_EQ(Std(20180301, 3, "UEB"), c.neu);
    EXPECT_EQ(Std(20180226, 2, "UEB"), c.woche);
    EXPECT_EQ(Std(20180205, 3, "UEB"), c.vorperiode);
    EXPECT_EQ(Std(20180301, 3, "S2"), "none");
  }

  // Without weekly reconciliation the overtime rows and negative day values
  // of those days are added to the new period.
  Sql("delete from Nek331Zkb where ZkbZtr = 3 and ZkbDtm = ?1", {Stamp(20180301)});
  Overtime(20180227, 1, "UEB", 25);
  Zkb(20180228, 1, "FEH", -45);
  Zkb(20180225, 1, "FEH", -1000);  // a Sunday of the week before
  EXPECT_EQ(KorrPeriodenSum("P1", 20180301, 0, 20180101, 20180331), 1);
  EXPECT_EQ(Std(20180301, 3, "UEB"), "25");
  EXPECT_EQ(Std(20180301, 3, "FEH"), "-45");
  EXPECT_EQ(Reports(), "");
}

TEST_F(EdgeTest, WaitingCappingPostingsUnderAManualCarryForward) {
  Account("GLZ", 1);
  Account("KAP", std::nullopt, "KZ1");
  Account("KZ1", std::nullopt);
  Sql("insert into Nek153Sa1 (Sa1Num, Sa1Zkt, Sa1Ztr, Sa1Lfn, Sa1Max, Sa1Kmx, Sa1Min) "
      "values ('S', 'GLZ', 5, 1, 600, 'KAP', 0)");
  Zkb(20180301, 4, "KAP", 100);
  Zkb(20180301, 4, "KZ1", 50);
  Zkb(20180301, -4, "KZ1", 7);  // set aside before: it gives way
  Zkb(20180301, 4, "UEB", 10);
  UpdateZtr4M("P1", 20180301, "S");  // no manual entry: nothing changes
  EXPECT_EQ(Std(20180301, 4, "KAP"), "100");

  Sql("insert into Nek320Svt (SvtPnr, SvtDtm, SvtVt1, SvtUgl) values ('P1', ?1, 0, 1)", {Stamp(20180301)});
  UpdateZtr4M("P1", 20180301, "S");
  EXPECT_EQ(Std(20180301, -4, "KAP"), "100");
  EXPECT_EQ(Std(20180301, -4, "KZ1"), "50");
  EXPECT_EQ(Std(20180301, 4, "KAP"), "none");
  EXPECT_EQ(Std(20180301, 4, "UEB"), "10");
}

// A slot with a day rule and a period rule: a carry set by hand sets aside
// the waiting postings of every rule's capping accounts.
TEST_F(EdgeTest, WaitingCappingPostingsOfEveryRuleOfTheSlot) {
  Account("GLZ", 1);
  Account("KAP", std::nullopt);
  Account("KTG", std::nullopt);
  Sql("insert into Nek320Svt (SvtPnr, SvtDtm, SvtVt1, SvtUgl) values ('P1', ?1, 0, 1)", {Stamp(20180301)});
  struct Case {
    const char* what;
    const char* dayKmx;  // the day rule's capping account, null for none
    const char* kap;
    const char* ktg;
  } cases[] = {
      {"the day rule without capping account", nullptr, "none -4", "4 none"},
      {"the day rule with its own", "KTG", "none -4", "none -4"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Sql("delete from Nek153Sa1");
    Sql("delete from Nek331Zkb");
    Sql("insert into Nek153Sa1 (Sa1Num, Sa1Zkt, Sa1Ztr, Sa1Lfn, Sa1Max, Sa1Kmx, Sa1Min) "
        "values ('S', 'GLZ', 2, 1, 600, ?1, 0), ('S', 'GLZ', 5, 1, 600, 'KAP', 0)",
        {c.dayKmx ? test::Param(c.dayKmx) : test::Param()});
    Zkb(20180301, 4, "KAP", 100);
    Zkb(20180301, 4, "KTG", 20);
    UpdateZtr4M("P1", 20180301, "S");
    auto where = [&](const char* zkt) {
      return std::string(Std(20180301, 4, zkt) == "none" ? "none" : "4") + " " +
             (Std(20180301, -4, zkt) == "none" ? "none" : "-4");
    };
    EXPECT_EQ(where("KAP"), c.kap);
    EXPECT_EQ(where("KTG"), c.ktg);
  }
}

// The balance -8 account capped at 600: the excess goes to "NAA" (balance
// slot 3) and to the carried slot 3 where the following period starts: for
// a week circle the next Monday.
TEST_F(EdgeTest, CapOfTheBalanceMinus8Account) {
  Account("M8", -8);
  Account("NAA", 3);
  Assignments(20180305, 20180313);
  struct Case {
    const char* what;
    int32_t azr;
    int32_t von, folge;
    int32_t std;
    const char* m8;
    const char* naa;
    const char* vt3;  // carried slot 3 of the day and the period row of the following period
  } cases[] = {
      {"week circle above the cap", 32, 20180305, 20180312, 750, "600", "150", "157 157"},
      {"at the cap", 32, 20180305, 20180312, 600, "600", "9", "7 7"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Sql("delete from Nek320Qel");
    Sql("delete from Nek331Zkb");
    Sql("delete from Nek310Bsv");
    Sql("delete from O1001AbrKreis");
    Circle("A", c.azr);
    Employment(20180101, 0, "A");
    Zkb(c.von, 3, "M8", c.std);
    Zkb(c.von, 3, "NAA", 9);
    Qel(c.folge, 1, {0, 0, 7, 0, 0, 0, 0});
    Qel(c.folge, 3, {0, 0, 7, 0, 0, 0, 0});
    KappeKontoSnrM8("P1", c.von, 600);
    EXPECT_EQ(Std(c.von, 3, "M8"), c.m8);
    EXPECT_EQ(Std(c.von, 3, "NAA"), c.naa);
    EXPECT_EQ(One("select (select QelVt3 from Nek320Qel where QelZtr = 1 and QelDtm = ?1) || ' ' || "
                  "(select QelVt3 from Nek320Qel where QelZtr = 3 and QelDtm = ?1)",
                  {Stamp(c.folge)}),
              c.vt3);
  }
  // Two postings of balance -8 accounts on the date: nothing is capped.
  Account("M9", -8);
  Zkb(20180305, 3, "M9", 900);
  KappeKontoSnrM8("P1", 20180305, 100);
  EXPECT_EQ(Std(20180305, 3, "M9"), "900");
}

}  // namespace
}  // namespace qel
