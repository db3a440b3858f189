/*
 * Checks how pruefUst takes minutes off overtime slices and their account rows and credits them to
 * the absence account, along with surcharges, linked accounts and balance slots. SetUp puts
 * person, week and absence account into the shared Abg() data, and each test adds its rows through
 * the fixture's connection. pruefUst then gets the mode, the missing minutes and the carried
 * minutes. The read helpers commit the session first, since its bookings are otherwise not visible
 * to that connection.
 */
#include "period/reconciliation_offsetting.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "db/session.h"
#include "period/reconciliation_data.h"
#include "support/process_state.h"
#include "support/test_db.h"

namespace qel {
namespace {

using test::Param;
using test::Stamp;

// A week of March 2024: Monday 4th to Sunday 10th.
constexpr int32_t kMon = 20240304, kTue = 20240305, kWed = 20240306, kSun = 20240310;

class OffsettingTest : public test::DbTest {
 protected:
  void SetUp() override {
    DbTest::SetUp();
    if (!tdb) return;
    // Abg() outlives a single test; without the reset, a value such as the "FEH" set by one test
    // could reach the next.
    ResetAbgleichDaten();
    // Overtime UEB (slot 2), surcharge ZUS with a linked ZL1, absence FHL
    // (slot 1) with a linked FL2 (slot 3) in its second place.
    Account("UEB", 2, 0);
    Account("ZUS", 0, 0, "ZL1");
    Account("ZL1", 0, 0);
    Account("FHL", 1, 0, "", "FL2");
    Account("FL2", 3, 0);
    Account("U99", 2, 99);
    Account("FEH", 0, 0);
    // Counting up the plain number works only because the whole week lies within one month.
    for (int32_t d = kMon; d <= kSun; ++d)
      tdb->Exec("MANDANT1", "insert into Nek329Ztg (ZtgPnr, ZtgVon, ZtgBsd, ZtgTtp) values ('P1', ?1, 'M1', 'AT')",
                {Stamp(d)});
    AbgleichDaten& a = Abg();
    a.Pnr = "P1";
    a.Akr = "A1";
    a.WchVon = kMon;
    a.WchBis = kSun;
    a.Folgetag = 20240311;
    a.FhlAkt = "FHL";
  }
  // snr picks the balance slot, 1 to 3, that bookings on the account also change; 0 means none. A
  // pri of 99 keeps the account out of the offsetting. The values are passed as strings, hence the
  // casts.
  void Account(const char* zkt, int snr, int pri, const char* zz1 = "", const char* zz2 = "") {
    tdb->Exec("MANDANT1",
              "insert into Nek130Zkt (ZktNum, ZktSnr, ZktPri, ZktZz1, ZktZz2) values (?1, cast(?2 as integer), cast(?3 "
              "as integer), ?4, ?5)",
              {zkt, std::to_string(snr), std::to_string(pri), zz1, zz2});
  }
  void Zkb(const char* zkt, int32_t day, int32_t std, int ztr = 1) {
    tdb->Exec("MANDANT1",
              "insert into Nek331Zkb (ZkbPnr, ZkbZtr, ZkbDtm, ZkbKst, ZkbKtr, ZkbKrt, ZkbZkt, ZkbStd) "
              "values ('P1', cast(?1 as integer), ?2, 'K1', 'T1', '0', ?3, cast(?4 as integer))",
              {std::to_string(ztr), Stamp(day), zkt, std::to_string(std)});
  }
  // An overtime slice with its own day row on the overtime account.
  void Zka(int32_t day, int lfn, int std, const char* zkm = "UEB", int zup = 100, int prz = 0, const char* zus = "",
           int map = 0) {
    // Only the slice is inserted here; its minutes on the overtime account need a separate Zkb
    // call. Slices with a lower zup are used up first, and a map of -1 excludes one.
    tdb->Exec("MANDANT1",
              "insert into Nek331Zka (ZkaPnr, ZkaDtm, ZkaLfn, ZkaKst, ZkaKtr, ZkaKrt, ZkaZkm, ZkaZus, ZkaPrz, ZkaStd, "
              "ZkaMap, ZkaZup) values ('P1', ?1, cast(?2 as integer), 'K1', 'T1', '0', ?3, ?4, cast(?5 as integer), "
              "cast(?6 as integer), cast(?7 as integer), cast(?8 as integer))",
              {Stamp(day), std::to_string(lfn), zkm, zus, std::to_string(prz), std::to_string(std), std::to_string(map),
               std::to_string(zup)});
  }
  // All six slots start at 0, so Slots later shows just what the offsetting booked.
  void Qel(int32_t day, int ztr) {
    tdb->Exec("MANDANT1",
              "insert into Nek320Qel (QelPnr, QelZtr, QelDtm, QelSa1, QelSa2, QelSa3, QelVt1, QelVt2, QelVt3) "
              "values ('P1', cast(?1 as integer), ?2, 0, 0, 0, 0, 0, 0)",
              {std::to_string(ztr), Stamp(day)});
  }
  // "none" tells a missing row from one that was brought down to 0.
  std::string Std(const char* zkt, int32_t day, int ztr = 1) {
    db::Db().Commit();
    auto r = tdb->Query(
        "MANDANT1", "select ZkbStd from Nek331Zkb where ZkbZkt = ?1 and ZkbDtm = ?2 and ZkbZtr = cast(?3 as integer)",
        {zkt, Stamp(day), std::to_string(ztr)});
    return r.empty() ? "none" : test::RowText(r[0]);
  }
  std::string Slices() {
    db::Db().Commit();
    std::string s;
    for (const auto& r : tdb->Query("MANDANT1", "select ZkaDtm, ZkaLfn, ZkaStd from Nek331Zka order by ZkaDtm, ZkaLfn"))
      s += r[0]->substr(8, 2) + "/" + *r[1] + ":" + *r[2] + " ";
    return s;
  }
  std::string Slots(int32_t day, int ztr = 1) {
    db::Db().Commit();
    auto r = tdb->Query("MANDANT1",
                        "select QelSa1, QelSa2, QelSa3, QelVt1, QelVt2, QelVt3 from Nek320Qel where QelDtm = ?1 and "
                        "QelZtr = cast(?2 as integer)",
                        {Stamp(day), std::to_string(ztr)});
    return r.empty() ? "none" : test::RowText(r[0], " ");
  }
};

// The share is minutes * (percent - 100) / 100 with halves rounded upwards: 30 at 125 is 7.5 and
// gives 8, while -30 at 125 is -7.5 and gives -7. A percent of 0 or less returns the minutes
// unchanged.
TEST(SurchargeMinutesTest, ShareAboveAHundredPercent) {
  const int32_t cases[][3] = {{30, 125, 8}, {30, 100, 0}, {30, 0, 30},    {30, -5, 30},   {30, 50, -15},
                              {30, 75, -7}, {10, 115, 2}, {-30, 125, -7}, {600, 133, 198}};
  for (const auto& c : cases) EXPECT_EQ(SurchargeMinutes(c[0], c[1]), c[2]) << c[0] << " at " << c[1];
}

TEST_F(OffsettingTest, RowsTakenInPriorityOrderAndEveryMinuteCredited) {
  Zka(kTue, 1, 60, "UEB", 2);
  Zka(kMon, 1, 60, "UEB", 1);
  Zka(kMon, 2, 50, "UEB", 1, 10);         // same priority, higher percent first
  // Both Wednesday slices have priority 1, ahead of Tuesday's 2. If either took part, Tuesday's
  // slice would keep all its 60 minutes.
  Zka(kWed, 1, 70, "UEB", 1, 0, "", -1);  // excluded from the offsetting
  Zka(kWed, 2, 70, "U99", 1);             // account never offset
  Zkb("UEB", kMon, 110);
  Zkb("UEB", kTue, 60);
  Zkb("FHL", kMon, -120);
  Zkb("FHL", kTue, -60);
  Zkb("FL2", kMon, -120);
  Zkb("FL2", kTue, -60);
  Qel(kMon, 1);
  Qel(kTue, 1);
  // Monday's slices give 50 + 60 = 110 and Tuesday's the remaining 40 of the 150. On the absence
  // side Monday takes 120 and Tuesday 30.
  pruefUst(5, 150, 0);
  EXPECT_EQ(Slices(), "04/1:0 04/2:0 05/1:20 06/1:70 06/2:70 ");
  EXPECT_EQ(Std("UEB", kMon), "0");
  EXPECT_EQ(Std("UEB", kTue), "20");
  EXPECT_EQ(Std("FHL", kMon), "0");  // entries by date: Monday first
  EXPECT_EQ(Std("FHL", kTue), "-30");
  EXPECT_EQ(Std("FL2", kTue), "-30");  // the linked account follows
  // Overtime slot 2 loses, absence slot 1 and the linked account's slot 3
  // gain; the next day's carried values follow.
  EXPECT_EQ(Slots(kMon), "120 -110 120 0 0 0");
  // Tuesday's own 30 credited and 40 taken come first; the last three values repeat Monday's
  // bookings.
  EXPECT_EQ(Slots(kTue), "30 -40 30 120 -110 120");
}

TEST_F(OffsettingTest, OvertimeGivesUpOnlyWhatTheEntriesTake) {
  Zka(kMon, 1, 60);
  Zka(kTue, 1, 60);
  Zkb("UEB", kMon, 60);
  Zkb("UEB", kTue, 60);
  Zkb("FHL", kMon, -50);  // the sum measured 100, the entries hold only 50
  // All 50 minutes come from Monday's slice, 60 - 50 = 10, so Tuesday's is not touched.
  pruefUst(5, 100, 0);
  EXPECT_EQ(Slices(), "04/1:10 05/1:60 ");
  EXPECT_EQ(Std("UEB", kMon), "10");
  EXPECT_EQ(Std("FHL", kMon), "0");
}

TEST_F(OffsettingTest, MissingTimeOnTheDefaultAccountIsHeldPositive) {
  Abg().FhlAkt = "FEH";
  Zka(kMon, 1, 200);
  Zkb("UEB", kMon, 200);
  Zkb("FEH", kMon, 120);
  Zkb("FEH", kTue, 60);
  // Here crediting lowers the rows towards 0: 120 come off Monday and 30 off Tuesday.
  pruefUst(5, 150, 0);
  EXPECT_EQ(Std("FEH", kMon), "0");
  EXPECT_EQ(Std("FEH", kTue), "30");
  EXPECT_EQ(Std("UEB", kMon), "50");
}

TEST_F(OffsettingTest, CarriedValueAgainstASurchargeAccount) {
  // The monthly example: 60 missing, 30 carried, one row of 100 at 125
  // percent, surcharge day row 15.
  Zka(kMon, 1, 100, "UEB", 0, 125, "ZUS");
  Zkb("UEB", kMon, 100);
  Zkb("ZUS", kMon, 15);
  Zkb("ZL1", kMon, 15);
  Zkb("FHL", kMon, -60);
  // Slice, overtime row and absence row move by the full 60 minutes, but the surcharge rows by
  // only 2, from 15 to 13. A share of all 60 minutes would have been 15 and emptied them.
  pruefUst(5, 60, 30);
  EXPECT_EQ(Slices(), "04/1:40 ");
  EXPECT_EQ(Std("UEB", kMon), "40");
  EXPECT_EQ(Std("ZUS", kMon), "13");  // a = 9: 2.25 minutes
  EXPECT_EQ(Std("ZL1", kMon), "13");
  EXPECT_EQ(Std("FHL", kMon), "0");
}

TEST_F(OffsettingTest, WeekAndPeriodRowsOfTheDayAndTheWeeklyDayRule) {
  tdb->Exec("MANDANT1", "insert into Nek150Bs1 (Bs1Num, Bs1Ttp, Bs1Std, Bs1Ztr) values ('M1', 'AT', 600, 1)");
  // Model M2 has no hour limit row, which is what keeps Tuesday's slice out in mode 1.
  tdb->Exec("MANDANT1", "update Nek329Ztg set ZtgBsd = 'M2' where ZtgVon = ?1", {Stamp(kTue)});
  Zka(kTue, 1, 30);  // a day that does not count in the weekly mode
  Zka(kWed, 1, 30, "UEB", 100, 125, "ZUS");
  Zkb("UEB", kWed, 30);
  Zkb("UEB", kMon, 500, 2);  // week row dated Monday
  Zkb("ZUS", kWed, 10);
  Zkb("ZUS", kMon, 10, 2);
  Zkb("FHL", kWed, -40);
  Zkb("FHL", kMon, -40, 2);
  Qel(kMon, 2);
  // Wednesday's slice can give only 30 of the 40 minutes. The day row and the week row of each
  // account move alike: overtime loses 30, the surcharge 8 and the absence gains 30.
  pruefUst(1, 40, 0);
  EXPECT_EQ(Slices(), "05/1:30 06/1:0 ");
  EXPECT_EQ(Std("UEB", kWed), "0");
  EXPECT_EQ(Std("UEB", kMon, 2), "470");
  EXPECT_EQ(Std("ZUS", kWed), "2");  // 30 at 125 percent: 8
  EXPECT_EQ(Std("ZUS", kMon, 2), "2");
  EXPECT_EQ(Std("FHL", kWed), "-10");
  EXPECT_EQ(Std("FHL", kMon, 2), "-10");
  EXPECT_EQ(Std("UEB", kMon, 3), "none");  // no period balance row: no period booking
  EXPECT_EQ(Slots(kMon, 2), "30 -30 0 0 0 0");
}

}  // namespace
}  // namespace qel
