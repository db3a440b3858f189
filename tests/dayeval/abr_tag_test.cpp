// The accounting day's pieces that need no database: date and time routines,
// the read window and the frame handed back, the frame of a shift, scores,
// and the judging and trimming of a booking list.
#include "dayeval/abr_tag.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dayeval/day_bookings.h"
#include "support/process_state.h"

namespace qel {
namespace {

constexpr int32_t kD = 20240305;

std::string S(int32_t v) { return std::to_string(v); }

// In these tests function 21 is a come, 30 a go, 23 a leave, 29 its return and 0 an unspecified
// booking. inSchicht presets the mark that SetSchichtBch would otherwise set.
BchSatz B(int32_t day, const char* uhr, int fkt, int inSchicht = 0) {
  BchSatz b;
  b.BchPnr = "P1";
  b.BchVon = day;
  b.BchUhr = uhr;
  b.BchFkt = fkt;
  b.InSchicht = inSchicht;
  return b;
}

std::vector<std::string> List(const std::vector<BchSatz>& v) {
  std::vector<std::string> out;
  for (const BchSatz& b : v) out.push_back(S(b.BchVon) + " " + b.BchUhr.c_str() + " " + S(b.BchFkt));
  return out;
}

class AbrTagTest : public test::StateTest {};

// AddDatum takes days, then months. One month after 31 January is 31 February, which in a leap
// year runs over by two days to 2 March.
TEST_F(AbrTagTest, DateAndTimeRoutines) {
  EXPECT_EQ(AddDatum(20240229, 1, 0), 20240301);
  EXPECT_EQ(AddDatum(20241231, 1, 0), 20250101);
  EXPECT_EQ(AddDatum(20240301, -1, 0), 20240229);
  EXPECT_EQ(AddDatum(20240131, 0, 1), 20240302);  // normalised as a broken-down time
  EXPECT_EQ(AddDatum(0, 1, 0), 0);
  EXPECT_EQ(AddDatum(18991231, 1, 0), 0);
  EXPECT_EQ(StrHHMMToMin("0730"), 450);
  EXPECT_EQ(StrHHMMToMin("2530"), 1530);
  // Text of the wrong length gives 0 here, so the result cannot be told from midnight; HHMMToMin
  // answers -1 instead.
  EXPECT_EQ(StrHHMMToMin("123"), 0);
  EXPECT_EQ(StrHHMMToMin(""), 0);
  char t[5];
  EXPECT_STREQ(MinToStrHHMM(1440, t), "2400");
  EXPECT_STREQ(MinToStrHHMM(5, t), "0005");
  BchSatz a = B(kD, "2200", 21), b = B(20240306, "0600", 30);
  // The distance is the second moment minus the first across midnight: 22:00 to 06:00 is 120 + 360
  // = 480. BchDiffZeit subtracts the booking from the given moment, hence the minus sign below.
  EXPECT_EQ(BchDiff(a, b), 480);
  EXPECT_EQ(BchDiffZeit(b, kD, 1320), -480);
}

// Without neighbours the window runs from noon of the day before to 24:00 of the day after. The
// next day's start leaves the window alone and only cuts the frame handed back, to one minute
// earlier: 05:00 gives 0459, and 00:00 gives 2359 of the day itself. A later last booking pushes
// the frame's end out again.
TEST_F(AbrTagTest, ReadWindowAndFrameHandedBack) {
  struct Case {
    const char* name;
    // Date 0 with an empty time stands for a neighbouring day without a record.
    int32_t prevDat;
    const char* prevUhr;
    int32_t nextDat;
    const char* nextUhr;
    std::vector<BchSatz> last;
    const char* window;  // vorTag von nachTag bis
    const char* frame;   // field 15 16 - 17 18
  } cases[] = {
      {"no neighbour records", 0, "", 0, "", {}, "1 1200 1 2400", "1 1200 - 1 2359"},
      {"previous day ended 06:00 today", kD, "0600", 0, "", {}, "0 0600 1 2400", "0 0600 - 1 2359"},
      {"previous day ended 22:00 the day before", 20240304, "2200", 0, "", {}, "1 2200 1 2400", "1 2200 - 1 2359"},
      {"previous day's end two days back", 20240303, "2200", 0, "", {}, "1 1200 1 2400", "1 1200 - 1 2359"},
      {"previous end on the next day (after the noon rule)",
       20240306,
       "1200",
       0,
       "",
       {},
       "0 1200 1 2400",
       "0 1200 - 1 2359"},
      {"next day starts 05:00", 0, "", 20240306, "0500", {}, "1 1200 1 2400", "1 1200 - 1 0459"},
      {"next day starts 00:00", 0, "", 20240306, "0000", {}, "1 1200 1 2400", "1 1200 - 0 2359"},
      {"a later booking is kept",
       0,
       "",
       20240306,
       "0500",
       {B(20240306, "0600", 30)},
       "1 1200 1 2400",
       "1 1200 - 1 0600"},
      {"last booking after the default end",
       0,
       "",
       0,
       "",
       {B(20240306, "2359", 30)},
       "1 1200 1 2400",
       "1 1200 - 1 2359"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CAbrTagVonBis vb;
    vb.SetDatum(kD);
    vb.SetVon(c.prevDat, c.prevUhr);
    vb.SetBis(c.nextDat, c.nextUhr);
    int32_t vor, nach;
    char von[5], bis[5];
    vb.GetLesebereich(&vor, von, &nach, bis);
    EXPECT_EQ(S(vor) + " " + von + " " + S(nach) + " " + bis, c.window);
    AbrTagParam p;
    // FillParam gets null when the day has no bookings; otherwise the last one can extend the
    // frame's end.
    vb.FillParam(&p, c.last.empty() ? nullptr : &c.last.back());
    EXPECT_EQ(S(p.bVonVortag) + " " + p.szVonUhr + " - " + S(p.bBisFolgetag) + " " + p.szBisUhr, c.frame);
  }
}

// Joining shifts takes the earliest start and the latest end, then clips both to the read window.
// The added shift runs from 22:00 on 4 March to 01:00 on 7 March, so it is cut to 06:00 on the 5th
// and 24:00 on the 6th.
TEST_F(AbrTagTest, JointFrameStaysInsideTheReadWindow) {
  CAbrTagVonBis vb;
  vb.SetDatum(kD);
  vb.SetVon(kD, "0600");
  vb.SetBis(0, "");
  vb.SetSchicht(kD, 480, kD, 960);
  vb.AddSchicht(20240304, 1320, 20240307, 60);
  int32_t a, b, c, d;
  vb.GetSchicht(&a, &b, &c, &d);
  EXPECT_EQ(S(a) + " " + S(b) + " " + S(c) + " " + S(d), "20240305 360 20240306 1440");
  vb.AddSchicht(kD, 600, kD, 700);  // inside: no change
  vb.GetSchicht(&a, &b, &c, &d);
  EXPECT_EQ(S(a) + " " + S(b) + " " + S(c) + " " + S(d), "20240305 360 20240306 1440");
}

// The frame is the normal time widened by 240 minutes on both sides. For 1320 to 360 that gives
// 1080 and 600, with the end on the next day for type 2; type 3 moves the whole night shift one
// day back. A shift without normal time gets the same frame as 480 to 960.
TEST_F(AbrTagTest, FrameOfAShift) {
  struct Case {
    const char* name;
    int nov, nob, sbg;
    bool norm;
    const char* frame;
    int typ;
  } cases[] = {
      {"night shift, type 2", 1320, 360, 2, false, "20240305 1080 - 20240306 600", 2},
      {"night shift, type 2, normalised", 1320, 360, 2, true, "20240305 1080 - 20240306 600", 2},
      {"night shift, type 3", 1320, 360, 3, false, "20240304 1080 - 20240305 600", 3},
      {"night shift, type 3, normalised", 1320, 360, 3, true, "20240304 1080 - 20240305 600", 3},
      {"night shift, type from the times", 1320, 360, 0, false, "20240305 1080 - 20240306 600", 2},
      {"no normal time", 0, 0, 0, false, "20240305 240 - 20240305 1200", 3},
      {"early shift, type 3", 120, 600, 3, false, "20240304 1320 - 20240305 840", 3},
      {"late shift", 840, 1320, 0, false, "20240305 600 - 20240306 120", 3},
      {"day shift", 480, 960, 0, false, "20240305 240 - 20240305 1200", 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CAbrTag t;
    t.SetDatum(kD);
    AzvSatz azv;
    azv.AzvNov = c.nov;
    azv.AzvNob = c.nob;
    azv.AzvSbg = c.sbg;
    // Normalising first must not change the frame: an end of 1800 plus 240 is 2040, which is again
    // 600 on the following day.
    if (c.norm) CAbrTag::NormAzv(&azv);
    int32_t a, b, d, e;
    t.GetSchichtRahmen(&azv, &a, &b, &d, &e);
    EXPECT_EQ(S(a) + " " + S(b) + " - " + S(d) + " " + S(e), c.frame);
    // The frame calculation writes the type back into the shift, so a type of 0 has become 2 or 3
    // after the call.
    EXPECT_EQ(azv.AzvSbg, c.typ);
  }
  AzvSatz n;
  n.AzvNov = 1320;
  n.AzvNob = 360;
  n.AzvMav = 1200;
  n.AzvMab = 420;
  n.AzvGlv = 1300;
  n.AzvGlb = 1400;
  // Each pair is judged on its own. An end before its start gains 1440, so 360 becomes 1800 and
  // 420 becomes 1860, while 1400 already follows 1300 and stays.
  CAbrTag::NormAzv(&n);
  EXPECT_EQ(n.AzvNob, 1800);
  EXPECT_EQ(n.AzvMab, 1860);
  EXPECT_EQ(n.AzvGlb, 1400);
}

// Types 3 and 2 measure the come against the start of the normal and core time: 355 is 5 from 360
// and 65 from 420. Type 4 adds the margins around the core time, 20 + 20 = 40 for 400 to 800. Type
// 5 gives the overlap as a negative number and a gap as a positive one. For type 6, a come raised
// to 400 leaves 450 minutes until 850, 30 short of the target 480.
TEST_F(AbrTagTest, ScoresByRecognitionType) {
  AzvSatz frueh;  // early shift 06:00-14:00, core 07:00-13:00
  frueh.AzvNov = 360;
  frueh.AzvNob = 840;
  frueh.AzvKev = 420;
  frueh.AzvKeb = 780;
  frueh.AzvMav = 400;
  frueh.AzvSol = 480;
  struct Case {
    const char* name;
    // With a tolerance, type 3 forgives a come up to that many minutes late, so 380 scores 0. One
    // far too late scores 2880, the same as a missing come.
    int typ, tol;
    // Date and minute of the come, then of the go; -1 in both marks a missing booking. For type 3
    // a missing go adds 1440, so 5 becomes 1445.
    int32_t cd, cu, gd, gu;
    int32_t score;
  } cases[] = {
      {"3: come 05:55", 3, 0, kD, 355, kD, 845, 5},
      {"3: come 13:58", 3, 0, kD, 838, kD, 1325, 478},
      {"3: tolerance, come too late", 3, 30, kD, 838, kD, 1325, 2880},
      {"3: tolerance, come within it", 3, 30, kD, 380, kD, 845, 0},
      {"3: tolerance, early come counts", 3, 30, kD, 300, kD, 845, 60},
      {"3: no go", 3, 0, kD, 355, -1, -1, 1445},
      {"3: no come", 3, 0, -1, -1, kD, 845, 2880},
      {"3: more than 960 away", 3, 0, 20240306, 600, 20240306, 900, 2880},
      {"3: come on the day before counts back", 3, 0, 20240304, 1420, kD, 845, 380},
      {"2: against core start", 2, 0, kD, 355, kD, 845, 65},
      {"4: around the core time", 4, 0, kD, 400, kD, 800, 40},
      {"4: inside the core time", 4, 0, kD, 430, kD, 800, 1440},
      {"4: no go", 4, 0, kD, 400, -1, -1, 1439},
      {"5: overlap", 5, 0, kD, 400, kD, 800, -400},
      {"5: gap", 5, 0, kD, 900, kD, 1000, 60},
      {"5: no come", 5, 0, -1, -1, kD, 800, -1440},
      {"6: come raised to the frame", 6, 0, kD, 300, kD, 850, 30},
      {"other type", 7, 0, kD, 400, kD, 800, 2880},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CAbrTag t;
    t.SetDatum(kD);
    // The recognition type is taken from the week plan record, not passed to CheckSchicht.
    t.m_Wpl.WplAze = c.typ;
    // The last four arguments are the frame of this shift: 360 - 240 = 120 and 840 + 240 = 1080.
    EXPECT_EQ(t.CheckSchicht(frueh, c.tol, c.cd, c.cu, c.gd, c.gu, kD, 120, kD, 1080), c.score);
  }
}

// A list in a CAbrTag of day D with the read window starting at (kD, 06:00).
struct ListCase {
  const char* name;
  std::vector<BchSatz> in;
  std::vector<std::string> out;
};

// The window starts where the previous day ended, so a booking at that very minute can be that
// day's last one. Moments are compared with their date: 08:00 on two successive days is a 24-hour
// shift, not a pair of equal bookings.
TEST_F(AbrTagTest, EdgeBookingsAtTheWindowStartAndEnd) {
  ListCase cases[] = {
      {"single booking at the window start", {B(kD, "0600", 30), B(kD, "0800", 21)}, {"20240305 0800 21"}},
      {"go then come at the start: the go goes",
       {B(kD, "0600", 30), B(kD, "0600", 21), B(kD, "1400", 30)},
       {"20240305 0600 21", "20240305 1400 30"}},
      {"leave and its return at the start",
       {B(kD, "0600", 23), B(kD, "0600", 29), B(kD, "0800", 21)},
       {"20240305 0800 21"}},
      {"only the first unspecified at the start",
       {B(kD, "0600", 0), B(kD, "0600", 0), B(kD, "0900", 0)},
       {"20240305 0600 0", "20240305 0900 0"}},
      {"come and go of one moment at the end: the come goes",
       {B(kD, "0800", 21), B(kD, "1400", 30), B(kD, "1400", 21)},
       {"20240305 0800 21", "20240305 1400 30"}},
      {"a 24-hour shift keeps its come",
       {B(kD, "0700", 30), B(kD, "0800", 21), B(20240306, "0800", 30)},
       {"20240305 0700 30", "20240305 0800 21", "20240306 0800 30"}},
      {"a 24-hour shift at the start keeps its go",
       {B(kD, "0800", 21), B(20240306, "0800", 30), B(20240306, "0900", 21)},
       {"20240305 0800 21", "20240306 0800 30", "20240306 0900 21"}},
  };
  for (const ListCase& c : cases) {
    SCOPED_TRACE(c.name);
    CAbrTag t;
    t.SetDatum(kD);
    t.m_VonBis.SetDatum(kD);
    t.m_VonBis.SetVon(kD, "0600");
    t.m_Bch = c.in;
    t.CheckRandBch();
    EXPECT_EQ(List(t.m_Bch), c.out);
  }
  // A single booking of a standby call at the window start stays.
  CAbrTag t;
  t.SetDatum(kD);
  t.m_VonBis.SetDatum(kD);
  t.m_VonBis.SetVon(kD, "0600");
  // This is the list of the first case above, where the go was dropped; only the standby mark
  // differs.
  t.m_Bch = {B(kD, "0600", 30), B(kD, "0800", 21)};
  t.m_Bch[0].Bereitschaft = 1;
  t.CheckRandBch();
  EXPECT_EQ(t.m_Bch.size(), 2u);
}

// A go beyond the frame end still counts when it is close enough to the come: 630 minutes pass,
// 750 do not. Without a first come no go is looked up either, so the last case gives -1
// throughout, although its go at 14:00 lies inside the frame.
TEST_F(AbrTagTest, FirstComeAndLastGoOfAFrame) {
  struct Case {
    const char* name;
    std::vector<BchSatz> in;
    const char* want;
  } cases[] = {
      {"go after the frame end, 630 minutes on", {B(kD, "1000", 21), B(kD, "2030", 30)}, "20240305 600 20240305 1230"},
      {"go after the frame end, 750 minutes on", {B(kD, "0800", 21), B(kD, "2030", 30)}, "20240305 480 -1 -1"},
      {"a go inside the frame keeps its place",
       {B(kD, "0800", 21), B(kD, "1600", 30), B(kD, "2000", 30)},
       "20240305 480 20240305 960"},
      {"a come 240 minutes after the booking before it is not first",
       {B(kD, "0200", 30), B(kD, "0600", 21), B(kD, "1400", 30)},
       "-1 -1 -1 -1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CAbrTag t;
    t.SetDatum(kD);
    t.m_Bch = c.in;
    // The distances have to be filled in first, because whether a come can be the first depends on
    // how long before it the previous booking was.
    BuchungsAbstaende(t.m_Bch.data(), static_cast<int32_t>(t.m_Bch.size()));
    int32_t a, b, d, e;
    t.CalcFirstLastBch(kD, 360, kD, 1080, &a, &b, &d, &e);
    EXPECT_EQ(S(a) + " " + S(b) + " " + S(d) + " " + S(e), c.want);
  }
}

// The first booking has no predecessor, so its MinVorher is not touched. The last two are four
// days apart, 5760 minutes, and are capped at 4320.
TEST_F(AbrTagTest, DistancesBetweenBookings) {
  std::vector<BchSatz> v = {B(kD, "2200", 21), B(20240306, "0600", 30), B(20240310, "0600", 21)};
  v[0].MinVorher = 7;
  BuchungsAbstaende(v.data(), 3);
  EXPECT_EQ(v[0].MinVorher, 7);  // stays as read
  EXPECT_EQ(v[0].MinNachher, 480);
  EXPECT_EQ(v[1].MinVorher, 480);
  EXPECT_EQ(v[2].MinVorher, 3 * 1440);  // at most three days
  EXPECT_EQ(v[2].MinNachher, 0);
}

// One digit per booking, in list order, makes up the marks that are compared.
TEST_F(AbrTagTest, ShiftMarksCompareWholeMoments) {
  // Frame 18:00 D to 10:00 D+1; the next day's earliest shift start at
  // 22:00 of D. A booking at 05:00 of D+1 lies after it, though 05:00 < 22:00,
  // and follows a booking outside the shift.
  CAbrTag t;
  t.SetDatum(kD);
  t.m_Von = {kD, 1080};
  t.m_Bis = {20240306, 600};
  t.m_VonBis.SetNextSchicht(kD, 1320);
  t.m_Bch = {B(kD, "1700", 21), B(kD, "2300", 21), B(20240306, "0500", 30), B(20240306, "1300", 30)};
  t.SetSchichtBch();
  std::string marks;
  for (const BchSatz& b : t.m_Bch) marks += S(b.InSchicht);
  EXPECT_EQ(marks, "0000");
  // The come at 05:00 again lies after the next shift's start, but now follows the go at 21:00,
  // which is inside the shift, and so it is marked as well.
  t.m_Bch = {B(kD, "1700", 21), B(kD, "2100", 30), B(20240306, "0500", 21), B(20240306, "1300", 30)};
  t.SetSchichtBch();
  marks.clear();
  for (const BchSatz& b : t.m_Bch) marks += S(b.InSchicht);
  EXPECT_EQ(marks, "0111");  // the go 13:00 lies within 240 minutes of the frame end

  // A go right after the shift's last booking, within 240 minutes of its end.
  t.m_VonBis.SetNextSchicht(20240306, 1320);
  t.m_Bch = {B(kD, "1900", 21), B(20240306, "0900", 23), B(20240306, "1300", 30)};
  t.SetSchichtBch();
  marks.clear();
  for (const BchSatz& b : t.m_Bch) marks += S(b.InSchicht);
  EXPECT_EQ(marks, "111");
}

// Bookings are dropped from the end of the list while they look like the next day's. A go on the
// day itself gets 120 minutes of grace after the next start: at 23:30 it stays for a start at
// 22:00, limit 24:00, but goes for 21:00, limit 23:00. A booking dated after the joint frame's end
// goes even before the next start.
TEST_F(AbrTagTest, TrailingBookingsOfTheNextDayAreTrimmed) {
  struct Case {
    const char* name;
    int mode;
    // Date and minute of the next day's earliest shift start.
    int32_t sDat, sUhr;
    // The marks are preset through the last argument of B, since SetSchichtBch is not run here.
    std::vector<BchSatz> in;
    std::vector<std::string> out;
  } cases[] = {
      {"go at 23:30 before next start + 120",
       0,
       kD,
       1320,
       {B(kD, "0800", 21, 1), B(kD, "1600", 30, 1), B(kD, "2330", 30)},
       {"20240305 0800 21", "20240305 1600 30", "20240305 2330 30"}},
      {"go at 23:30 after next start + 120",
       0,
       kD,
       1260,
       {B(kD, "0800", 21, 1), B(kD, "1600", 30, 1), B(kD, "2330", 30)},
       {"20240305 0800 21", "20240305 1600 30"}},
      {"the next day's come and go",
       0,
       20240306,
       240,
       {B(kD, "0800", 21, 1), B(kD, "1600", 30, 1), B(20240306, "0800", 21), B(20240306, "1600", 30)},
       {"20240305 0800 21", "20240305 1600 30"}},
      {"after the joint frame's date",
       0,
       20240306,
       720,
       {B(kD, "0800", 21, 1), B(20240306, "0100", 21)},
       {"20240305 0800 21"}},
      {"more than 1200 minutes after the first, on the day",
       0,
       20240306,
       720,
       {B(kD, "0100", 21, 1), B(kD, "2200", 30)},
       {"20240305 0100 21", "20240305 2200 30"}},
      {"mode 2: a first come after the next start clears all", 2, kD, 300, {B(kD, "0800", 21), B(kD, "1600", 30)}, {}},
      {"the only booking, a go on the day, stays", 0, kD, 300, {B(kD, "1600", 30)}, {"20240305 1600 30"}},
      {"the only booking left, a come after the next start", 0, kD, 300, {B(kD, "0800", 21, 0)}, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CAbrTag t;
    t.SetDatum(kD);
    t.m_VonBis.SetDatum(kD);
    // No neighbouring records, so the read window keeps its default limits and the frame and next
    // start set below decide.
    t.m_VonBis.SetVon(0, "");
    t.m_VonBis.SetBis(0, "");
    t.m_VonBis.SetSchicht(kD, 240, kD, 1440);  // joint frame end: 24:00 of D
    t.m_VonBis.SetNextSchicht(c.sDat, c.sUhr);
    t.m_Bch = c.in;
    t.CheckLastBch(c.mode);
    EXPECT_EQ(List(t.m_Bch), c.out);
  }
}

}  // namespace
}  // namespace qel
