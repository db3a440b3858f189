// The break minutes the day's rules require, measured on the typed intervals.
#include <algorithm>
#include <string_view>

#include "dayeval/breaks.h"
#include "dayeval/day_state.h"
#include "dayeval/typed_intervals.h"
#include "shared/error_log.h"
#include "shared/run_state.h"

namespace qel {

namespace {

bool Contains(std::string_view s, std::string_view p) { return s.find(p) != std::string_view::npos; }

}  // namespace

// The day state is only read here. A rule walks the whole interval list with counters of its own;
// its window share, its attendance break and its no-window minutes are added at most once each.
int32_t getPseSum() {
  const DayState& d = Day();
  const RunState& run = Run();
  const std::vector<BupBerSatz>& v = d.vBupBer;
  const PsmSatz& psm = d.aktPsmSatz;
  const FcdSatz& notiz = d.aktFcdSatz;
  const bool hasNotiz = !notiz.FcdNum.empty();
  if (hasNotiz && notiz.FcdTyp == 1 && notiz.FcdPse == 0) return 0;
  const int32_t n = static_cast<int32_t>(v.size());
  if (n == 0) return 0;

  // The first start and the last end stand for coming and leaving, so the intervals have to be in
  // time order, as Pausenberechnung leaves them.
  const int32_t firstVon = BupBerVon(v.front()), firstBis = BupBerBis(v.front());
  const int32_t lastVon = BupBerVon(v.back()), lastBis = BupBerBis(v.back());

  int32_t total = 0, rulePasses = 0;
  for (const PseSatz& rule : d.vNek143Pse) {
    if (LoopGuard(rulePasses, "getPseSum")) break;
    if (rule.PseMrk == 1) continue;
    const int32_t ws = rule.PseVon, we = rule.PseBis < rule.PseVon ? rule.PseBis + 1440 : rule.PseBis;
    const bool noWindow = rule.PseVon == 0 && rule.PseBis == 0 && rule.PseInt == 0 && rule.PsePse == 0;

    // Came or left inside the window.
    const bool cameInside = firstVon >= ws && firstVon <= we;
    const bool leftInside = lastBis >= ws && lastBis <= we;
    // With PsmOps 1, presence that fills the window from coming to its end, or from its start to
    // leaving, takes both the first and the last interval out of this rule.
    const bool edgeOff = psm.PsmOps == 1 && ((cameInside && !(firstBis < we)) || (leftInside && !(lastVon > ws)));

    // The last interval overlapping the window and the first one's start.
    int32_t firstOverlapVon = -1, lastOverlapBis = -1;
    for (const BupBerSatz& b : v) {
      const int32_t f = BupBerVon(b), t = BupBerBis(b);
      if (f < we && t > ws) {
        if (firstOverlapVon < 0) firstOverlapVon = f;
        lastOverlapBis = t;
      }
    }

    int32_t work = 0, required = 0, passes = 0;
    bool shareTaken = false, attendanceTaken = false, onceTaken = false;
    for (int32_t i = 0; i < n; ++i) {
      if (LoopGuard(passes, "getPseSum2")) break;
      const BupBerSatz& b = v[i];
      const int32_t f = BupBerVon(b), t = BupBerBis(b), len = t - f;
      const bool edge = i == 0 || i == n - 1;
      if (edge && edgeOff) continue;
      if (len <= 0) continue;
      // Intervals wholly inside the target-time fill window count for nothing unless the day note
      // has FcdPse set.
      if (f >= run.lSollFuellVon && t <= run.lSollFuellBis && notiz.FcdPse == 0) continue;
      if ((b.FcdTyp == 23 || b.FcdTyp == 24) && b.FcdPse == 0) continue;

      const std::string_view typ = b.Typ.view();
      if (!Contains(typ, "PSE") && !Contains(typ, "BREAK") && !Contains(typ, "ARB VOR") && !Contains(typ, "ARB NACH")) {
        work += len;
      } else if ((ws < f && f < we && we < t && typ != "PSE") || (f < ws && ws < t && t < we)) {
        // A break across one window edge brings the full PseMin: for 720 to 780, a BREAK from 750
        // to 800 does so, unless it is the first or last interval.
        if (!edge) required += rule.PseMin;
        continue;
      }

      if (!shareTaken) {
        const bool overlaps = (f >= ws && f < we) || (t > ws && t <= we);
        const bool crossesEnd = f < we && we <= t;
        if ((overlaps && !hasNotiz) || (crossesEnd && (d.aktFcdSatzBch.FcdPse == 1 || notiz.FcdPse == 1))) {
          // Coming or leaving inside the window limits the share to the span present: window 720
          // to 780, start at 750 and PseMin 45 give 780 - 750 = 30 with PsmAnt 1. PsmOps 1 makes
          // it 0.
          int32_t cap = len;
          if (cameInside && (psm.PsmAnt == 1 || psm.PsmOps == 1))
            cap = psm.PsmOps == 1 ? 0 : std::min(lastOverlapBis, we) - firstVon;
          else if (leftInside && (psm.PsmAnt == 1 || psm.PsmOps == 1))
            cap = psm.PsmOps == 1 ? 0 : lastBis - std::max(ws, firstOverlapVon);
          required += std::max(0, std::min(rule.PseMin, cap));
          shareTaken = true;
        }
      }

      if (!attendanceTaken && rule.PseInt != 0 && work > rule.PseInt) {
        int32_t add = rule.PsePse;
        // With PsmAni 1 a short rest of the day shortens the break: PseInt 360, PsePse 30, work
        // 365 and a next interval of 10 give 375 < 390, so 10 is added.
        if (psm.PsmAni == 1 && i + 1 < n) {
          const int32_t next = BupBerBis(v[i + 1]) - BupBerVon(v[i + 1]);
          if (work + next < rule.PseInt + rule.PsePse) add = next;
        }
        required += add;
        attendanceTaken = true;
      }

      if (noWindow && !onceTaken) {
        required += rule.PseMin;
        onceTaken = true;
      }
    }
    total += required;
  }
  return total;
}

}  // namespace qel
