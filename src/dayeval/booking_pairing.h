#pragma once
// First step of a pass of the inner day loop: the pass's resets and the
// pairing of the accounting day's bookings into booking pairs.
#include "dayeval/day_state.h"

namespace qel {

// Once per day, before the first pass.
void StartInnerDayLoop(DayState& d);
// The resets every pass starts with (arrays emptied, booking times past
// midnight normalised, day flags cleared).
void StartPass(DayState& d);
// Builds vNek328Bup from vNek321Bch and sets the day flags.
void PairBookings(DayState& d);

}  // namespace qel
