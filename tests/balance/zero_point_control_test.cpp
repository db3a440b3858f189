#include "balance/zero_point_control.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dayeval/day_state.h"
#include "db/session.h"
#include "shared/day_memory.h"
#include "shared/master_data_memory.h"
#include "shared/run_state.h"
#include "support/process_state.h"
#include "support/test_db.h"

namespace qel {
namespace {

using test::Param;
using test::Stamp;

// Model M1 watches GLZ (balance 1) with a band of -600 to 600 and a countdown
// of three days; thresholds 2400 (K24), 1200 (K12) and -600 (KN6).
class ZeroPointControlTest : public test::DbTest {
 protected:
  void SetUp() override {
    DbTest::SetUp();
    if (!tdb) return;
    qel::Run().AusgabeModus = 1;
    ZtgSatz& z = Day().aktZtgSatz;
    z.ZtgPnr = "P1";
    z.ZtgKst = "K1";
    z.ZtgKtr = "T1";
    z.ZtgKrt = "0";
    for (const char* row :
         {"insert into Nek150Bsd (BsdNum, BsdNpk, BsdNpb, BsdZkn, BsdTgn, BsdAmp, BsdGrv, BsdGrb, BsdGev, BsdGeb, "
          "BsdNk1, BsdNs1, BsdNk2, BsdNs2, BsdNk3, BsdNs3) values ('M1', -600, 600, 'GLZ', 3, 'GLZ', -60, 120, 0, "
          "240, 'K24', 2400, 'K12', 1200, 'KN6', -600)",
          "insert into Nek130Zkt (ZktNum, ZktSnr) values ('GLZ', 1)",
          "insert into Nek130Zkt (ZktNum, ZktSnr) values ('K24', 0)",
          "insert into Nek130Zkt (ZktNum, ZktSnr) values ('K12', 0)",
          // The negative side's correction accounts keep balances of their own.
          "insert into Nek130Zkt (ZktNum, ZktSnr) values ('KN6', 5)",
          "insert into Nek130Zkt (ZktNum, ZktSnr) values ('KN3', 5)"})
      tdb->Exec("MANDANT1", row);
  }
  // A day of P1 with its record and a balance row carrying vt with change sa.
  void DayWith(int32_t day, int32_t vt, int32_t sa = 0) {
    tdb->Exec("MANDANT1",
              "insert into Nek329Ztg (ZtgPnr, ZtgVon, ZtgBsd, ZtgKst, ZtgKtr, ZtgKrt) values ('P1', ?1, 'M1', 'K1', "
              "'T1', '0')",
              {Stamp(day)});
    tdb->Exec("MANDANT1", "insert into Nek327Tag (TagPnr, TagTag) values ('P1', ?1)", {Stamp(day)});
    tdb->Exec("MANDANT1",
              "insert into Nek320Qel (QelPnr, QelZtr, QelDtm, QelVt1, QelSa1) values ('P1', 1, ?1, cast(?2 as "
              "integer), cast(?3 as integer))",
              {Stamp(day), std::to_string(vt), std::to_string(sa)});
  }
  // The day before's record with its countdown.
  void CountdownBefore(int32_t day, int32_t npk) {
    tdb->Exec("MANDANT1", "insert into Nek327Tag (TagPnr, TagTag, TagNpk) values ('P1', ?1, cast(?2 as integer))",
              {Stamp(day - 1), std::to_string(npk)});
  }
  // Runs the control for the day as the day loop does. The rows change
  // between the days as another process would change them: each day is a
  // request of its own.
  std::string Run(int32_t day) {
    ClearDayMemory();
    ClearMasterDataMemory();
    qel::Run().szPnr = "P1";
    qel::Run().lDatum = day;
    Day().aktZtgSatz.ZtgVon = day;
    nullPuAmpelKo("P1", day);
    db::Db().Commit();
    auto r = tdb->Query("MANDANT1", "select TagNpk, TagAmp from Nek327Tag where TagTag = ?1", {Stamp(day)});
    return r.empty() ? "none" : test::RowText(r[0], " ");
  }
  std::string Postings(int32_t day) {
    std::string s;
    for (const auto& r : tdb->Query("MANDANT1",
                                    "select ZkbZkt, ZkbStd from Nek331Zkb where ZkbDtm = ?1 and ZkbZtr = 1 "
                                    "order by ZkbZkt",
                                    {Stamp(day)}))
      s += test::RowText(r, " ") + ", ";
    return s;
  }
};

TEST_F(ZeroPointControlTest, CountdownOutsideTheBandAndTheCorrectionAboveTheThresholds) {
  DayWith(20240304, 0);
  DayWith(20240305, 700);
  DayWith(20240306, 800, 100);
  DayWith(20240307, 3000);
  DayWith(20240308, 3000);
  EXPECT_EQ(Run(20240304), "3 1");  // inside: the countdown stands at its length; green
  EXPECT_EQ(Run(20240305), "2 3");
  EXPECT_EQ(Run(20240306), "1 3");
  EXPECT_EQ(Postings(20240306), "");
  EXPECT_EQ(Run(20240307), "0 3");
  // 600 above 2400 and 1200 more above 1200 leave the watched account.
  EXPECT_EQ(Postings(20240307), "GLZ -1800, K12 1200, K24 600, ");
  EXPECT_EQ(Run(20240308), "3 3");  // the countdown starts again
}

TEST_F(ZeroPointControlTest, BelowANegativeThresholdBothPostingsArePositive) {
  tdb->Exec("MANDANT1",
            "update Nek150Bsd set BsdNk1 = 'KN3', BsdNs1 = -300, BsdNk2 = 'KN6', BsdNs2 = -800, BsdNk3 = NULL, "
            "BsdTgn = 1");
  CountdownBefore(20240304, 1);
  DayWith(20240304, -1000);
  EXPECT_EQ(Run(20240304), "0 3");
  // -1000 against -800, then -800 against -300: the watched account rises by
  // 200 and 500, and each threshold's account records the same 200 and 500,
  // like the accounts above the positive thresholds record what they take.
  EXPECT_EQ(Postings(20240304), "GLZ 700, KN3 500, KN6 200, ");
}

TEST_F(ZeroPointControlTest, TheClientVariantMovesWhatLiesAbove2100) {
  qel::Run().aktMndSatz.MndSto = "45571";
  tdb->Exec("MANDANT1", "update Nek150Bsd set BsdTgn = 1, BsdNs3 = 600, BsdNk3 = 'KN6'");
  CountdownBefore(20240304, 1);
  DayWith(20240304, 3000);
  EXPECT_EQ(Run(20240304), "0 3");
  // 900 and 300; at the last threshold nothing lies above 2100 any more.
  EXPECT_EQ(Postings(20240304), "GLZ -1200, K12 300, K24 900, ");
}

TEST_F(ZeroPointControlTest, LightsTheBandsAndModelsWithoutControls) {
  struct {
    int32_t vt, sa;
    const char* want;
  } cases[] = {{100, 0, "3 1"}, {100, 100, "3 2"}, {300, 0, "3 3"}, {-60, 0, "3 1"}, {-61, 0, "3 3"}};
  int32_t day = 20240304;
  for (const auto& c : cases) {
    DayWith(day, c.vt, c.sa);
    EXPECT_EQ(Run(day), c.want) << c.vt << "+" << c.sa;  // green wins where the bands overlap
    ++day;
  }
  // Outside the band without a record of the day before: the countdown
  // starts from its length.
  DayWith(20240310, 5000);
  EXPECT_EQ(Run(20240310), "3 3");
  tdb->Exec("MANDANT1", "update Nek150Bsd set BsdZkn = NULL, BsdAmp = NULL");
  DayWith(20240311, 5000);
  EXPECT_EQ(Run(20240311), "0 1");

  // An account without a balance number ends the control: the record stays.
  tdb->Exec("MANDANT1", "update Nek150Bsd set BsdZkn = 'K24'");
  tdb->Exec("MANDANT1", "update Nek327Tag set TagNpk = 7, TagAmp = 2 where TagTag = ?1", {Stamp(20240311)});
  EXPECT_EQ(Run(20240311), "7 2");
  db::Db().Commit();
  EXPECT_EQ(tdb->Scalar("NEKBASIS", "select LogTErr from Nek001Log"), "2003");
}

}  // namespace
}  // namespace qel
