/*
 * Defines BreakAndNoteFill with an empty body, so a call leaves the day state unchanged.
 */
#include "driver/note_fill_postings.h"

namespace qel {

void BreakAndNoteFill(DayState& d) {
  (void)d;
}

}  // namespace qel
