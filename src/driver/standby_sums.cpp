/*
 * Runs the standby evaluation on the day's finished sums and lets those sums be built again later
 * without repeating it. EvaluateStandbyOnSums leaves the earlier intervals and the changed minutes
 * in the day state; RebuildDaySums works from both, or from the current intervals when neither was
 * left.
 */
#include "driver/standby_sums.h"

#include <utility>
#include <vector>

#include "dayeval/day_state.h"
#include "dayeval/day_sums.h"
#include "dayeval/standby_evaluation.h"
#include "dayeval/typed_intervals.h"

namespace qel {
namespace {

int32_t SumOf(const std::vector<BupSumSatz>& v, const Fixed<23>& key) {
  for (const BupSumSatz& s : v)
    if (s.Key == key) return s.Minuten;
  return 0;
}

bool HasPse(const std::vector<BupBerSatz>& v, const BupBerSatz& b) {
  for (const BupBerSatz& c : v)
    if (c.Typ == "PSE" && c.Von == b.Von && c.Bis == b.Bis) return true;
  return false;
}

}  // namespace

void EvaluateStandbyOnSums(PBEREITSCHAFT rec) {
  DayState& d = Day();
  d.vBupBerVorBereitschaft = d.vBupBer;
  const std::vector<BupSumSatz> before = d.vBupSum;
  BewerteBereitschaft(rec);
  d.vBupSumBereitschaft.clear();
  for (const BupSumSatz& s : d.vBupSum) {
    // A key new since the copy counts from 0; one that went from 60 to 90 minutes is kept as 30.
    const int32_t change = s.Minuten - SumOf(before, s.Key);
    if (change != 0) d.vBupSumBereitschaft.push_back({change, s.Key});
  }
}

void RebuildDaySums() {
  DayState& d = Day();
  // The standby leaves break intervals as they are: a break interval of the
  // earlier list that is no break any more was turned into paid time.
  std::vector<BupBerSatz> earlier = d.vBupBerVorBereitschaft;
  if (earlier.empty() && d.vBupSumBereitschaft.empty()) earlier = d.vBupBer;
  for (BupBerSatz& b : earlier)
    if (b.Typ == "PSE" && !HasPse(d.vBupBer, b)) b.Typ = "BEZ";
  // addAllBupSum works on the day's own list, so the earlier intervals stand in for the current
  // ones during the call.
  std::vector<BupBerSatz> current = std::move(d.vBupBer);
  d.vBupBer = std::move(earlier);
  d.vBupSum.clear();
  addAllBupSum();
  d.vBupBerVorBereitschaft = std::move(d.vBupBer);
  d.vBupBer = std::move(current);
  for (const BupSumSatz& s : d.vBupSumBereitschaft) addBupsum(s.Minuten, s.Key.c_str());
}

}  // namespace qel
