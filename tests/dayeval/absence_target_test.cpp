/*
 * Checks how an absence code is turned into target minutes taken from the day's shift. CalcFcdSoll
 * uses the code's part type to choose the slot and its value type to choose the shift field, then
 * returns the credit summed over the calls made so far on the same FcdSollTeile. It also writes
 * FcdVhs back into the code record. The table therefore starts each case with new records, while
 * the second test keeps one total across several calls on purpose.
 */
#include "dayeval/absence_target.h"

#include <gtest/gtest.h>

#include <vector>

namespace qel {
namespace {

// Each field has a different value, so a result shows which ones were used: 255 can only be 240 +
// 15.
AzvSatz Shift() {
  AzvSatz a;
  a.AzvSol = 480;
  a.AzvSo2 = 420;
  a.AzvHso = 240;
  a.AzvHs2 = 210;
  a.AzvVhs = 30;
  a.AzvHtv = 15;
  return a;
}

struct TargetCase {
  const char* what;
  int32_t typ, zwt, unb, inf, vhm;
  int32_t min, vhs, credit, fcdVhs;
};

// For type 16, Vhm 2 selects AzvVhs only in the second half; the whole day with the same Vhm still
// takes AzvHtv.
TEST(CalcFcdSoll, ValueTypesFillTheirPartFromTheShift) {
  const std::vector<TargetCase> cases = {
      {"whole day, target", 1, 1, 0, 0, 0, 480, 0, 480, 0},
      {"unpaid: filled, not credited", 1, 1, 1, 0, 0, 480, 0, 0, 0},
      {"information only: not credited", 1, 1, 0, 1, 0, 480, 0, 0, 0},
      {"second target", 1, 2, 0, 0, 0, 420, 0, 420, 0},
      {"half-day target", 2, 3, 0, 0, 0, 240, 0, 240, 0},
      {"second half-day target", 3, 4, 0, 0, 0, 210, 0, 210, 0},
      {"target with Vhs", 1, 15, 0, 0, 0, 480, 30, 510, 1},
      {"second half, type 16 with Vhm 2", 3, 16, 0, 0, 2, 240, 30, 270, 1},
      {"second half, type 16 without Vhm", 3, 16, 0, 0, 0, 240, 15, 255, 1},
      {"whole day, type 16", 1, 16, 0, 0, 2, 240, 15, 255, 1},
      {"second target with Vhs", 1, 17, 0, 0, 0, 420, 30, 450, 1},
      {"second half-day target with Htv", 2, 18, 0, 0, 0, 210, 15, 225, 1},
      {"fill code with Vhs", 1, 19, 0, 0, 0, 0, 30, 30, 1},
      {"second target, type 21", 1, 21, 0, 0, 0, 420, 0, 420, 0},
      {"type 22: only the flag", 1, 22, 0, 0, 0, 0, 0, 0, 1},
      {"types 5 to 12: only the part's flags", 2, 7, 0, 0, 0, 0, 0, 0, 0},
  };
  const AzvSatz azv = Shift();
  for (const TargetCase& c : cases) {
    FcdSollTeile t;
    FcdSatz f;
    f.FcdTyp = c.typ;
    f.FcdZwt = c.zwt;
    f.FcdUnb = c.unb;
    f.FcdInf = c.inf;
    f.FcdAnw = 1;
    AzpSatz azp;
    azp.AzpVhm = c.vhm;
    EXPECT_EQ(CalcFcdSoll(&f, &azv, &azp, &t), c.credit) << c.what;
    // Part types count from 1, array slots from 0.
    const FcdSollTeil& p = t.Teil[c.typ - 1];
    EXPECT_EQ(p.Min, c.min) << c.what;
    EXPECT_EQ(p.Vhs, c.vhs) << c.what;
    // An unpaid or information-only code still fills its minutes; only the paid flag and the
    // credit drop out.
    EXPECT_EQ(p.Bez, c.unb == 1 || c.inf == 1 ? 0 : 1) << c.what;
    EXPECT_EQ(p.Anw, 1) << c.what;
    EXPECT_EQ(t.Zwt[c.typ - 1], c.zwt) << c.what;
    EXPECT_EQ(f.FcdVhs, c.fcdVhs) << c.what;
  }
}

TEST(CalcFcdSoll, PartsAddUpAndCodesAreKeptForTheFill) {
  const AzvSatz azv = Shift();
  AzpSatz azp;
  FcdSollTeile t;
  FcdSatz ganz;
  ganz.FcdTyp = 2;
  ganz.FcdZwt = 3;
  EXPECT_EQ(CalcFcdSoll(&ganz, &azv, &azp, &t), 240);
  FcdSatz halb;
  halb.FcdTyp = 3;
  halb.FcdZwt = 20;
  halb.FcdNum = "URL";
  // A fill code adds no minutes yet. The credit stays at 240 and the code is copied to FcdFuell.
  EXPECT_EQ(CalcFcdSoll(&halb, &azv, &azp, &t), 240);
  EXPECT_EQ(t.FcdFuell.FcdNum, "URL");
  FcdSatz aka;
  aka.FcdTyp = 1;
  aka.FcdZwt = 14;
  aka.FcdAka = 1;
  CalcFcdSoll(&aka, &azv, &azp, &t);
  EXPECT_EQ(t.Aka[0], 1);
  // Another part kind fills nothing, but still answers the credit so far.
  FcdSatz other;
  other.FcdTyp = 4;
  other.FcdZwt = 1;
  EXPECT_EQ(CalcFcdSoll(&other, &azv, &azp, &t), 240 + 0);
  EXPECT_EQ(t.Bez, 0);
}

// The set has a gap: 20 and 21 lie between matching types but do not belong to it.
TEST(CheckFcdZwt, VhsValueTypes) {
  for (int32_t z : {15, 16, 17, 18, 19, 22}) EXPECT_EQ(CheckFcdZwt(z), 1) << z;
  for (int32_t z : {0, 1, 14, 20, 21, 23}) EXPECT_EQ(CheckFcdZwt(z), 0) << z;
}

}  // namespace
}  // namespace qel
