#pragma once
// The evaluation of one day, from its bookings to its posted accounts: at
// most two passes over the day state the day loop prepared.
#include <cstdint>

#include "shared/run_state.h"

namespace qel {

// Evaluates Day() for the person and day. 0: the day goes on to its
// close; non-zero: the day ends here without its close (booking-pairs-only
// mode).
int32_t InnerDayLoop(const PersonDay& at);

}  // namespace qel
