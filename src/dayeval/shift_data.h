#pragma once
// Shift data of the accounting day and the widening of a one-day run.
#include <cstdint>

#include "dayeval/abr_tag.h"

namespace qel {

// Non-zero when the day's earliest booking belongs to the shift of the day
// before (von set to that day) or its latest to the next day's shift (bis set
// to the next day). The caller sets both to 0 first.
int GetAbrZeitraum(const char* pnr, int32_t day, int32_t* von, int32_t* bis);

}  // namespace qel
