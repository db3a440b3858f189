#pragma once
// The day record written, the day valued by the working-time rules and the supplement engine, the day
// balance row and every posting written.
#include <cstdint>

#include "dayeval/day_state.h"
#include "shared/run_state.h"

namespace qel {

void UpdateDayAndValuate(const PersonDay& at, DayState& d);

}  // namespace qel
