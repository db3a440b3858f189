#pragma once
// The day's notes (whole day, first and second half): the minutes they
// credit, their sums and postings, and the rules for notes on days with
// bookings.
#include "dayeval/day_state.h"
#include "shared/run_state.h"

namespace qel {

void EvaluateDayNotes(const PersonDay& at, DayState& d);

}  // namespace qel
