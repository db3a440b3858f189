/*
 * Adds minutes up in a flat list on the day state that is searched from the front. Typed intervals
 * are weighted, held within their code's minimum and maximum, and then added under their type
 * text. Reading matches substrings, so one sum can count under several texts: "BEZ" also takes in
 * "BEZ GLZ".
 */
#include "dayeval/day_sums.h"

#include <cstring>
#include <string_view>
#include <utility>
#include <vector>

#include "dayeval/day_state.h"
#include "dayeval/typed_intervals.h"
#include "dayeval/zazu_lists.h"
#include "shared/error_log.h"

namespace qel {

namespace {

void AppendSum(std::vector<BupSumSatz>& v, int32_t minuten, const char* key) {
  BupSumSatz& s = AppendDayElement(v, "vBupSum", v.empty() ? "malloc" : "realloc");
  s.Minuten = minuten;
  s.Key = key;
}

}  // namespace

void addBupsum(int32_t minuten, const char* key) {
  std::vector<BupSumSatz>& v = Day().vBupSum;
  const Fixed<23> k(key);
  int32_t passes = 0;
  for (BupSumSatz& s : v) {
    if (LoopGuard(passes, "addBupsum")) break;
    if (s.Key == k) {
      // Added in 64 bits and bounded: 2147483000 plus 1000 gives 2147483647 and a report, not a
      // negative sum.
      s.Minuten = DayMinutes(static_cast<int64_t>(s.Minuten) + minuten, kFehlerTagesliste, "addBupsum");
      return;
    }
  }
  AppendSum(v, minuten, key);
}

int32_t getBupSum(const char* text) {
  int32_t total = 0, passes = 0;
  const std::string_view t(text ? text : "");
  for (const BupSumSatz& s : Day().vBupSum) {
    if (LoopGuard(passes, "getBupSum")) break;
    if (s.Key.view().find(t) != std::string_view::npos) total += s.Minuten;
  }
  return total;
}

void addAllBupSum() {
  DayState& d = Day();
  std::vector<BupBerSatz>& v = d.vBupBer;
  // Weighted minutes of the intervals so far per code, work outside the
  // frame ("ARB ...") left out: what a code's minimum has already got.
  std::vector<std::pair<Fixed<3>, int64_t>> used;
  auto usedOf = [&used](const Fixed<3>& fcd) -> int64_t& {
    for (auto& u : used)
      if (u.first == fcd) return u.second;
    return used.emplace_back(fcd, 0).second;
  };
  int32_t passes = 0;
  for (std::size_t i = 0; i < v.size(); ++i) {
    if (LoopGuard(passes, "addAllBupSum")) break;
    BupBerSatz& b = v[i];
    const int32_t von = BupBerVon(b);
    int32_t m = BerechneDauer(von, BupBerBis(b), b.Prozent, 1, 1);
    if (b.Fcd.empty()) b.FcdMax = b.FcdMin = -1;
    if (b.FcdMin != -1) {
      // Only the day's last interval is raised to what its code's minimum still lacks: minimum 60,
      // 20 already used and 15 here count as 40. A start before AzvMav adds the gap, so 470
      // against 480 makes it 50.
      int64_t rest = static_cast<int64_t>(b.FcdMin) - usedOf(b.Fcd);
      if (i + 1 == v.size() && m < rest) {
        if (von < d.aktAzvSatz.AzvMav) rest += static_cast<int64_t>(d.aktAzvSatz.AzvMav) - von;
        m = DayMinutes(rest, kFehlerFcdLesen, "SQLReadNek131Fcd");
      }
    }
    if (b.FcdMax != -1 && m > b.FcdMax) m = b.FcdMax;
    b.Counted = m;
    // Added after the check, so an interval never reduces its own rest.
    if (std::strncmp(b.Typ, "ARB ", 4) != 0) usedOf(b.Fcd) += b.Minuten;
    addBupsum(m, b.Typ);
  }
}

}  // namespace qel
