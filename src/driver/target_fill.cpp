/*
 * Reports 0 for a day and leaves that day unchanged.
 */
#include "driver/target_fill.h"

namespace qel {

int32_t FillTargetTime(DayState& d) {
  (void)d;
  return 0;}

}  // namespace qel
