#include "dayeval/standby_evaluation.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dayeval/day_state.h"
#include "dayeval/typed_intervals.h"
#include "shared/run_state.h"
#include "support/process_state.h"

namespace qel {
namespace {

Bm1Satz Line(int32_t bsa, int32_t uvo, int32_t ubi, int32_t gew, int32_t gee, int32_t anw, int32_t ein = 0) {
  Bm1Satz l;
  l.Bm1Bsa = bsa;
  l.Bm1Uvo = uvo;
  l.Bm1Ubi = ubi;
  l.Bm1Gew = gew;
  l.Bm1Gee = gee;
  l.Bm1Anw = anw;
  l.Bm1Ein = ein;
  l.Bm1Zkt = "BRZ";
  l.Bm1Zke = "EIN";
  return l;
}

class StandbyEvaluationTest : public test::StateTest {
 protected:
  void SetUp() override {
    StateTest::SetUp();
    // Codes the day has read already: no database needed.
    FcdSatz kommt;
    kommt.FcdNum = "K";
    kommt.FcdTyp = 21;
    kommt.FcdAnw = 1;
    FcdSatz arbeit;
    arbeit.FcdNum = "A";
    arbeit.FcdTyp = 22;
    arbeit.FcdAnw = 1;
    Day().fcdCache = {kommt, arbeit};
    rec.Kst = "BKST";
  }
  void Pair(const char* von, const char* bis, const char* typ = "ARB", const char* fcd = "A") {
    AddBupBer(von, bis, fcd, typ, "PKST", 100);
  }
  // from-to type/class weight, S for standby, O for outside.
  static std::vector<std::string> Pairs() {
    std::vector<BupBerSatz> v = Day().vBupBer;
    SortBupBer(v);
    std::vector<std::string> out;
    for (const BupBerSatz& b : v)
      out.push_back(std::string(b.Von) + "-" + b.Bis.c_str() + " " + b.Typ.c_str() + "/" + b.Kz + " " +
                    std::to_string(b.Prozent) + (b.Bereitschaft ? " S" : "") + (b.Abwesend ? " O" : "") + " " +
                    std::to_string(b.Minuten));
    return out;
  }
  static std::string Sums() {
    std::string s;
    for (const BupSumSatz& b : Day().vBupSum) s += std::string(b.Key) + "=" + std::to_string(b.Minuten) + " ";
    return s;
  }
  BEREITSCHAFT rec;
};

using Strings = std::vector<std::string>;

TEST_F(StandbyEvaluationTest, StandbyWithoutCallOuts) {
  rec.vNek157Bm1 = {Line(1, 1080, 1320, 50, 100, 1)};
  BewerteBereitschaft(&rec);
  EXPECT_EQ(Pairs(), (Strings{"1800-2200 BRS ABW/- 50 S O 120"}));
  EXPECT_EQ(Sums(), "BRS=120 ");
  EXPECT_EQ(Day().vBupBer[0].Kst, "BKST");

  // Not counted as presence: the pair is standby without credit, no sum.
  ClearDayState();
  SetUp();
  rec.vNek157Bm1 = {Line(1, 1080, 1320, 50, 100, 0)};
  BewerteBereitschaft(&rec);
  EXPECT_EQ(Pairs(), (Strings{"1800-2200 BRS UNB/B 50 S O 120"}));
  EXPECT_EQ(Sums(), "");

  BewerteBereitschaft(nullptr);  // nothing to do
}

TEST_F(StandbyEvaluationTest, CallOutsInsideAcrossAndAroundTheStandby) {
  struct Case {
    std::vector<std::pair<const char*, const char*>> pairs;
    Bm1Satz line;
    Strings expected;
    const char* sums;
  };
  const std::vector<Case> cases = {
      // Inside: the call-out, standby time before and after it.
      {{{"1900", "2000"}},
       Line(1, 1080, 1320, 50, 100, 1),
       {"1800-1900 BRS ABW/- 50 S O 30", "1900-2000 BRS ANW/- 100 S 60", "2000-2200 BRS ABW/- 50 S O 60"},
       "BRS=150 UST=-60 "},
      // Starting before: cut at the standby's start.
      {{{"1700", "1900"}},
       Line(1, 1080, 1320, 50, 150, 0),
       {"1700-1800 ARB/- 100 60", "1800-1900 BRS ANW/- 150 S 90", "1900-2200 BRS UNB/B 50 S O 90"},
       "UST=-60 BRS=90 "},
      // Covering the standby: three spans, the last one as the pair was.
      {{{"1700", "2300"}},
       Line(1, 1080, 1320, 50, 100, 1),
       {"1700-1800 ARB/- 100 60", "1800-2200 BRS ANW/- 100 S 240", "2200-2300 ARB/- 100 60"},
       "UST=-240 BRS=240 "},
      // Ending after: the pair starts at the standby's end.
      {{{"2100", "2300"}},
       Line(1, 1080, 1320, 50, 100, 1),
       {"1800-2100 BRS ABW/- 50 S O 90", "2100-2200 BRS ANW/- 100 S 60", "2200-2300 ARB/- 100 60"},
       "BRS=150 UST=-60 "},
      // Kind 2 weights presence with the rest of the standby weight.
      {{{"1900", "2000"}}, Line(2, 1080, 1320, 25, 0, 1, 2), {"1900-2000 BRS ANW/- 75 S 45"}, "UST=-15 "},
      // A break during standby is standby, not a call-out.
      {{{"1700", "1900"}, {"1900", "2000"}, {"2000", "2300"}},
       Line(1, 1080, 1320, 50, 100, 0),
       {"1700-1800 ARB/- 100 60", "1800-1900 BRS ANW/- 100 S 60", "1900-2000 BRS UNB/B 50 S O 30",
        "2000-2200 BRS ANW/- 100 S 120", "2200-2300 ARB/- 100 60"},
       "UST=-180 BRS=180 "},
      // Kind 2 taking the standby share off the presence: a break has none to give.
      {{{"1700", "1900"}, {"1900", "2000"}, {"2000", "2300"}},
       Line(2, 1080, 1320, 25, 0, 0, 2),
       {"1700-1800 ARB/- 100 60", "1800-1900 BRS ANW/- 75 S 45", "1900-2000 BRS ANW/0 75 S O 45",
        "2000-2200 BRS ANW/- 75 S 90", "2200-2300 ARB/- 100 60"},
       "UST=-45 "},
  };
  for (std::size_t i = 0; i < cases.size(); ++i) {
    ClearDayState();
    SetUp();
    for (const auto& [von, bis] : cases[i].pairs) {
      bool pause = std::string(von) == "1900" && cases[i].pairs.size() == 3;
      Pair(von, bis, pause ? "BREAK" : "ARB", pause ? "" : "A");
    }
    rec.vNek157Bm1 = {cases[i].line};
    BewerteBereitschaft(&rec);
    EXPECT_EQ(Pairs(), cases[i].expected) << "case " << i;
    EXPECT_EQ(Sums(), cases[i].sums) << "case " << i;
  }
}

TEST_F(StandbyEvaluationTest, AnOpenComeRunsToTheStandbysEndAndBack) {
  Pair("0800", "1600");
  Pair("2000", "2000", "ARB", "K");  // come without go
  rec.vNek157Bm1 = {Line(1, 1080, 1320, 50, 100, 1)};
  BewerteBereitschaft(&rec);
  // Stretched for the call-out passes, then an open come again; the standby
  // minutes of the stretch stay in "BRS". The time between the two pairs is
  // no standby pair.
  EXPECT_EQ(Pairs(), (Strings{"0800-1600 ARB/- 100 480", "2000-2000 ARB/- 100 0"}));
  EXPECT_EQ(Sums(), "BRS=120 ");
}

TEST_F(StandbyEvaluationTest, PostsStandbyIntervalsOnTheLinesAccounts) {
  rec.vNek157Bm1 = {Line(1, 1080, 1320, 50, 100, 1), Line(2, 1320, 1440, 25, 0, 1), Line(3, 0, 360, 50, 50, 1)};
  ZaZuMeldungsListe* l = nullptr;
  auto add = [&](int32_t von, int32_t bis, int32_t abw, int32_t brs, int32_t prz) {
    ASSERT_EQ(AddMldInfo(&l, von, bis, "", "", "", "", '-', "IKST", abw, brs, prz, "", 1), 1);
  };
  add(1080, 1140, 1, 1, 50);   // standby time: the standby account
  add(1140, 1200, 0, 1, 100);  // call-out: the call-out account
  add(1200, 1380, 0, 1, 100);  // in no single line
  add(1320, 1440, 0, 1, 100);  // kind 2: weighted on the standby account
  add(1200, 1260, 0, 0, 100);  // no standby
  add(0, 60, 0, 1, 100);       // a line of another kind
  ZaZuKontenListe* k = nullptr;
  ASSERT_EQ(BucheBereitschaft(&rec, l, &k), 1);
  Strings got;
  for (const ZaZuKonto& p : k->entries)
    got.push_back(std::string(p.Konto) + ":" + p.Kst.c_str() + ":" + std::to_string(p.Nummer) + ":" +
                  std::to_string(p.Minuten) + ":" + std::to_string(p.Inhalt));
  // Standby 30 weighted minutes and the kind-2 30 merge on one account.
  EXPECT_EQ(got, (Strings{"BRZ:BKST:999:60:60", "EIN:BKST:999:60:60"}));
  EXPECT_EQ(BucheBereitschaft(nullptr, l, &k), 1);
  k = ZaZuFreeKonten(k);
  l = ZaZuFreeMeldungen(l);
}

}  // namespace
}  // namespace qel
