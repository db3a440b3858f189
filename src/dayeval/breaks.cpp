/*
 * Turns parts of the day's intervals into breaks by the break rules. Pausenberechnung drives it:
 * gaps become breaks, breaks already there are summed into a working value, the rules run in array
 * order, and breaks outside the windows are flagged. The working value is shared by the rules, so
 * minutes used up by one are gone for the next. The interval vector is edited in place; a split
 * inserts directly after its source, so indexes behind it move by one and the walks adjust their
 * bounds. Sorting waits until the gaps are filled and until the end.
 */
#include "dayeval/breaks.h"

#include <algorithm>
#include <string_view>

#include "common/time_text.h"
#include "dayeval/day_state.h"
#include "dayeval/typed_intervals.h"
#include "shared/error_log.h"
#include "shared/run_state.h"

namespace qel {

namespace {

int32_t Len(const BupBerSatz& b) { return BupBerBis(b) - BupBerVon(b); }
int32_t Count(const BupBerParam& bp) { return static_cast<int32_t>(bp.ppBupBer->size()); }
bool Contains(std::string_view s, std::string_view p) { return s.find(p) != std::string_view::npos; }

// The rules the model has and the array holds.
int32_t RuleCount(const PausenParam& pp) { return pp.pPse == nullptr ? 0 : std::max(0, pp.nPse); }

// A rule's window; an end before the start lies on the next day.
void RuleWindow(const PseSatz& r, int32_t& ws, int32_t& we) {
  ws = r.PseVon;
  we = r.PseBis < r.PseVon ? r.PseBis + 1440 : r.PseBis;
}

// Returns a reference, so that a rule's deduction stays in pp for the rules after it.
// Pausenberechnung fills the same field, chosen by the same PsmUnt test.
int32_t& WorkingValue(PausenParam& pp) { return pp.pPsm->PsmUnt == 0 ? pp.lPause : pp.lPauseUnt; }

}  // namespace

int32_t PausenregelArt(const PseSatz& r) {
  if (r.PseVon == 0 && r.PseBis == 0 && r.PseInt == 0 && r.PsePse == 0) return kPauseUnbrauchbar;
  // Tested before the attendance kind: a rule with a window and both attendance values is run as a
  // window rule only. One attendance value without the other makes the rule unusable.
  if (r.PseVon >= 0 && r.PseVon != r.PseBis && ((r.PseInt > 0 && r.PsePse > 0) || (r.PseInt == 0 && r.PsePse == 0)))
    return kPauseFenster;
  if (r.PseVon == 0 && r.PseBis == 0 && r.PseInt > 0 && r.PsePse > 0) return kPauseAnwesenheit;
  return kPauseUnbrauchbar;
}

// Needs the intervals in time order, since only neighbours are compared. AddBupBer takes no
// vector, so bp has to point to the one it appends to. The count is taken before the loop, which
// keeps the appended breaks out of the walk.
void PausenLueckenFuellen(BupBerParam& bp, const PsmSatz& psm) {
  const AzvSatz& azv = *bp.pAzv;
  const int32_t n = Count(bp);
  for (int32_t i = 0; i + 1 < n; ++i) {
    const BupBerSatz& a = (*bp.ppBupBer)[i];
    const int32_t gv = BupBerBis(a), gb = BupBerVon((*bp.ppBupBer)[i + 1]);
    if (gb <= gv || !(gv < azv.AzvMab && gb > azv.AzvMav)) continue;
    char von[kHHMMTextSize], bis[kHHMMTextSize];
    MinToHHMM(std::max(gv, azv.AzvMav), von);
    MinToHHMM(std::min(gb, azv.AzvMab), bis);
    const Fixed<30> kst = a.Kst;  // the append may move the array
    // With PsmUnt 0 the gap comes in as BREAK and stays out of the "PSE" sum; a window rule can
    // still credit it and retype it.
    AddBupBer(von, bis, "", psm.PsmUnt != 0 ? "PSE" : "BREAK", kst, 100);
  }
  SortBupBer(*bp.ppBupBer);
}

int32_t PausenImFensterSumme(PausenParam& pp, BupBerParam& bp, int32_t& first, int32_t& last, int32_t ws, int32_t we,
                             int32_t& alle, int32_t& pse, int markieren) {
  std::vector<BupBerSatz>& v = *bp.ppBupBer;
  int32_t credited = 0;
  for (int32_t k = first; k <= last && k < Count(bp); ++k) {
    if (!IsBreakInterval(v[k])) continue;
    alle += Len(v[k]);
    if (v[k].Typ == "PSE") pse += Len(v[k]);
    // The moved window stays moved for the rest of the walk: 720 to 780 becomes 2160 to 2220 once
    // a break starts after 780.
    if (we < BupBerVon(v[k])) {
      ws += 1440;
      we += 1440;
    }
    // Window 720 to 780 and break 700 to 750: the piece 700 to 720 becomes "PSE" without credit,
    // and the next turn credits 30 minutes for 720 to 750. Raising first as well makes the
    // caller's range begin at the inside part.
    if (BupBerVon(v[k]) < ws && ws < BupBerBis(v[k])) {
      if (pp.pPsm->PsmUnt == 0) pp.pTag->TagPzv = 1;
      BupBerTeilen(bp, k, ws);
      v[k].Typ = "PSE";
      v[k].Kz = 'P';
      ++first;
      ++last;
      continue;  // the part from ws on is next
    }
    if (BupBerVon(v[k]) < we && we < BupBerBis(v[k])) {
      if (pp.pPsm->PsmUnt == 0) pp.pTag->TagPzv = 1;
      BupBerTeilen(bp, k, we);
      v[k + 1].Typ = "PSE";
      v[k + 1].Kz = 'P';
      ++last;
    }
    // Runs after both splits, so an interval that crossed the window's end is now cut at it and
    // fits. With markieren 0 the credit stays 0.
    if (markieren == 1 && BupBerVon(v[k]) >= ws && BupBerBis(v[k]) <= we) {
      v[k].Typ = "PSE";
      v[k].Kz = 'P';
      credited += Len(v[k]);
    }
  }
  return credited;
}

void PauseImFenster(PausenParam& pp, int32_t r, BupBerParam& bp) {
  const PseSatz& rule = pp.pPse[r];
  PsmSatz& psm = *pp.pPsm;
  const bool mirrow = Run().aktMndSatz.MndSto == "47190";
  if (mirrow) Trace("Pausenberechnung Mirrow\n");

  int32_t ruleWs, ruleWe;
  RuleWindow(rule, ruleWs, ruleWe);
  int32_t ws = ruleWs, we = ruleWe;
  int32_t need = rule.PseMin;

  // Intervals overlapping the window; a window on the evaluated day is moved to
  // the next day for intervals after midnight that the moved window meets.
  int32_t first = -1, last = -1;
  bool moved = false;
  for (int32_t k = 0; k < Count(bp); ++k) {
    const int32_t f = BupBerVon((*bp.ppBupBer)[k]), t = BupBerBis((*bp.ppBupBer)[k]);
    // A window of 120 to 150 meets an interval of 1560 to 1620 only after moving to 1560 to 1590.
    // It moves once at most.
    if (!moved && we <= 1440 && (f > 1439 || t > 1439) && f > we && f < we + 1440 && t > ws + 1440) {
      ws += 1440;
      we += 1440;
      moved = true;
    }
    if (f < we && t > ws) {
      if (first < 0) first = k;
      last = k;
    }
  }
  if (first < 0) return;

  int32_t alle = 0, pse = 0;
  // Gets the rule's own window, not the moved one, because the sum moves its copies itself when it
  // reaches later breaks.
  const int32_t credited = PausenImFensterSumme(pp, bp, first, last, ruleWs, ruleWe, alle, pse, 1);
  if (credited == 0 && psm.PsmGeb == 1 && rule.PseMax > 0) need = rule.PseMax;

  int32_t& wv = WorkingValue(pp);
  // With PseMin 30 and 45 minutes credited, PseMax 0 uses up all 45, while a PseMax above 0 uses
  // 30 and leaves 15 for later rules.
  if (rule.PseMax == 0)
    wv -= credited;
  else if (need < credited)
    wv -= need;
  wv = std::max(0, wv);
  need = static_cast<int32_t>(std::max<int64_t>(0, static_cast<int64_t>(need) - credited));

  // This writes to the day's model, so the two switches stay off for the rules that follow too.
  if (mirrow && credited > 0) psm.PsmOps = psm.PsmAnt = 0;

  std::vector<BupBerSatz>& v = *bp.ppBupBer;
  if (psm.PsmOps != 0 || psm.PsmAnt != 0) {
    int32_t fw = -1, lw = -1;
    for (int32_t k = 0; k < Count(bp); ++k) {
      if (v[k].FcdTyp == 24) continue;
      if (fw < 0) fw = k;
      lw = k;
    }
    if (fw >= 0) {
      first = std::max(first, fw);
      last = std::min(last, lw);
    }
    // Setting need to 0 drops what did not fit and also keeps first and last from being used again
    // after an insert may have made them stale.
    if (need != 0 && fw >= 0 && first == fw && BupBerVon(v[first]) >= ws) {
      // Came inside the window.
      if (psm.PsmOps == 0) PauseEinfuegen(bp, first, last, ws, we, need, rule.PseZkt, 1);
      need = 0;
    }
    if (need != 0 && lw >= 0 && last == lw) {
      // Left inside the window.
      if (psm.PsmAnt == 0) {
        if (BupBerBis(v[last]) <= we) need = 0;
      } else if (Len(v[last]) > 0 && BupBerVon(v[last]) <= ws && BupBerBis(v[last]) <= we) {
        PauseEinfuegen(bp, first, last, ws, we, need, rule.PseZkt, 1);
        need = 0;
      }
    }
  }
  // With PsmZpp 1 any credited break is enough, however short.
  if (credited > 0 && psm.PsmZpp == 1) need = 0;
  if (need > 0) {
    if (mirrow)
      PauseEinfuegenMirrow(bp, first, last, ws, we, need, rule.PseZkt, 0);
    else
      PauseEinfuegen(bp, first, last, ws, we, need, rule.PseZkt, 0);
  }
}

// Gives up to PseMin break minutes in the window the type and cost data of the nearest earlier
// non-break interval, booked to the rule's account. It runs after PauseImFenster so that breaks
// just placed are included.
void PauseAusRegelKennung(PausenParam& pp, int32_t r, BupBerParam& bp) {
  const PseSatz& rule = pp.pPse[r];
  if (pp.pPsm->PsmZui != 0 || pp.pPsm->PsmUzi != 0 || rule.PseZkt.empty()) return;
  int32_t ws, we;
  RuleWindow(rule, ws, we);
  std::vector<BupBerSatz>& v = *bp.ppBupBer;
  int32_t rest = rule.PseMin;
  for (int32_t k = 0; k < Count(bp) && rest >= 1; ++k) {
    if (v[k].Kz != 'P' || !(BupBerVon(v[k]) < we && BupBerBis(v[k]) > ws)) continue;
    if (BupBerVon(v[k]) < ws) {
      BupBerTeilen(bp, k, ws);
      ++k;
    }
    if (BupBerBis(v[k]) > we) BupBerTeilen(bp, k, we);
    // With 30 minutes left, a break from 720 to 765 is cut at 750. The split copies all fields, so
    // the remaining break has to lose its account.
    if (Len(v[k]) > rest) {
      BupBerTeilen(bp, k, BupBerVon(v[k]) + rest);
      v[k + 1].Zkt.clear();
    }
    int32_t j = k - 1;
    while (j >= 0 && (v[j].Typ == "PSE" || v[j].Typ == "BREAK")) --j;
    // References are taken only after the last split, because an insert may move the array. With
    // no earlier interval the part stays a break but still gets the account.
    BupBerSatz& part = v[k];
    if (j >= 0) {
      const BupBerSatz& src = v[j];
      part.Fcd = src.Fcd;
      part.FcdTyp = src.FcdTyp;
      part.FcdMax = src.FcdMax;
      part.FcdMin = src.FcdMin;
      part.Typ = src.Typ;
      part.Kst = src.Kst;
      part.Kz = src.Kz;
      part.FcdPse = src.FcdPse;
      part.Abwesend = src.Abwesend;
      part.Bereitschaft = src.Bereitschaft;
      part.Prozent = src.Prozent;
      UpdateBupBerMinuten(part);
    }
    part.Zkt = rule.PseZkt;
    part.ZaZu = 0;
    rest -= Len(part);
  }
}

void PauseNachAnwesenheit(PausenParam& pp, int32_t r, BupBerParam& bp) {
  const PseSatz& rule = pp.pPse[r];
  const PsmSatz& psm = *pp.pPsm;
  const AzvSatz& azv = *bp.pAzv;
  std::vector<BupBerSatz>& v = *bp.ppBupBer;

  int32_t need = rule.PsePse;
  int32_t& wv = WorkingValue(pp);
  // Breaks already taken count first: PsePse 30 with 20 taken leaves 10 to place, while 45 taken
  // leaves none and passes 15 on.
  if (wv > 0) {
    const int32_t used = std::min(wv, need);
    wv -= used;
    need -= used;
  }
  if (need <= 0) return;

  int32_t anwesend = 0, first = -1, last = -1, ws = 0, we = 0;
  for (int32_t k = 0; k < Count(bp); ++k) {
    const BupBerSatz& b = v[k];
    if ((b.FcdTyp == 23 || b.FcdTyp == 24) && b.FcdPse == 0) continue;
    const std::string_view t = b.Typ.view();
    const int32_t f = BupBerVon(b), e = BupBerBis(b);
    if (!Contains(t, "PSE") && !Contains(t, "BREAK") && !Contains(t, "UNB") && !Contains(t, "ARB")) {
      if (!(f < azv.AzvMab && e > azv.AzvMav)) continue;
      anwesend += e - f;
      if (anwesend <= rule.PseInt) continue;
      const int32_t excess = anwesend - rule.PseInt;
      if (first < 0) {
        first = k;
        // The minute the limit is reached: with PseInt 360, work of 480 to 720 and 750 to 1020
        // sums to 510, the excess is 150, and the break starts at 1020 - 150 = 870.
        ws = e - excess;
        we = std::min(ws + rule.PsePse, azv.AzvMab);
      }
      last = k;
      // Until the excess covers the need, later intervals join the range.
      if (excess >= need) break;
    } else if ((Contains(t, "PSE") || Contains(t, "BREAK")) && first < 0 && anwesend == rule.PseInt) {
      first = last = k;
      ws = f;
      we = std::min(e, azv.AzvMab);
    }
  }
  Trace("Anwesend: %d\n", static_cast<int>(anwesend));
  Trace("minBup = %d, maxBup = %d, PsePse = %d\n", static_cast<int>(first), static_cast<int>(last),
        static_cast<int>(need));

  int32_t lastWork = -1;
  for (int32_t k = 0; k < Count(bp); ++k) {
    const std::string_view t = v[k].Typ.view();
    if (!Contains(t, "ARB") && !Contains(t, "BREAK") && v[k].FcdTyp != 24) lastWork = k;
  }
  if (first < 0) return;
  if (psm.PsmAni != 0 && last == lastWork) {
    PauseEinfuegen(bp, first, last, ws, we, need, rule.PseZkt, 1);
    need = 0;
  } else if (psm.PsmOps != 0 && last == lastWork && BupBerBis(v[lastWork]) < BupBerVon(v[first]) + need) {
    need = 0;
  }
  if (need > 0) PauseEinfuegen(bp, first, last, ws, we, need, rule.PseZkt, 0);
}

void PausenPruefen(PausenParam& pp, BupBerParam& bp) {
  const int32_t n = RuleCount(pp);
  int32_t usable = 0;
  for (int32_t r = 0; r < n; ++r) {
    const int32_t art = PausenregelArt(pp.pPse[r]);
    if (art == kPauseUnbrauchbar) continue;
    // One attendance rule ends the check, since its breaks are not tied to a window.
    if (art != kPauseFenster) return;
    ++usable;
  }
  if (usable == 0) return;  // no window to be outside of
  for (const BupBerSatz& b : *bp.ppBupBer) {
    if (b.Typ != "PSE") continue;
    const int32_t f = BupBerVon(b), t = BupBerBis(b);
    bool inside = false;
    for (int32_t r = 0; r < n && !inside; ++r) {
      if (PausenregelArt(pp.pPse[r]) == kPauseUnbrauchbar) continue;
      int32_t ws, we;
      RuleWindow(pp.pPse[r], ws, we);
      // After midnight the window counts on the next day, as where it is placed.
      inside = (f >= ws && t <= we) || (f >= ws + 1440 && t <= we + 1440);
    }
    if (!inside) pp.pTag->TagPzv = 1;
  }
}

int32_t Pausenberechnung(PausenParam& pp, BupBerParam& bp) {
  PausenLueckenFuellen(bp, *pp.pPsm);

  pp.lPauseUnt = pp.lPause = 0;
  if (Count(bp) > 0) {
    int32_t first = 0, last = Count(bp) - 1, alle = 0, pse = 0;
    // Spans the whole day with markieren 0, so the call is used for its sums and credits nothing.
    PausenImFensterSumme(pp, bp, first, last, BupBerVon(bp.ppBupBer->front()), BupBerBis(bp.ppBupBer->back()), alle,
                         pse, 0);
    if (pp.pPsm->PsmUnt == 0)
      pp.lPause = pse;
    else
      pp.lPauseUnt = alle;
  }

  const int32_t n = RuleCount(pp);
  for (int32_t r = 0; r < n; ++r) {
    switch (PausenregelArt(pp.pPse[r])) {
      case kPauseFenster:
        PauseImFenster(pp, r, bp);
        PauseAusRegelKennung(pp, r, bp);
        break;
      case kPauseAnwesenheit: PauseNachAnwesenheit(pp, r, bp); break;
      default: break;
    }
  }
  PausenPruefen(pp, bp);
  SortBupBer(*bp.ppBupBer);
  return 0;
}

}  // namespace qel
