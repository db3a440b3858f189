/*
 * Checks the break calculation on days built in memory: where rules place breaks, which gaps and
 * taken breaks they credit, when a day is marked, and how many break minutes are due. Iv, Window
 * and Attendance build the intervals and rules. Calc hands the day's intervals, model and rules to
 * Pausenberechnung, which rewrites the intervals in place, and Shape prints them for comparison.
 * getPseSum is called without Calc since it reads the day state itself. Table loops call
 * ClearDayState before each case, so the values a case depends on, such as the frame, are set
 * again after it.
 */
#include "dayeval/breaks.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/time_text.h"
#include "dayeval/day_state.h"
#include "dayeval/typed_intervals.h"
#include "shared/run_state.h"
#include "support/process_state.h"

namespace qel {
namespace {

// Takes HHMM texts whose hours may go past 24, so 3000 is 06:00 of the next day.
// UpdateBupBerMinuten runs last because it works from the fields set above it; a test that changes
// Prozent later has to call it again.
BupBerSatz Iv(const char* von, const char* bis, const char* typ = "GLT", char kz = '-', int32_t fcdTyp = 0) {
  BupBerSatz b;
  b.FcdTyp = fcdTyp;
  b.Von = von;
  b.Bis = bis;
  b.Typ = typ;
  b.Kz = kz;
  b.Kst = "K1";
  UpdateBupBerMinuten(b);
  return b;
}

// Bounds are minutes of the day: 720 to 780 is 12:00 to 13:00, and an end below the start, as in
// 1380 to 60, runs past midnight. PseInt and PsePse keep their defaults, so the rule has no
// attendance part.
PseSatz Window(int32_t von, int32_t bis, int32_t min, int32_t max = 0, const char* zkt = "") {
  PseSatz r;
  r.PseVon = von;
  r.PseBis = bis;
  r.PseMin = min;
  r.PseMax = max;
  r.PseZkt = zkt;
  return r;
}

PseSatz Attendance(int32_t after, int32_t minutes, const char* zkt = "") {
  PseSatz r;
  r.PseInt = after;
  r.PsePse = minutes;
  r.PseZkt = zkt;
  return r;
}

// The intervals as "from-to:text/class" with the breaks' accounts.
std::string Shape(const std::vector<BupBerSatz>& v) {
  std::string s;
  for (const auto& b : v) {
    if (!s.empty()) s += " ";
    s += std::string(b.Von) + "-" + b.Bis.c_str() + ":" + b.Typ.c_str() + "/" + b.Kz;
    if (!b.Zkt.empty()) s += "@" + std::string(b.Zkt);
  }
  return s;
}

class BreaksTest : public test::StateTest {
 protected:
  void SetUp() override {
    StateTest::SetUp();
    Day().aktAzvSatz.AzvMav = 360;   // 06:00
    Day().aktAzvSatz.AzvMab = 1200;  // 20:00
  }

  // Runs the calculation on the day's intervals with the day's model and rules.
  PausenParam Calc(std::vector<PseSatz> rules) {
    DayState& d = Day();
    // The rules are stored in the day first because pPse is a bare pointer into that vector; the
    // pointers in the returned parameters hold only until the rules or the day state are replaced.
    d.vNek143Pse = std::move(rules);
    PausenParam pp;
    pp.nPse = pp.nPse2 = static_cast<int32_t>(d.vNek143Pse.size());
    pp.pPsm = &d.aktPsmSatz;
    pp.pPse = d.vNek143Pse.data();
    pp.pTag = &d.aktTagSatz;
    BupBerParam bp{&d.vBupBer, &d.aktAzvSatz};
    EXPECT_EQ(Pausenberechnung(pp, bp), 0);
    return pp;
  }
};

TEST_F(BreaksTest, RuleKinds) {
  struct Case {
    PseSatz r;
    int32_t art;
  } cases[] = {
      {Window(720, 780, 30), kPauseFenster},
      {Window(1380, 60, 30), kPauseFenster},  // past midnight
      {Attendance(360, 30), kPauseAnwesenheit},
      {Attendance(60, 0), kPauseUnbrauchbar},
      {PseSatz{}, kPauseUnbrauchbar},
      {Window(-10, 60, 30), kPauseUnbrauchbar},
      {Window(720, 720, 30), kPauseUnbrauchbar},
  };
  // A rule with both a window and attendance counts as a window rule, but only while PsePse is
  // set: with PseInt 360 and PsePse 0 it becomes unusable although the window itself is valid.
  PseSatz both = Window(720, 780, 30);
  both.PseInt = 360;
  both.PsePse = 30;
  EXPECT_EQ(PausenregelArt(both), kPauseFenster);
  both.PsePse = 0;
  EXPECT_EQ(PausenregelArt(both), kPauseUnbrauchbar);
  for (const Case& c : cases)
    EXPECT_EQ(PausenregelArt(c.r), c.art) << c.r.PseVon << "-" << c.r.PseBis << " " << c.r.PseInt;
}

TEST_F(BreaksTest, GapsInsideTheFrameAreFilled) {
  struct Case {
    int32_t unt;
    const char* shape;
  } cases[] = {
      {0, "0500-0530:GLT/- 0530-0550:GLT/- 0800-1200:GLT/- 1200-1220:BREAK/0 1220-1600:GLT/-"},
      {1, "0500-0530:GLT/- 0530-0550:GLT/- 0800-1200:GLT/- 1200-1220:PSE/P 1220-1600:GLT/-"},
  };
  for (const Case& c : cases) {
    ClearDayState();
    Day().aktAzvSatz.AzvMav = 360;
    Day().aktAzvSatz.AzvMab = 1200;
    Day().aktPsmSatz.PsmUnt = c.unt;
    // The gap 05:30 before the frame stays open; 05:50-08:00 is filled from 06:00.
    Day().vBupBer = {Iv("0500", "0530"), Iv("0530", "0550"), Iv("0800", "1200"), Iv("1220", "1600")};
    Day().vBupBer.erase(Day().vBupBer.begin() + 1);
    Day().vBupBer.insert(Day().vBupBer.begin() + 1, Iv("0530", "0550"));
    PausenParam pp = Calc({});
    std::string want = c.shape;
    // The table leaves out the filled gap 06:00-08:00; it is inserted here with the label that
    // fits PsmUnt.
    want.replace(want.find("0800-1200"), 0, std::string("0600-0800:") + (c.unt ? "PSE/P " : "BREAK/0 "));
    EXPECT_EQ(Shape(Day().vBupBer), want) << "PsmUnt " << c.unt;
    // With PsmUnt the filled gaps add up in lPauseUnt: 120 minutes from 06:00 to 08:00 plus 20
    // from 12:00 to 12:20 give 140. Without it lPause stays 0, so the BREAK/0 intervals are not
    // counted there.
    EXPECT_EQ(c.unt ? pp.lPauseUnt : pp.lPause, c.unt ? 140 : 0);
  }
}

// Placing a break also cuts the work at the window bounds, which is why 08:00-17:00 ends up in
// four pieces, with a cut at 13:00 between two stretches of work. Minutes the window cannot hold
// go into the work after it, then into the work before it: a 15-minute window with 30 minutes due
// and work ending at 12:15 gives breaks at 12:00-12:15 and 11:45-12:00.
TEST_F(BreaksTest, WindowRulePlacement) {
  struct Case {
    const char* name;
    std::vector<BupBerSatz> day;
    PseSatz rule;
    // With 1, a credited gap settles the rule even when it is shorter than asked: 20 minutes are
    // enough for a rule of 30.
    int32_t zpp;
    const char* mnd;
    const char* shape;
    // Expected TagPzv, 1 in the cases where part of a break lies outside the window, as with
    // 11:00-12:00 and 13:00-14:00 of the credited gap 11:00-14:00.
    int32_t pzv = 0;
  } cases[] = {
      {"earliest working minutes of the window",
       {Iv("0800", "1700")},
       Window(720, 780, 30),
       0,
       "",
       "0800-1200:GLT/- 1200-1230:PSE/P 1230-1300:GLT/- 1300-1700:GLT/-"},
      {"customer 47190: the latest minutes",
       {Iv("0800", "1700")},
       Window(720, 780, 30),
       0,
       "47190",
       "0800-1200:GLT/- 1200-1230:GLT/- 1230-1300:PSE/P 1300-1700:GLT/-"},
      {"a gap is credited, the rest placed after it",
       {Iv("0800", "1200"), Iv("1220", "1700")},
       Window(720, 780, 30),
       0,
       "",
       "0800-1200:GLT/- 1200-1220:PSE/P 1220-1230:PSE/P 1230-1300:GLT/- 1300-1700:GLT/-"},
      {"a gap is credited and is enough with PsmZpp",
       {Iv("0800", "1200"), Iv("1220", "1700")},
       Window(720, 780, 30),
       1,
       "",
       "0800-1200:GLT/- 1200-1220:PSE/P 1220-1700:GLT/-"},
      {"a short window spills forward into the following work",
       {Iv("0800", "1600")},
       Window(720, 735, 30),
       0,
       "",
       "0800-1200:GLT/- 1200-1215:PSE/P 1215-1230:PSE/P 1230-1600:GLT/-",
       1},  // spilled part outside
      {"no work in the window",
       {Iv("0800", "1100"), Iv("1400", "1700")},
       Window(720, 780, 30),
       0,
       "",
       // the gap is credited; its parts across the window bounds become breaks too
       "0800-1100:GLT/- 1100-1200:PSE/P 1200-1300:PSE/P 1300-1400:PSE/P 1400-1700:GLT/-",
       1},
      {"what the window and the work after it lack is taken before it",
       {Iv("0800", "1215")},
       Window(720, 735, 30),
       0,
       "",
       "0800-1145:GLT/- 1145-1200:PSE/P 1200-1215:PSE/P",
       1},
      {"leave without breaks in the window: no break, no spill",
       {Iv("0800", "1200"), Iv("1200", "1300", "BEZ", '-', 23), Iv("1300", "1700")},
       Window(720, 780, 30),
       0,
       "",
       "0800-1200:GLT/- 1200-1300:BEZ/- 1300-1700:GLT/-"},
      {"a window past midnight",
       {Iv("2000", "3000")},
       Window(1380, 60, 30),
       0,
       "",
       "2000-2300:GLT/- 2300-2330:PSE/P 2330-2500:GLT/- 2500-3000:GLT/-"},
      {"a window on the day moves to the night's bookings",
       {Iv("2200", "3000")},
       Window(120, 180, 30),
       0,
       "",
       "2200-2600:GLT/- 2600-2630:PSE/P 2630-2700:GLT/- 2700-3000:GLT/-"},
  };
  for (const Case& c : cases) {
    ClearDayState();
    Day().aktAzvSatz.AzvMav = 360;
    // 1900 minutes are 31:40, late enough for the night cases whose work runs to 30:00. There the
    // window 02:00-03:00 is matched as 26:00-27:00, 1440 minutes later.
    Day().aktAzvSatz.AzvMab = 1900;
    // The customer number sits in the run state rather than the day state, so each case writes its
    // own and no variant carries over from the case before.
    qel::Run().aktMndSatz.MndSto = c.mnd;
    Day().aktPsmSatz.PsmZpp = c.zpp;
    Day().vBupBer = c.day;
    Calc({c.rule});
    EXPECT_EQ(Shape(Day().vBupBer), c.shape) << c.name;
    EXPECT_EQ(Day().aktTagSatz.TagPzv, c.pzv) << c.name;
  }
}

TEST_F(BreaksTest, CustomerVariantPlacesNextToABreakAlreadyThere) {
  qel::Run().aktMndSatz.MndSto = "47190";
  Day().aktAzvSatz.AzvMab = 1900;
  // 12:00-12:10 booked; 20 more are due: right after it.
  Day().vBupBer = {Iv("0800", "1200"), Iv("1200", "1210", "PSE", 'P'), Iv("1210", "1700")};
  Calc({Window(720, 780, 30)});
  EXPECT_EQ(Shape(Day().vBupBer), "0800-1200:GLT/- 1200-1210:PSE/P 1210-1230:PSE/P 1230-1700:GLT/-");
  // Once something was credited the variant clears PsmOps and PsmAnt for the
  // day. What the minutes after the break cannot hold goes before it.
  ClearDayState();
  qel::Run().aktMndSatz.MndSto = "47190";
  Day().aktAzvSatz.AzvMav = 360;
  Day().aktAzvSatz.AzvMab = 1900;
  Day().aktPsmSatz.PsmOps = Day().aktPsmSatz.PsmAnt = 1;
  Day().vBupBer = {Iv("0800", "1220"), Iv("1220", "1225", "PSE", 'P'), Iv("1225", "1235"), Iv("1235", "1700")};
  // The booked 5 minutes leave 25 due: the piece 12:25-12:35 holds 10 of them, and the other 15 go
  // in front, from 12:05 to 12:20. The work from 12:35 is not used, although the window reaches to
  // 13:00.
  Calc({Window(720, 780, 30)});
  EXPECT_EQ(Day().aktPsmSatz.PsmOps, 0);
  EXPECT_EQ(Day().aktPsmSatz.PsmAnt, 0);
  EXPECT_EQ(Shape(Day().vBupBer), "0800-1205:GLT/- 1205-1220:PSE/P 1220-1225:PSE/P 1225-1235:PSE/P 1235-1700:GLT/-");
}

// PsmOps alone drops the break of somebody who comes or leaves inside the window, while PsmAnt
// keeps it, limited to the window. Coming at 12:50 with 30 minutes due yields just 12:50-13:00;
// the other 20 are not moved into later work. When the day runs through the whole window, both
// flags change nothing.
TEST_F(BreaksTest, ComingOrLeavingInsideTheWindow) {
  struct Case {
    const char* name;
    int32_t ops, ant, geb;
    std::vector<BupBerSatz> day;
    PseSatz rule;
    const char* shape;
  } cases[] = {
      {"came inside, PsmOps: no break", 1, 0, 0, {Iv("1210", "1700")}, Window(720, 780, 30), "1210-1700:GLT/-"},
      {"came inside, PsmAnt: placed without spill",
       0,
       1,
       0,
       {Iv("1250", "1700")},
       Window(720, 780, 30),
       "1250-1300:PSE/P 1300-1700:GLT/-"},
      {"left inside, PsmOps only: no break", 1, 0, 0, {Iv("0800", "1240")}, Window(720, 780, 30), "0800-1240:GLT/-"},
      {"left inside, PsmAnt: placed",
       0,
       1,
       0,
       {Iv("0800", "1240")},
       Window(720, 780, 30),
       "0800-1200:GLT/- 1200-1230:PSE/P 1230-1240:GLT/-"},
      {"through the window: as without the flags",
       1,
       1,
       0,
       {Iv("0800", "1700")},
       Window(720, 780, 30),
       "0800-1200:GLT/- 1200-1230:PSE/P 1230-1300:GLT/- 1300-1700:GLT/-"},
      {"nothing taken: PsmGeb asks for the maximum",
       0,
       0,
       1,
       {Iv("0800", "1700")},
       Window(720, 780, 30, 45),
       "0800-1200:GLT/- 1200-1245:PSE/P 1245-1300:GLT/- 1300-1700:GLT/-"},
  };
  for (const Case& c : cases) {
    ClearDayState();
    Day().aktAzvSatz.AzvMav = 360;
    Day().aktAzvSatz.AzvMab = 1200;
    Day().aktPsmSatz.PsmOps = c.ops;
    Day().aktPsmSatz.PsmAnt = c.ant;
    Day().aktPsmSatz.PsmGeb = c.geb;
    Day().vBupBer = c.day;
    Calc({c.rule});
    EXPECT_EQ(Shape(Day().vBupBer), c.shape) << c.name;
  }
}

// The break starts where attendance reaches the limit: from 07:00, six hours end at 13:00. Work
// before the frame is left out of the count, so with 04:00-06:00 outside it the six hours run from
// 06:00 and the break starts at 12:00, not at 10:00.
TEST_F(BreaksTest, AttendanceRule) {
  struct Case {
    const char* name;
    std::vector<BupBerSatz> day;
    int32_t unt;
    const char* shape;
  } cases[] = {
      {"after six hours", {Iv("0700", "1500")}, 0, "0700-1300:GLT/- 1300-1330:PSE/P 1330-1500:GLT/-"},
      {"a break taken counts against it",
       {Iv("0700", "1000"), Iv("1000", "1030", "PSE", 'P'), Iv("1030", "1600")},
       0,
       "0700-1000:GLT/- 1000-1030:PSE/P 1030-1600:GLT/-"},
      {"work outside the frame does not count",
       {Iv("0400", "0600", "ARB VOR"), Iv("0600", "1300")},
       0,
       "0400-0600:ARB VOR/- 0600-1200:GLT/- 1200-1230:PSE/P 1230-1300:GLT/-"},
      {"not reached", {Iv("0700", "1200")}, 0, "0700-1200:GLT/-"},
  };
  for (const Case& c : cases) {
    ClearDayState();
    Day().aktAzvSatz.AzvMav = 360;
    Day().aktAzvSatz.AzvMab = 1200;
    Day().aktPsmSatz.PsmUnt = c.unt;
    Day().vBupBer = c.day;
    Calc({Attendance(360, 30)});
    EXPECT_EQ(Shape(Day().vBupBer), c.shape) << c.name;
  }
}

TEST_F(BreaksTest, RuleAccountRelabelsThePlacedBreak) {
  Day().vBupBer = {Iv("0800", "1700")};
  Day().vBupBer[0].Prozent = 50;
  // Prozent was changed after Iv had worked out the minutes, so they are worked out again; the
  // pieces are later expected to weigh half their length.
  UpdateBupBerMinuten(Day().vBupBer[0]);
  Calc({Window(720, 780, 20, 0, "PKT")});
  // The 20 minutes keep the work's values, on the rule's account, without supplements.
  EXPECT_EQ(Shape(Day().vBupBer), "0800-1200:GLT/- 1200-1220:GLT/-@PKT 1220-1300:GLT/- 1300-1700:GLT/-");
  EXPECT_EQ(Day().vBupBer[1].ZaZu, 0);
  // Every piece's weighted minutes follow its own length.
  for (const BupBerSatz& b : Day().vBupBer) EXPECT_EQ(b.Minuten, (BupBerBis(b) - BupBerVon(b)) / 2) << b.Von.c_str();

  // Not with PsmZui or PsmUzi.
  ClearDayState();
  Day().aktAzvSatz.AzvMav = 360;
  Day().aktAzvSatz.AzvMab = 1200;
  // With PsmZui the piece turns into a PSE/P break instead of staying GLT, and still carries the
  // rule's account.
  Day().aktPsmSatz.PsmZui = 1;
  Day().vBupBer = {Iv("0800", "1700")};
  Calc({Window(720, 780, 20, 0, "PKT")});
  EXPECT_EQ(Shape(Day().vBupBer), "0800-1200:GLT/- 1200-1220:PSE/P@PKT 1220-1300:GLT/- 1300-1700:GLT/-");
}

TEST_F(BreaksTest, SplitPieceStaysNextToItsSource) {
  // An empty interval at the window start sorts between the two halves of a
  // split; the walk must still work on the half it split off.
  Day().vBupBer = {Iv("0800", "1700"), Iv("1200", "1200", "")};
  // The cut at 12:00 leaves 08:00-12:00 and 12:00-17:00 with the empty interval between them. A
  // walk that simply took the next position would reach the empty interval instead of the half
  // that has to hold the break.
  Calc({Window(720, 780, 30)});
  EXPECT_EQ(Shape(Day().vBupBer), "0800-1200:GLT/- 1200-1200:/- 1200-1230:PSE/P 1230-1300:GLT/- 1300-1700:GLT/-");
}

// TagPzv marks a day whose break is not fully inside a window: 11:50-12:20 counts as outside one
// that starts at 12:00. An attendance rule next to the window rule turns the marking off, and a
// day without a usable rule is not marked either.
TEST_F(BreaksTest, BreakOutsideEveryWindowIsMarked) {
  struct Case {
    const char* name;
    std::vector<BupBerSatz> day;
    std::vector<PseSatz> rules;
    int32_t unt;
    int32_t pzv;
  } cases[] = {
      {"in the window",
       {Iv("0800", "1215"), Iv("1215", "1245", "PSE", 'P'), Iv("1245", "1700")},
       {Window(720, 780, 30)},
       0,
       0},
      {"before the window",
       {Iv("0800", "1000"), Iv("1000", "1030", "PSE", 'P'), Iv("1030", "1700")},
       {Window(720, 780, 30)},
       0,
       1},
      {"across the window start",
       {Iv("0800", "1150"), Iv("1150", "1220", "PSE", 'P'), Iv("1220", "1700")},
       {Window(720, 780, 30)},
       0,
       1},
      {"attendance rules do not mark",
       {Iv("0800", "1000"), Iv("1000", "1030", "PSE", 'P'), Iv("1030", "1700")},
       {Window(720, 780, 30), Attendance(360, 30)},
       0,
       0},
      {"no usable rule", {Iv("0800", "1000"), Iv("1000", "1030", "PSE", 'P'), Iv("1030", "1700")}, {PseSatz{}}, 0, 0},
  };
  for (const Case& c : cases) {
    ClearDayState();
    Day().aktAzvSatz.AzvMav = 360;
    Day().aktAzvSatz.AzvMab = 1200;
    Day().aktPsmSatz.PsmUnt = c.unt;
    Day().vBupBer = c.day;
    Calc(c.rules);
    EXPECT_EQ(Day().aktTagSatz.TagPzv, c.pzv) << c.name << ": " << Shape(Day().vBupBer);
  }
}

// Window and attendance rules add up: 30 from each gives 60. With PsmAnt, coming at 12:40 makes
// just the 20 minutes until 13:00 due. A rule with neither window nor attendance is due as it
// stands.
TEST_F(BreaksTest, RequiredBreakMinutes) {
  struct Case {
    const char* name;
    std::vector<BupBerSatz> day;
    std::vector<PseSatz> rules;
    int32_t ops, ant;
    int32_t sum;
  } cases[] = {
      {"window rule",
       {Iv("0800", "1200"), Iv("1200", "1230", "PSE", 'P'), Iv("1230", "1700")},
       {Window(720, 780, 30)},
       0,
       0,
       30},
      // Neither end inside the window: the share only for codes that count breaks.
      {"one interval around the window", {Iv("0800", "1700")}, {Window(720, 780, 30)}, 0, 0, 0},
      {"window rule, short stay", {Iv("1150", "1205")}, {Window(720, 780, 30)}, 0, 0, 15},
      {"attendance reached", {Iv("0700", "1500")}, {Attendance(360, 30)}, 0, 0, 30},
      {"attendance not reached", {Iv("0700", "1200")}, {Attendance(360, 30)}, 0, 0, 0},
      {"both rules",
       {Iv("0700", "1200"), Iv("1200", "1230", "PSE", 'P'), Iv("1230", "1500")},
       {Window(720, 780, 30), Attendance(360, 30)},
       0,
       0,
       60},
      {"a rule without window and attendance", {Iv("0700", "1500")}, {Window(0, 0, 15)}, 0, 0, 15},
      {"came inside, PsmAnt: the window part", {Iv("1240", "1700")}, {Window(720, 780, 30)}, 0, 1, 20},
      {"came inside, PsmOps: nothing", {Iv("1240", "1700")}, {Window(720, 780, 30)}, 1, 0, 0},
      {"a break interruption across the window end",
       {Iv("0800", "1210"), Iv("1210", "1320", "UNTBR PSE", '0'), Iv("1320", "1700")},
       {Window(720, 780, 30)},
       0,
       0,
       60},
      {"work outside the frame is no work", {Iv("0100", "0800", "ARB VOR")}, {Attendance(360, 30)}, 0, 0, 0},
  };
  for (const Case& c : cases) {
    ClearDayState();
    Day().aktPsmSatz.PsmOps = c.ops;
    Day().aktPsmSatz.PsmAnt = c.ant;
    Day().vBupBer = c.day;
    Day().vNek143Pse = c.rules;
    EXPECT_EQ(getPseSum(), c.sum) << c.name;
  }
  ClearDayState();
  Day().vBupBer = {Iv("0800", "1700")};
  Day().vNek143Pse = {Window(720, 780, 30)};
  // The same day needs 0 minutes in the table above; FcdPse on the booking code makes the rule's
  // 30 minutes due.
  Day().aktFcdSatzBch.FcdPse = 1;
  EXPECT_EQ(getPseSum(), 30);
  // A day note that does not count breaks needs none.
  ClearDayState();
  Day().vBupBer = {Iv("0800", "1700")};
  Day().vNek143Pse = {Window(720, 780, 30)};
  Day().aktFcdSatz.FcdNum = "URL";
  Day().aktFcdSatz.FcdTyp = 1;
  EXPECT_EQ(getPseSum(), 0);
  // The target-time fill is no work of its own.
  ClearDayState();
  Day().vBupBer = {Iv("0700", "1100"), Iv("1100", "1500")};
  Day().vNek143Pse = {Attendance(360, 30)};
  // The fill from 11:00 to 15:00 covers the second interval. Taking it out leaves four hours,
  // below the six the rule asks for; all eight hours together would make 30 minutes due.
  qel::Run().lSollFuellVon = 660;
  qel::Run().lSollFuellBis = 900;
  EXPECT_EQ(getPseSum(), 0);
}

}  // namespace
}  // namespace qel
