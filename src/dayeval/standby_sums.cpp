/*
 * Keeps a copy of the day's sums as the standby evaluation leaves them, and rebuilds the sums from
 * that copy when breaks turn into paid time; EvaluateStandbyOnSums therefore has to run first.
 */
#include "dayeval/standby_sums.h"

#include <map>
#include <string>
#include <vector>

#include "dayeval/day_state.h"
#include "dayeval/day_sums.h"
#include "dayeval/standby_evaluation.h"
#include "shared/error_log.h"

namespace qel {
namespace {

// Overwrites the day's sums with those of the intervals alone; the caller must set vBupSum again
// afterwards.
std::map<std::string, int32_t> IntervalSums(DayState& d) {
  d.vBupSum.clear();
  addAllBupSum();
  std::map<std::string, int32_t> sums;
  for (const BupSumSatz& s : d.vBupSum) sums[s.Key.c_str()] += s.Minuten;
  return sums;
}

}  // namespace

void EvaluateStandbyOnSums(PBEREITSCHAFT rec) {
  DayState& d = Day();
  BewerteBereitschaft(rec);
  d.vBupSumVorBewertung = d.vBupSum;
}

void BreaksBecomePaidSums() {
  DayState& d = Day();
  const std::map<std::string, int32_t> before = IntervalSums(d);
  int32_t guard = 0;
  for (std::size_t i = 0; i + 1 < d.vBupBer.size(); ++i) {
    if (LoopGuard(guard, "pseBer")) break;
    if (d.vBupBer[i].Typ == "PSE") d.vBupBer[i].Typ = "BEZ";
  }
  const std::map<std::string, int32_t> after = IntervalSums(d);
  d.vBupSum = d.vBupSumVorBewertung;
  // Only the difference remains: one turned break of 30 minutes takes 30 from "PSE" and adds 30 to
  // "BEZ".
  for (const auto& [key, minutes] : before) addBupsum(-minutes, key.c_str());
  for (const auto& [key, minutes] : after) addBupsum(minutes, key.c_str());
}

}  // namespace qel
