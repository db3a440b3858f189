#pragma once
// The days on which a person has rows the day's deletes remove: postings of
// supplements (Nek331Zka) and of supplement balances (Nek331Zkn), floating
// carry-forward rows (Nek320Sv2), generated bookings (Nek321Bch, function 29)
// and day balance rows (Nek320Qel, period type 1).
#include <cstdint>
#include <utility>
#include <vector>

namespace qel {

enum class RowKind : int32_t { Zka = 1, Zkn = 2, Sv2 = 3, Bch29 = 4, Qel1 = 5 };

// (kind, day) of every such row dated in [first, last]: one statement.
int32_t SQLReadRowDays(const char* pnr, int32_t first, int32_t last, std::vector<std::pair<RowKind, int32_t>>* days);

}  // namespace qel
