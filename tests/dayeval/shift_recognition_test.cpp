/*
 * Runs the recognition of a day's shift against a database and checks which shift, bookings and
 * flags come back. A test first inserts shifts, day assignments, week plans, replacements, stored
 * day frames and bookings, then calls Run1 for one day. Bookings, read window and flags arrive in
 * the returned AbrTagParam, the assignment and the shift in the fixture's ztg and azv. Scores are
 * not handed back, so the tests that need them capture the debug output. Loops over cases tear the
 * fixture down and set it up again, and so must insert the shifts anew.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "dayeval/abr_tag.h"
#include "dayeval/abr_tag_fixture.h"
#include "shared/day_memory.h"
#include "sql/dayeval/day_record.h"

namespace qel {
namespace {

using namespace test;
using Strings = std::vector<std::string>;

class ShiftRecognitionTest : public AbrTagDbTest {
 public:
  // Early shift F 06:00-14:00 (core 07:00-13:00), late shift S 14:00-22:00,
  // night shift N 22:00-06:00 placed on the day it begins.
  void Shifts() {
    // After the code come start and end, the overtime frame, the type, start and end of the
    // accounting day, and the core time. F therefore has the frame 05:00-15:00, which decides in
    // several cases below whether a late booking is trimmed.
    Shift("F", 360, 840, 300, 900, 0, 0, 1440, 420, 780);
    Shift("S", 840, 1320, 780, 1380, 0, 0, 1440, 900, 1260);
    Shift("N", 1320, 360, 1260, 420, 2);
  }
  // The driver's day frame of a day: first to last booking of the day's
  // pairs, written into the day record.
  void StoreDayFrame(int32_t day, const AbrTagParam& p) {
    // The list must be in time order, since its first and last entries are taken as the day's
    // limits. The day also needs a record beforehand, or the update does not return 1.
    ASSERT_FALSE(p.pBch.empty());
    const BchSatz& a = p.pBch.front();
    const BchSatz& z = p.pBch.back();
    ASSERT_EQ(MemoUpdateNek327TagZeit("P1", day, a.BchVon, a.BchUhr, z.BchVon, 0, z.BchUhr), 1);
  }
};

TEST_F(ShiftRecognitionTest, ReadWindowAndFrames) {
  struct Case {
    const char* name;
    std::function<void(ShiftRecognitionTest&)> setup;
    Strings bookings;
    const char* frame;
    const char* shift;
  } cases[] = {
      {"day shift, no neighbour frames",
       [](ShiftRecognitionTest& f) {
         f.Ztg(kD, "F");
         f.Ztg(kNext, "F");
         f.Bch(kD, 6, 0, 21);
         f.Bch(kD, 14, 5, 30);
         // These two bookings lie inside the read window, which runs to 23:59 of the next day, yet
         // must not turn up in the list of D.
         f.Bch(kNext, 6, 0, 21);
         f.Bch(kNext, 14, 0, 30);
       },
       {"20240305 0600 21", "20240305 1405 30"},
       "1 1200 - 1 2359",
       "F"},
      {"night shift across midnight",
       [](ShiftRecognitionTest& f) {
         f.Ztg(kD, "N");
         f.Ztg(kNext, "N");
         f.Bch(kD, 21, 55, 21);
         f.Bch(kNext, 6, 5, 30);
         // The come for the following night, also inside the window. It belongs to the next day,
         // so D's list ends with the go at 06:05.
         f.Bch(kNext, 21, 50, 21);
       },
       {"20240305 2155 21", "20240306 0605 30"},
       "1 1200 - 1 2359",
       "N"},
      {"neighbours with stored frames",
       [](ShiftRecognitionTest& f) {
         f.Ztg(kD, "F");
         f.Ztg(kNext, "F");
         f.Tag(kPrev, kPrev, 22, 0, kD, 5, 0);  // the day before ended 05:00 today
         // Stored neighbour frames replace the default window of noon to 23:59. It opens at 05:00,
         // when the day before ended, and closes at 04:59 of the next day, one minute before that
         // day's first booking.
         f.Tag(kNext, kNext, 5, 0, kNext, 13, 0);
         f.Bch(kD, 5, 0, 30);  // the day before's go, at the window start
         f.Bch(kD, 6, 0, 21);
         f.Bch(kD, 14, 0, 30);
       },
       {"20240305 0600 21", "20240305 1400 30"},
       "0 0500 - 1 0459",
       "F"},
      {"stored end of the day before after noon of the next day",
       [](ShiftRecognitionTest& f) {
         f.Ztg(kD, "F");
         f.Ztg(kNext, "F");
         // Taken as it is, this end would push the window past the whole of D. The start is held
         // at noon of D instead, so the booking at 11:00 falls out and 12:30 becomes the first.
         f.Tag(kPrev, kPrev, 8, 0, kNext, 14, 0);
         f.Bch(kD, 11, 0, 21);
         f.Bch(kD, 12, 30, 21);
         f.Bch(kD, 16, 0, 30);
       },
       {"20240305 1230 21", "20240305 1600 30"},
       "0 1200 - 1 2359",
       "F"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    Shifts();
    c.setup(*this);
    AbrTagParam p = Run1(kD);
    EXPECT_EQ(List(p), c.bookings);
    EXPECT_EQ(p.nBch, static_cast<int32_t>(c.bookings.size()));
    EXPECT_EQ(Frame(p), c.frame);
    EXPECT_EQ(azv.AzvNum, c.shift);
    EXPECT_EQ(p.bAuswerten, 1);
  }
}

TEST_F(ShiftRecognitionTest, RecognitionBranches) {
  struct Case {
    const char* name;
    std::function<void(ShiftRecognitionTest&)> setup;
    const char* shift;  // ZtgAzt afterwards and the shift handed back
    const char* vraBsd;
    int ersatz, modell;
    Strings bookings;
  } cases[] = {
      {"scoring: own shift fits best",
       [](ShiftRecognitionTest& f) {
         // The come at 05:55 is 5 minutes from F's start and 485 from S's. The own shift wins, and
         // the week plan's text WV goes into the assignment while its BSD0 stays.
         f.Wpl("G1", 1, "F", 3, "WV");
         f.Ers("G1", "F", "S", "EV", "EB");
         f.Bch(kD, 5, 55, 21);
         f.Bch(kD, 14, 5, 30);
       },
       "F",
       "WV BSD0",
       0,
       0,
       {"20240305 0555 21", "20240305 1405 30"}},
      {"scoring: replacement fits best",
       [](ShiftRecognitionTest& f) {
         f.Wpl("G1", 1, "F", 3, "WV");
         f.Ers("G1", "F", "S", "EV", "EB");
         // 13:58 is minute 838: 2 from S's start at 840, 478 from F's at 360. With the replacement
         // its texts EV and EB are taken over, which is what bModellErsetzt reports.
         f.Bch(kD, 13, 58, 21);
         f.Bch(kD, 22, 5, 30);
       },
       "S",
       "EV EB",
       1,
       1,
       {"20240305 1358 21", "20240305 2205 30"}},
      {"scoring: replacement without texts",
       [](ShiftRecognitionTest& f) {
         f.Wpl("G1", 1, "F", 3);
         f.Ers("G1", "F", "S");
         f.Bch(kD, 13, 58, 21);
         f.Bch(kD, 22, 5, 30);
       },
       "S",
       "VRA0 BSD0",
       1,
       0,
       {"20240305 1358 21", "20240305 2205 30"}},
      {"scoring: a tie keeps the own shift",
       [](ShiftRecognitionTest& f) {
         f.Shift("M", 480, 960);
         f.Wpl("G1", 1, "F", 3);
         f.Ers("G1", "F", "M");
         f.Bch(kD, 7, 0, 21);  // 60 from both starts
         f.Bch(kD, 15, 0, 30);
       },
       "F",
       "VRA0 BSD0",
       0,
       0,
       {"20240305 0700 21", "20240305 1500 30"}},
      {"scoring: own tolerance rules the own shift out",
       [](ShiftRecognitionTest& f) {
         f.Shift("M", 480, 960);
         f.Wpl("G1", 1, "F", 3);
         // The same tie as in the case before, but the replacement row allows the own shift only
         // 30 minutes. The come is 60 off, so F drops out and M wins.
         f.Ers("G1", "F", "M", "", "", 30, 0);
         f.Bch(kD, 7, 0, 21);
         f.Bch(kD, 15, 0, 30);
       },
       "M",
       "VRA0 BSD0",
       1,
       0,
       {"20240305 0700 21", "20240305 1500 30"}},
      {"scoring, type 5: of two overlaps the smaller wins",
       [](ShiftRecognitionTest& f) {
         f.Shift("M", 480, 960);
         f.Wpl("G1", 1, "F", 5);
         f.Ers("G1", "F", "M");
         // The pair covers all 480 minutes of F, but only 420 of M's 08:00-16:00, because the go
         // is at 15:00. By the smaller overlap M is chosen.
         f.Bch(kD, 6, 0, 21);
         f.Bch(kD, 15, 0, 30);
       },
       "M",
       "VRA0 BSD0",
       1,
       0,
       {"20240305 0600 21", "20240305 1500 30"}},
      {"scoring: a replacement score of 720 or more never wins",
       [](ShiftRecognitionTest& f) {
         f.Wpl("G1", 1, "F", 3);
         f.Ers("G1", "F", "N", "EV", "EB", 10, 0);  // the own shift out by its tolerance
         // The come is 30 minutes from F's start, beyond the tolerance of 10, and 1320 - 390 = 930
         // from N's. With neither shift eligible, the assigned one stays and no text is written,
         // not even the plan's or the replacement's.
         f.Bch(kD, 6, 30, 21);
         f.Bch(kD, 14, 30, 30);
       },
       "F",
       "VRA0 BSD0",
       0,
       0,
       {"20240305 0630 21", "20240305 1430 30"}},
      // Kept to the early shift, the go at 22:05 lies past its frame and
      // past noon: it is trimmed.
      {"personal working time: the shift is fixed",
       [](ShiftRecognitionTest& f) {
         f.Wpl("G1", 1, "F", 3);
         f.Ers("G1", "F", "S", "EV", "EB");
         f.Gaz(kD, 360, 840, 300, 900);
         f.Bch(kD, 13, 58, 21);
         f.Bch(kD, 22, 5, 30);
       },
       "F",
       "VRA0 BSD0",
       0,
       0,
       {"20240305 1358 21"}},
      {"no week plan: no recognition",
       [](ShiftRecognitionTest& f) {
         f.Ers("G1", "F", "S", "EV", "EB");
         f.Bch(kD, 13, 58, 21);
         f.Bch(kD, 22, 5, 30);
       },
       "F",
       "VRA0 BSD0",
       0,
       0,
       {"20240305 1358 21"}},
      {"recognition type 1: no recognition",
       [](ShiftRecognitionTest& f) {
         // The plan names S and carries the text WV, but with type 1 neither reaches the
         // assignment. F stays, and its frame trims the go at 22:05.
         f.Wpl("G1", 1, "S", 1, "WV");
         f.Ers("G1", "S", "S");
         f.Bch(kD, 13, 58, 21);
         f.Bch(kD, 22, 5, 30);
       },
       "F",
       "VRA0 BSD0",
       0,
       0,
       {"20240305 1358 21"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    Shifts();
    // D and the next day start out as F, so any other code in ztg afterwards comes from the
    // recognition. VRA0 and BSD0 are the texts an assignment has when nothing was written back.
    Ztg(kD, "F");
    Ztg(kNext, "F");
    c.setup(*this);
    AbrTagParam p = Run1(kD);
    EXPECT_EQ(ztg.ZtgAzt, c.shift);
    // The assignment and the shift record must name the same shift, whichever one won.
    EXPECT_EQ(azv.AzvNum, c.shift);
    EXPECT_EQ(std::string(ztg.ZtgVra.c_str()) + " " + ztg.ZtgBsd.c_str(), c.vraBsd);
    EXPECT_EQ(p.bErsatzSchicht, c.ersatz);
    EXPECT_EQ(p.bModellErsetzt, c.modell);
    EXPECT_EQ(List(p), c.bookings);
    EXPECT_EQ(p.bSchichtOhneVersion, 0);
  }
}

TEST_F(ShiftRecognitionTest, TraceOfTheScores) {
  Shifts();
  Ztg(kD, "F");
  Ztg(kNext, "F");
  Wpl("G1", 1, "F", 3);
  Ers("G1", "F", "S");
  tdb->AddCalendar(20240301, 20240331);
  tdb->Exec("MANDANT1", "insert into Nek324Brz values ('P1', ?1, 'BM1')", {Stamp(kD)});
  tdb->Exec("MANDANT1",
            "insert into Nek157Bm1 (Bm1Num, Bm1Lfd, Bm1Gvo, Bm1Wtg, Bm1Uvo, Bm1Ubi) "
            "values ('BM1', 1, ?1, -9, 1200, 1380)",
            {Stamp(20240101)});
  // 05:55 is minute 355: 360 - 355 = 5 for F and 840 - 355 = 485 for S, the two scores expected in
  // the trace.
  Bch(kD, 5, 55, 0);
  Bch(kD, 14, 5, 0);
  qel::Run().bDebug = 1;
  testing::internal::CaptureStdout();
  ASSERT_EQ(LoadBereitschaft("P1", kD, &standby), 1);
  Run1(kD);
  const std::string out = testing::internal::GetCapturedStdout();
  EXPECT_NE(out.find("Schicht (Original): F, Diff: 5\n"), std::string::npos);
  EXPECT_NE(out.find("Schicht (Ersatz): S, Diff: 485\n"), std::string::npos);
  EXPECT_NE(out.find("Bereitschaftszeiten Datum: 20240305"), std::string::npos);
  // F's own frame ends at 900; the standby time from 1200 to 1380 moves that end to 1380.
  EXPECT_NE(out.find("Mab nach Bereitschaft: 1380\n"), std::string::npos);
}

// The late shift's frame ends at 02:00 of the next day, the night shift's at
// 10:00: the go is set against their core, normal time and target counted from
// the frame's first day, where their shift times are.
TEST_F(ShiftRecognitionTest, LateAndNightShiftsRecognisedByTypes4To6) {
  struct Case {
    const char* name;
    int type;
    const char* replacement;
    Strings bookings;  // come and go
    const char* ownScore;
    const char* replacementScore;
  } cases[] = {
      // The core 15:00-21:00 covered with 10 minutes on either side.
      {"type 4, late shift", 4, "S", {"20240305 1450 21", "20240305 2110 30"}, "F, Diff: 1440", "S, Diff: 20"},
      // No come in the early shift's frame; 8 hours of the night shift's normal time covered.
      {"type 5, night shift", 5, "N", {"20240305 2155 21", "20240306 0605 30"}, "F, Diff: -1440", "N, Diff: -480"},
      // The come raised to 13:00: 7 hours against the late shift's 7-hour target.
      {"type 6, late shift", 6, "S", {"20240305 1250 21", "20240305 2000 30"}, "F, Diff: 50", "S, Diff: 0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    Shifts();
    // Type 6 compares worked time with this target. From 12:50 to 20:00 are 430 minutes, 50 short
    // of F's 480. For S the come is raised to its frame start at 780, leaving 1200 - 780 = 420,
    // which matches the target exactly.
    tdb->Exec("MANDANT1", "update Nek140Azv set AzvSol = case when AzvNum = 'S' then 420 else 480 end");
    Ztg(kD, "F");
    Ztg(kNext, "F");
    Wpl("G1", 1, "F", c.type);
    Ers("G1", "F", c.replacement, "EV", "EB");
    // A booking text is cut at fixed positions: day at 0, hour at 9, minute at 11, function code
    // from 14. The same strings can so serve as input here and as the expected list at the end.
    for (const std::string& b : c.bookings)
      Bch(std::stoi(b.substr(0, 8)), std::stoi(b.substr(9, 2)), std::stoi(b.substr(11, 2)), std::stoi(b.substr(14)));
    qel::Run().bDebug = 1;
    testing::internal::CaptureStdout();
    AbrTagParam p = Run1(kD);
    const std::string out = testing::internal::GetCapturedStdout();
    // Tracing is on only for the captured run, so building the next case prints nothing.
    qel::Run().bDebug = 0;
    EXPECT_NE(out.find(std::string("Schicht (Original): ") + c.ownScore + "\n"), std::string::npos);
    EXPECT_NE(out.find(std::string("Schicht (Ersatz): ") + c.replacementScore + "\n"), std::string::npos);
    EXPECT_EQ(ztg.ZtgAzt, c.replacement);
    EXPECT_EQ(std::string(ztg.ZtgVra.c_str()) + " " + ztg.ZtgBsd.c_str(), "EV EB");
    EXPECT_EQ(p.bErsatzSchicht, 1);
    EXPECT_EQ(List(p), c.bookings);
  }
}

TEST_F(ShiftRecognitionTest, ReplacementLosingAllItsBookingsFallsBackToTheOwnShift) {
  Shifts();
  Ztg(kD, "N");
  Ztg(kNext, "E");
  Shift("E", 120, 600, 0, 0, 3);
  // The next day's personal overtime frame reaches back to 09:40 of D.
  Gaz(kNext, 120, 600, 700, 600);
  Wpl("G1", 1, "N", 3);
  Ers("G1", "N", "S", "EV", "EB");
  // The come at 838 is 2 minutes from S's start but 482 from N's, so S wins the scoring at first.
  // Both bookings lie after 09:40, however, and go to the next day. With nothing left for S, the
  // choice is undone: flags, assignment and shift record must all be those of N again, with an
  // empty list.
  Bch(kD, 13, 58, 21);
  Bch(kD, 22, 5, 30);
  AbrTagParam p = Run1(kD);
  EXPECT_EQ(p.bErsatzSchicht, 0);
  EXPECT_EQ(p.bModellErsetzt, 0);
  EXPECT_EQ(p.nBch, 0);
  EXPECT_TRUE(p.pBch.empty());
  EXPECT_EQ(ztg.ZtgAzt, "N");
  EXPECT_EQ(ztg.ZtgBsd, "BSD0");
  // Handed back normalised, as the own shift is when it wins.
  EXPECT_EQ(azv.AzvNum, "N");
  EXPECT_EQ(azv.AzvNob, 1800);
  // The frame end 420 lies before its start 1260 and is counted on by a day, 420 + 1440 = 1860.
  EXPECT_EQ(azv.AzvMab, 1860);
}

TEST_F(ShiftRecognitionTest, AccountingDayEnd) {
  struct Case {
    const char* name;
    int atv, atb, sch;
    Strings bookings;
  } cases[] = {
      {"end 05:00 of the next day, fixed shift",
       360,
       300,
       1,
       {"20240305 0600 21", "20240305 1400 30", "20240306 0400 21"}},
      {"end not set (both 0), fixed shift",
       0,
       0,
       1,
       {"20240305 0600 21", "20240305 1400 30", "20240306 0400 21", "20240306 0600 30"}},
      {"end not set (both 0), no recognition",
       0,
       0,
       0,
       {"20240305 0600 21", "20240305 1400 30", "20240306 0400 21", "20240306 0600 30"}},
      {"end 24:00, no recognition",
       0,
       1440,
       0,
       {"20240305 0600 21", "20240305 1400 30", "20240306 0400 21", "20240306 0600 30"}},
      {"end 15:00 of the day, no recognition", 360, 900, 0, {"20240305 0600 21", "20240305 1400 30"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    // A long shift whose frame reaches 08:00 of the next day; the next day
    // is free, so nothing of it is trimmed as the next day's.
    Shift("L", 360, 1800, 300, 1860, 2, c.atv, c.atb);
    Ztg(kD, "L", "G1", 1, c.sch);
    // The week plan is added just for the cases with a fixed shift. L has no replacement, so the
    // choice of shift cannot influence which bookings are kept.
    if (c.sch) Wpl("G1", 1, "L", 3);
    Ztg(kNext, "");
    Bch(kD, 6, 0, 21);
    Bch(kD, 14, 0, 30);
    Bch(kNext, 4, 0, 21);
    Bch(kNext, 6, 0, 30);
    AbrTagParam p = Run1(kD);
    // An end of 300 after a start of 360 means 05:00 of the next day: the booking at 04:00 stays,
    // the one at 06:00 goes. An end of 900 drops both bookings of the next day. With 0 or 1440
    // nothing is cut, and all four lie within L's frame.
    EXPECT_EQ(List(p), c.bookings);
  }
}

TEST_F(ShiftRecognitionTest, ShiftWithoutVersionKeepsTheAssignedCode) {
  for (int aze : {0, 3}) {
    SCOPED_TRACE(aze);
    TearDown();
    SetUp();
    Shifts();
    Ztg(kD, "XX");
    Ztg(kNext, "F");
    // Without a plan there is no recognition; with type 3 there would be scoring. Both passes must
    // end alike, with code XX kept and the plan's WV not written.
    if (aze) Wpl("G1", 1, "XX", aze, "WV");
    Bch(kD, 8, 0, 21);
    Bch(kD, 16, 0, 30);
    AbrTagParam p = Run1(kD);
    EXPECT_EQ(p.bSchichtOhneVersion, 1);
    EXPECT_EQ(ztg.ZtgAzt, "XX");
    EXPECT_EQ(ztg.ZtgVra, "VRA0");  // nothing written back
    EXPECT_EQ(azv.AzvNum, "XX");
    EXPECT_EQ(p.nBch, 2);
    // A single row is expected: the failed read of the shift version is reported once per day, not
    // again at a later step.
    EXPECT_EQ(LogRows("SQLReadNek140Azv"), Strings{"1021 CAbrTag::ReadAzv"});
  }
}

TEST_F(ShiftRecognitionTest, EdgeDaySkipWithoutRecognition) {
  Shifts();
  Ztg(kD, "F");
  Ztg(kNext, "F");
  Bch(kD, 6, 0, 21);
  ZtgSatz z;
  ASSERT_EQ(SQLReadNek329Ztg("P1", kD, &z), 1);
  AbrTagParam p;
  p.pszPnr = "P1";
  // The day equals the first day of the run, which puts it at the edge where bRandSkip applies.
  // AbrTagSchichterkennung is called directly because the test has to set this flag and the run
  // limits itself.
  p.lTag = p.lLaufVon = kD;
  p.lLaufBis = kNext;
  p.bRandSkip = 1;
  p.bAuswerten = 1;
  p.pZtg = &z;
  p.pAzv = &azv;
  AbrTagSchichterkennung(&p);
  EXPECT_EQ(p.bAuswerten, 0);
  EXPECT_EQ(p.nBch, 0);
  // The day loop passes 0: the day is evaluated.
  p.bRandSkip = 0;
  // The first call left this at 0, so it is set again; otherwise the check below could not tell an
  // evaluated day from a skipped one.
  p.bAuswerten = 1;
  AbrTagSchichterkennung(&p);
  EXPECT_EQ(p.bAuswerten, 1);
  EXPECT_EQ(p.nBch, 1);
}

TEST_F(ShiftRecognitionTest, StandbyWidensTheOvertimeFrameHandedBack) {
  Shifts();
  Ztg(kD, "F");
  Ztg(kNext, "F");
  tdb->AddCalendar(20240301, 20240331);
  tdb->Exec("MANDANT1", "insert into Nek324Brz values ('P1', ?1, 'BM1')", {Stamp(kD)});
  tdb->Exec("MANDANT1",
            "insert into Nek157Bm1 (Bm1Num, Bm1Lfd, Bm1Gvo, Bm1Wtg, Bm1Uvo, Bm1Ubi) "
            "values ('BM1', 1, ?1, -9, 1200, 1380)",
            {Stamp(20240101)});
  // The standby times have to be loaded before Run1, since the frame it hands back depends on
  // them. They run from 1200 to 1380: the end moves from 900 to 1380, while the start at 300 is
  // already earlier and stays.
  ASSERT_EQ(LoadBereitschaft("P1", kD, &standby), 1);
  Bch(kD, 6, 0, 21);
  Bch(kD, 14, 0, 30);
  Run1(kD);
  EXPECT_EQ(azv.AzvMav, 300);
  EXPECT_EQ(azv.AzvMab, 1380);
}

TEST_F(ShiftRecognitionTest, ConsecutiveDaysSeeAllTheirBookings) {
  struct Case {
    const char* name;
    const char* shift;
    std::vector<std::tuple<int32_t, int, int, int>> bookings;
    Strings first, second;
  } cases[] = {
      {"day shifts",
       "F",
       {{kD, 6, 0, 21}, {kD, 14, 0, 30}, {kNext, 6, 5, 21}, {kNext, 14, 10, 30}},
       {"20240305 0600 21", "20240305 1400 30"},
       {"20240306 0605 21", "20240306 1410 30"}},
      {"night shifts",
       "N",
       {{kD, 22, 0, 21}, {kNext, 6, 0, 30}, {kNext, 21, 50, 21}, {20240307, 6, 10, 30}},
       {"20240305 2200 21", "20240306 0600 30"},
       {"20240306 2150 21", "20240307 0610 30"}},
  };
  for (const Case& c : cases) {
    for (bool records : {true, false}) {
      SCOPED_TRACE(std::string(c.name) + (records ? ", records without frames" : ", no records"));
      TearDown();
      SetUp();
      Shifts();
      // Four days are assigned because the second run, for kNext, looks at its own neighbours too,
      // up to 20240307.
      for (int32_t day : {kPrev, kD, kNext, int32_t{20240307}}) {
        Ztg(day, c.shift);
        if (records) Tag(day);
      }
      // The bookings of both days are in place before the first run, so each run has to pick out
      // its own and leave the other day's alone.
      for (auto [day, h, m, fkt] : c.bookings) Bch(day, h, m, fkt);
      AbrTagParam p1 = Run1(kD);
      EXPECT_EQ(List(p1), c.first);
      // The day loop stores the day's frame: first to last booking of its
      // pairs; without a record nothing is stored.
      if (records) StoreDayFrame(kD, p1);
      // The second run comes after the first day's frame is stored. That frame tells it where the
      // first day ended, so its list must match exactly.
      AbrTagParam p2 = Run1(kNext);
      if (records) {
        EXPECT_EQ(List(p2), c.second);
      } else {
        // The window starts at noon of the day before: the next day's list
        // holds its own bookings after what it reads of that afternoon.
        Strings got = List(p2);
        // Without this check a list shorter than expected would make the iterator arithmetic below
        // start before the beginning of got.
        ASSERT_GE(got.size(), c.second.size());
        EXPECT_EQ(Strings(got.end() - c.second.size(), got.end()), c.second);
      }
    }
  }
}

TEST_F(ShiftRecognitionTest, StatementsOfOneDay) {
  // Neighbour days and shift versions are read once per day, whatever the
  // number of bookings.
  struct Case {
    const char* name;
    const char* shift;
    int hh;
  } cases[] = {{"day shift", "F", 6}, {"night shift", "N", 22}};
  for (const Case& c : cases) {
    uint64_t counts[2] = {};
    // The counts for 2 and 12 bookings are compared at the end. A read repeated per booking would
    // raise the second one.
    for (int n : {2, 12}) {
      TearDown();
      SetUp();
      Shifts();
      Ztg(kD, c.shift);
      Ztg(kNext, c.shift);
      Wpl("G1", 1, c.shift, 3);
      Ers("G1", c.shift, "S");
      Tag(kPrev, kPrev, 6, 0, kPrev, 14, 0);
      Tag(kNext);
      // Bookings follow one another hourly from hh, with the hour wrapping at 24. For the night
      // shift the second half is dated to the next day, so both days contribute.
      for (int k = 0; k < n; ++k) Bch(c.hh == 6 ? kD : (k < n / 2 ? kD : kNext), (c.hh + k) % 24, 0, 0);
      // Reset after the inserts, so that only the statements of Run1 are counted.
      s->ResetStats();
      AbrTagParam p = Run1(kD);
      counts[n == 2 ? 0 : 1] = s->stats().Statements() - 1;  // less the day assignment read by the test
      // Two runs that found no bookings would also have equal counts, so this makes sure there was
      // something to evaluate.
      EXPECT_GT(p.nBch, 0);
    }
    EXPECT_EQ(counts[0], counts[1]) << c.name;
    std::printf("[ statements ] %s: %llu\n", c.name, static_cast<unsigned long long>(counts[0]));
    RecordProperty(c.name, static_cast<int>(counts[0]));
  }
}

}  // namespace
}  // namespace qel
