#pragma once
// The day's pairs cut into typed intervals by the shift's frames, the day's breaks added and the
// intervals summed by type.
#include <cstdint>

#include "dayeval/day_state.h"

namespace qel {

void TypeIntervalsAndBreaks(DayState& d);

}  // namespace qel
