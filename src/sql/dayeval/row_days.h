#pragma once
// The days on which a person has rows the day's deletes remove: postings of
// supplements (Nek331Zka) and of supplement balances (Nek331Zkn), floating
// carry-forward rows (Nek320Sv2), generated bookings (Nek321Bch, function 29)
// balance rows (Nek320Qel) and postings (Nek331Zkb), of period types 1 to 3
// (Nek331Zkb); and the pairs (Nek328Bup)
// with their start and end as the window deletes compare them.
#include <cstdint>
#include <string>
#include <vector>

namespace qel {

enum class RowKind : int32_t {
  Zka = 1,
  Zkn = 2,
  Sv2 = 3,
  Bch29 = 4,
  Qel1 = 5,
  Bup = 6,
  Zkb1 = 7,
  Qel2 = 8,
  Qel3 = 9,
  Zkb2 = 10,
  Zkb3 = 11
};

struct RowDay {
  RowKind kind = RowKind::Zka;
  int32_t day = 0;
  std::string start, end;  // pairs: yyyymmddHHMM, empty when NULL
};

// Every such row dated in [first, last] (pairs by their start date), once per
// kind and day: one statement.
int32_t SQLReadRowDays(const char* pnr, int32_t first, int32_t last, std::vector<RowDay>* days);

}  // namespace qel
