/*
 * Checks how CAbrTag gathers a day's shift data from the database and how GetAbrZeitraum extends a
 * one-day run to its neighbours. Person and date are set first; ReadAzv then fills a shift record,
 * ReadGaz lays the personal working time over it, and ReadErsSchichten and ReadInfoNextDay bring
 * in replacement shifts and the following day. Tests with several cases rebuild the fixture in
 * between, so that a case finds its own rows.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dayeval/abr_tag.h"
#include "dayeval/abr_tag_fixture.h"

namespace qel {
namespace {

using namespace test;

class ShiftDataTest : public AbrTagDbTest {
 protected:
  CAbrTag& Tag() {
    t.SetPnr("P1");
    t.SetDatum(kD);
    return t;
  }
  CAbrTag t;
};

TEST_F(ShiftDataTest, PersonalWorkingTimeOverridesTheShift) {
  Shift("F", 360, 840, 300, 900);
  Gaz(kD, 420, 900, 400, 960, "", "", 360, 300);
  Gaz(kNext, 480, 960, 0, 0, "PS2", "AZ2");
  CAbrTag& a = Tag();
  ASSERT_TRUE(a.ReadAzv("F", &a.m_Azv));
  ASSERT_TRUE(a.ReadGaz());
  EXPECT_TRUE(a.m_bGaz);
  EXPECT_EQ(a.m_Azv.AzvNum, "F");  // the code stays
  EXPECT_EQ(a.m_Azv.AzvNov, 420);
  EXPECT_EQ(a.m_Azv.AzvMab, 960);
  EXPECT_EQ(a.m_Azv.AzvAtv, 360);
  EXPECT_EQ(a.m_Azv.AzvAtb, 300);
  EXPECT_EQ(a.m_Azv.AzvGvo, kD);
  EXPECT_EQ(a.m_Azv.AzvPsm, "");     // an empty break model empties the shift's
  EXPECT_EQ(a.m_Azv.AzvAzp, "AZ1");  // an empty rule keeps the shift's

  AzvSatz n;
  bool found = false;
  ASSERT_TRUE(a.ReadAzv("F", &n));
  // Called without arguments, ReadGaz works on m_Azv and reports through m_bGaz. This form takes
  // the day, the flag and the record from the caller, and the record must already hold the shift
  // that is to be overlaid.
  ASSERT_TRUE(a.ReadGaz(kNext, &found, &n));
  EXPECT_TRUE(found);
  EXPECT_EQ(n.AzvPsm, "PS2");
  EXPECT_EQ(n.AzvAzp, "AZ2");
  ASSERT_TRUE(a.ReadGaz(kPrev, &found, &n));  // no row: unchanged, no error
  EXPECT_FALSE(found);
  EXPECT_EQ(n.AzvNov, 480);

  AzvSatz none;
  none.AzvNov = 5;
  EXPECT_FALSE(a.ReadAzv("XX", &none));  // no version: cleared
  EXPECT_EQ(none.AzvNov, 0);
}

TEST_F(ShiftDataTest, ReplacementShiftsWithoutVersionAreSkipped) {
  Shift("F", 360, 840);
  Shift("N", 1320, 360);
  Ers("G1", "F", "N", "V1", "B1", 10, 20);
  Ers("G1", "F", "XX");
  CAbrTag& a = Tag();
  EXPECT_EQ(a.ReadErsSchichten("G1", "F"), 0);
  ASSERT_EQ(a.m_Ers.size(), 1u);
  EXPECT_EQ(a.m_Ers[0].ErsVra, "V1");
  // The night shift ends at 360, before its start at 1320, so the end is counted on by a day: 360
  // + 1440 = 1800.
  EXPECT_EQ(a.m_ErsAzv[0].AzvNob, 1800);  // normalised
  EXPECT_EQ(a.m_ErsAzv.size(), a.m_ErsRahmen.size());
}

TEST_F(ShiftDataTest, NextDaysEarliestShiftStart) {
  struct Case {
    const char* name;
    void (*setup)(ShiftDataTest&);
    const char* start;
  } cases[] = {
      {"no assignment of the next day", [](ShiftDataTest&) {}, "20240306 720"},
      {"early shift of type 3",
       [](ShiftDataTest& f) {
         // The expected time lies 240 minutes before the shift's start: 120 - 240 = -120, which is
         // minute 1320 of the day before.
         f.Shift("E", 120, 600, 0, 0, 3);
         f.Ztg(kNext, "E");
       },
       "20240305 1320"},
      {"a replacement shift starts earlier",
       [](ShiftDataTest& f) {
         f.Shift("F", 360, 840);
         // A type 3 shift starting at 1320 counts as starting on the day before, at -120. Again
         // 240 minutes earlier gives -360, so 1080 of that day, well ahead of what F alone would
         // yield.
         f.Shift("N", 1320, 360, 0, 0, 3);
         f.Ztg(kD, "F");
         f.Ztg(kNext, "F");
         f.Wpl("G1", 1, "F", 3);
         f.Ers("G1", "F", "N");
       },
       "20240305 1080"},
      {"personal overtime frame before the shift frame",
       [](ShiftDataTest& f) {
         f.Shift("F", 360, 840);
         f.Ztg(kNext, "F");
         // Here the frame decides: 60 - 120 = -60, minute 1380 of the day before, whereas the
         // shift's start gives only 360 - 240 = 120.
         f.Gaz(kNext, 360, 840, 60, 900);
       },
       "20240305 1380"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    c.setup(*this);
    CAbrTag a;
    a.SetPnr("P1");
    a.SetDatum(kD);
    // With this set, a next day without assignment leaves no log row; the test after this one does
    // not set it and expects one.
    a.m_bPlanSchicht = true;
    a.ReadInfoNextDay();
    int32_t d, u;
    a.m_VonBis.GetNextSchicht(&d, &u);
    EXPECT_EQ(S(d) + " " + S(u), c.start);
    // Replacement shifts of the next day may decide the start, but must not stay behind in the
    // list that serves the day itself.
    EXPECT_TRUE(a.m_Ers.empty());
  }
  EXPECT_EQ(LogRows("SQLReadNek329Ztg"), std::vector<std::string>{});
}

TEST_F(ShiftDataTest, MissingNextDayAssignmentIsReported) {
  CAbrTag& a = Tag();
  a.ReadInfoNextDay();
  EXPECT_EQ(LogRows("SQLReadNek329Ztg"), std::vector<std::string>{"1012 CAbrTag::ReadInfoNextDay"});
}

TEST_F(ShiftDataTest, OneDayRunWidensToTheNeighbourDays) {
  struct Case {
    const char* name;
    std::vector<std::pair<int, int>> bookings;  // hh, mi on D
    const char* prevShift;                      // shift of D-1, or null
    const char* nextShift;                      // shift of D+1, or null
    int result;
    const char* range;
  } cases[] = {
      {"night shift of the day before ends 06:00", {{5, 0}, {14, 0}}, "N", "F", 1, "20240304 0"},
      {"a booking at 00:00 is no booking", {{0, 0}, {14, 0}}, "N", "F", 0, "0 0"},
      {"early shift of the next day starts 22:00", {{8, 0}, {23, 30}}, "F", "E", 1, "0 20240306"},
      {"day shifts on both sides", {{8, 0}, {16, 0}}, "F", "F", 0, "0 0"},
      {"no neighbour assignments", {{5, 0}, {23, 30}}, nullptr, nullptr, 0, "0 0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    Shift("F", 480, 960);
    Shift("N", 1320, 360, 0, 0, 2);
    Shift("E", 120, 600, 0, 0, 3);
    if (c.prevShift) Ztg(kPrev, c.prevShift);
    if (c.nextShift) Ztg(kNext, c.nextShift);
    for (auto [h, m] : c.bookings) Bch(kD, h, m, 0);
    // A limit stays 0 when the run is not extended on that side. In the first case the booking at
    // 05:00 lies before the 06:00 end of the previous night shift, so von becomes the day before;
    // in the third, 23:30 lies after 22:00, so bis becomes the day after.
    int32_t von = 0, bis = 0;
    EXPECT_EQ(GetAbrZeitraum("P1", kD, &von, &bis), c.result);
    EXPECT_EQ(S(von) + " " + S(bis), c.range);
  }
}

}  // namespace
}  // namespace qel
