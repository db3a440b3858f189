#pragma once
// Customer variant 05813: a replacement posting on account "20111" credits
// 58 or 59 minutes (by the month's count of its day rows) to balance 3.
#include <cstdint>
#include <string>

#include "common/fixed_text.h"
#include "common/records.h"

namespace qel {

// The client record the variant decides on, read once per schema.
struct IndividualSalState {
  std::string schema;
  bool read = false;
  MndSatz mnd;
};
IndividualSalState& IndividualSal();
void ResetIndividualSal();

// At most once per person and day.
void writeIndividualSal(const char* pnr, int32_t date, const char* zkt);

}  // namespace qel
