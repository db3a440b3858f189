// The day's named sums and its standby evaluation: the standby's minutes are
// counted once, also after the sums are rebuilt for a second valuation run.
#include "dayeval/standby_sums.h"

#include <gtest/gtest.h>

#include "dayeval/day_state.h"
#include "dayeval/day_sums.h"
#include "dayeval/typed_intervals.h"
#include "support/test_db.h"

namespace qel {
namespace {

class StandbySumsTest : public test::DbTest {
 protected:
  // Presence 08:00-15:00 with a break 12:00-12:30, standby 15:00-18:20 at half
  // weight with call-outs counted in full; the sums built after the breaks.
  void SetUp() override {
    DbTest::SetUp();
    if (IsSkipped()) return;
    DayState& d = Day();
    d.aktAzpSatz.AzpZgs = 600;
    AddBupBer("0800", "1200", "", "UST", "", 100);
    AddBupBer("1200", "1230", "", "PSE", "", 100);
    AddBupBer("1230", "1600", "", "UST", "", 100);
    standby.count = 1;
    Bm1Satz& l = standby.vNek157Bm1.emplace_back();
    l.Bm1Uvo = 900;
    l.Bm1Ubi = 1100;
    l.Bm1Bsa = 1;
    l.Bm1Gew = 50;
    l.Bm1Gee = 100;
    addAllBupSum();
  }
  BEREITSCHAFT standby;
};

TEST_F(StandbySumsTest, StandbyAndEarlierStepsCountOnceInBothValuationRuns) {
  // With Bm1Anw 1 the standby without presence (16:00-18:20, 140 at 50%)
  // counts, with 0 it does not; the call-out 15:00-16:00 (60 at 100%) moves
  // from presence to standby in both.
  for (int anw : {1, 0}) {
    SCOPED_TRACE(anw);
    TearDown();
    SetUp();
    standby.vNek157Bm1[0].Bm1Anw = anw;
    const int32_t brs = anw ? 130 : 60;
    addBupsum(15, "UNB");  // what a step before the standby adds (a day note, say)
    EvaluateStandbyOnSums(&standby);
    EXPECT_EQ(getBupSum("BRS"), brs);
    EXPECT_EQ(getBupSum("UST"), 390);
    EXPECT_EQ(getBupSum("PSE"), 30);

    // The first run adds to the sums itself; the second starts without that.
    addBupsum(20, "UNB");
    addBupsum(-10, "BEZ");
    BreaksBecomePaidSums();
    EXPECT_EQ(getBupSum("BRS"), brs) << "the standby intervals are not summed again beside the standby's own sum";
    EXPECT_EQ(getBupSum("UST"), 390) << "the call-out stays out of the presence";
    EXPECT_EQ(getBupSum("PSE"), 0);
    EXPECT_EQ(getBupSum("BEZ"), 30);
    EXPECT_EQ(getBupSum("UNB"), 15);
    EXPECT_EQ(Day().vBupBer[1].Typ, "BEZ");

    // Summing the intervals as they stand after the standby would count the
    // standby intervals under their "BRS ..." types beside the standby's own
    // sum: the order this avoids.
    Day().vBupSum.clear();
    addAllBupSum();
    EXPECT_NE(getBupSum("BRS"), brs);
  }
}

TEST_F(StandbySumsTest, WithoutStandbyTheBreaksMoveToPaidTime) {
  EvaluateStandbyOnSums(nullptr);
  BreaksBecomePaidSums();
  EXPECT_EQ(getBupSum("UST"), 450);
  EXPECT_EQ(getBupSum("BEZ"), 30);
  EXPECT_EQ(getBupSum("PSE"), 0);
  EXPECT_EQ(getBupSum("BRS"), 0);
}

}  // namespace
}  // namespace qel
