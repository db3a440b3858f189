#pragma once
// Break calculation: turns parts of the day's typed intervals into breaks by
// the day's break model and its rules, credits the breaks taken, and tells the
// break minutes the rules require.
#include <cstdint>
#include <vector>

#include "dayeval/day_records.h"
#include "sql/dayeval/day_record.h"
#include "sql/dayeval/day_rules.h"
#include "sql/dayeval/shifts.h"

namespace qel {

struct PausenParam {
  int32_t nPse = 0;   // number of break rules
  int32_t nPse2 = 0;  // the same once more
  PsmSatz* pPsm = nullptr;
  PseSatz* pPse = nullptr;  // the rules, nPse of them
  TagSatz* pTag = nullptr;  // gets TagPzv
  int32_t lFuellVon = 0;    // target-time fill window
  int32_t lFuellBis = 0;
  int32_t lPauseUnt = 0;  // breaks taken, all break texts (used with PsmUnt set)
  int32_t lPause = 0;     // breaks taken, "PSE" only (used with PsmUnt 0)
};

// The vector carries its count, so no count references are needed.
struct BupBerParam {
  std::vector<BupBerSatz>* ppBupBer = nullptr;  // the day's vBupBer
  AzvSatz* pAzv = nullptr;                      // its frame bounds the calculation
};

// Rule kinds.
inline constexpr int32_t kPauseUnbrauchbar = -1;
inline constexpr int32_t kPauseFenster = 1;
inline constexpr int32_t kPauseAnwesenheit = 2;

int32_t Pausenberechnung(PausenParam& pp, BupBerParam& bp);
// Break minutes the day's rules require (day state: intervals, break model and
// rules, day note, last booking's code, target-time fill).
int32_t getPseSum();

int32_t PausenregelArt(const PseSatz& r);
void PausenLueckenFuellen(BupBerParam& bp, const PsmSatz& psm);
int32_t PausenImFensterSumme(PausenParam& pp, BupBerParam& bp, int32_t& first, int32_t& last, int32_t ws, int32_t we,
                             int32_t& alle, int32_t& pse, int markieren);
void PauseImFenster(PausenParam& pp, int32_t r, BupBerParam& bp);
void PauseAusRegelKennung(PausenParam& pp, int32_t r, BupBerParam& bp);
void PauseNachAnwesenheit(PausenParam& pp, int32_t r, BupBerParam& bp);
void PausenPruefen(PausenParam& pp, BupBerParam& bp);

// Placement: the minutes turned into breaks.
int32_t PauseEinfuegen(BupBerParam& bp, int32_t first, int32_t last, int32_t ws, int32_t we, int32_t need,
                       const char* zkt, int noSpill);
int32_t PauseEinfuegenMirrow(BupBerParam& bp, int32_t first, int32_t last, int32_t ws, int32_t we, int32_t need,
                             const char* zkt, int noSpill);
// Splits interval i at minute m (strictly inside): i ends at m and the rest
// follows directly after it.
void BupBerTeilen(BupBerParam& bp, int32_t i, int32_t m);
void BupBerAnhaengen(BupBerParam& bp, int32_t i, int32_t von, int32_t bis);

// A break interval: "PSE", "UNTBR PSE" or "BREAK".
bool IsBreakInterval(const BupBerSatz& b);
// A work interval turned into a break of the rule's account.
void MakeBreak(BupBerSatz& b, const char* zkt);

}  // namespace qel
