#include "dayeval/pairing.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/time_text.h"
#include "dayeval/day_state.h"
#include "dayeval/typed_intervals.h"
#include "db/session.h"
#include "shared/run_state.h"
#include "support/process_state.h"
#include "support/test_db.h"

namespace qel {
namespace {

constexpr int32_t kTag = 20240311;

BchSatz Bch(int32_t von, const char* uhr, int32_t fkt, const char* fcd = "K") {
  BchSatz b;
  b.BchPnr = "4711";
  b.BchVon = von;
  b.BchUhr = uhr;
  b.BchFkt = fkt;
  b.BchFcd = fcd;
  return b;
}

// Opens a pair at booking i and closes it at booking j.
BupSatz Pair(int32_t i, int32_t j) {
  NewBup();
  FillBup(0, i, 0, "", 0, 0, "", Day().vNek328Bup.back());
  FillBup(1, j, 0, "", 0, 0, nullptr, Day().vNek328Bup.back());
  return Day().vNek328Bup.back();
}

std::string Postings() {
  std::string s;
  if (Day().vZaZuKonten == nullptr) return s;
  for (const ZaZuKonto& k : Day().vZaZuKonten->entries)
    s += std::string(k.Konto) + ":" + std::to_string(k.Minuten) + "/" + std::to_string(k.Nummer) + " ";
  return s;
}

class PairingTest : public test::DbTest {
 protected:
  void SetUp() override {
    DbTest::SetUp();
    if (IsSkipped()) return;
    // K: no kinds; R: rounded at every booking; W2/W3: travel at the first come
    // or last go; W4 at every booking; L: leave with a minimum of 60, M: a
    // maximum of 120.
    tdb->Exec("MANDANT1",
              "insert into Nek131Fcd (FcdNum, FcdTyp, FcdTkt, FcdWeg, FcdMin, FcdMax) values "
              "('K', 0, 0, 0, 0, 0), ('R', 21, 4, 0, 0, 0), ('W2', 21, 0, 2, 0, 0), ('W3', 22, 0, 3, 0, 0), "
              "('W4', 21, 0, 4, 0, 0), ('L', 23, 0, 0, 60, 0), ('M', 23, 0, 0, 0, 120)");
    tdb->Exec("MANDANT1", "insert into Nek130Zkt (ZktNum, ZktSnr) values ('WEGS', 1), ('WEG', 0)");
    qel::Run().szPnr = "4711";
    qel::Run().lDatum = kTag;
    Day().aktAzvSatz.AzvMav = 360;
    Day().aktAzvSatz.AzvMab = 1200;
  }
};

TEST_F(PairingTest, RoundingOfTheFirstComeAndTheLastGo) {
  struct Case {
    const char* kommt;
    const char* geht;
    int32_t tkt, tok, tog, tak;
    int32_t tvo, tbi;
  } cases[] = {
      {"0702", "1658", 15, 3, 3, 0, 420, 1020},  // within the tolerance: the grid point
      {"0704", "1656", 15, 3, 3, 0, 435, 1005},  // beyond it: up at come, down at go
      {"0700", "1700", 15, 3, 3, 0, 420, 1020},  // on the grid
      {"0603", "1958", 0, 5, 5, 0, 360, 1200},   // no grid: the frame within the tolerance
      {"0608", "1954", 0, 5, 5, 0, 368, 1194},
      {"0731", "1629", 15, 0, 0, 1, 465, 975},  // grid from the core time 07:30-16:30
  };
  Day().aktAzvSatz.AzvKev = 450;
  Day().aktAzvSatz.AzvKeb = 990;
  for (const Case& c : cases) {
    Day().vNek328Bup.clear();
    Day().aktAzpSatz.AzpTkt = c.tkt;
    Day().aktAzpSatz.AzpTok = c.tok;
    Day().aktAzpSatz.AzpTog = c.tog;
    Day().aktAzpSatz.AzpTak = c.tak;
    Day().vNek321Bch = {Bch(kTag, c.kommt, 21), Bch(kTag, "1200", 22), Bch(kTag, "1230", 21), Bch(kTag, c.geht, 22)};
    const BupSatz a = Pair(0, 1), b = Pair(2, 3);
    EXPECT_EQ(a.BupTvo, c.tvo) << c.kommt;
    EXPECT_EQ(b.BupTbi, c.tbi) << c.geht;
    // Bookings inside the day are not rounded.
    EXPECT_EQ(a.BupTbi, 720) << c.kommt;
    EXPECT_EQ(b.BupTvo, 750) << c.kommt;
    EXPECT_EQ(a.BupWzv, HHMMToMin(c.kommt));
  }
  // A code rounded at every booking: the inner bookings too.
  Day().vNek328Bup.clear();
  Day().aktAzpSatz = AzpSatz{};
  Day().aktAzpSatz.AzpTkt = 15;
  Day().vNek321Bch = {Bch(kTag, "0700", 21), Bch(kTag, "1203", 22, "R"), Bch(kTag, "1227", 21, "R"),
                      Bch(kTag, "1700", 22)};
  EXPECT_EQ(Pair(0, 1).BupTbi, 720);
  EXPECT_EQ(Pair(2, 3).BupTvo, 750);
}

TEST_F(PairingTest, PairsAcrossMidnightAndOnTheNextDay) {
  // 22:00 to 06:00: the end text was rewritten to "3000" before pairing.
  Day().vNek321Bch = {Bch(kTag, "2200", 21), Bch(kTag + 1, "3000", 22)};
  BupSatz n = Pair(0, 1);
  EXPECT_EQ(n.BupWzv, 1320);
  EXPECT_EQ(n.BupWzb, 1800);
  EXPECT_EQ(n.BupTbi, 1800);
  // The same night with the end text as booked: counted on by the day.
  Day().vNek328Bup.clear();
  Day().vNek321Bch = {Bch(kTag, "2200", 21), Bch(kTag + 1, "0600", 22)};
  EXPECT_EQ(Pair(0, 1).BupWzb, 1800);
  // A pair of the next day.
  Day().vNek328Bup.clear();
  Day().vNek321Bch = {Bch(kTag + 1, "0100", 21), Bch(kTag + 1, "0500", 22)};
  n = Pair(0, 1);
  EXPECT_EQ(n.BupWzv, 1500);
  EXPECT_EQ(n.BupWzb, 1740);
  EXPECT_EQ(n.BupTvo, 1500);
  EXPECT_EQ(n.BupTbi, 1740);
  EXPECT_EQ(n.BupPnr, "4711");
  EXPECT_EQ(n.FcdVon, "K");
  EXPECT_EQ(n.FcdBis, "K");
}

TEST_F(PairingTest, LeaveCodeMinimumAndMaximum) {
  struct Case {
    const char* fcd;
    const char* bis;
    int32_t tbi;
    const char* end;
  } cases[] = {
      {"L", "0820", 540, "0900"},  // 20 minutes, raised to 60
      {"L", "1000", 600, "1000"},  // long enough
      {"M", "1100", 600, "1000"},  // 180 minutes, cut to 120
      {"K", "1100", 660, "1100"},  // no limits
  };
  for (const Case& c : cases) {
    Day().vNek328Bup.clear();
    Day().vNek321Bch = {Bch(kTag, "0800", 23, c.fcd), Bch(kTag, c.bis, 21)};
    NewBup();
    BupSatz& b = Day().vNek328Bup.back();
    FillBup(0, 0, 0, "", 0, 0, "", b);
    FillBup(1, 1, 0, "", 23, 1, nullptr, b);
    EXPECT_EQ(b.BupTbi, c.tbi) << c.fcd << " " << c.bis;
    EXPECT_EQ(b.BupEnd, c.end) << c.fcd << " " << c.bis;
    EXPECT_EQ(b.BupFfk, 31);
    EXPECT_EQ(b.BupAbi, 1);
  }
}

TEST_F(PairingTest, TravelTime) {
  struct Case {
    const char* name;
    const char* wkt;
    const char* fcdKommt;
    const char* fcdGeht;
    int32_t wzv, wzb;
    const char* postings;
  } cases[] = {
      {"first come, plain account", "WEG", "W2", "K", 490, 1020, "WEG:10/999 "},
      {"first come, balance account", "WEGS", "W2", "K", 480, 1020, "WEGS:-10/999 "},
      {"last go", "WEG", "K", "W3", 480, 1010, "WEG:10/999 "},
      {"both ends", "WEG", "W4", "W3", 490, 1010, "WEG:20/999 "},
      {"no account: the time stays", "", "W2", "K", 490, 1020, ""},
      {"a kind for the other end", "WEG", "W3", "W2", 480, 1020, ""},
  };
  for (const Case& c : cases) {
    ClearDayState();
    Day().aktAzvSatz.AzvMav = 360;
    Day().aktAzvSatz.AzvMab = 1200;
    Day().aktZtgSatz.ZtgKtr = "KTR";
    Day().aktZtgSatz.ZtgKrt = "KRT";
    Day().aktAzpSatz.AzpWeg = 10;
    Day().aktAzpSatz.AzpWkt = c.wkt;
    Day().vNek321Bch = {Bch(kTag, "0800", 21, c.fcdKommt), Bch(kTag, "1700", 22, c.fcdGeht)};
    const BupSatz b = Pair(0, 1);
    EXPECT_EQ(b.BupWzv, c.wzv) << c.name;
    EXPECT_EQ(b.BupWzb, c.wzb) << c.name;
    EXPECT_EQ(b.BupTvo, c.wzv) << c.name;
    EXPECT_EQ(b.BupTbi, c.wzb) << c.name;
    EXPECT_EQ(Postings(), c.postings) << c.name;
  }
}

TEST_F(PairingTest, EachCodeIsReadOnceADay) {
  Day().aktAzpSatz.AzpTkt = 15;
  Day().vNek321Bch = {Bch(kTag, "0700", 21), Bch(kTag, "1200", 22), Bch(kTag, "1230", 21), Bch(kTag, "1700", 22)};
  db::Db().ResetStats();
  Pair(0, 1);
  Pair(2, 3);
  EXPECT_EQ(db::Db().stats().select, 1u);
}

TEST_F(PairingTest, StatementsOfATypicalDaysPairsAndIntervals) {
  // Two pairs with a raster and travel time on a plain account, then the
  // typed intervals of the pairs: one read per code and the account master
  // once.
  Day().aktZtgSatz.ZtgKtr = "KTR";
  Day().aktZtgSatz.ZtgKrt = "KRT";
  Day().aktAzpSatz.AzpTkt = 15;
  Day().aktAzpSatz.AzpWeg = 10;
  Day().aktAzpSatz.AzpWkt = "WEG";
  Day().vNek321Bch = {Bch(kTag, "0700", 21, "W2"), Bch(kTag, "1200", 22), Bch(kTag, "1230", 21), Bch(kTag, "1700", 22)};
  db::Db().ResetStats();
  Pair(0, 1);
  Pair(2, 3);
  AddBupBer("0710", "1200", "W2", "GLT", "", 100);
  AddBupBer("1230", "1700", "K", "GLT", "", 100);
  AddBupBer("1200", "1230", "", "PSE", "", 100);
  const db::Stats& st = db::Db().stats();
  EXPECT_EQ(st.Statements(), 3u) << "select " << st.select;
  EXPECT_EQ(Postings(), "WEG:10/999 ");
}

class ShiftWindowTest : public test::StateTest {};

TEST_F(ShiftWindowTest, FramesMoveToTheDayTheBookingsFallOn) {
  struct Case {
    const char* von;
    const char* bis;
    int32_t mav, mab, glv, glb;
    int32_t wantMav, wantGlv;
  } cases[] = {
      {"2330", "3000", 0, 480, 60, 420, 1440, 1500},         // a night shift entered on the morning
      {"2330", "3000", 1320, 1800, 1380, 1740, 1320, 1380},  // already counted on
      {"0700", "1600", 360, 1200, 420, 1080, 360, 420},
      // The frame moves, the flexible frame does not when the day overlaps it more.
      {"2300", "3000", 0, 480, 1200, 1500, 1440, 1200},
  };
  for (const Case& c : cases) {
    ClearDayState();
    Day().vNek321Bch = {Bch(kTag, c.von, 21), Bch(kTag, c.bis, 22)};
    AzvSatz& a = Day().aktAzvSatz;
    a.AzvMav = c.mav;
    a.AzvMab = c.mab;
    a.AzvGlv = c.glv;
    a.AzvGlb = c.glb;
    a.AzvKev = 500;
    a.AzvKeb = 600;
    SchichtFensterVerschieben();
    EXPECT_EQ(a.AzvMav, c.wantMav) << c.von << "-" << c.bis;
    EXPECT_EQ(a.AzvMab - a.AzvMav, c.mab - c.mav);
    EXPECT_EQ(a.AzvGlv, c.wantGlv) << c.von << "-" << c.bis;
    EXPECT_EQ(a.AzvGlb - a.AzvGlv, c.glb - c.glv);
    EXPECT_EQ(a.AzvKev, 500);  // the core time stays
  }
}

}  // namespace
}  // namespace qel
