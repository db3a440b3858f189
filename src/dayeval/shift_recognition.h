#pragma once
// Recognition of the day's shift and the bookings of its accounting day.
#include "dayeval/abr_tag.h"

namespace qel {

// One day of one person: every result is written into the record; the
// booking array it hands back belongs to the caller.
void AbrTagSchichterkennung(AbrTagParam* p);

}  // namespace qel
