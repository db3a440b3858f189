#include "balance/period_sums.h"

#include <gtest/gtest.h>

#include "balance/week_sums.h"
#include "dayeval/accounting_period.h"
#include "db/session.h"
#include "shared/master_data_memory.h"
#include "shared/memories.h"
#include "shared/run_state.h"
#include "support/balance_rows.h"
#include "support/process_state.h"

namespace qel {
namespace {

using test::Param;
using test::Stamp;

class PeriodSumsTest : public test::BalanceTest {
 protected:
  void SetUp() override {
    BalanceTest::SetUp();
    if (IsSkipped()) return;
    tdb->AddCalendar(20240101, 20250131);
    Account("GLZ", 1);
    Account("UEB", std::nullopt);
    Account("FEH", std::nullopt);
  }
  // A day row with slots 1 and 7 carried in and changed, and its target.
  void Day(int32_t day, int32_t vt1, int32_t sa1, int32_t sol = 0, int32_t vt7 = 0, int32_t sa7 = 0) {
    Qel(day, 1, {vt1, 0, 0, 0, 0, 0, vt7}, {sa1, 0, 0, 0, 0, 0, sa7});
    Sql("update Nek320Qel set QelSol = cast(?1 as integer) where QelZtr = 1 and QelDtm = ?2",
        {std::to_string(sol), Stamp(day)});
  }
  void Model(int32_t woa, int32_t zfm) {
    Sql("insert into Nek150Bsd (BsdNum, BsdWoa, BsdZfm) values ('ABR', cast(?1 as integer), cast(?2 as integer))",
        {std::to_string(woa), std::to_string(zfm)});
  }
  void Overtime(int32_t day, int32_t lfn, const char* zkm, int32_t std) {
    Sql("insert into Nek331Zka (ZkaPnr, ZkaDtm, ZkaLfn, ZkaKst, ZkaKtr, ZkaKrt, ZkaZkm, ZkaStd) "
        "values ('P1', ?1, cast(?2 as integer), 'K1', 'T1', '0', ?3, cast(?4 as integer))",
        {Stamp(day), std::to_string(lfn), zkm, std::to_string(std)});
  }
  // The period rows of a person as "date: Vt1 Sa1" lines.
  std::string PeriodRows(const char* pnr = "P1") {
    Flush();
    std::string s;
    for (const test::Row& r : tdb->Query("MANDANT1",
                                         "select QelDtm, QelVt1, QelSa1 from Nek320Qel where QelZtr = 3 "
                                         "and QelPnr = ?1 order by QelDtm",
                                         {pnr}))
      s += r[0]->substr(0, 10) + ": " + test::RowText({r[1], r[2]}, " ") + "\n";
    return s;
  }
  // Runs the sums with the standard output caught.
  std::string Close(int32_t von, int32_t bis, const char* pnrBis = "P1", int32_t berVon = 20240101,
                    int32_t* result = nullptr) {
    Flush();
    testing::internal::CaptureStdout();
    int32_t rc = WochMonSumBerechnung("P1", pnrBis, von, bis, berVon, bis);
    std::string out = testing::internal::GetCapturedStdout();
    if (result) *result = rc;
    return out;
  }
};

// Each circle kind: one period row at the period's first day holding the
// sum of its days, its postings summed from the week postings, and the end
// balance carried into the next period's row.
TEST_F(PeriodSumsTest, CircleKindsAndTheCarryIntoTheNextPeriod) {
  struct Case {
    const char* what;
    int32_t azr, tag;
    int32_t von, bis, mitte;
    const char* rows;
    const char* progress;
  } cases[] = {
      {"calendar month", 31, 0, 20240301, 20240331, 20240315, "2024-03-01: - 35\n2024-04-01: 105 -\n",
       "P1 am 20240301 fertig.\n"},
      {"month to the 15th, then an empty period", 1, 15, 20240316, 20240415, 20240401,
       "2024-03-16: - 35\n2024-04-16: 105 -\n", "P1 am 20240316 fertig.\nP1 am 20240416 fertig.\n"},
      // The date of the second month reaches into the following table period,
      // which is summed as far as it goes (its days have no rows yet).
      {"periods of the circle's table", -1, 0, 20240226, 20240325, 20240310, "2024-02-26: - 35\n2024-03-26: 105 0\n",
       "P1 am 20240226 fertig.\nP1 am 20240326 fertig.\n"},
      {"week, Monday to Sunday", 32, 0, 20240304, 20240310, 20240306, "2024-03-04: - 35\n2024-03-11: 105 -\n",
       "P1 am 20240304 fertig.\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    for (const char* t : {"Nek320Qel", "Nek331Zkb", "Nek329Ztg", "Nek310Bsv", "O1001AbrKreis", "Nek330Abr"})
      Sql(std::string("delete from ") + t);
    ResetPeriodCache();
    RaiseMemoryEvent(MemoryEvent::RequestStart);  // each case stands for a request of its own
    Circle("A", c.azr, c.tag);
    Sql("insert into Nek330Abr (AbrAkr, AbrNum, AbrVon, AbrBis) values ('A', 1, ?1, ?2), ('A', 2, ?3, ?4)",
        {Stamp(20240226), Stamp(20240325), Stamp(20240326), Stamp(20240425)});
    Employment(20240101, 0, "A");
    Assignments(20240220, 20240420);
    Day(c.von, 0, 10);
    Day(c.mitte, 0, 20);
    Day(c.bis, 100, 5);
    Zkb(c.von, 2, "GLZ", 30);
    Zkb(c.mitte, 2, "GLZ", 40);
    Zkb(20240219, 2, "GLZ", 1000);                                                     // a week before the period
    if (c.azr == -1) Qel(20240301, 3, {0, 0, 0, 0, 0, 0, 0}, {77, 0, 0, 0, 0, 0, 0});  // a stray period row
    EXPECT_EQ(Close(c.von, c.bis), c.progress);
    EXPECT_EQ(PeriodRows(), c.rows);
    EXPECT_EQ(Std(c.von, 3, "GLZ"), "70");
  }
  EXPECT_EQ(Reports(), "");
}

// A table period aligned with the calendar month: the row at its first day
// is its own, holding the value carried into it, and a close keeps it.
TEST_F(PeriodSumsTest, ThePeriodsOwnRowKeepsItsCarriedValues) {
  Circle("A", -1);
  Sql("insert into Nek330Abr (AbrAkr, AbrNum, AbrVon, AbrBis) values ('A', 1, ?1, ?2)",
      {Stamp(20240301), Stamp(20240331)});
  Employment(20240101, 0, "A");
  Assignments(20240301, 20240401);
  Qel(20240301, 3, {500, 0, 0, 0, 0, 0, 0});
  Day(20240301, 500, 10);
  Day(20240331, 520, 5);
  Close(20240301, 20240331);
  EXPECT_EQ(PeriodRows(), "2024-03-01: 500 15\n2024-04-01: 525 -\n");
  Close(20240301, 20240331);
  EXPECT_EQ(PeriodRows(), "2024-03-01: 500 15\n2024-04-01: 525 -\n");
}

// The circle's table ends before the date: the period runs from the day
// after its end to the range's end, and nothing is carried on in that call.
TEST_F(PeriodSumsTest, TableEndedBeforeTheDate) {
  Circle("A", -1);
  Sql("insert into Nek330Abr (AbrAkr, AbrNum, AbrVon, AbrBis) values ('A', 1, ?1, ?2)",
      {Stamp(20240126), Stamp(20240225)});
  Employment(20240101, 0, "A");
  Assignments(20240226, 20240401);
  Day(20240226, 0, 10);
  Day(20240331, 100, 5);
  EXPECT_EQ(Close(20240301, 20240331), "P1 am 20240301 fertig.\n");
  EXPECT_EQ(PeriodRows(), "2024-02-26: - 15\n");
}

// Monthly target 1000 against day targets of 900: T = -100 on the period
// row's slot 7, once on the balance-7 account (on the day assignment's cost
// object, though the account has two) and in the carried slot 7.
TEST_F(PeriodSumsTest, TargetCorrectionOfSlot7) {
  Account("S7", 7);
  Circle("A", 31);
  Employment(20240101, 0, "A");
  Sql("update Nek310Bsv set BsvMon = 1000");
  Assignments(20240301, 20240401);
  Day(20240301, 0, 0, 600, 0, 20);
  Day(20240331, 0, 0, 300, 50, 10);
  Zkb(20240304, 2, "S7", 50);
  Zkb(20240304, 2, "S7", 50, "K2");
  Close(20240301, 20240331);
  EXPECT_EQ(Sa(20240301, 3), "0 0 0 0 0 0 -70");
  EXPECT_EQ(Std(20240301, 3, "S7"), "-50");
  EXPECT_EQ(Std(20240301, 3, "S7", "K2"), "50");
  EXPECT_EQ(Vt(20240401, 3), "0 0 0 0 0 0 -40");
}

// February 2024 runs from Thursday to Thursday with partial weeks corrected:
// the last week's overtime and negative day values come off its week
// posting, what belongs to the week before the period is added, waiting
// postings are taken over, the -8 account is capped. A second close after
// the weeks were summed again, as the driver sums them before every close,
// leaves the same rows.
TEST_F(PeriodSumsTest, ClosingAPeriodTwice) {
  Circle("A", 31);
  Employment(20240101, 0, "A");
  Sql("update Nek310Bsv set BsvMma = 600");
  Model(0, 1);
  Account("M8", -8);
  Account("NAA", 3);
  Assignments(20240129, 20240304);
  Day(20240201, 0, 10);
  Day(20240229, 100, 5);
  Zkb(20240205, 1, "GLZ", 30);
  Zkb(20240206, 1, "M8", 750);
  Zkb(20240226, 1, "UEB", 120);
  Zkb(20240227, 1, "FEH", -60);
  Overtime(20240226, 1, "UEB", 120);
  Overtime(20240130, 1, "UEB", 25);  // the week before the period
  Zkb(20240201, 4, "UEB", 7);        // waiting for the period
  auto weeks = [] {
    for (int32_t mo : {20240129, 20240205, 20240212, 20240219, 20240226})
      WochSumBerechnung("P1", mo, mo == 20240129 ? 20240204 : mo == 20240226 ? 20240303 : mo + 6);
  };
  weeks();
  EXPECT_EQ(Close(20240201, 20240229), "P1 am 20240201 fertig.\n");
  EXPECT_EQ(Std(20240201, 3, "UEB"), "32");  // 0 of the last week, 25 of the week before, 7 waiting
  EXPECT_EQ(Std(20240201, 3, "FEH"), "0");
  EXPECT_EQ(Std(20240227, 4, "FEH"), "-60");
  EXPECT_EQ(Std(20240201, 3, "GLZ"), "30");
  EXPECT_EQ(Std(20240201, 3, "M8"), "600");
  EXPECT_EQ(Std(20240201, 3, "NAA"), "150");
  EXPECT_EQ(PeriodRows(), "2024-02-01: - 15\n2024-03-01: 105 -\n");
  EXPECT_EQ(Vt(20240301, 3), "105 0 150 0 0 0 0");
  const std::string first = Snapshot();
  weeks();
  Close(20240201, 20240229);
  EXPECT_EQ(Snapshot(), first);
  EXPECT_EQ(Reports(), "");
}

// January 2024 ends on a Wednesday. A week rule caps UEB's 87 minutes of the
// part 29-31 January at 60 onto K2 (balance 2): the week sums carry the 27
// into slot 2 of the week row of 5 February once, and the period close,
// correcting that part, leaves them there.
TEST_F(PeriodSumsTest, AWeeksCappingAtThePeriodEndIsCarriedOnce) {
  Circle("A", 31);
  Employment(20240101, 0, "A");
  Model(0, 1);
  Account("K2", 2);
  Assignments(20240101, 20240205);
  Sql("insert into Nek153Sa1 (Sa1Num, Sa1Zkt, Sa1Ztr, Sa1Lfn, Sa1Max, Sa1Kmx, Sa1Min) "
      "values ('SAL', 'UEB', 4, 1, 60, 'K2', 0)");
  for (int32_t d = 20240129; d <= 20240131; ++d) Day(d, 0, 0);
  for (int32_t d = 20240201; d <= 20240204; ++d) Qel(d, 1, {0, 27, 0, 0, 0, 0, 0});
  Zkb(20240129, 1, "UEB", 87);
  Flush();
  ASSERT_EQ(WochSumBerechnung("P1", 20240129, 20240204), 1);
  EXPECT_EQ(Vt(20240205, 2), "0 54 0 0 0 0 0");
  Close(20240101, 20240131);
  EXPECT_EQ(Vt(20240205, 2), "0 54 0 0 0 0 0");
  EXPECT_EQ(Std(20240129, 2, "UEB"), "60");
  EXPECT_EQ(Std(20240129, 2, "K2"), "27");
  EXPECT_EQ(Reports(), "");
}

// Two persons of a month to the 15th in one call: each one's periods follow
// on from its own, not from the other's.
TEST_F(PeriodSumsTest, EachPersonHasItsOwnPeriods) {
  Circle("A", 1, 15);
  Employment(20240101, 0, "A");
  Assignments(20240316, 20240416);
  Sql("insert into Nek300Pnr (PnrNum, PnrNam) values ('P2', 'Ben Probe')");
  Sql("insert into Nek310Bsv (BsvPnr, BsvGvo, BsvAkr, BsvSal, BsvAbr, BsvHwd) values ('P2', ?1, 'A', 'SAL', 'ABR', 1)",
      {Stamp(20240101)});
  Sql("insert into Nek329Ztg (ZtgPnr, ZtgVon, ZtgKst, ZtgKtr, ZtgAkr) values ('P2', ?1, 'K1', 'T1', 'A'), "
      "('P2', ?2, 'K1', 'T1', 'A')",
      {Stamp(20240316), Stamp(20240416)});
  Sql("insert into Nek320Qel (QelPnr, QelZtr, QelDtm, QelSa1) values ('P2', 1, ?1, 4)", {Stamp(20240316)});
  Day(20240316, 0, 3);
  EXPECT_EQ(Close(20240316, 20240415, "P2"),
            "P1 am 20240316 fertig.\nP2 am 20240316 fertig.\nP1 am 20240416 fertig.\nP2 am 20240416 fertig.\n");
  EXPECT_EQ(PeriodRows("P1"), "2024-03-16: - 3\n");
  EXPECT_EQ(PeriodRows("P2"), "2024-03-16: - 4\n");
}

// A period past the employment's end is cut there unless the person has a
// day assignment on its last day; when no employment covers the last day,
// nothing is carried on.
TEST_F(PeriodSumsTest, EmploymentEnd) {
  Circle("A", 31);
  Employment(20240101, 20240320, "A");
  Assignments(20240301, 20240321);
  Day(20240301, 0, 10);
  Day(20240320, 100, 5);
  Close(20240301, 20240331);
  // The rest of the range after the cut is closed as a period of its own.
  EXPECT_EQ(PeriodRows(), "2024-03-01: - 15\n2024-03-21: 105 0\n");

  Sql("delete from Nek320Qel where QelZtr = 3");
  Assignments(20240322, 20240401);
  Day(20240331, 200, 1);
  Day(20240401, 201, 0);
  RaiseMemoryEvent(MemoryEvent::RequestStart);  // a request of its own
  Close(20240301, 20240331);
  EXPECT_EQ(PeriodRows(), "2024-03-01: - 16\n2024-04-01: 0 -\n");
  EXPECT_EQ(Vt(20240401, 1), "0 0 0 0 0 0 0");
}

TEST_F(PeriodSumsTest, LockedDayMissingEmploymentAndTheProgressPage) {
  Circle("A", 31);
  Assignments(20240301, 20240401);
  Day(20240301, 0, 10);
  int32_t rc = -1;
  qel::Run().lSperrTag = 20240301;
  EXPECT_EQ(Close(20240301, 20240331, "P1", 20240101, &rc), "");
  EXPECT_EQ(rc, 0);
  EXPECT_EQ(qel::Run().aktLogSatz.LogMod, "WCHMON");

  qel::Run().lSperrTag = 0;
  std::string out = Close(20240301, 20240331, "P1", 20240101, &rc);  // no employment
  EXPECT_EQ(out.find("fertig"), std::string::npos) << out;
  EXPECT_EQ(rc, 1);
  EXPECT_EQ(Reports(), "1017 SQLReadNek310Bsv P1\n");
  EXPECT_EQ(PeriodRows(), "");

  Employment(20240101, 0, "A");
  qel::Run().AusgabeModus = 2;
  qel::Run().iZeilenKlasse = 1004;
  std::string page = Close(20240301, 20240331);
  EXPECT_NE(page.find("CLASS=lu1004><TD STYLE=\"vertical-align:middle\">P1</TD>"), std::string::npos) << page;
  EXPECT_NE(page.find("01.03.2024"), std::string::npos) << page;
  EXPECT_NE(page.find("LU_Anwesend.gif\" TITLE=\"Fertig\""), std::string::npos) << page;
  EXPECT_EQ(qel::Run().iZeilenKlasse, 1005);
}

TEST_F(PeriodSumsTest, StatementsOfOnePeriodClose) {
  Circle("A", 31);
  Employment(20240101, 0, "A");
  Assignments(20240301, 20240401);
  for (int32_t d = 20240301; d <= 20240331; ++d) Day(d, 0, 10);
  for (int32_t mo : {20240304, 20240311, 20240318, 20240325}) Zkb(mo, 2, "GLZ", 70);
  Flush();
  s->ResetStats();
  Close(20240301, 20240331);
  const db::Stats& st = s->stats();
  std::printf(
      "close of one calendar month, 31 day rows, one account: %llu statements (select %llu, insert %llu, "
      "update %llu, delete %llu), %llu commits\n",
      static_cast<unsigned long long>(st.Statements()), static_cast<unsigned long long>(st.select),
      static_cast<unsigned long long>(st.insert), static_cast<unsigned long long>(st.update),
      static_cast<unsigned long long>(st.del), static_cast<unsigned long long>(st.commit));
  EXPECT_LE(st.Statements(), 40u);
}

}  // namespace
}  // namespace qel
