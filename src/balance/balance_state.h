#pragma once
// What the balance routines keep between calls, for the whole run: one
// instance, reached through Balance(); tests reset it.
#include <cstdint>

#include "sql/dayeval/day_balance.h"

namespace qel {

// The accounts the clean-up has handled (UKonten) are in the run state.
struct BalanceState {
  // Amounts the clean-up booked into balance slots 0..7, kept across the
  // quarter, half-year and year calls after a period's call.
  int32_t A[8] = {};
  // The last day of the week part the week sums hand to the clean-up.
  int32_t lWochenEnde = 0;

  // Week and period sums: the dates stamped on a week and a period sum, the
  // two running sums and the record last stored.
  int32_t Wchbeginn = 0;
  int32_t perBeginDate = 0;
  QelSatz wochSumme;
  QelSatz perSumme;
  QelSatz qelSumme;
};

BalanceState& Balance();
void ResetBalanceState();

}  // namespace qel
