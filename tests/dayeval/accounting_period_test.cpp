#include "dayeval/accounting_period.h"

#include <gtest/gtest.h>

#include "dayeval/day_state.h"
#include "db/session.h"
#include "shared/run_state.h"
#include "support/balance_rows.h"

namespace qel {
namespace {

using test::Stamp;

class AccountingPeriodTest : public test::BalanceTest {
 protected:
  void SetUp() override {
    BalanceTest::SetUp();
    if (IsSkipped()) return;
    tdb->AddCalendar(20231201, 20240731);
    for (int tag : {15, 28, 29, 30, 31}) Circle(("F" + std::to_string(tag)).c_str(), 1, tag);
    Circle("F0", 1, 0);
    Circle("F40", 1, 40);
    Circle("FN", 1);
    Circle("M", 31);
    Circle("W", 32);
    Circle("X", 7);
    Circle("T", -1);
    Circle("T2", -1);
    Sql("insert into Nek330Abr (AbrAkr, AbrNum, AbrVon, AbrBis, AbrSts) values "
        "('T', 1, ?1, ?2, 0), ('T2', 1, ?3, ?4, 0), ('T2', 2, ?1, ?2, 0)",
        {Stamp(20240216), Stamp(20240315), Stamp(20240101), Stamp(20240131)});
  }
};

TEST_F(AccountingPeriodTest, PeriodOfEveryCircleKind) {
  struct Case {
    const char* akr;
    int32_t date;
    int32_t rc, von, bis;
  } cases[] = {
      {"F15", 20240320, 1, 20240316, 20240415},
      {"F15", 20240315, 1, 20240216, 20240315},
      {"F15", 20240316, 1, 20240316, 20240415},
      // Fixed days the month lacks end on its last day, with no day left over.
      {"F28", 20240129, 1, 20240129, 20240228},
      {"F28", 20240130, 1, 20240129, 20240228},
      {"F28", 20240229, 1, 20240229, 20240328},
      {"F29", 20240330, 1, 20240330, 20240429},
      {"F29", 20240229, 1, 20240130, 20240229},
      {"F29", 20240301, 1, 20240301, 20240329},
      {"F30", 20240229, 1, 20240131, 20240229},
      {"F30", 20240301, 1, 20240301, 20240330},
      {"F31", 20240229, 1, 20240201, 20240229},
      {"F31", 20240415, 1, 20240401, 20240430},
      {"F31", 20231231, 1, 20231201, 20231231},
      {"F15", 20240105, 1, 20231216, 20240115},
      {"M", 20240210, 1, 20240201, 20240229},
      {"M", 20231231, 1, 20231201, 20231231},
      {"W", 20240313, 1, 20240311, 20240317},
      {"W", 20240311, 1, 20240311, 20240317},
      {"W", 20240317, 1, 20240311, 20240317},
      // Table periods: the month cut before the next period, an open end after the last.
      {"T", 20240205, 1, 20240201, 20240215},
      {"T", 20240220, 1, 20240216, 20240315},
      {"T", 20240320, 1, 20240316, 0},
      {"T2", 20240205, 1, 20240201, 0},
      {"X", 20240205, 1, 0, 0},
      // No period: the outputs stay.
      {"F0", 20240205, 0, -5, -5},
      {"F40", 20240205, 0, -5, -5},
      {"FN", 20240205, 0, -5, -5},
      {"NONE", 20240205, 0, -5, -5},
      {"W", 20240815, 0, -5, -5},  // outside the calendar
  };
  for (const Case& c : cases) {
    int32_t von = -5, bis = -5;
    EXPECT_EQ(GetAbrPeriode(c.akr, c.date, &von, &bis), c.rc) << c.akr << " " << c.date;
    EXPECT_EQ(von, c.von) << c.akr << " " << c.date;
    EXPECT_EQ(bis, c.bis) << c.akr << " " << c.date;
  }
  // A fixed day outside 1..31 is reported; a missing circle is not.
  EXPECT_EQ(Reports(), "1066 GetAbrPeriode \n1066 GetAbrPeriode \n1066 GetAbrPeriode \n");
}

TEST_F(AccountingPeriodTest, CachedPeriodReadsOncePerPeriod) {
  Employment(20240101, 0, "F15");
  int32_t von = 0, bis = 0;
  ASSERT_EQ(GetAbrPeriodeCached("P1", 20240320, &von, &bis), 1);
  EXPECT_EQ(von, 20240316);
  EXPECT_EQ(bis, 20240415);
  s->ResetStats();
  for (int32_t d : {20240316, 20240401, 20240415}) {
    ASSERT_EQ(GetAbrPeriodeCached("P1", d, &von, &bis), 1);
    EXPECT_EQ(von, 20240316);
  }
  EXPECT_EQ(s->stats().Statements(), 0u);
  EXPECT_EQ(PeriodCache().reads, 1);
  ASSERT_EQ(GetAbrPeriodeCached("P1", 20240416, &von, &bis), 1);
  EXPECT_EQ(von, 20240416);
  EXPECT_EQ(PeriodCache().reads, 2);
  // A day's own period and the one after it are both kept.
  for (int32_t d : {20240320, 20240330, 20240420}) {
    ASSERT_EQ(GetFolgePeriode("P1", d, &von, &bis), 1);
    EXPECT_EQ(von, d < 20240416 ? 20240416 : 20240516);
  }
  EXPECT_EQ(PeriodCache().reads, 3);  // only the period from 16 May is new
  // Another person starts afresh.
  ASSERT_EQ(GetAbrPeriodeCached("P2", 20240320, &von, &bis), 0);

  // The day's own employment record serves when it covers the day.
  Day().aktBsvSatz.Pnr = "P1";
  Day().aktBsvSatz.Gvo = 20240101;
  Day().aktBsvSatz.Akr = "M";
  ASSERT_EQ(GetAbrPeriodeCached("P1", 20240705, &von, &bis), 1);
  EXPECT_EQ(von, 20240701);
  EXPECT_EQ(bis, 20240731);
  EXPECT_EQ(Day().aktBsvSatz.Akr.view(), "M");

  // Without employment there is no period.
  EXPECT_EQ(GetAbrPeriodeCached("P2", 20240510, &von, &bis), 0);
}

TEST_F(AccountingPeriodTest, FollowingPeriod) {
  Employment(20240101, 0, "T");
  int32_t von = -5, bis = -5;
  ASSERT_EQ(GetFolgePeriode("P1", 20240205, &von, &bis), 1);
  EXPECT_EQ(von, 20240216);
  EXPECT_EQ(bis, 20240315);
  ASSERT_EQ(GetFolgePeriode("P1", 20240220, &von, &bis), 1);
  EXPECT_EQ(von, 20240316);
  EXPECT_EQ(bis, 0);
  // The period after the last one has an open end: nothing follows it.
  von = bis = -5;
  EXPECT_EQ(GetFolgePeriode("P1", 20240320, &von, &bis), 0);
  EXPECT_EQ(von, -5);
}

TEST_F(AccountingPeriodTest, ClosedPeriodCheck) {
  Sql("insert into Nek150Bsd (BsdNum, BsdWoa, BsdZfm) values ('WOCH', 1, 1), ('MON', 5, 1)");
  Sql("insert into Nek330Abr (AbrAkr, AbrNum, AbrVon, AbrBis, AbrSts) values ('MA', 1, ?1, ?2, 1), "
      "('MA', 2, ?3, ?4, 0), ('MB', 1, ?1, ?2, 1), ('MB', 2, ?3, ?4, 1), ('MC', 2, ?3, ?4, 0), ('MC', 3, ?3, ?4, 0)",
      {Stamp(20240101), Stamp(20240131), Stamp(20240201), Stamp(20240229)});
  struct Case {
    const char* bsd;
    const char* akr;
    int32_t date;
    int32_t rc;
  } cases[] = {
      {"WOCH", "MA", 20240130, 1},                               // February open
      {"WOCH", "MB", 20240130, 0},                               // February closed
      {"WOCH", "MA", 20240120, 0},                               // a week on is still January
      {"MON", "MA", 20240130, 0},                                // no weekly reconciliation
      {"NONE", "MA", 20240130, 0}, {"WOCH", "MZ", 20240130, 1},  // no period for February
      {"WOCH", "MC", 20240130, 0},                               // February cannot be read: not known to be open
  };
  for (const Case& c : cases) {
    ZtgSatz ztg;
    ztg.ZtgBsd = c.bsd;
    ztg.ZtgAkr = c.akr;
    EXPECT_EQ(CheckMonatsAbschluss(&ztg, c.date), c.rc) << c.bsd << " " << c.akr << " " << c.date;
    EXPECT_EQ(CheckMonatsAbschluss("P1", &ztg, c.date, 0), c.rc);
  }
}

TEST_F(AccountingPeriodTest, HourAllowanceLeft) {
  Assignments(20240301, 20240320);
  Zkb(20240316, 1, "AMA", 100);
  Zkb(20240318, 1, "AMA", 50);
  Zkb(20240320, 1, "AMA", 70);   // the day itself does not count
  Zkb(20240315, 1, "AMA", 999);  // previous period
  BsvSatz bsv;
  bsv.Akr = "F15";
  bsv.Agm = 600;
  struct Case {
    int32_t agm, agv, rc, rest;
    const char* akr;
  } cases[] = {
      {600, 5, 1, 450, "F15"}, {600, 8, 1, 450, "F15"}, {0, 3, 1, 0, "F15"},
      {600, 3, 0, 0, "F15"},   {600, 5, 0, 0, "F0"},
  };
  for (const Case& c : cases) {
    bsv.Agm = c.agm;
    bsv.Agv = c.agv;
    bsv.Akr = c.akr;
    int32_t rest = -5;
    EXPECT_EQ(GetRestStunden("P1", 20240320, &bsv, &rest), c.rc) << c.agv << c.akr;
    EXPECT_EQ(rest, c.rest) << c.agv << c.akr;
  }
}

TEST_F(AccountingPeriodTest, MonthlyLimitMovesAtThePeriodStart) {
  Employment(20240101, 0, "M");
  Assignments(20240229, 20240301);
  Sql("insert into Nek311Zuo (ZuoPnr, ZuoGvo, ZuoKst, ZuoKtr) values ('P1', ?1, 'KST', 'KTR')", {Stamp(20240101)});
  Account("GLZ", 2);
  Account("GL2", 2);
  Account("AMA", std::nullopt);
  Qel(20240229, 1, {0, 100, 0, 0, 0, 0, 0}, {0, 20, 0, 0, 0, 0, 0});
  Qel(20240301, 1, {0, 0, 0, 0, 0, 0, 0});
  Qel(20240301, 3, {0, 500, 0, 0, 0, 0, 0});
  Sql("insert into Nek331Zkb (ZkbPnr, ZkbZtr, ZkbDtm, ZkbKst, ZkbKtr, ZkbKrt, ZkbZkt, ZkbStd) "
      "values ('P1', 3, ?1, 'KST', '0', '0', 'GLZ', 30)",
      {Stamp(20240201)});
  BsvSatz bsv;
  ASSERT_EQ(SQLReadNek310Bsv("P1", 20240201, &bsv), 0);
  bsv.Agm = 600;
  EXPECT_EQ(SysZktMonatsgrenze("P1", 20240201, &bsv), 1);
  // Carried into 1 March (the period row's value), less the limit on both rows.
  EXPECT_EQ(Vt(20240301, 1), "0 -100 0 0 0 0 0");
  EXPECT_EQ(Vt(20240301, 3), "0 -100 0 0 0 0 0");
  EXPECT_EQ(One("select ZkbStd from Nek331Zkb where ZkbZkt = 'GLZ' and ZkbZtr = 3 and ZkbKtr = '0'"), "-570");
  EXPECT_EQ(One("select ZkbStd from Nek331Zkb where ZkbZkt = 'GL2' and ZkbZtr = 3 and ZkbKst = 'KST'"), "-600");
  EXPECT_EQ(One("select ZkbStd from Nek331Zkb where ZkbZkt = 'AMA' and ZkbZtr = 3 and ZkbKrt = '0'"), "600");
  EXPECT_EQ(Reports(), "");
}

}  // namespace
}  // namespace qel
