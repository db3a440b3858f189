#pragma once
// What the hour limits and the fill-up take from the day's absence parts,
// shift and working-time rule.
#include <cstdint>

#include "dayeval/absence_target.h"
#include "dayeval/hour_limits.h"

namespace qel {

struct DayAbsence {
  int32_t Basis = 0;   // minutes the absence parts count toward the limits
  int32_t Zwt1 = 0;    // value type of part 1
  int32_t AzvVhs = 0;  // the shift's Vhs minutes
  int32_t AzpZgs = 0;  // the working-time rule's Zgs
};

// Each part that is no presence and counts adds its minutes (takes them off
// with its Aka flag), and with the Vhs switch on its Vhs minutes. Null
// pointers count as nothing.
DayAbsence Absence(const FcdSollTeile* teile, const AzvSatz* azv, const AzpSatz* azp, bool vhs);

// The same from the day's working-time parameters.
DayAbsence AbsenceOfParam(const ZaZuTagParam& p, bool vhs = false);

}  // namespace qel
