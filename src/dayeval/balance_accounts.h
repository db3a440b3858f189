#pragma once
// The first account of a balance number, as the day notes post their
// year-working-time minutes on it.
#include <cstdint>

#include "common/fixed_text.h"

namespace qel {

// The account, or an empty text when the balance number has none.
Fixed<5> FirstAccountOfBalance(int32_t snr);

}  // namespace qel
