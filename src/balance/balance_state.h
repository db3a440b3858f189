#pragma once
// What the balance routines keep between calls, for the whole run: one
// instance, reached through Balance(); tests reset it.
#include <cstdint>

namespace qel {

// The accounts the clean-up has handled (UKonten) are in the run state.
struct BalanceState {
  // Amounts the clean-up booked into balance slots 0..7, kept across the
  // quarter, half-year and year calls after a period's call.
  int32_t A[8] = {};
  // The last day of the week part the week sums hand to the clean-up.
  int32_t lWochenEnde = 0;
};

BalanceState& Balance();
void ResetBalanceState();

}  // namespace qel
