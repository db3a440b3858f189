/*
 * Accepts the day state and returns without reading or changing it.
 */
#include "driver/day_balance_values.h"

namespace qel {

void DayBalanceValues(DayState& d) {
  (void)d;
}

}  // namespace qel
