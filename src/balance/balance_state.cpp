#include "balance/balance_state.h"

#include "shared/memories.h"

namespace qel {
namespace {

BalanceState gBalance;

}  // namespace

BalanceState& Balance() { return gBalance; }
void ResetBalanceState() { gBalance = BalanceState(); }

namespace {
// A cache of the process: forgotten only by the process reset.
[[maybe_unused]] const bool kRegistered =
    RegisterMemory({"balance state", 0, [](MemoryEvent) { ResetBalanceState(); }, nullptr});
}  // namespace

}  // namespace qel
