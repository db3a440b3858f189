/*
 * Checks how a day's bookings are joined into come/go pairs, and which day flags and interval
 * count come out besides. Paired loads the bookings, starts the inner day loop and a pass, runs
 * PairBookings and prints the day state as one string, so a case compares pairs and flags
 * together. The steps work in that order on the shared day state that Day() returns. The cost
 * object check repeats them by hand because it has to change the loaded bookings before the loop
 * starts.
 */
#include "dayeval/booking_pairing.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dayeval/day_state.h"
#include "support/day_fixture.h"

namespace qel::test {
namespace {

constexpr int32_t kMo = 20240304;

class BookingPairingTest : public DayTest {
 protected:
  // "Uhr-End fkt/ffk avo abi" per pair, then "Kzv Kom Geh Fhl | KommtGeht-frame open-end".
  std::string Paired(const std::vector<Booking>& b) {
    Prepare(kMo, b);
    DayState& d = Day();
    StartInnerDayLoop(d);
    StartPass(d);
    PairBookings(d);
    std::string s;
    for (const BupSatz& p : d.vNek328Bup)
      s += std::string(p.BupUhr) + "-" + p.BupEnd.c_str() + " " + std::to_string(p.BupFkt) + "/" +
           std::to_string(p.BupFfk) + " " + std::to_string(p.BupAvo) + std::to_string(p.BupAbi) + ", ";
    const TagSatz& t = d.aktTagSatz;
    // The flags are printed without separators: "0011 | 10 0" means TagKzv 0, TagKom 0, TagGeh 1,
    // TagFhl 1, then bKommtGehtBuchung 1, bLetzteBuchungOffen 0 and no entry in vBupBer.
    s += std::to_string(t.TagKzv) + std::to_string(t.TagKom) + std::to_string(t.TagGeh) + std::to_string(t.TagFhl) +
         " | " + std::to_string(d.bKommtGehtBuchung) + std::to_string(d.bLetzteBuchungOffen) + " " +
         std::to_string(d.vBupBer.size());
    return s;
  }
};

// Ends past midnight keep counting hours, so 06:00 of the next day prints as 3000. A come or go
// left without a partner yields a pair with equal start and end: comes at 08:00 and 10:00 give
// 0800-0800 and 1000-1000.
TEST_F(BookingPairingTest, BookingSequences) {
  Code("FcdNum, FcdTyp, FcdZwt", "'AR', 1, 2");
  MasterRows(kMo);
  struct Case {
    const char* name;
    std::vector<Booking> b;
    const char* pairs;
  } cases[] = {
      {"no booking", {}, "0000 | 00 0"},
      {"one come", {{"0800", 21}}, "0800-0800 21/29 11, 0011 | 10 0"},
      {"two pairs",
       {{"0800", 21}, {"1200", 30}, {"1230", 21}, {"1700", 30}},
       "0800-1200 21/30 00, 1230-1700 21/30 00, 0000 | 10 0"},
      {"past midnight", {{"2200", 21}, {"0600", 30, "", 1}}, "2200-3000 21/30 00, 1000 | 10 0"},
      {"come, come", {{"0800", 21}, {"1000", 21}}, "0800-0800 21/31 01, 1000-1000 21/29 01, 0011 | 10 0"},
      {"go first", {{"0800", 30}, {"0900", 21}, {"1700", 30}}, "0800-0800 29/30 10, 0900-1700 21/30 00, 0101 | 10 0"},
      {"errand between",
       {{"0800", 21}, {"1000", 23, "AR"}, {"1100", 21}, {"1700", 30}},
       "0800-1000 21/31 01, 1000-1100 23/31 01, 1100-1700 21/30 00, 0000 | 10 0"},
      {"errand last", {{"0800", 21}, {"1200", 23, "AR"}}, "0800-1200 21/31 01, 1200-1200 23/29 01, 0010 | 11 0"},
      {"two errands alike",
       {{"0800", 21}, {"1000", 23, "AR"}, {"1100", 23, "AR"}, {"1700", 21}, {"1800", 30}},
       "0800-1000 21/31 01, 1000-1100 23/31 01, 1100-1700 23/31 01, 1700-1800 21/30 00, 0001 | 10 0"},
      {"change", {{"0800", 21}, {"1200", 25}, {"1700", 30}}, "0800-1200 21/30 01, 1200-1700 21/30 10, 0000 | 10 0"},
      {"break start last", {{"0800", 21}, {"1200", 22}}, "0800-1200 21/22 00, 1001 | 10 0"},
      {"break start between",
       {{"0800", 21}, {"1200", 22}, {"1230", 21}, {"1700", 30}},
       "0800-1200 21/22 00, 1230-1700 21/30 00, 0000 | 10 1"},
      // A booking that takes no part in the pairing gives no pair and no end.
      {"lone generated booking", {{"1600", 29}}, "0000 | 00 0"},
      {"generated booking last", {{"0800", 21}, {"1600", 29}}, "0800-0800 21/29 01, 0011 | 10 0"},
  };
  for (const Case& c : cases) EXPECT_EQ(Paired(c.b), c.pairs) << c.name;
}

TEST_F(BookingPairingTest, CoreTimeAndCostObjects) {
  MasterRows(kMo);
  // Come after 09:00 and go before 15:00 both break the core time.
  EXPECT_EQ(Paired({{"0930", 21}, {"1700", 30}}), "0930-1700 21/30 00, 1000 | 10 0");
  EXPECT_EQ(Paired({{"0800", 21}, {"1430", 30}}), "0800-1430 21/30 00, 1000 | 10 0");
  // Three bookings make two pairs: 08:00-12:00 takes A from the come, 12:00-17:00 takes B from the
  // change booking, which ends one pair and opens the next.
  Prepare(kMo, {{"0800", 21}, {"1200", 25}, {"1700", 30}});
  Day().vNek321Bch[0].BchKst = "A";
  Day().vNek321Bch[1].BchKst = "B";
  StartInnerDayLoop(Day());
  StartPass(Day());
  PairBookings(Day());
  ASSERT_EQ(Day().vNek328Bup.size(), 2u);
  EXPECT_EQ(Day().vNek328Bup[0].Kst, "A");
  EXPECT_EQ(Day().vNek328Bup[1].Kst, "B");
}

}  // namespace
}  // namespace qel::test
