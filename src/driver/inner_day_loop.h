#pragma once
// The evaluation of one day, from its bookings to its posted accounts: at
// most two passes over the day state the day loop prepared.
#include <cstdint>

namespace qel {

// Evaluates Day() for Run().szPnr and Run().lDatum. 0: the day goes on to its
// close; non-zero: the day ends here without its close (booking-pairs-only
// mode).
int32_t InnerDayLoop();

}  // namespace qel
