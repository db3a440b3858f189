#pragma once
// The day's pairs cut into typed intervals by the shift's frames, the day's
// breaks added and the intervals summed by type.
#include <cstdint>

#include "dayeval/breaks.h"
#include "dayeval/day_state.h"

namespace qel {

// Cuts every pair against the work frame, the flexi frame and the core time.
void BupBerGen(DayState& d);
// The break calculation's two contexts as the day stands.
void BreakContext(DayState& d, PausenParam& pp, BupBerParam& bp);
// BupBerGen, the breaks and the sums by type.
void TypeIntervalsAndBreaks(DayState& d);

}  // namespace qel
