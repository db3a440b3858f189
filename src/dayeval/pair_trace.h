#pragma once
// Trace dumps of a booking pair and of a shift, printed only with the trace on.
#include "sql/dayeval/booking_pairs.h"
#include "sql/dayeval/shifts.h"

namespace qel {

void DumpBup(const char* title, const BupSatz& bup);
void DumpArbeitszeitmodell(const char* azt, const AzvSatz& azv);

}  // namespace qel
