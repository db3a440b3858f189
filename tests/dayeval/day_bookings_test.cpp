#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dayeval/abr_tag.h"
#include "dayeval/abr_tag_fixture.h"
#include "platform/clock.h"

namespace qel {
namespace {

using namespace test;

class DayBookingsTest : public AbrTagDbTest {
 public:
  // Reads the bookings of D with the window starting at the given stored end
  // of the day before (date 0: none).
  std::vector<std::string> Read(int32_t mndBiv = 0, int32_t prevDat = 0, const char* prevUhr = "",
                                bool nurSaldo = false) {
    t.SetPnr("P1");
    t.SetDatum(kD);
    t.m_MndBiv = mndBiv;
    t.m_bNurSaldo = nurSaldo;
    t.m_pBereitschaft = standby;
    t.m_VonBis.SetDatum(kD);
    t.m_VonBis.SetVon(prevDat, prevUhr);
    t.m_VonBis.SetBis(0, "");
    t.ReadNek321Bch();
    std::vector<std::string> out;
    for (const BchSatz& b : t.m_Bch) out.push_back(S(b.BchVon) + " " + b.BchUhr.c_str() + " " + S(b.BchFkt));
    return out;
  }
  // "yyyymmdd HHMM fkt erf" of P1's rows in the table.
  std::vector<std::string> Rows() {
    EXPECT_EQ(db::Db().Commit(), 0);
    std::vector<std::string> out;
    for (const Row& r : tdb->Query("MANDANT1",
                                   "select BchUhr, BchFkt, BchErf from Nek321Bch where BchPnr = 'P1' "
                                   "order by BchUhr, BchFkt")) {
      const std::string& u = *r[0];
      out.push_back(u.substr(0, 4) + u.substr(5, 2) + u.substr(8, 2) + " " + u.substr(11, 2) + u.substr(14, 2) + " " +
                    *r[1] + " " + r[2].value_or("-"));
    }
    return out;
  }
  CAbrTag t;
};

TEST_F(DayBookingsTest, DuplicatesAreCancelledInTheDatabase) {
  Bch(kD, 7, 59, 21);
  Bch(kD, 8, 0, 21);
  Bch(kD, 10, 0, 23, "G");
  Bch(kD, 10, 2, 24, "G");  // exactly the distance apart: both stay
  Bch(kD, 12, 0, 25, "G");
  Bch(kD, 12, 1, 30);  // a 25 is never a duplicate
  Bch(kD, 23, 59, 21);
  Bch(kNext, 0, 0, 30);  // another date
  EXPECT_EQ(Read(2),
            (std::vector<std::string>{"20240305 0800 21", "20240305 1000 23", "20240305 1002 24", "20240305 1200 25",
                                      "20240305 1201 30", "20240305 2359 21", "20240306 0000 30"}));
  EXPECT_EQ(Rows()[0], "20240305 0759 45 CheckBch");
  EXPECT_EQ(Rows()[1], "20240305 0800 21 TERMINAL");
  EXPECT_EQ(LogRows("Info: Storno doppelte Buchung"),
            std::vector<std::string>{"0 Buchung: Pnr P1 Datum 20240305 Uhrzeit 0759 Fcd K Fkt 21!"});
  EXPECT_EQ(LogRows("Info: Storno doppelte Buchung (erhalten)"),
            std::vector<std::string>{"0 Buchung: Pnr P1 Datum 20240305 Uhrzeit 0800 Fcd K Fkt 21!"});
}

TEST_F(DayBookingsTest, ThreeBookingsWithinTheDistanceLeaveTheLast) {
  Bch(kD, 8, 0, 0);
  Bch(kD, 8, 1, 0);
  Bch(kD, 8, 2, 0);
  EXPECT_EQ(Read(5), std::vector<std::string>{"20240305 0802 21"});
  EXPECT_EQ(Rows(), (std::vector<std::string>{"20240305 0800 45 CheckBch", "20240305 0801 45 CheckBch",
                                              "20240305 0802 0 TERMINAL"}));
}

TEST_F(DayBookingsTest, NoDistanceNoCancellation) {
  Bch(kD, 7, 59, 21);
  Bch(kD, 8, 0, 21);
  EXPECT_EQ(Read(0).size(), 2u);
  t.m_Bch.clear();
  EXPECT_EQ(Read(-1).size(), 2u);
  EXPECT_EQ(Rows(), (std::vector<std::string>{"20240305 0759 21 TERMINAL", "20240305 0800 21 TERMINAL"}));
}

TEST_F(DayBookingsTest, FailedCancellationKeepsTheBookingAndTheOlderCancelledOne) {
  // A booking cancelled earlier at the same moment: the cancellation of its
  // twin fails on the key. Both rows stay; the booking stays in the list.
  Bch(kD, 7, 59, 45, "K", 1);
  Bch(kD, 7, 59, 21);
  Bch(kD, 8, 0, 21);
  EXPECT_EQ(Read(2), (std::vector<std::string>{"20240305 0759 21", "20240305 0800 21"}));
  EXPECT_EQ(Rows(), (std::vector<std::string>{"20240305 0759 21 TERMINAL", "20240305 0759 45 TERMINAL",
                                              "20240305 0800 21 TERMINAL"}));
  EXPECT_EQ(LogRows("Info: Storno doppelte Buchung"), std::vector<std::string>{});
  EXPECT_EQ(LogRows("Info: Storno doppelte Buchung (erhalten)"), std::vector<std::string>{});
  EXPECT_EQ(LogRows("SQLUpdateNek321BchFkt"), std::vector<std::string>{"1028 CAbrTag::StornoBch"});
}

TEST_F(DayBookingsTest, EdgeBookingAndTypedUnspecifiedBookings) {
  Bch(kD, 6, 0, 30);  // at the window start: the end of the day before's presence
  Bch(kD, 8, 0, 0);
  Bch(kD, 10, 0, 0);
  Bch(kD, 11, 0, 23, "G");
  Bch(kD, 12, 0, 0);
  Bch(kD, 16, 0, 0);
  EXPECT_EQ(Read(0, kD, "0600"), (std::vector<std::string>{"20240305 0800 21", "20240305 1000 30", "20240305 1100 23",
                                                           "20240305 1200 21", "20240305 1600 30"}));
  EXPECT_EQ(t.m_Bch[1].MinVorher, 120);
  EXPECT_EQ(t.m_Bch[1].MinNachher, 60);
}

TEST_F(DayBookingsTest, GeneratedBookingsGoWithTheBoundsTheBookingsAreReadWith) {
  // Window from 06:00 of D, widened by the standby to 05:00; to 24:00 of D+1.
  tdb->AddCalendar(20240301, 20240331);
  tdb->Exec("MANDANT1", "insert into Nek324Brz values ('P1', ?1, 'BM1')", {Stamp(kD)});
  tdb->Exec("MANDANT1",
            "insert into Nek157Bm1 (Bm1Num, Bm1Lfd, Bm1Gvo, Bm1Wtg, Bm1Uvo, Bm1Ubi) "
            "values ('BM1', 1, ?1, -9, 300, 480)",
            {Stamp(20240101)});
  ASSERT_EQ(LoadBereitschaft("P1", kD, &standby), 1);
  Bch(kD, 4, 59, 29);  // before the window: stays in the table
  Bch(kD, 5, 0, 29);   // at the widened start
  Bch(kD, 6, 0, 29);   // at the stored start
  Bch(kD, 8, 0, 21);
  Bch(kNext, 23, 59, 29);  // at the end
  EXPECT_EQ(Read(0, kD, "0600"), std::vector<std::string>{"20240305 0800 21"});
  EXPECT_EQ(Rows(), (std::vector<std::string>{"20240305 0459 29 TERMINAL", "20240305 0800 21 TERMINAL"}));
}

TEST_F(DayBookingsTest, StandbyCallBookingsAreFlagged) {
  tdb->AddCalendar(20240301, 20240331);
  tdb->Exec("MANDANT1", "insert into Nek324Brz values ('P1', ?1, 'BM1')", {Stamp(kD)});
  tdb->Exec("MANDANT1",
            "insert into Nek157Bm1 (Bm1Num, Bm1Lfd, Bm1Gvo, Bm1Wtg, Bm1Uvo, Bm1Ubi) "
            "values ('BM1', 1, ?1, -9, 1080, 1320)",
            {Stamp(20240101)});
  ASSERT_EQ(LoadBereitschaft("P1", kD, &standby), 1);
  Bch(kD, 8, 0, 21);
  Bch(kD, 16, 0, 30);
  Bch(kD, 19, 0, 21);
  Bch(kD, 19, 30, 23, "BR");
  Bch(kD, 20, 0, 30);
  Bch(kD, 20, 30, 23, "G");
  Read();
  std::string flags;
  for (const BchSatz& b : t.m_Bch) flags += S(b.Bereitschaft);
  EXPECT_EQ(flags, "000110");
  // The come at 19:00 has no go of its own (the go after the call does not
  // count), so the standby line ends there.
  EXPECT_EQ(standby->vNek157Bm1[0].Bm1Ubi, 1140);
  EXPECT_EQ(standby->cut, 1);
}

TEST_F(DayBookingsTest, AFailedReadIsReportedAndTheDayGoesOn) {
  Bch(kD, 8, 0, 21);
  tdb->DropColumns("MANDANT1", "Nek321Bch", {"BchTxt"});
  qel::Run().szPnr = "P1";
  qel::Run().lDatum = kD;
  EXPECT_EQ(Read(), std::vector<std::string>{});
  EXPECT_EQ(LogRows("SQLFetchNek321BchNek131Fcd"), std::vector<std::string>{"1001 CAbrTag::ReadNek321Bch"});
}

TEST_F(DayBookingsTest, BalanceOnlyBookingOfTheCurrentMoment) {
  Bch(kD, 8, 0, 21);
  platform::SetFixedTime(LocalStamp(kD, 9, 45));
  EXPECT_EQ(Read(0, 0, "", true), (std::vector<std::string>{"20240305 0800 21", "20240305 0945 30"}));
  EXPECT_EQ(t.m_Bch[1].BchFcd, "**S");

  t.m_Bch.clear();
  platform::SetFixedTime(LocalStamp(20240310, 9, 45));  // outside the window
  EXPECT_EQ(Read(0, 0, "", true), std::vector<std::string>{"20240305 0800 21"});
}

}  // namespace
}  // namespace qel
