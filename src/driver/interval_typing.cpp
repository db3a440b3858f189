/*
 * Does no work on the day state passed to it.
 */
#include "driver/interval_typing.h"

namespace qel {

void TypeIntervalsAndBreaks(DayState& d) {
  (void)d;
}

}  // namespace qel
