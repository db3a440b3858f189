#pragma once
// The seven balance slots of the day balance row (QelSa1..QelSa7, carried as
// QelVt1..QelVt7). Statements that name a slot's column take it from this
// closed set; a number outside 1 to 7 never reaches a statement.
#include <cstdint>

namespace qel {

enum class BalanceSlot : int32_t { S1 = 1, S2, S3, S4, S5, S6, S7 };

inline constexpr int kBalanceSlots = 7;

inline bool ToBalanceSlot(int32_t number, BalanceSlot* slot) {
  if (number < 1 || number > kBalanceSlots) return false;
  *slot = static_cast<BalanceSlot>(number);
  return true;
}

inline int SlotIndex(BalanceSlot s) { return static_cast<int>(s) - 1; }

}  // namespace qel
