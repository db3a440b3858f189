#pragma once
// Target minutes that a day's notes (absence codes) credit: whole day (part
// 1), first half (2), second half (3), taken from the day's shift.
#include <cstdint>

#include "sql/dayeval/day_rules.h"
#include "sql/dayeval/function_codes.h"
#include "sql/dayeval/shifts.h"

namespace qel {

struct FcdSollTeil {
  int32_t Anw = 0;  // the code's FcdAnw
  int32_t Bez = 0;  // 1: the part's minutes count (paid)
  int32_t Inf = 0;  // the code's FcdInf
  int32_t Min = 0;  // credited target minutes
  int32_t Vhs = 0;  // credited Vhs minutes
};

// The day's absence parts; the driver clears it once per day.
struct FcdSollTeile {
  int32_t Bez = 0;  // the driver's own sum
  FcdSollTeil Teil[3];
  int32_t Zwt[3] = {};
  int32_t Aka[3] = {};
  FcdSatz FcdFuell;  // the last code of value type 13, 19 or 20
};

// 1 for the value types that carry Vhs minutes (15 to 19, 22).
int32_t CheckFcdZwt(int32_t zwt);

// Fills the code's part (its FcdTyp) from the shift and returns the credit of
// all parts so far: minutes plus Vhs minutes of the counting parts. May set
// the code's FcdVhs.
int32_t CalcFcdSoll(FcdSatz* fcd, const AzvSatz* azv, const AzpSatz* azp, FcdSollTeile* teile);

}  // namespace qel
