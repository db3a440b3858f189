#pragma once
// Booking pairs of the day (vNek328Bup): opening and closing a pair at a
// booking, with travel time, the working-time rule's rounding and the limits
// of a leave code; and moving the shift's frames onto the day the bookings
// fall on.
#include <cstdint>

#include "sql/dayeval/booking_pairs.h"

namespace qel {

// Appends a cleared pair; FillBup fills the last one.
void NewBup();

// Fills the start (side 0) or the end (side 1) of the pair from booking i of
// vNek321Bch. A date of 0, an empty time text and a function of 0 take the
// booking's; the generated mark goes to BupAvo or BupAbi; the cost object
// (start only, may be null) to Kst when not empty.
void FillBup(int side, int32_t i, int32_t datum, const char* uhr, int32_t fkt, int32_t generiert, const char* kst,
             BupSatz& bup);

// Moves the frame and the flexible frame of the recognised shift by a day when
// the day's bookings overlap the moved window more.
void SchichtFensterVerschieben();

}  // namespace qel
