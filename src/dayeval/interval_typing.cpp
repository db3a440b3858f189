/*
 * Turns the day's clock pairs into typed intervals by repeatedly cutting the leading piece off a
 * pair until nothing is left. Where the piece starts within the nested frames decides its type and
 * where it may be cut. A cut moves the start stored in the pair itself, so a second run would not
 * see the original times. The sorted list then goes through the break calculation, is sorted again
 * and is summed by type.
 */
#include "dayeval/interval_typing.h"

#include "common/time_text.h"
#include "dayeval/breaks.h"
#include "dayeval/day_sums.h"
#include "dayeval/typed_intervals.h"
#include "shared/error_log.h"
#include "shared/run_state.h"

namespace qel {

namespace {

enum class Position { Ust, Glt, BezGlz, VorNach };

void Append(int32_t von, int32_t bis, const char* fcd, const char* typ, const char* kst) {
  char a[kHHMMTextSize], b[kHHMMTextSize];
  AddBupBer(MinToHHMM(von, a), MinToHHMM(bis, b), fcd, typ, kst, 100);
}

// One cut of pair i: appends the interval and returns true when the pair is
// done, false when its start moved to the cut and it is to be cut again.
bool CutOnce(DayState& d, std::size_t i) {
  BupSatz& p = d.vNek328Bup[i];
  AzvSatz& azv = d.aktAzvSatz;
  int32_t u = p.BupTvo, e = p.BupTbi;
  const char* kst = p.Kst.empty() ? d.aktZtgSatz.ZtgKst.c_str() : p.Kst.c_str();
  const char* fcd = p.FcdVon;

  if (u == e) {
    Append(u, e, fcd, "", kst);
    return true;
  }
  const int32_t first = d.vNek328Bup.front().BupTvo;
  // Minutes past midnight are counted on beyond 1440. After a first pair starting at 1320, a pair
  // from 60 to 120 becomes 1500 to 1560 and so stays behind it.
  if (e < u || (i > 0 && e < first)) {
    e += 1440;
    if (u < first) u += 1440;
  }

  Position lage = Position::VorNach;
  if (azv.AzvMav <= u && u < azv.AzvMab) {
    lage = Position::Ust;
    if (azv.AzvGlv <= u && u < azv.AzvGlb) {
      lage = Position::Glt;
      if (azv.AzvKev <= u && u < azv.AzvKeb) lage = Position::BezGlz;
    }
    Trace("\ntmpUhrMin: %d, tmpEndMin: %d\n", u, e);
    Trace("AzvGlv: %ld, AzvGlb: %ld\n", static_cast<long>(azv.AzvGlv), static_cast<long>(azv.AzvGlb));
  }

  // With the frame from 360 to 1200, flexi time from 420 to 1080 and core time from 540 to 900, a
  // pair from 400 to 500 normally gives UST VOR up to 420 and, on the next call, GLT VOR from 420
  // to 500.
  int32_t bis = e;
  bool done = true;
  const char* typ = "";
  switch (lage) {
    case Position::Ust: {
      if (!(e < azv.AzvGlv || (u >= azv.AzvGlb && e <= azv.AzvMab))) {
        int32_t b = e;
        if (e >= azv.AzvGlv && u <= azv.AzvGlb) p.BupTvo = b = azv.AzvGlv;
        if (u >= azv.AzvGlv && e > azv.AzvGlb) p.BupTvo = b = azv.AzvMab;
        // A piece ending exactly where flexi time starts also passes the first cut test. It is
        // kept whole here, since cutting it at its own end would leave an empty interval for the
        // next call.
        const bool inside = azv.AzvMav <= u && u <= azv.AzvGlv && azv.AzvMav <= e && e <= azv.AzvGlv;
        if (!inside) {
          bis = b;
          done = false;
        }
      }
      typ = bis > azv.AzvGlb ? "UST NACH" : u < azv.AzvGlv ? "UST VOR" : "UST";
      // Second pass of a target-time fill: the generated leave is paid time.
      if (Run().lSollFuellBis > 0 && d.aktFcdSatzBch.FcdMab == 0) typ = "BEZ";
      break;
    }
    case Position::Glt:
      if (e > azv.AzvGlb) {
        p.BupTvo = bis = azv.AzvGlb;
        done = false;
      }
      typ = bis > azv.AzvKeb ? "GLT NACH" : u < azv.AzvKev ? "GLT VOR" : "GLT";
      break;
    case Position::BezGlz:
      if (e > azv.AzvKeb) {
        p.BupTvo = bis = azv.AzvKeb;
        done = false;
      }
      typ = "BEZ GLZ";
      break;
    case Position::VorNach: {
      // The frame moves to the next day and stays there for later cuts if the pair reaches it.
      // With a frame from 360 to 1080, a pair from 1320 to 1860 reaches 1800 and keeps the shift;
      // one ending at 1740 does not, and the shift is undone.
      if (u < 1440 && e > 1440 && azv.AzvMab < u) {
        azv.AzvMav += 1440;
        azv.AzvMab += 1440;
        if (!(u < azv.AzvMab && e > azv.AzvMav)) {
          azv.AzvMav -= 1440;
          azv.AzvMab -= 1440;
        }
      }
      // An interval that ends where the frame starts lies before it.
      const bool whole = (u < azv.AzvMav && e <= azv.AzvMav) || u >= azv.AzvMab;
      if (!whole) {
        p.BupTvo = bis = u < azv.AzvMav ? azv.AzvMav : azv.AzvMab;
        done = false;
      }
      typ = bis > azv.AzvMab ? "ARB NACH" : u < azv.AzvMav ? "ARB VOR" : "VORNACH";
      break;
    }
  }
  Append(u, bis, fcd, typ, kst);
  return done;
}

}  // namespace

void BupBerGen(DayState& d) {
  int32_t guard = 0;
  for (std::size_t i = 0; i < d.vNek328Bup.size(); ++i) {
    bool done = false;
    while (!done) {
      if (LoopGuard(guard, "bupBerGen")) return;
      done = CutOnce(d, i);
    }
  }
}

// Both contexts hold pointers into the day state, so they must be built anew once the break
// segments have been reloaded or resized.
void BreakContext(DayState& d, PausenParam& pp, BupBerParam& bp) {
  pp = PausenParam{};
  pp.nPse = pp.nPse2 = static_cast<int32_t>(d.vNek143Pse.size());
  pp.pPsm = &d.aktPsmSatz;
  pp.pPse = d.vNek143Pse.data();
  pp.pTag = &d.aktTagSatz;
  pp.lFuellVon = Run().lSollFuellVon;
  pp.lFuellBis = Run().lSollFuellBis;
  bp.ppBupBer = &d.vBupBer;
  bp.pAzv = &d.aktAzvSatz;
}

void TypeIntervalsAndBreaks(DayState& d) {
  BupBerGen(d);
  SortBupBer(d.vBupBer);
  PausenParam pp;
  BupBerParam bp;
  BreakContext(d, pp, bp);
  Pausenberechnung(pp, bp);
  SortBupBer(d.vBupBer);
  addAllBupSum();
}

}  // namespace qel
