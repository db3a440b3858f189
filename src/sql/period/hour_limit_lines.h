#pragma once
// Every hour-limit line of one accounting model (Nek150Bs1), for the lists of
// the overtime calculations. The record is the day evaluation's Bs1Satz.
#include <cstdint>

#include "sql/dayeval/accounting_model.h"

namespace qel {

// Ordered by day type, then limit. Status family; the fetch clears the record
// first (also when it fails) and reads NULL columns as 0 or empty text.
int32_t SQLOpenNek150Bs1All(const char* model);
int32_t SQLFetchNek150Bs1All(Bs1Satz* rec);
int32_t SQLCloseNek150Bs1All();

}  // namespace qel
