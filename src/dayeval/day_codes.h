#pragma once
// Function-code rows of the evaluated day. The pairing, the typed intervals and
// the breaks look the same few codes up many times a day; each is read once.
#include <cstdint>

#include "sql/dayeval/function_codes.h"

namespace qel {

// As SQLReadNek131Fcd: 1 and the row, or 0 with the record untouched. An empty
// code has no row and costs no statement; a code found once today is not read
// again (the day state is cleared each day).
int32_t ReadDayFcd(const char* fcd, FcdSatz* rec);

}  // namespace qel
