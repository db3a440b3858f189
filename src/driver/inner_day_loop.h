#pragma once
// The day's evaluation from its bookings to its posted accounts, on Day() for
// Run().szPnr and Run().lDatum, once the day loop has prepared the day.
#include <cstdint>

namespace qel {

// 0 when the day goes on to its close; non-zero when the day ends without it.
int32_t InnerDayLoop();

}  // namespace qel
