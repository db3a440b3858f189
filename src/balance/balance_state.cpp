#include "balance/balance_state.h"

namespace qel {
namespace {

BalanceState gBalance;

}  // namespace

BalanceState& Balance() { return gBalance; }
void ResetBalanceState() { gBalance = BalanceState(); }

}  // namespace qel
