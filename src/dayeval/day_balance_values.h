#pragma once
// The day's balance values (presence, flexi credit, overtime, target, breaks, missing time) and the
// named sums.
#include <cstdint>

#include "dayeval/day_state.h"
#include "shared/run_state.h"

namespace qel {

void DayBalanceValues(const PersonDay& at, DayState& d);

}  // namespace qel
