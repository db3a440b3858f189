/*
 * Checks which typed intervals BupBerGen makes from one pair of rounded minutes. Typed empties the
 * interval list, puts the pair into the day state, runs BupBerGen and joins type and limits into
 * one string, so a case compares kinds, cuts and order at once. What a test sets in the day state
 * beforehand stays in force, except for the fields Typed assigns itself.
 */
#include "dayeval/interval_typing.h"

#include <gtest/gtest.h>

#include <string>

#include "dayeval/day_state.h"
#include "shared/run_state.h"
#include "support/day_fixture.h"

namespace qel::test {
namespace {

class IntervalTypingTest : public DayTest {
 protected:
  // The typed intervals of one pair of rounded minutes.
  std::string Typed(int32_t von, int32_t bis) {
    DayState& d = Day();
    d.vBupBer.clear();
    d.aktAzvSatz = shift;
    d.aktAzpSatz = rule;  // flexi credit: the texts stay as cut
    d.aktZtgSatz.ZtgKst = "K1";
    BupSatz p;
    p.BupTvo = von;
    p.BupTbi = bis;
    d.vNek328Bup = {p};
    BupBerGen(d);
    std::string s;
    for (const BupBerSatz& b : d.vBupBer) s += std::string(b.Typ) + " " + b.Von.c_str() + "-" + b.Bis.c_str() + ", ";
    return s;
  }
};

TEST_F(IntervalTypingTest, PairsCutByTheShiftsFrames) {
  // Frame 06:00-20:00, flexi 07:00-19:00, core 09:00-15:00.
  struct Case {
    int32_t von, bis;
    const char* typed;
  } cases[] = {
      {300, 1260, "ARB VOR 0500-0600, UST VOR 0600-0700, GLT NACH 0700-1900, UST NACH 1900-2000, ARB NACH 2000-2100, "},
      {600, 800, "BEZ GLZ 1000-1320, "},
      {560, 1000, "BEZ GLZ 0920-1500, GLT NACH 1500-1640, "},
      {480, 1020, "GLT NACH 0800-1700, "},  // no cut at the core time's start
      {1250, 1300, "ARB NACH 2050-2140, "},
      {600, 600, " 1000-1000, "},
      {300, 360, "ARB VOR 0500-0600, "},
  };
  for (const Case& c : cases) EXPECT_EQ(Typed(c.von, c.bis), c.typed) << c.von << ".." << c.bis;
}

TEST_F(IntervalTypingTest, WorkFrameTimeOfASecondPassIsPaid) {
  Day().aktFcdSatzBch.FcdMab = 0;
  // 1200 is 20:00, the end of the pair below. With that limit the hour 19:00-20:00 is BEZ while
  // FcdMab is 0; setting FcdMab to 1 alone brings back UST NACH.
  qel::Run().lSollFuellBis = 1200;
  EXPECT_EQ(Typed(1140, 1200), "BEZ 1900-2000, ");
  Day().aktFcdSatzBch.FcdMab = 1;
  EXPECT_EQ(Typed(1140, 1200), "UST NACH 1900-2000, ");
}

}  // namespace
}  // namespace qel::test
