// Placing break minutes in the typed intervals, and the splits that placing
// needs.
#include <new>
#include <vector>

#include "dayeval/breaks.h"
#include "dayeval/day_state.h"
#include "dayeval/typed_intervals.h"

namespace qel {

namespace {

int32_t Len(const BupBerSatz& b) { return BupBerBis(b) - BupBerVon(b); }

bool LeaveWithoutBreak(const BupBerSatz& b) { return (b.FcdTyp == 23 || b.FcdTyp == 24) && b.FcdPse == 0; }
bool LeaveEmpty(const BupBerSatz& b) { return (b.FcdTyp == 23 || b.FcdTyp == 24) && b.Von == b.Bis; }

int32_t Count(const BupBerParam& bp) { return static_cast<int32_t>(bp.ppBupBer->size()); }

// Spill past the window: forward over the intervals after last, then backward
// over those before first, never into leave without breaks nor beyond the
// shift's frame.
int32_t Spill(BupBerParam& bp, int32_t first, int32_t last, int32_t& need, const char* zkt) {
  std::vector<BupBerSatz>& v = *bp.ppBupBer;
  int32_t placed = 0;
  for (int32_t k = last + 1; k < Count(bp) && need > 0; ++k) {
    if (LeaveWithoutBreak(v[k]) || BupBerVon(v[k]) >= bp.pAzv->AzvMab) continue;
    const int32_t len = Len(v[k]);
    if (len > need) {
      BupBerTeilen(bp, k, BupBerVon(v[k]) + need);
      MakeBreak(v[k], zkt);
      placed += need;
      need = 0;
    } else if (len > 0) {
      MakeBreak(v[k], zkt);
      placed += len;
      need -= len;
    }
  }
  for (int32_t k = first - 1; k >= 0 && need > 0; --k) {
    if (LeaveWithoutBreak(v[k]) || BupBerVon(v[k]) >= bp.pAzv->AzvMab || BupBerBis(v[k]) <= bp.pAzv->AzvMav) continue;
    const int32_t len = Len(v[k]);
    if (len > need) {
      BupBerTeilen(bp, k, BupBerBis(v[k]) - need);
      MakeBreak(v[k + 1], zkt);
      placed += need;
      need = 0;
    } else {
      MakeBreak(v[k], zkt);
      placed += len;
      need -= len;
    }
  }
  return placed;
}

// Skips of the walks inside the window; true when interval k is not to be
// touched (a leave interval that keeps no break also stops the spill).
bool SkipInWindow(const BupBerSatz& b, int& noSpill) {
  if (IsBreakInterval(b)) return true;
  if (LeaveWithoutBreak(b) || LeaveEmpty(b)) {
    noSpill = 1;
    return true;
  }
  return false;
}

}  // namespace

bool IsBreakInterval(const BupBerSatz& b) { return b.Typ == "PSE" || b.Typ == "UNTBR PSE" || b.Typ == "BREAK"; }

void MakeBreak(BupBerSatz& b, const char* zkt) {
  b.Fcd.clear();
  b.FcdTyp = -1;
  b.Typ = "PSE";
  b.Zkt = zkt ? zkt : "";
  b.Kz = 'P';
}

void BupBerAnhaengen(BupBerParam& bp, int32_t i, int32_t von, int32_t bis) {
  std::vector<BupBerSatz>& v = *bp.ppBupBer;
  BupBerSatz piece = v[i];
  SetBupBerZeit(piece, von, bis);
  // Directly after its source, so the walks' indexes stay true even where
  // intervals overlap or an empty one stands at the split minute; the caller
  // sorts when the calculation is done.
  try {
    v.insert(v.begin() + i + 1, piece);
  } catch (const std::bad_alloc&) {
    ReportOutOfMemory("pBupBer", true, "realloc");
  }
}

void BupBerTeilen(BupBerParam& bp, int32_t i, int32_t m) {
  std::vector<BupBerSatz>& v = *bp.ppBupBer;
  const int32_t von = BupBerVon(v[i]), bis = BupBerBis(v[i]);
  if (!(von < m && m < bis)) return;
  SetBupBerZeit(v[i], von, m);
  BupBerAnhaengen(bp, i, m, bis);
}

int32_t PauseEinfuegen(BupBerParam& bp, int32_t first, int32_t last, int32_t ws, int32_t we, int32_t need,
                       const char* zkt, int noSpill) {
  std::vector<BupBerSatz>& v = *bp.ppBupBer;
  int32_t placed = 0;
  for (int32_t k = first; k <= last && k < Count(bp) && need > 0; ++k) {
    if (SkipInWindow(v[k], noSpill)) continue;
    if (we < BupBerVon(v[k])) {
      ws += 1440;
      we += 1440;
    }
    if (BupBerVon(v[k]) < ws && ws < BupBerBis(v[k])) {
      BupBerTeilen(bp, k, ws);  // the inside part comes next
      ++first;
      ++last;
      continue;
    }
    if (BupBerVon(v[k]) < we && we < BupBerBis(v[k])) BupBerTeilen(bp, k, we);
    const int32_t len = Len(v[k]);
    if (need < len) {
      BupBerTeilen(bp, k, BupBerVon(v[k]) + need);
      MakeBreak(v[k], zkt);
      ++last;
      placed += need;
      need = 0;
    } else {
      MakeBreak(v[k], zkt);
      placed += len;
      need -= len;
    }
  }
  if (noSpill == 0 && need > 0) placed += Spill(bp, first, last, need, zkt);
  return placed;
}

int32_t PauseEinfuegenMirrow(BupBerParam& bp, int32_t first, int32_t last, int32_t ws, int32_t we, int32_t need,
                             const char* zkt, int noSpill) {
  std::vector<BupBerSatz>& v = *bp.ppBupBer;
  // Next to a break already there: after it, then before it. Only work
  // intervals are taken, so a break is never counted as placed.
  for (int32_t k = last; k - 1 >= first && need > 0; --k) {
    if (!IsBreakInterval(v[k - 1]) || IsBreakInterval(v[k])) continue;
    if (need < Len(v[k])) {
      BupBerTeilen(bp, k, BupBerVon(v[k]) + need);
      ++last;
    }
    need -= Len(v[k]);
    MakeBreak(v[k], zkt);
    break;
  }
  for (int32_t k = last; k - 1 > first && need > 0; --k) {
    const int32_t j = k - 2;
    if (!IsBreakInterval(v[k - 1]) || IsBreakInterval(v[j])) continue;
    if (Len(v[j]) > need) {
      BupBerTeilen(bp, j, BupBerBis(v[j]) - need);
      ++first;
      ++last;
      MakeBreak(v[j + 1], zkt);
      need -= Len(v[j + 1]);
    } else {
      MakeBreak(v[j], zkt);
      need -= Len(v[j]);
    }
    break;
  }
  if (need < 0) need = 0;

  // Then at the latest working minutes of the window.
  int32_t placed = 0;
  for (int32_t k = last; k >= first && k < Count(bp) && need > 0; --k) {
    if (SkipInWindow(v[k], noSpill)) continue;
    if (we < BupBerVon(v[k])) {
      ws += 1440;
      we += 1440;
    }
    if (BupBerVon(v[k]) < ws && ws < BupBerBis(v[k])) {
      BupBerTeilen(bp, k, ws);
      ++first;
      ++last;
      k += 2;  // the inside part is next
      continue;
    }
    if (BupBerVon(v[k]) < we && we < BupBerBis(v[k])) BupBerTeilen(bp, k, we);
    const int32_t len = Len(v[k]);
    if (need < len) {
      BupBerTeilen(bp, k, BupBerBis(v[k]) - need);
      ++last;
      MakeBreak(v[k + 1], zkt);
      placed += need;
      need = 0;
    } else {
      MakeBreak(v[k], zkt);
      placed += len;
      need -= len;
    }
  }
  if (noSpill == 0 && need > 0) placed += Spill(bp, first, last, need, zkt);
  return placed;
}

}  // namespace qel
