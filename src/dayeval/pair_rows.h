#pragma once
// The day's booking pairs replace the stored pairs of the accounting day, and
// the day frame is taken from them.
#include <cstdint>

#include "dayeval/day_state.h"
#include "shared/run_state.h"

namespace qel {

// Writes the pairs (not on a balance-only day) and sets the day frame. In the
// booking-pairs-only mode the frame goes into the day record and 1 is
// returned: the day ends here. 0 otherwise.
int32_t WritePairsAndFrame(const PersonDay& at, DayState& d);

}  // namespace qel
