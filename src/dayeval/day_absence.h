#pragma once
// What the hour limits and the fill-up take from the day's absence parts,
// shift and working-time rule.
#include <cstdint>

#include "dayeval/hour_limits.h"

namespace qel {

struct TagesAbwesenheit {
  int32_t Basis = 0;    // weighted minutes the absence parts count toward the limits
  int32_t Zwt1 = 0;     // value type of part 1
  int32_t AzvVhs = 0;   // the shift's Vhs minutes
  int32_t AzpZgs = 0;   // the working-time rule's Zgs
};

// With the Vhs switch on, the parts' Vhs minutes count too.
TagesAbwesenheit AbwesenheitAusParam(const ZaZuTagParam& p, bool vhs = false);

}  // namespace qel
