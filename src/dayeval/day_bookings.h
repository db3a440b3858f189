#pragma once
// The booking list of the accounting day.
#include <cstdint>

#include "dayeval/abr_tag.h"

namespace qel {

// Fills the minutes since the previous and to the next booking.
void BuchungsAbstaende(BchSatz* bch, int32_t count);

}  // namespace qel
