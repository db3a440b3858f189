/*
 * Runs the rules that turn a day's presence intervals into target time, overtime, cut time and
 * other classes, each written as a letter. Intervals are given as short text, parsed into a list,
 * processed by the full check or by one single step, and turned back into text for comparison. The
 * full check is driven through a prepared day whose settings each case adjusts before running. The
 * database tests also look at the account postings left in the global day state, which has to be
 * cleared between cases.
 */
#include "dayeval/working_time_rules.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "common/time_text.h"
#include "dayeval/day_state.h"
#include "shared/run_state.h"
#include "support/process_state.h"
#include "support/test_db.h"

namespace qel {
namespace {

// Hours may pass 24 for a night shift: "2900" is 05:00 of the following day, minute 1740.
int32_t M(const std::string& hhmm) { return HHMMToMin(hhmm.c_str()); }

// "0700-1700:-" entries separated by blanks; a weight after '%' ("...:-%50").
ZaZuMeldungsListe* List(const std::string& text) {
  // Reads by fixed position: characters 0-3 the start, 5-8 the end and 10 the letter. Blank text
  // yields a null list. The caller frees the result with ZaZuFreeMeldungen.
  ZaZuMeldungsListe* l = nullptr;
  std::istringstream in(text);
  std::string e;
  while (in >> e) {
    const int32_t prozent = e.find('%') == std::string::npos ? 100 : std::stoi(e.substr(e.find('%') + 1));
    EXPECT_EQ(AddMldInfo(&l, M(e.substr(0, 4)), M(e.substr(5, 4)), "", "", "", "", e[10], "", 0, 0, prozent, "", 1), 1);
  }
  return l;
}

// Needs a non-null list. A "t" marks an interval cut to a block; the weight is not shown, so
// "0700-1700:-%50" comes back as "0700-1700:N".
std::string Shape(const ZaZuMeldungsListe* l) {
  std::string s;
  // Two buffers, since both times are used in the same expression.
  char a[kHHMMTextSize], b[kHHMMTextSize];
  for (const ZaZuMeldung& m : l->entries) {
    if (!s.empty()) s += " ";
    s += std::string(MinToHHMM(m.Von, a)) + "-" + MinToHHMM(m.Bis, b) + ":" + m.Aza;
    if (m.Getaktet) s += "t";
  }
  return s;
}

// A day shift 06:00-20:00 with a target of 480 and the normal time 08:00-16:30.
struct Day8 {
  AzvSatz azv;
  AzpSatz azp;
  FcdSollTeile teile;
  CheckAzArtParam p;
  // p points at this object's own members, so changes a test makes to azv, azp or teile afterwards
  // take effect. For the same reason a Day8 must not be copied: the copy's p would still point
  // into the original.
  Day8() {
    azv.AzvMav = 360;
    azv.AzvMab = 1200;
    azv.AzvNov = 480;
    azv.AzvNob = 990;
    azv.AzvSol = 480;
    p.TagSollNetto = 480;
    p.absence = &teile;
    p.azv = &azv;
    p.azp = &azp;
  }
  // Builds, checks, renders and frees the list, so nothing is left to release. Results beyond the
  // intervals, such as Kappung, stay readable in p afterwards.
  std::string Run(const std::string& text) {
    ZaZuMeldungsListe* l = List(text);
    PausenParam pp;
    EXPECT_EQ(CheckAzArt(l, &p, &pp), 1);
    std::string s = Shape(l);
    ZaZuFreeMeldungen(l);
    return s;
  }
};

class WorkingTimeRulesTest : public test::StateTest {};

// Without KmaFlag the 480 target minutes are filled from the first minute in the frame: 07:00 to
// 15:00, the rest being overtime. With it they are filled inside 08:00-16:30 only, giving
// 08:00-16:00, and the leftover is split at the window's end, 16:30.
TEST_F(WorkingTimeRulesTest, TargetTimeAndOvertime) {
  struct Case {
    const char* name;
    int kma;
    int32_t target;
    const char* in;
    const char* out;
  } cases[] = {
      {"the whole frame is the window", 0, 480, "0700-1700:-", "0700-1500:N 1500-1700:M"},
      {"the normal window with KmaFlag", 1, 480, "0700-1700:-", "0700-0800:M 0800-1600:N 1600-1630:M 1630-1700:M"},
      {"presence outside the frame", 0, 480, "2030-2200:-", "2030-2200:-"},
      {"breaks and uncounted time stay", 0, 480, "0700-1200:- 1200-1230:P 1230-1400:0 1400-1800:-",
       "0700-1200:N 1200-1230:P 1230-1400:0 1400-1700:N 1700-1800:M"},
      {"flexitime counts toward the target, then fills it", 0, 480, "0700-0800:G 0800-1700:-",
       "0700-0800:N 0800-1500:N 1500-1700:M"},
      {"untyped gaps between target time", 0, 600, "0800-1000:- 1000-1030:Z 1030-1100:- 1100-1600:-",
       "0800-1000:N 1000-1030:Z 1030-1100:N 1100-1600:N"},
      {"a weighted interval counts its weighted minutes", 0, 480, "0700-1700:-%50", "0700-1700:N"},
      {"standby without credit is not target time forward", 0, 480, "0700-1500:B 1500-1700:-",
       "0700-1500:B 1500-1700:N"},
  };
  // In the weighted case 600 clock minutes at 50 percent count 300, below the target of 480, so
  // the whole interval is N. In the flexitime case the hour of G leaves 420 minutes to find, which
  // ends the target time at 15:00.
  for (const Case& c : cases) {
    Day8 d;
    d.p.KmaFlag = c.kma;
    d.p.TagSollNetto = c.target;
    EXPECT_EQ(d.Run(c.in), c.out) << c.name;
  }
}

TEST_F(WorkingTimeRulesTest, SecondWindowAndNightShift) {
  // The target is not met in the normal window 09:00-13:00: the hour before it
  // in the second window 07:00-09:00 is taken, from the window's end.
  Day8 d;
  d.p.KmaFlag = 1;
  d.p.TagSollNetto = 300;
  d.azv.AzvNov = 540;
  d.azv.AzvNob = 780;
  d.azv.AzvKev = 420;
  d.azv.AzvKeb = 540;
  // The normal window gives 240 of the 300 minutes; the missing 60 come from 08:00-09:00, and
  // 07:00-08:00 remains overtime.
  EXPECT_EQ(d.Run("0700-1300:-"), "0700-0800:M 0800-0900:N 0900-1300:N");

  // A night shift 20:00-06:00: the second window 01:00-03:00 is moved onto the
  // night and follows the normal window 22:00-01:00.
  Day8 n;
  n.p.KmaFlag = 1;
  n.p.TagSollNetto = 300;
  n.azv.AzvMav = 1200;
  n.azv.AzvMab = 1800;
  n.azv.AzvNov = 1320;
  n.azv.AzvNob = 1500;
  // 60 and 180 lie before the frame's start at 1200, so they are taken a day later as 1500-1620.
  // The normal window yields 180 minutes, 22:00-25:00, and the remaining 120 fill this one up to
  // 27:00.
  n.azv.AzvKev = 60;
  n.azv.AzvKeb = 180;
  EXPECT_EQ(n.Run("2100-2900:-"), "2100-2200:M 2200-2500:N 2500-2700:N 2700-2900:M");
}

TEST_F(WorkingTimeRulesTest, FlexitimeIsNotMarkedWhileTheTargetIsSet) {
  Day8 d;
  ZaZuMeldungsListe* l = List("0700-0800:G 0800-1700:-");
  int32_t sum = 0;
  // Calls this step alone to see the intermediate state: the G hour reduces what is still needed
  // but keeps its letter, and time beyond the target stays untyped.
  ASSERT_EQ(SetSollZeit(l, &d.p, sum), 1);
  EXPECT_EQ(Shape(l), "0700-0800:G 0800-1500:N 1500-1700:-");
  // Only the minutes newly marked N are summed, 08:00-15:00; the 60 flexitime minutes are not in
  // it.
  EXPECT_EQ(sum, 420);
  ZaZuFreeMeldungen(l);
}

TEST_F(WorkingTimeRulesTest, MissingTargetTakenNearTheFirstTargetInterval) {
  struct Case {
    const char* in;
    int32_t sum;
    const char* out;
  } cases[] = {
      // flexitime before the first N, from its end
      {"0600-0700:G 0700-0800:G 0800-1200:N 1200-1400:M", 270,
       "0600-0700:G 0700-0730:G 0730-0800:N 0800-1200:N 1200-1400:M"},
      // then flexitime after it, from its start
      {"0800-1200:N 1200-1300:G 1300-1400:M", 210, "0800-1200:N 1200-1300:N 1300-1330:N 1330-1400:M"},
      // a half-weighted interval gives twice the clock minutes for what is missing
      {"0700-0900:G%50 0900-1300:N", 280, "0700-0820:G 0820-0900:N 0900-1300:N"},
      // then overtime before it, from its end; then after it
      {"0700-0800:M 0800-1200:N 1200-1400:M", 150, "0700-0800:N 0800-1200:N 1200-1330:N 1330-1400:M"},
  };
  // What is missing is 300 minus the sum passed in, not a count over the list: the first case
  // holds 240 minutes of N but starts at 270, so just 30 are taken. The second lacks 90 and uses
  // the whole flexitime hour, then 30 minutes of overtime. The sum is passed by reference and must
  // end at the target.
  for (const Case& c : cases) {
    Day8 d;
    d.p.TagSollNetto = 300;
    ZaZuMeldungsListe* l = List(c.in);
    int32_t sum = c.sum;
    ASSERT_EQ(FuelleSollAuf(l, &d.p, sum), 1);
    EXPECT_EQ(Shape(l), c.out) << c.in;
    EXPECT_EQ(sum, 300) << c.in;
    ZaZuFreeMeldungen(l);
  }
}

TEST_F(WorkingTimeRulesTest, MaximumCountedTime) {
  Day8 d;
  d.azp.AzpMax = 600;
  d.teile.Teil[0].Bez = 1;
  d.teile.Teil[0].Min = 240;
  d.p.TagSollNetto = 240;
  // The counted absence of 240 leaves 360 of the 600 minutes: 240 target and 120 overtime up to
  // 14:00. What follows is turned to 0.
  EXPECT_EQ(d.Run("0800-1600:-"), "0800-1200:N 1200-1400:M 1400-1600:0");
  // An absence part that does not count leaves the limit.
  Day8 e;
  e.azp.AzpMax = 600;
  e.teile.Teil[1].Min = 240;
  // The absence part has no Bez here, so the full 600 minutes apply and the cut comes at 17:00.
  EXPECT_EQ(e.Run("0700-1800:-"), "0700-1500:N 1500-1700:M 1700-1800:0");
  // Time outside the frame is neither counted nor cut.
  Day8 f;
  f.azp.AzpMax = 60;
  f.p.TagSollNetto = 0;
  f.azv.AzvSol = 0;
  // Without a target all time in the frame is overtime. The hour before 06:00 uses up none of the
  // 60 minutes, so the cut falls at 07:00.
  EXPECT_EQ(f.Run("0500-0600:- 0600-0800:-"), "0500-0600:- 0600-0700:M 0700-0800:0");
}

TEST_F(WorkingTimeRulesTest, VhsTime) {
  // Proportional: half the target reached, half the Vhs minutes.
  Day8 d;
  d.azv.AzvVhs = 60;
  d.azp.AzpVhm = 3;
  // 240 of 480 target minutes make 60 * 240 / 480 = 30, taken from the end of the target time.
  EXPECT_EQ(d.Run("0800-1200:-"), "0800-1130:N 1130-1200:V");
  // All of it from the target time.
  Day8 e;
  e.azv.AzvVhs = 60;
  e.azp.AzpVhm = 1;
  EXPECT_EQ(e.Run("0800-1200:-"), "0800-1100:N 1100-1200:V");
  // From overtime first.
  Day8 f;
  f.azv.AzvVhs = 60;
  f.azp.AzpVhm = 1;
  // The 60 minutes come from the start of the overtime, 15:00-16:00, so the target time stays
  // whole.
  EXPECT_EQ(f.Run("0700-1800:-"), "0700-1500:N 1500-1600:V 1600-1800:M");
  // A day note's Vhs minutes are already credited.
  Day8 g;
  g.azv.AzvVhs = 60;
  g.azp.AzpVhm = 1;
  g.teile.Teil[2].Vhs = 60;
  // The 60 minutes credited by the note cover the 60 that are due, so nothing is converted.
  EXPECT_EQ(g.Run("0800-1200:-"), "0800-1200:N");
}

TEST_F(WorkingTimeRulesTest, ProportionalVhsWithoutTarget) {
  // A target of 0 (day notes cover it): the Vhs minutes are due in full rather
  // than a division by zero.
  Day8 d;
  d.azv.AzvVhs = 60;
  d.azp.AzpVhm = 3;
  d.p.TagSollNetto = 0;
  ZaZuMeldungsListe* l = List("0800-1600:N");
  // Called directly with an N interval already in place; 480 is the length of that interval.
  ASSERT_EQ(SetVhsZeit(l, &d.p, 480), 1);
  EXPECT_EQ(Shape(l), "0800-1500:N 1500-1600:V");
  ZaZuFreeMeldungen(l);
}

// Of 70 overtime minutes two full blocks of 30 count, and the last 10 become 0 with the block
// mark. An allowance of 90 takes the first overtime hour and half of the second; where there is
// only one hour of overtime, the other 30 minutes come from the start of the flexitime.
TEST_F(WorkingTimeRulesTest, OvertimeInBlocksAndMonthlyAllowance) {
  struct Case {
    const char* name;
    int32_t mtk, rest;
    const char* in;
    const char* out;
  } cases[] = {
      {"blocks of 30: 70 counts 60", -30, 0, "0800-1600:N 1600-1710:M", "0800-1600:N 1600-1700:M 1700-1710:0t"},
      {"a positive step changes nothing", 30, 0, "0800-1600:N 1600-1710:M", "0800-1600:N 1600-1710:M"},
      {"the walk from the end stops at target time", -30, 0, "0700-0810:M 0810-1610:N",
       "0700-0800:M 0800-0810:0t 0810-1610:N"},
      {"the monthly allowance", 0, 90, "0800-1600:N 1600-1700:M 1700-1800:M",
       "0800-1600:N 1600-1700:A 1700-1730:A 1730-1800:M"},
      {"the allowance takes flexitime after overtime", 0, 90, "0700-0800:G 0800-1600:N 1600-1700:M",
       "0700-0730:A 0730-0800:G 0800-1600:N 1600-1700:A"},
  };
  for (const Case& c : cases) {
    Day8 d;
    d.azv.AzvSol = 0;  // the letters stand as given
    d.p.TagSollNetto = 0;
    // The frame shrinks to 06:00-14:00 (360 + 480 = 840), yet overtime given after 14:00 is still
    // cut or turned into allowance.
    d.azv.AzvMab = d.azv.AzvMav + 480;
    d.azp.AzpMtk = c.mtk;
    d.p.RestMonat = c.rest;
    EXPECT_EQ(d.Run(c.in), c.out) << c.name;
  }
}

TEST_F(WorkingTimeRulesTest, NullList) {
  Day8 d;
  PausenParam pp;
  // Calls the check directly, because Run would hand the null list on to Shape, which reads its
  // entries.
  EXPECT_EQ(CheckAzArt(nullptr, &d.p, &pp), 1);
}

class WorkingTimeRulesDbTest : public test::DbTest {
 protected:
  void SetUp() override {
    DbTest::SetUp();
    // A skip in the base SetUp only returns from that function, so the derived one has to stop by
    // itself before it uses the database.
    if (IsSkipped()) return;
    // ZktSnr separates the accounts: those with 1 are the balance accounts that the expected
    // postings treat differently from ZMT with 0.
    tdb->Exec("MANDANT1",
              "insert into Nek130Zkt (ZktNum, ZktSnr) values ('ZMT1', 1), ('ZMT', 0), ('GLZ', 1), ('GLZ2', 1)");
    qel::Run().szPnr = "4711";
    qel::Run().lDatum = 20240311;
    qel::Day().aktZtgSatz.ZtgKtr = "KTR";
    qel::Day().aktZtgSatz.ZtgKrt = "KRT";
  }
  static std::string Postings() {
    std::string s;
    if (qel::Day().vZaZuKonten == nullptr) return s;
    for (const ZaZuKonto& k : qel::Day().vZaZuKonten->entries)
      s += std::string(k.Konto) + ":" + std::to_string(k.Minuten) + " ";
    return s;
  }
};

// 20 minutes before the target time fall short of the required 30, so they are cut and reported in
// Kappung. A ZktSnr 1 account keeps them as H with no cut; a plain account gets the posting and
// the time is cut all the same.
TEST_F(WorkingTimeRulesDbTest, MinimumOvertime) {
  struct Case {
    const char* name;
    int32_t vor, nac, min;
    const char* zmt;
    const char* in;
    const char* out;
    int32_t kappung;
    const char* postings;
  } cases[] = {
      {"before the target time, cut", 30, 0, 0, "", "0740-0800:M 0800-1600:N", "0740-0800:- 0800-1600:N", 20, ""},
      {"before, kept on a balance-1 account", 30, 0, 0, "ZMT1", "0740-0800:M 0800-1600:N", "0740-0800:H 0800-1600:N", 0,
       "ZMT1:20 "},
      {"before, on a plain account and cut", 30, 0, 0, "ZMT", "0740-0800:M 0800-1600:N", "0740-0800:- 0800-1600:N", 20,
       "ZMT:20 "},
      {"enough before", 30, 0, 0, "", "0720-0800:M 0800-1600:N", "0720-0800:M 0800-1600:N", 0, ""},
      {"after the target time", 0, 30, 0, "", "0740-0800:M 0800-1600:N 1600-1610:M",
       "0740-0800:M 0800-1600:N 1600-1610:-", 10, ""},
      {"over the day, flexitime off the balance", 0, 0, 60, "", "0720-0800:G 0800-1600:N 1600-1610:M",
       "0720-0800:- 0800-1600:N 1600-1610:-", 50, "GLZ:-40 GLZ2:-40 ZMT1:-40 "},
  };
  // The last case adds 40 minutes of flexitime and 10 of overtime, 50 against a minimum of 60, so
  // both are cut. Only the 40 flexitime minutes are taken back, from each account with ZktSnr 1.
  for (const Case& c : cases) {
    // Drops the postings of the previous case, which would otherwise show up in this one. It
    // resets the day record too, so the two keys are set again.
    ClearDayState();
    qel::Day().aktZtgSatz.ZtgKtr = "KTR";
    qel::Day().aktZtgSatz.ZtgKrt = "KRT";
    Day8 d;
    d.azv.AzvSol = 0;  // the letters stand as given
    d.p.TagSollNetto = 0;
    d.azv.AzvMab = d.azv.AzvMav + 480;  // no overtime slices of its own
    d.azp.AzpVor = c.vor;
    d.azp.AzpNac = c.nac;
    d.azp.AzpMin = c.min;
    d.azp.AzpZmt = c.zmt;
    EXPECT_EQ(d.Run(c.in), c.out) << c.name;
    EXPECT_EQ(d.p.Kappung, c.kappung) << c.name;
    EXPECT_EQ(Postings(), c.postings) << c.name;
  }
}

// With a ZktSnr 1 account the 10 minutes beyond the last full block become H and are posted, where
// the same day without an account shows them as 0. The second case guards against posting minutes
// that were never cut.
TEST_F(WorkingTimeRulesDbTest, OnlyTheOvertimeCutInBlocksIsPosted) {
  struct Case {
    const char* in;
    const char* out;
    const char* postings;
  } cases[] = {
      {"0800-1600:N 1600-1710:M", "0800-1600:N 1600-1700:M 1700-1710:Ht", "ZMT1:10 "},
      // Target time on both sides: nothing can be cut, nothing is posted.
      {"0800-1200:N 1200-1310:M 1310-1700:N", "0800-1200:N 1200-1310:M 1310-1700:N", ""},
  };
  for (const Case& c : cases) {
    ClearDayState();
    qel::Day().aktZtgSatz.ZtgKtr = "KTR";
    qel::Day().aktZtgSatz.ZtgKrt = "KRT";
    Day8 d;
    d.azv.AzvSol = 0;  // the letters stand as given
    d.p.TagSollNetto = 0;
    d.azv.AzvMab = d.azv.AzvMav + 480;
    d.azp.AzpMtk = -30;
    d.azp.AzpZmt = "ZMT1";
    EXPECT_EQ(d.Run(c.in), c.out) << c.in;
    EXPECT_EQ(Postings(), c.postings) << c.in;
  }
}

}  // namespace
}  // namespace qel
