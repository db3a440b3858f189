#pragma once
// What follows a person's last day: the year-working-time carry-forward, the
// reconciliation range and run with its week and month walks (or the
// carry-forward over the range), and the recalculation marks.
#include "shared/run_state.h"

namespace qel {

void PersonPasses(const PersonDay& at);

}  // namespace qel
