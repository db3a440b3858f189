#pragma once
// When the day ends in an open leave pair, the time the person is taken to
// have left: the generated leave booking, and whether the day is paired once
// more.
#include <cstdint>

#include "dayeval/day_state.h"
#include "shared/run_state.h"

namespace qel {

// 1 when the day is paired again (the generated booking made or, failing
// that, reported).
int32_t FillTargetTime(const PersonDay& at, DayState& d);

}  // namespace qel
