/*
 * Checks how a day's weighted minutes are laid against hour limits: entries are cut where a limit
 * is reached and tagged with it, and the minutes of a band are posted to accounts. Limits, target
 * and absence parts go in through the parameter p; Add builds the entry list and Rule stores
 * supplement models in the test database. ZaZuStundengrenzen then changes the list in place and
 * fills konten, and Entries and Postings print the two. Tests that value several days release both
 * lists in between, since the fixture holds them as plain pointers.
 */
#include "dayeval/hour_limits.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dayeval/supplement_rules.h"
#include "db/session.h"
#include "shared/run_state.h"
#include "support/test_db.h"

namespace qel {
namespace {

using Strings = std::vector<std::string>;

// Bs1Std is the limit in minutes. Bs1Zsn names the supplement model for entries with letter N and
// Bs1Zsm the one for M; Bs1Zkm and Bs1Zkz are accounts that overtime is posted to.
Bs1Satz Row(int32_t std, const char* zkm = "", const char* zkz = "", int32_t prz = 0, const char* zsn = "",
            const char* zsm = "") {
  Bs1Satz r;
  r.Bs1Std = std;
  r.Bs1Zkm = zkm;
  r.Bs1Zkz = zkz;
  r.Bs1Prz = prz;
  r.Bs1Zsn = zsn;
  r.Bs1Zsm = zsm;
  return r;
}

class HourLimitsTest : public test::DbTest {
 protected:
  void SetUp() override {
    DbTest::SetUp();
    qel::Run().AusgabeModus = 1;
    p.Kst = "TAG";
    p.TagSoll = 480;
    p.TagSollNetto = 480;
    p.Bsd = &bsd;
    p.Bs1 = &rows;
    p.Vr1 = &vr1;
  }
  void TearDown() override {
    // The results are assigned back so that the members no longer point at the released lists.
    konten = ZaZuFreeKonten(konten);
    liste = ZaZuFreeMeldungen(liste);
    DbTest::TearDown();
  }
  void Add(int32_t von, int32_t bis, char aza, int32_t prozent = 100) {
    // A failed ASSERT leaves just this helper, not the calling test, which then goes on without
    // the entry.
    ASSERT_EQ(AddMldInfo(&liste, von, bis, "", "TZ", "", "F1", aza, "IKST", 0, 0, prozent, "", 1), 1);
  }
  void Rule(const char* num, int von, int bis, const char* zkt, int prz, const char* mkt = "") {
    tdb->Exec("MANDANT1",
              "insert into Nek152Zs1 (Zs1Num, Zs1Zpz, Zs1Lst, Zs1Fcd, Zs1Von, Zs1Bis, Zs1Zkt, Zs1Prz, "
              "Zs1Mkt, Zs1Mzp) values ('" +
                  std::string(num) + "', 'TZ', '0', '0', " + std::to_string(von) + ", " + std::to_string(bis) + ", '" +
                  zkt + "', " + std::to_string(prz) + ", '" + mkt + "', 0)");
  }
  Strings Entries() const {
    Strings v;
    // Needs at least one Add beforehand, because the list is used without a null check. A limit of
    // 0 in the text stands for minutes above the last limit.
    for (const ZaZuMeldung& m : liste->entries)
      v.push_back(std::to_string(m.Von) + "-" + std::to_string(m.Bis) + " " + m.Aza + " " + std::to_string(m.Stdgr) +
                  (m.Zs1Num.empty() ? "" : " " + std::string(m.Zs1Num)));
    return v;
  }
  Strings Postings() const {
    Strings v;
    if (!konten) return v;
    // A posting reads account:number:minutes:value:percent@limit, so Z25:1:60:15:25@540 is 60
    // minutes at 25 percent, worth 15, in the band that ends at 540.
    for (const ZaZuKonto& k : konten->entries)
      v.push_back(std::string(k.Konto) + ":" + std::to_string(k.Nummer) + ":" + std::to_string(k.Minuten) + ":" +
                  std::to_string(k.Inhalt) + ":" + std::to_string(k.Proz) + "@" + std::to_string(k.Stdgr));
    return v;
  }
  ZaZuTagParam p;
  BsdSatz bsd;
  Vr1Satz vr1;
  std::vector<Bs1Satz> rows;
  ZaZuMeldungsListe* liste = nullptr;
  ZaZuKontenListe* konten = nullptr;
};

TEST_F(HourLimitsTest, ADayThatCrossesOneLimit) {
  rows = {Row(600, "UE")};
  Add(420, 900, 'N');
  Add(900, 1080, 'M');
  ASSERT_EQ(ZaZuStundengrenzen(p, liste, &konten), kStdgrBewertet);
  // 15:00-17:00 fills the band, 17:00-18:00 lies above the last limit.
  EXPECT_EQ(Entries(), (Strings{"420-900 N 600", "900-1020 M 600", "1020-1080 M 0"}));
  // The 480 N minutes leave 120 up to the limit, and these 120 M minutes are posted; the 60 beyond
  // it bring no posting.
  EXPECT_EQ(Postings(), (Strings{"UE:301:120:120:0@600"}));
  EXPECT_EQ(ZaZuRules().vZaZuRegeln, nullptr);
}

TEST_F(HourLimitsTest, ADayThatCrossesTwoLimitsWithTheBandsSupplementModels) {
  Rule("UE25", 0, 1440, "Z25", 25);
  Rule("UE50", 0, 1440, "Z50", 50);
  // NORM covers 00:00-06:00, so of the N entry 05:00-13:00 just the 60 minutes up to 06:00 reach
  // the account NACHT.
  Rule("NORM", 0, 360, "NACHT", 0);
  rows = {Row(540, "UA", "", 0, "NORM", "UE25"), Row(600, "UB", "", 0, "NORM", "UE50")};
  Add(300, 780, 'N');
  Add(900, 1080, 'M');
  // Counting starts after the setup. The two rows name three models, NORM twice, and each model is
  // read once.
  s->ResetStats();
  ASSERT_EQ(ZaZuStundengrenzen(p, liste, &konten), kStdgrBewertet);
  EXPECT_EQ(s->stats().Statements(), 3u);  // one rule read per model the day's bands use
  EXPECT_EQ(Entries(), (Strings{"300-780 N 540 NORM", "900-960 M 540 UE25", "960-1020 M 600 UE50", "1020-1080 M 0"}));
  EXPECT_EQ(Postings(), (Strings{"NACHT:1:60:60:0@540", "Z25:1:60:15:25@540", "UA:301:60:60:0@540",
                                 "Z50:1:60:30:50@600", "UB:301:60:60:0@600"}));
}

TEST_F(HourLimitsTest, AFailedRuleReadIsReported) {
  rows = {Row(540, "UA", "", 0, "", "UE25"), Row(600, "UB", "", 0, "", "UE25")};
  Add(420, 900, 'N');
  Add(900, 1080, 'M');
  tdb->Exec("MANDANT1", "drop table Nek152Zs1");
  testing::internal::CaptureStdout();
  EXPECT_EQ(ZaZuStundengrenzen(p, liste, &konten), kStdgrFehler);
  std::string out = testing::internal::GetCapturedStdout();
  EXPECT_NE(out.find("ZaZuRegeln lesen"), std::string::npos) << out;
  EXPECT_NE(out.find("ZaZuStundengrenzen"), std::string::npos) << out;
  EXPECT_EQ(Postings(), Strings{});
  EXPECT_EQ(ZaZuRules().vZaZuRegeln, nullptr);
}

TEST_F(HourLimitsTest, OvertimeTheRulesValuedIsNotBookedAgain) {
  Rule("MA", 0, 1440, "", 0, "MKT");
  rows = {Row(600, "UE", "", 0, "", "MA")};
  Add(420, 900, 'N');
  Add(900, 1080, 'M');
  ASSERT_EQ(ZaZuStundengrenzen(p, liste, &konten), kStdgrBewertet);
  // The rule posts the 120 minutes to its own account MKT, and that takes the place of the row's
  // posting to UE.
  EXPECT_EQ(Postings(), (Strings{"MKT:101:120:120:0@600"}));
}

TEST_F(HourLimitsTest, LimitsFromTheTargetAndWeightedSplits) {
  // With the model's target offset a row of 120 means 120 beyond the target.
  bsd.BsdSoS = 1;
  rows = {Row(120, "UE")};
  Add(420, 900, 'N');
  Add(900, 1080, 'M');
  ASSERT_EQ(ZaZuStundengrenzen(p, liste, &konten), kStdgrBewertet);
  EXPECT_EQ(Entries(), (Strings{"420-900 N 600", "900-1020 M 600", "1020-1080 M 0"}));
  liste = ZaZuFreeMeldungen(liste);
  konten = ZaZuFreeKonten(konten);

  // Weight 50 crossing by 30 weighted minutes: split 60 clock minutes before the end.
  bsd.BsdSoS = 0;
  p.TagSoll = 0;
  rows = {Row(300, "UE")};
  Add(0, 240, 'N');
  // 180 clock minutes at 50 percent weigh 90, so 240 + 90 = 330 lies 30 above the limit. Those 30
  // weighted minutes are 60 clock minutes, and the cut falls at 420 - 60 = 360.
  Add(240, 420, 'M', 50);
  ASSERT_EQ(ZaZuStundengrenzen(p, liste, &konten), kStdgrBewertet);
  EXPECT_EQ(Entries(), (Strings{"0-240 N 300", "240-360 M 300", "360-420 M 0"}));
  // With a target of 0 the band starts at 0, so the 240 N minutes are posted along with the 60
  // weighted M minutes.
  EXPECT_EQ(Postings(), (Strings{"UE:301:300:300:0@300"}));

  // No rows, or every row at or below the absence minutes: nothing to value.
  rows.clear();
  EXPECT_EQ(ZaZuStundengrenzen(p, liste, &konten), kStdgrKeine);
  rows = {Row(0, "UE")};
  EXPECT_EQ(ZaZuStundengrenzen(p, liste, &konten), kStdgrKeine);
}

// Paid absence is the base on which the worked minutes are stacked: 480 absent plus 120 M end at
// 600. Limits the base already reaches are skipped, and the posting counts from the band's lower
// limit. With limits 400 and 600 that is 600 - 400 = 200 minutes, more than were worked; value
// type 2 lifts the lower limit to the base, which gives 600 - 480 = 120.
TEST_F(HourLimitsTest, AbsencePartsStartTheBase) {
  FcdSollTeile teile;
  AzvSatz azv;
  AzpSatz azp;
  CheckAzArtParam az;
  az.absence = &teile;
  az.azv = &azv;
  az.azp = &azp;
  p.AzArt = &az;
  struct Case {
    const char* what;
    int32_t tagSoll;
    FcdSollTeil teil1, teil2;
    int32_t zwt1, aka2;
    int32_t bs1Vhs, azvVhs;
    std::vector<int32_t> limits;
    int32_t result;
    Strings expected;
  };
  auto T = [](int32_t anw, int32_t bez, int32_t min, int32_t vhs) {
    FcdSollTeil t;
    t.Anw = anw;
    t.Bez = bez;
    t.Min = min;
    t.Vhs = vhs;
    return t;
  };
  const std::vector<Case> cases = {
      {"whole-day absence", 480, T(0, 1, 480, 0), {}, 0, 0, 0, 0, {480, 600}, 1, {"UE:301:120:120:0@600"}},
      {"a part that is presence or unpaid counts nothing",
       480,
       T(1, 1, 480, 0),
       T(0, 0, 240, 0),
       0,
       0,
       0,
       0,
       {600},
       1,
       {}},
      {"a part with Aka takes its minutes off",
       480,
       T(0, 1, 480, 0),
       T(0, 1, 60, 0),
       0,
       1,
       0,
       0,
       {480, 600},
       1,
       {"UE:301:60:60:0@600"}},
      {"value type 2 lifts the lower limit to the base",
       300,
       T(0, 1, 480, 0),
       {},
       2,
       0,
       0,
       0,
       {400, 600},
       1,
       {"UE:301:120:120:0@600"}},
      {"without it the skipped limit is the lower one",
       300,
       T(0, 1, 480, 0),
       {},
       1,
       0,
       0,
       0,
       {400, 600},
       1,
       {"UE:301:200:200:0@600"}},
      {"the Vhs switch counts Vhs minutes and raises the lower limit",
       480,
       T(0, 1, 420, 60),
       {},
       0,
       0,
       1,
       30,
       {480, 720},
       1,
       {"UE:301:90:90:0@720"}},
      {"every limit at or below the absence", 480, T(0, 1, 480, 0), {}, 0, 0, 0, 0, {300, 480}, 0, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    liste = ZaZuFreeMeldungen(liste);
    konten = ZaZuFreeKonten(konten);
    // The lines below fill single elements only, so values of the case before would otherwise
    // remain; az points at this same object.
    teile = FcdSollTeile{};
    teile.Teil[0] = c.teil1;
    teile.Teil[1] = c.teil2;
    teile.Zwt[0] = c.zwt1;
    teile.Aka[1] = c.aka2;
    azv.AzvVhs = c.azvVhs;
    p.TagSoll = c.tagSoll;
    rows.clear();
    for (int32_t l : c.limits) rows.push_back(Row(l, "UE"));
    // In the Vhs case the base is 420 + 60 = 480 and the day ends at 600. AzvVhs 30 raises the
    // lower limit from 480 to 510, which leaves 90 minutes to post.
    rows[0].Bs1Vhs = c.bs1Vhs;
    Add(900, 1020, 'M');
    EXPECT_EQ(ZaZuStundengrenzen(p, liste, &konten), c.result);
    EXPECT_EQ(Postings(), c.expected);
  }
}

TEST_F(HourLimitsTest, TheCutLiesTheWeightedMinutesAboveTheLimitBeforeTheEndAndOnlyTheLimitClosesTheBand) {
  // The cut lies at the end less the clock minutes that carry the weighted
  // minutes above the limit; a piece that still overshoots keeps the band open.
  p.TagSoll = 0;
  struct Case {
    const char* what;
    int32_t base;  // N minutes before the interval
    int32_t von, bis, weight;
    std::vector<int32_t> limits;
    Strings entries;
  };
  // In the third case one minute is missing to 600. The piece 700-702 weighs 1.5, counted as 2, so
  // the base reaches 601, and the remaining minute goes to the band of 605.
  const std::vector<Case> cases = {
      {"101 minutes at 50 % crossing by 30: 60 clock minutes cut off",
       279,
       400,
       501,
       50,
       {300},
       {"0-279 N 300", "400-441 M 300", "441-501 M 0"}},
      {"100 %: the minutes above the limit",
       240,
       240,
       420,
       100,
       {300},
       {"0-240 N 300", "240-300 M 300", "300-420 M 0"}},
      {"75 %, 3 minutes, 1 below: the piece of 2 overshoots, the band stays open until the rest",
       599,
       700,
       703,
       75,
       {600, 605},
       {"0-599 N 600", "700-702 M 600", "702-703 M 605"}},
      {"150 %, 1 minute, 1 below: no clock minute fits, the next band takes it",
       599,
       700,
       701,
       150,
       {600, 605},
       {"0-599 N 600", "700-701 M 605"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    liste = ZaZuFreeMeldungen(liste);
    konten = ZaZuFreeKonten(konten);
    rows.clear();
    for (int32_t l : c.limits) rows.push_back(Row(l));
    Add(0, c.base, 'N');
    Add(c.von, c.bis, 'M', c.weight);
    ASSERT_EQ(ZaZuStundengrenzen(p, liste, &konten), kStdgrBewertet);
    EXPECT_EQ(Entries(), c.entries);
  }
}

// Combines weights, lengths and distances to the first limit because the rounding of weighted
// minutes differs between them. The limits lie close enough for one interval to cross all three:
// 599 plus ten minutes at 150 percent gives 614.
TEST_F(HourLimitsTest, SplitsAtALimitEndWithConsistentSpansForEveryWeight) {
  p.TagSoll = 0;
  rows = {Row(600), Row(605), Row(612)};
  for (int32_t w : {25, 50, 75, 90, 100, 110, 125, 150}) {
    for (int32_t len = 1; len <= 10; ++len) {
      for (int32_t gap = 1; gap <= 3; ++gap) {
        SCOPED_TRACE("weight " + std::to_string(w) + " length " + std::to_string(len) + " gap " + std::to_string(gap));
        liste = ZaZuFreeMeldungen(liste);
        konten = ZaZuFreeKonten(konten);
        Add(0, 600 - gap, 'N');
        const int32_t von = 700, bis = 700 + len;
        Add(von, bis, 'M', w);
        ASSERT_EQ(ZaZuStundengrenzen(p, liste, &konten), kStdgrBewertet);
        // One N entry, plus at most four pieces when the interval is cut at all three limits.
        ASSERT_LE(liste->count(), 2 + 3);
        // The spans cover the interval once, each at least a minute long.
        int32_t at = von, basis = 600 - gap;
        std::vector<int32_t> perBand(3, 0);
        for (int32_t i = 1; i < liste->count(); ++i) {
          const ZaZuMeldung& m = liste->entries[static_cast<std::size_t>(i)];
          EXPECT_EQ(m.Von, at);
          EXPECT_GT(m.Bis, m.Von);
          // A piece's duration has to follow from its own span, not from a share of the uncut
          // entry.
          EXPECT_EQ(m.Dauer, BerechneDauer(m.Von, m.Bis, w, 1, 1));
          at = m.Bis;
          // Minutes above the last limit carry a Stdgr that matches no row, so they do not raise
          // the running base.
          for (std::size_t b = 0; b < rows.size(); ++b)
            if (m.Stdgr == rows[b].Bs1Std) perBand[b] += m.Dauer;
        }
        EXPECT_EQ(at, bis);
        // A band may overshoot its limit by what the rounding of one clock
        // minute's weight leaves (it then stays open), never by more.
        for (std::size_t b = 0; b < rows.size(); ++b) {
          basis += perBand[b];
          // (w + 99) / 100 is the weight of one clock minute rounded up: 1 for weights up to 100
          // percent, 2 for 110 to 150.
          EXPECT_LE(basis, rows[b].Bs1Std + (w + 99) / 100);
        }
      }
    }
  }
}

// The base starts at 100 with 60 minutes to add, so 160 means that the letter counts. V counts
// only with the vhs switch, and G only with glt, then as overtime too; X gets the overtime model
// without raising the base.
TEST_F(HourLimitsTest, BasisModelAndOvertimePostingsByLetter) {
  struct Case {
    char aza;
    bool glt, vhs;
    int32_t basis, mehr;
    const char* modell;
  } cases[] = {
      {'N', false, false, 160, 0, "ZSN"}, {'Z', false, false, 160, 0, "ZSN"},  {'V', false, false, 100, 0, ""},
      {'V', false, true, 160, 0, "ZSN"},  {'M', false, false, 160, 60, "ZSM"}, {'X', false, false, 100, 0, "ZSM"},
      {'G', false, false, 100, 0, ""},    {'G', true, false, 160, 60, "ZSM"},  {'H', false, false, 100, 0, ""},
      {'H', true, false, 100, 0, "ZSN"},  {'A', false, false, 100, 0, ""},     {'-', true, true, 100, 0, ""}};
  for (const Case& c : cases) {
    ZaZuMeldung m;
    m.Aza = c.aza;
    m.Dauer = 60;
    // An old model is set beforehand so that an empty expected text shows it was removed, not
    // merely never set.
    m.Zs1Num = "ALT";
    int32_t mehr = 0;
    EXPECT_EQ(ZaZuAddBasis(m, c.glt, c.vhs, 100, &mehr), c.basis) << c.aza;
    EXPECT_EQ(mehr, c.mehr) << c.aza;
    ZaZuSetModell(m, c.glt, c.vhs, "ZSN", "ZSM");
    EXPECT_EQ(m.Zs1Num, c.modell) << c.aza << c.glt << c.vhs;
  }

  Vr1Satz beide, keine;
  beide.Vr1Zgs = "ZGS";
  beide.Vr1Mzp = "MZP";
  // Vr1Zgs takes the place of the first account once the row has a percentage. The second account
  // is credited with that percentage of the minutes, 30 of 60 at 50 percent. At 125 percent Vr1Mzp
  // receives just the excess over 100, 15 minutes; without it the second account gets 100 percent,
  // the full 60.
  struct Booking {
    int32_t prz;
    const Vr1Satz* vr1;
    Strings expected;
  } bookings[] = {
      {0, &beide, {"ZKM:301:60:60:0@600", "ZKZ:302:60:60:0@600"}},
      {50, &beide, {"ZGS:401:60:60:50@600", "ZKZ:302:60:30:50@600"}},
      {50, &keine, {"ZKM:301:60:60:50@600", "ZKZ:302:60:30:50@600"}},
      {125, &beide, {"ZGS:401:60:60:125@600", "MZP:402:60:15:125@600"}},
      {125, &keine, {"ZKM:301:60:60:125@600", "ZKZ:302:60:60:100@600"}},
  };
  for (const Booking& b : bookings) {
    konten = ZaZuFreeKonten(konten);
    ASSERT_EQ(ZaZuBucheMehrarbeit(&konten, Row(600, "ZKM", "ZKZ", b.prz), b.vr1, 60, 600, "K"), 1);
    EXPECT_EQ(Postings(), b.expected) << b.prz;
  }
}

}  // namespace
}  // namespace qel
