#pragma once
// The close of an evaluated day: zero postings, the balance steps, the
// progress row, the week and accounting-period sums, the day in work and the
// commit.
#include "shared/run_state.h"

namespace qel {

void DayClose(const PersonDay& at);

// The standby data of the day released (every day starts without it).
void ReleaseStandby();

}  // namespace qel
