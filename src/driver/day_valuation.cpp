/*
 * Takes the day state and leaves it exactly as it was.
 */
#include "driver/day_valuation.h"

namespace qel {

void UpdateDayAndValuate(DayState& d) {
  (void)d;
}

}  // namespace qel
