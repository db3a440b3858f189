#pragma once
// Interrupted breaks, the minutes of a note that fills up to the target, the postings of the typed
// intervals and the presence a note stands in for.
#include <cstdint>

#include "dayeval/day_state.h"
#include "shared/run_state.h"

namespace qel {

void BreakAndNoteFill(const PersonDay& at, DayState& d);

}  // namespace qel
