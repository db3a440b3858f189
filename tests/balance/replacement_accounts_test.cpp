/*
 * Posts source accounts against conversion rules in Nek130Ezk and checks the replacement rows that
 * appear in Nek331Zkb, the balance slots in Nek320Qel and the reported errors. The tests share one
 * pattern: Regel stores a rule, Post books a source posting of one day through WriteErsatzZkt, and
 * ReplacementRows reads back the result. ErsatzZkt is driven directly for rules of a period. The
 * derived fixture adds a customer-specific credit that depends on how many rows of account 20111
 * the month holds. Rules, accounts and customer data are held in memory, so a change in the tables
 * has to be followed by the matching reset.
 */
#include "balance/replacement_accounts.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dayeval/account_master.h"
#include "dayeval/individual_balance.h"
#include "sql/balance/replacement_rules.h"
#include "support/posting_fixture.h"

namespace qel {
namespace {

using test::kTag;
using test::Param;
using test::Stamp;
using Strings = std::vector<std::string>;

class ReplacementTest : public test::PostingTest {
 protected:
  // Sets up three targets that differ in how a value lands: ER1 takes minutes and moves no slot,
  // ERT takes days, and ERS takes minutes and also moves balance slot 2.
  void SetUp() override {
    PostingTest::SetUp();
    // A skip raised in the base SetUp leaves just that function, so without this check the lines
    // below would go on using a fixture that was not set up.
    if (IsSkipped()) return;
    Konto("ER1");
    Konto("ERT", nullptr, {}, nullptr, "1");  // kept in days
    Konto("ERS", "2");
    // KZ and TZ differ from the K1 and T1 used for day assignments, so a booked row shows which
    // source its cost objects came from. The 9 does not come through: booked rows carry 0 in
    // ZkbKrt.
    tdb->Exec("MANDANT1",
              "insert into Nek311Zuo (ZuoPnr, ZuoGvo, ZuoGbi, ZuoKst, ZuoKtr, ZuoKrt) values "
              "('P1', ?1, NULL, 'KZ', 'TZ', '9')",
              {Stamp(20240101)});
  }
  // An omitted Param is stored as NULL, which for aew means hours and for sgr and skl means no
  // bound. The default vtp of 0 makes a day rule.
  void Regel(const char* zkt, const char* ezk, const char* wrt, Param aew = {}, Param sgr = {}, Param skl = {},
             Param vtp = Param("0")) {
    tdb->Exec("MANDANT1",
              "insert into Nek130Ezk (EzkAkr, EzkZkt, EzkVtp, EzkEzk, EzkWrt, EzkAew, EzkSgr, EzkSkl) values "
              "('AK1', ?1, cast(?2 as integer), ?3, cast(?4 as numeric), cast(?5 as integer), cast(?6 as integer), "
              "cast(?7 as integer))",
              {zkt, vtp, ezk, wrt, aew, sgr, skl});
  }
  // Rules and cost assignments are read once per schema and person-day: a
  // test that changes them starts the copies afresh.
  void Post(const char* zkt, int32_t minuten, int32_t date = kTag) {
    ResetErsZktRegeln();
    ZkbSatz z;
    z.Pnr = "P1";
    z.Dtm = date;
    z.Zkt = zkt;
    z.Std = minuten;
    WriteErsatzZkt(&z);
    Commit();
  }
  Strings ReplacementRows(int ztr = 1) {
    return Rows("select ZkbZkt, ZkbKst, ZkbKtr, ZkbKrt, ZkbStd, ZkbTge, ZkbSto from Nek331Zkb where ZkbZtr = " +
                std::to_string(ztr) + " order by ZkbZkt");
  }
};

// One rule and one posting with the rows expected from them. In aew, unset means the value is in
// hours and 2 means minutes; sgr and skl are the lower and upper bound on the posted minutes.
struct DayCase {
  const char* what;
  const char* ezk;
  const char* wrt;
  Param aew, sgr, skl;
  int32_t minuten;
  Strings rows;
};

// The booked amount comes from the rule, not from the posted minutes: 7.5 hours give 7.5 * 60 =
// 450 whether 30 or 60 minutes were posted. Fractions are cut, so 1.5 days book 1. The 8.2 case
// needs exact decimals, because 8.2 * 60 in binary floating point is just below 492 and would be
// cut to 491. The upper bound is exclusive: 599 books, 600 does not. A value of 0 passes on the
// posted minutes when a lower bound is set and books nothing when there is no window.
TEST_F(ReplacementTest, DayRulesConvertTheValueWithinTheirWindow) {
  const std::vector<DayCase> cases = {
      {"hours", "ER1", "7.5", {}, {}, {}, 60, {"ER1|KZ|TZ|0|450|0|0"}},
      {"hours as an exact decimal", "ER1", "8.2", {}, {}, {}, 60, {"ER1|KZ|TZ|0|492|0|0"}},
      {"minutes", "ER1", "450", Param("2"), {}, {}, 60, {"ER1|KZ|TZ|0|450|0|0"}},
      {"minutes cut towards zero", "ER1", "450.9", Param("2"), {}, {}, 60, {"ER1|KZ|TZ|0|450|0|0"}},
      {"days", "ERT", "1.5", {}, {}, {}, 60, {"ERT|KZ|TZ|0|0|1|0"}},
      {"from the lower bound with value 0: the posted minutes",
       "ER1",
       "0",
       {},
       Param("480"),
       {},
       540,
       {"ER1|KZ|TZ|0|540|0|0"}},
      {"below the lower bound", "ER1", "1", {}, Param("480"), {}, 420, {}},
      {"at the upper bound", "ER1", "1", {}, {}, Param("600"), 600, {}},
      {"below the upper bound", "ER1", "1", {}, {}, Param("600"), 599, {"ER1|KZ|TZ|0|60|0|0"}},
      {"value 0 without window", "ER1", "0", {}, {}, {}, 60, {}},
  };
  for (const DayCase& c : cases) {
    tdb->Exec("MANDANT1", "delete from Nek130Ezk");
    tdb->Exec("MANDANT1", "delete from Nek331Zkb");
    Regel("SRC", c.ezk, c.wrt, c.aew, c.sgr, c.skl);
    Post("SRC", c.minuten);
    EXPECT_EQ(ReplacementRows(), c.rows) << c.what;
  }
  // Only the rules of the posted account and of day kinds are applied.
  tdb->Exec("MANDANT1", "delete from Nek130Ezk");
  tdb->Exec("MANDANT1", "delete from Nek331Zkb");
  // NULL and -1 count as day kinds just like 0, while 1 marks a period rule that a day posting has
  // to leave alone. Both ERS rules must therefore stay without a row.
  Regel("SRC", "ER1", "1", {}, {}, {}, Param());
  Regel("SRC", "ERT", "1", {}, {}, {}, Param("-1"));
  Regel("SRC", "ERS", "1", {}, {}, {}, Param("1"));
  Regel("OTH", "ERS", "1");
  Post("SRC", 30);
  EXPECT_EQ(ReplacementRows(), (Strings{"ER1|KZ|TZ|0|60|0|0", "ERT|KZ|TZ|0|0|1|0"}));
}

// Each posting yields 0.5 * 60 = 30 minutes, so the second raises the existing row to 60 and slot
// 2 follows. The absent 1003 shows that the second posting does not run into a duplicate insert.
TEST_F(ReplacementTest, ASecondPostingAddsAndABalanceAccountMovesItsSlot) {
  Regel("SRC", "ERS", "0.5");
  Post("SRC", 30);
  Post("SRC", 30);
  EXPECT_EQ(ReplacementRows(), (Strings{"ERS|KZ|TZ|0|60|0|0"}));
  EXPECT_EQ(Qel(), "0|60|0");
  EXPECT_EQ(Reports("WriteErsatzZkt: INSERT Nek331Zkb", 1003), 0);
}

// The two rules fail at different steps once the cost assignment is gone: NIX is not found among
// the accounts (1039), while ERS is found and then lacks its cost objects (1040). Neither failure
// may leave a row or move a slot.
TEST_F(ReplacementTest, FailuresAreReportedAndBookNothing) {
  Regel("SRC", "ERS", "1");
  Regel("SRC", "NIX", "1");  // replacement account not in the master
  // A day without assignment.
  Post("SRC", 30, 20240307);
  EXPECT_EQ(Reports("WriteErsatzZkt: SELECT Nek329Ztg", 1041), 1);
  // The person has no cost assignment on the day.
  tdb->Exec("MANDANT1", "delete from Nek311Zuo");
  Post("SRC", 30);
  EXPECT_EQ(Reports("WriteErsatzZkt: SELECT Nek130Zkt", 1039), 1);
  EXPECT_EQ(Reports("WriteErsatzZkt: SELECT Nek311Zuo", 1040), 1);
  EXPECT_EQ(ReplacementRows(), Strings{});
  EXPECT_EQ(Qel(), "0|0|0");
}

TEST_F(ReplacementTest, OlderColumnLevelsOfTheRulesReadAsZero) {
  Regel("SRC", "ER1", "90", Param("2"), Param("480"));
  tdb->DropColumns("MANDANT1", "Nek130Ezk", {"EzkSgr", "EzkSkl"});
  Post("SRC", 30);  // no window at this level: the value in minutes
  EXPECT_EQ(ReplacementRows(), (Strings{"ER1|KZ|TZ|0|90|0|0"}));
  // The next posting would otherwise be added to the 90 already booked. With EzkAew gone the same
  // value 90 counts as hours: 90 * 60 = 5400.
  tdb->Exec("MANDANT1", "delete from Nek331Zkb");
  tdb->DropColumns("MANDANT1", "Nek130Ezk", {"EzkAew"});
  Post("SRC", 30);  // hours
  EXPECT_EQ(ReplacementRows(), (Strings{"ER1|KZ|TZ|0|5400|0|0"}));
}

// A period rule books when its source account has no row of period type 3 on that date. SRC, SR2
// and SR3 have none and yield 450 minutes, 1 day and 450 minutes; SR4 has one, so its 2 hours are
// not added to ER1. The 9-hour day rule would show up as 540 on ERS if it were applied.
TEST_F(ReplacementTest, PeriodRulesBookWhereTheSourceHasNoPeriodPosting) {
  Regel("SRC", "ER1", "7.5", {}, {}, {}, Param("1"));
  Regel("SR2", "ERT", "1.5", {}, {}, {}, Param("1"));
  Regel("SR3", "ERS", "450", Param("2"), {}, {}, Param("1"));
  Regel("SR4", "ER1", "2", {}, {}, {}, Param("1"));  // source posted in the period: nothing
  Regel("SRC", "ERS", "9", {}, {}, {}, Param("0"));  // a day rule
  tdb->Exec("MANDANT1",
            "insert into Nek331Zkb (ZkbPnr, ZkbZtr, ZkbDtm, ZkbKst, ZkbKtr, ZkbKrt, ZkbZkt, ZkbStd) "
            "values ('P1', 3, ?1, 'K1', 'T1', '0', 'SR4', 10)",
            {Stamp(20240301)});
  ErsatzZkt("P1", 20240301, "AK1");
  Commit();
  EXPECT_EQ(ReplacementRows(3),
            (Strings{"ER1|KZ|TZ|0|450|0|0", "ERS|KZ|TZ|0|450|0|0", "ERT|KZ|TZ|0|0|1|0", "SR4|K1|T1|0|10|-|-"}));
  // Run again: the rows exist, each insert fails as a duplicate and is reported.
  ErsatzZkt("P1", 20240301, "AK1");
  EXPECT_EQ(Reports("ErsatzZkt: INSERT Nek331Zkb", 1003), 3);
}

// The cursor returns day rules of the one source account, so the period rule and the rule of OTH
// must not appear. Values come as millionths, 1.25 as 1250000, and columns the table lacks come as
// 0.
TEST_F(ReplacementTest, TheRuleCursorOfOneAccountAtEachColumnLevel) {
  Regel("SRC", "ER1", "1.25", Param("2"), Param("100"), Param("200"));
  Regel("SRC", "ERT", "3", {}, {}, {}, Param("1"));  // a period rule
  Regel("OTH", "ERS", "1");
  auto read = [] {
    Strings out;
    EXPECT_EQ(SQLOpenNek130EzkTag("AK1", "SRC"), 0);
    EzkSatz r;
    while (SQLFetchNek130EzkTag(&r) == 0)
      out.push_back(std::string(r.EzkEzk.c_str()) + "|" + std::to_string(r.EzkWrt) + "|" + std::to_string(r.EzkAew) +
                    "|" + std::to_string(r.EzkSgr) + "|" + std::to_string(r.EzkSkl));
    SQLCloseNek130EzkTag();
    return out;
  };
  EXPECT_EQ(read(), (Strings{"ER1|1250000|2|100|200"}));
  tdb->DropColumns("MANDANT1", "Nek130Ezk", {"EzkSgr", "EzkSkl", "EzkAew"});
  EXPECT_EQ(read(), (Strings{"ER1|1250000|0|0|0"}));
}

TEST(EzkWert, DecimalTextsAsMillionths) {
  EXPECT_EQ(EzkValueFromText("8.2"), 8200000);
  EXPECT_EQ(EzkValueFromText("8.20"), 8200000);
  EXPECT_EQ(EzkValueFromText("-1.5"), -1500000);
  EXPECT_EQ(EzkValueFromText("450"), 450000000);
  // The exponent form has to be understood too: 0.00001 is 10 millionths.
  EXPECT_EQ(EzkValueFromText("1.0e-05"), 10);
  EXPECT_EQ(EzkValueFromText(""), 0);
}

class IndividualBalanceTest : public ReplacementTest {
 protected:
  void SetUp() override {
    ReplacementTest::SetUp();
    if (IsSkipped()) return;
    Konto("20111");
    Regel("SRC", "20111", "1");
    tdb->Exec("NEKBASIS", "insert into Nek112Mnd (MndSch, MndNum, MndSto) values ('MANDANT1', '001', '05813')");
    // These two rows make the first posting of a test on a later March day the month's third row
    // of 20111.
    for (int32_t d : {20240301, 20240302})
      tdb->Exec("MANDANT1",
                "insert into Nek331Zkb (ZkbPnr, ZkbZtr, ZkbDtm, ZkbKst, ZkbKtr, ZkbKrt, ZkbZkt, ZkbStd) "
                "values ('P1', 1, ?1, 'KZ', 'TZ', '0', '20111', 60)",
                {Stamp(d)});
  }
  Strings Vhs() { return Rows("select ZkbDtm, ZkbKst, ZkbKtr, ZkbKrt, ZkbStd from Nek331Zkb where ZkbZkt = 'VHS'"); }
};

// An odd row count credits 59 and an even one 58, booked both to slot 3 and as a VHS row. The
// second posting doubles the 20111 row from 60 to 120 but leaves the count and the credit as they
// were.
TEST_F(IndividualBalanceTest, TheMonthsThirdRowCredits59AndOncePerDay) {
  Post("SRC", 30);  // the month's third row of 20111
  EXPECT_EQ(Qel(), "0|0|59");
  EXPECT_EQ(Vhs(), (Strings{Stamp(kTag) + "|K1|0|0|59"}));
  Post("SRC", 30);  // the row is added to; no second credit for the day
  EXPECT_EQ(Qel(), "0|0|59");
  EXPECT_EQ(Rows("select ZkbStd from Nek331Zkb where ZkbZkt = '20111' and ZkbDtm = '" + Stamp(kTag) + "'"),
            (Strings{"120"}));

  // The next day's row is the fourth: 58.
  tdb->Exec("MANDANT1",
            "insert into Nek329Ztg (ZtgPnr, ZtgVon, ZtgAkr, ZtgKst, ZtgKtr, ZtgKrt) "
            "values ('P1', ?1, 'AK1', 'K1', 'T1', '0')",
            {Stamp(20240306)});
  tdb->Exec("MANDANT1", "insert into Nek320Qel (QelPnr, QelZtr, QelDtm, QelSa3) values ('P1', 1, ?1, 0)",
            {Stamp(20240306)});
  // The run's date and the current day assignment are moved by hand, since Post sets the date on
  // the posting alone.
  qel::Run().lDatum = 20240306;
  Day().aktZtgSatz.ZtgVon = 20240306;
  Post("SRC", 30, 20240306);
  EXPECT_EQ(Rows("select QelSa3 from Nek320Qel where QelDtm = '" + Stamp(20240306) + "'"), (Strings{"58"}));
}

// A rule whose replacement account or cost assignment cannot be read books
// no row, but the credit still follows it: the month then holds two rows of
// 20111, an even count, so 58.
TEST_F(IndividualBalanceTest, TheCreditFollowsARuleThatBooksNoRow) {
  struct Case {
    const char* what;
    const char* change;
    const char* fkt;
    int errNr;
  } cases[] = {
      {"no cost assignment", "delete from Nek311Zuo", "WriteErsatzZkt: SELECT Nek311Zuo", 1040},
      {"the replacement account not in the master", "delete from Nek130Zkt where ZktNum = '20111'",
       "WriteErsatzZkt: SELECT Nek130Zkt", 1039},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    tdb->Exec("MANDANT1", c.change);
    tdb->Exec("MANDANT1", "update Nek320Qel set QelSa3 = 0");
    tdb->Exec("MANDANT1", "delete from Nek331Zkb where ZkbZkt = 'VHS'");
    // Drops the accounts held in memory, so that the deletion from Nek130Zkt takes effect. The
    // cases build on each other: the cost assignment removed by the first is still gone in the
    // second.
    ResetAccountMaster();
    Day().salPnr = "";  // a day of its own
    Post("SRC", 30);
    EXPECT_EQ(Reports(c.fkt, c.errNr), 1);
    EXPECT_EQ(Rows("select count(*) from Nek331Zkb where ZkbZkt = '20111'"), Strings{"2"});
    EXPECT_EQ(Qel(), "0|0|58");
    EXPECT_EQ(Vhs(), (Strings{Stamp(kTag) + "|K1|0|0|58"}));
  }
}

// The credit hangs on MndSto in Nek112Mnd. It must stay away both when the rule books its row and,
// after the cost assignment is deleted, when it books none.
TEST_F(IndividualBalanceTest, NoCreditForAnotherCustomer) {
  tdb->Exec("NEKBASIS", "update Nek112Mnd set MndSto = '05814'");
  ResetIndividualSal();
  Post("SRC", 30);
  EXPECT_EQ(Qel(), "0|0|0");
  tdb->Exec("MANDANT1", "delete from Nek311Zuo");
  Post("SRC", 30);
  EXPECT_EQ(Qel(), "0|0|0");
  EXPECT_EQ(Vhs(), Strings{});
}

}  // namespace
}  // namespace qel
