#include "dayeval/typed_intervals.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/time_text.h"
#include "dayeval/day_state.h"
#include "dayeval/day_sums.h"
#include "db/session.h"
#include "support/process_state.h"
#include "support/test_db.h"

namespace qel {
namespace {

BupBerSatz Iv(const char* von, const char* bis, char kz = '-', const char* typ = "GLT") {
  BupBerSatz b;
  b.Von = von;
  b.Bis = bis;
  b.Kz = kz;
  b.Typ = typ;
  UpdateBupBerMinuten(b);
  return b;
}

std::string Shape(const std::vector<BupBerSatz>& v) {
  std::string s;
  for (const auto& b : v) s += std::string(b.Von) + "-" + b.Bis.c_str() + ":" + b.Typ.c_str() + "/" + b.Kz + " ";
  return s;
}

class TypedIntervalsTest : public test::StateTest {};

TEST_F(TypedIntervalsTest, ClassLetterAndTypeTextByGivenText) {
  struct Case {
    const char* given;
    int32_t zgs;
    const char* typ;
    char kz;
    int32_t standby, outside;
  } cases[] = {
      {"PSE", 0, "PSE", 'P', 0, 0},
      {"GLT VOR", 1, "GLT VOR", 'G', 0, 0},
      {"GLT NACH", 0, "UST_ZGS", '-', 0, 0},  // without AzpZgs flexitime is UST
      {"BEZ GLZ", 1, "BEZ GLZ", 'G', 0, 0},
      {"BEZ GLZ", 0, "UST_ZGS", '-', 0, 0},
      {"UNTBR PSE", 1, "UNTBR PSE", '0', 0, 0},
      {"BREAK", 1, "BREAK", '0', 0, 0},
      {"BEZ_H-T", 1, "BEZ_H-T", 'Z', 0, 0},
      {"BEZ_H-T", 0, "UST_ZGS_H-T", 'Z', 0, 0},
      {"BEZ_H-T_M", 1, "BEZ_H-T_M", 'X', 0, 0},
      {"BEZ_H-T_M", 0, "UST_ZGS", 'X', 0, 0},
      {"BRS ANW", 1, "BRS ANW", '-', 1, 0},
      {"BRS ABW", 1, "BRS ABW", '-', 1, 1},
      {"BRS UNB", 1, "BRS UNB", 'B', 1, 1},
      {"UNB", 1, "UNB", '0', 0, 0},
      {"ARB VOR", 0, "ARB VOR", '-', 0, 0},
      {"", 1, "", '-', 0, 0},
  };
  for (const Case& c : cases) {
    ClearDayState();
    Day().aktAzpSatz.AzpZgs = c.zgs;
    AddBupBer("0800", "0930", "", c.given, "KST1", 100);
    ASSERT_EQ(Day().vBupBer.size(), 1u) << c.given;
    const BupBerSatz& b = Day().vBupBer[0];
    EXPECT_EQ(b.Typ, c.typ) << c.given << " zgs " << c.zgs;
    EXPECT_EQ(b.Kz, c.kz) << c.given << " zgs " << c.zgs;
    EXPECT_EQ(b.Bereitschaft, c.standby) << c.given;
    EXPECT_EQ(b.Abwesend, c.outside) << c.given;
    // Without a code row: no limits, no account, presence.
    EXPECT_EQ(b.FcdMax, -1);
    EXPECT_EQ(b.FcdMin, -1);
    EXPECT_EQ(b.ZaZu, 1);
    EXPECT_EQ(b.Minuten, 90);
    EXPECT_EQ(b.Kst, "KST1");
  }
}

TEST_F(TypedIntervalsTest, EmptyBreakIsDroppedOtherEmptyIntervalsKeptWeightedMinutes) {
  AddBupBer("1200", "1200", "", "PSE", "", 100);
  EXPECT_TRUE(Day().vBupBer.empty());
  AddBupBer("1200", "1200", "", "", "", 100);
  AddBupBer("2200", "3000", "", "GLT", "", 50);  // past midnight, half weight
  AddBupBer("0800", "0805", "", "GLT", "", 50);  // 2.5 rounds up
  ASSERT_EQ(Day().vBupBer.size(), 3u);
  EXPECT_EQ(Day().vBupBer[0].Minuten, 0);
  EXPECT_EQ(Day().vBupBer[1].Minuten, 240);
  EXPECT_EQ(Day().vBupBer[2].Minuten, 3);
}

TEST_F(TypedIntervalsTest, SortByFromThenToTextsStableOnEqualKeys) {
  std::vector<BupBerSatz> v = {Iv("1300", "1400"), Iv("0800", "1200"), Iv("2530", "2600"), Iv("0800", "0900"),
                               Iv("1300", "1400", 'P', "PSE")};
  SortBupBer(v);
  EXPECT_EQ(Shape(v), "0800-0900:GLT/- 0800-1200:GLT/- 1300-1400:GLT/- 1300-1400:PSE/P 2530-2600:GLT/- ");
  EXPECT_LT(CmpKey5(v[0], v[1]), 0);
  EXPECT_EQ(CmpKey5(v[2], v[3]), 0);
  EXPECT_GT(CmpKey5(v[4], v[0]), 0);
}

TEST_F(TypedIntervalsTest, SumsByExactKeyReadBySubstring) {
  addBupsum(30, "PSE");
  addBupsum(15, "UNTBR PSE");
  addBupsum(10, "PSE");
  addBupsum(60, "BEZ GLZ");
  addBupsum(20, "BEZ_H-T");
  addBupsum(5, "UST VOR");
  addBupsum(7, "UST_ZGS");
  EXPECT_EQ(Day().vBupSum.size(), 6u);  // the second "PSE" went to the first
  struct Case {
    const char* text;
    int32_t total;
  } cases[] = {{"PSE", 55}, {"UNTBR PSE", 15}, {"BEZ", 80}, {"UST", 12}, {"GLT", 0}, {"", 147}};
  for (const Case& c : cases) EXPECT_EQ(getBupSum(c.text), c.total) << c.text;
}

TEST_F(TypedIntervalsTest, WindowSums) {
  AzvSatz azv;
  azv.AzvMav = 360;   // 06:00
  azv.AzvMab = 1200;  // 20:00
  azv.AzvGlv = 420;   // 07:00
  azv.AzvGlb = 1080;  // 18:00
  azv.AzvSol = 480;

  struct Case {
    std::vector<BupBerSatz> v;
    int32_t imFenster, ausserhalb;
  } cases[] = {
      // 07-17 in the flexible frame: 600 - 480 over target, nothing outside.
      {{Iv("0700", "1700")}, 120, 0},
      // Breaks and uncounted intervals count for neither; UNB only not in the window.
      {{Iv("0700", "1200"), Iv("1200", "1230", 'P', "PSE"), Iv("1230", "1800"), Iv("1800", "1900", '0', "BREAK")},
       150,
       60},
      // 05:00-08:00: clipped to the frame, 60 minutes before the flexible frame.
      {{Iv("0500", "0800")}, 0, 60},
      // Two intervals that start inside the flexible frame and end after it.
      {{Iv("1000", "1830"), Iv("1700", "1930")}, 60, 120},
      // From before the flexible frame to after it: both overhangs.
      {{Iv("0600", "2100")}, 180, 180},
      // After the frame: nothing.
      {{Iv("2030", "2200")}, 0, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ArbeitszeitImFenster(c.v, azv), c.imFenster) << Shape(c.v);
    EXPECT_EQ(ZeitAusserhalbKern(c.v, azv), c.ausserhalb) << Shape(c.v);
  }
  std::vector<BupBerSatz> unb = {Iv("0700", "1700", '-', "UNB")};
  EXPECT_EQ(ArbeitszeitImFenster(unb, azv), 0);
  EXPECT_EQ(ZeitAusserhalbKern(unb, azv), 0);
  EXPECT_EQ(GetPauseSumme(cases[1].v), 30);
}

TEST_F(TypedIntervalsTest, MinuteAfterCountedTime) {
  Day().aktAzpSatz.AzpZgs = 1;
  Day().vBupBer = {Iv("0700", "0800", '-', "ARB VOR"), Iv("0800", "1200", 'G', "GLT VOR"),
                   Iv("1200", "1230", 'P', "PSE"), Iv("1230", "1600", 'G', "BEZ GLZ")};
  // 300 minutes from 08:00: four hours, the break passed over, one more hour.
  EXPECT_EQ(ZeitpunktNachMinuten(300), 810);
  EXPECT_EQ(ZeitpunktNachMinuten(60), 540);
  EXPECT_EQ(ZeitpunktNachMinuten(0), -1);
  // Without AzpZgs only the ZGS texts count.
  Day().aktAzpSatz.AzpZgs = 0;
  EXPECT_EQ(ZeitpunktNachMinuten(60), 720 + 30);  // only the break qualifies
  Day().vBupBer = {Iv("0800", "1200", '-', "ARB VOR")};
  EXPECT_EQ(ZeitpunktNachMinuten(60), -1);
}

class TypedIntervalsDbTest : public test::DbTest {
 protected:
  void SetUp() override {
    DbTest::SetUp();
    if (IsSkipped()) return;
    // code, type, min, max, account, unpaid, break flag, presence, standby, Soa
    tdb->Exec("MANDANT1",
              "insert into Nek131Fcd (FcdNum, FcdTyp, FcdMin, FcdMax, FcdZkt, FcdUnb, FcdPse, FcdAnw, FcdFcd, FcdSoa) "
              "values ('ARZ', 24, 60, 0, 'KARZ', 0, 1, 0, 0, 0), ('DG', 23, 0, 120, 'KDG', 0, 0, 1, 0, 0), "
              "('UNB', 0, 0, 0, '', 1, 0, 0, 0, 0), ('SOA', 0, 0, 0, '', 0, 0, 0, 0, 1), "
              "('KUR', 0, 45, 0, '', 0, 0, 0, 0, 0)");
  }
};

TEST_F(TypedIntervalsDbTest, CodeValuesAndOneReadPerCodeAndDay) {
  Day().aktAzpSatz.AzpZgs = 1;
  db::Db().ResetStats();
  AddBupBer("0800", "0900", "ARZ", "GLT", "", 100);
  AddBupBer("0900", "1000", "ARZ", "GLT", "", 100);
  AddBupBer("1000", "1100", "DG", "GLT", "", 100);
  AddBupBer("1100", "1200", "UNB", "GLT", "", 100);
  AddBupBer("1200", "1300", "SOA", "GLT", "", 100);
  AddBupBer("1300", "1400", "SOA", "ARB NACH", "", 100);
  AddBupBer("1400", "1500", "XX", "GLT", "", 100);  // no row
  EXPECT_EQ(db::Db().stats().select, 5u);           // ARZ, DG, UNB, SOA once each, XX
  EXPECT_EQ(Day().szLetzterBupBerFcd, "XX");

  const auto& v = Day().vBupBer;
  ASSERT_EQ(v.size(), 7u);
  // Outside code (24): outside, presence from FcdAnw, its limits and account.
  EXPECT_EQ(v[0].FcdTyp, 24);
  EXPECT_EQ(v[0].Abwesend, 1);
  EXPECT_EQ(v[0].ZaZu, 0);
  EXPECT_EQ(v[0].FcdMin, 60);
  EXPECT_EQ(v[0].FcdMax, -1);
  EXPECT_EQ(v[0].Zkt, "KARZ");
  EXPECT_EQ(v[0].FcdPse, 1);
  EXPECT_EQ(v[2].Abwesend, 0);
  EXPECT_EQ(v[2].ZaZu, 1);
  EXPECT_EQ(v[2].FcdMax, 120);
  // Unpaid code: summed as "UNB", not passed on.
  EXPECT_EQ(v[3].Typ, "UNB");
  EXPECT_EQ(v[3].Kz, '0');
  // Soa: Y, except for work outside the frame.
  EXPECT_EQ(v[4].Kz, 'Y');
  EXPECT_EQ(v[5].Kz, '-');
  EXPECT_EQ(v[6].FcdTyp, 0);
  EXPECT_EQ(v[6].Zkt, "");
}

TEST_F(TypedIntervalsDbTest, DaySumsWithinTheCodesMinimumAndMaximum) {
  Day().aktAzpSatz.AzpZgs = 1;
  Day().aktAzvSatz.AzvMav = 480;
  // DG has a maximum of 120 per interval.
  AddBupBer("0600", "0900", "DG", "GLT", "", 100);
  AddBupBer("0900", "1000", "DG", "GLT", "", 100);
  // KUR has a minimum of 45: 10 minutes before the frame (not counted), then 20
  // inside; the last interval of the day is raised to what the minimum lacks.
  AddBupBer("0420", "0430", "KUR", "ARB VOR", "", 100);
  AddBupBer("1600", "1620", "KUR", "GLT", "", 100);
  addAllBupSum();
  const auto& v = Day().vBupBer;
  EXPECT_EQ(v[0].Counted, 120);
  EXPECT_EQ(v[1].Counted, 60);
  EXPECT_EQ(v[2].Counted, 10);  // not last: counted as it is
  EXPECT_EQ(v[3].Counted, 45);
  // The codes' limits stay for the later steps.
  EXPECT_EQ(v[3].FcdMin, 45);
  EXPECT_EQ(v[0].FcdMax, 120);
  EXPECT_EQ(getBupSum("GLT"), 120 + 60 + 45);
  EXPECT_EQ(getBupSum("ARB VOR"), 10);

  // Summing again gives the same (nothing of the first pass is read back).
  Day().vBupSum.clear();
  addAllBupSum();
  EXPECT_EQ(getBupSum("GLT"), 225);
}

TEST_F(TypedIntervalsDbTest, LastIntervalBeforeTheFrameGetsTheMinimumPlusTheTimeBeforeTheFrame) {
  Day().aktAzpSatz.AzpZgs = 1;
  Day().aktAzvSatz.AzvMav = 480;
  AddBupBer("0700", "0710", "KUR", "GLT", "", 100);
  addAllBupSum();
  // 45 - 0 used, plus the 60 minutes before 08:00.
  EXPECT_EQ(Day().vBupBer[0].Counted, 105);
  EXPECT_EQ(getBupSum("GLT"), 105);
}

}  // namespace
}  // namespace qel
