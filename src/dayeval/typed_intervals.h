#pragma once
// The day's typed intervals (vBupBer): appending, ordering, and the window
// sums the day's values are taken from.
#include <cstdint>
#include <span>
#include <vector>

#include "dayeval/day_records.h"
#include "sql/dayeval/shifts.h"

namespace qel {

// Appends one interval of [von, bis] ("HHMM" texts) with the code's values, its
// class letter and its weighted minutes; a "PSE" of no length is not appended.
std::vector<BupBerSatz>& AddBupBer(const char* von, const char* bis, const char* fcd, const char* typ, const char* kst,
                                   int32_t prozent);

// Order of vBupBer: the from texts, then the to texts, byte by byte.
int CmpKey5(const BupBerSatz& a, const BupBerSatz& b);
// Sorts by CmpKey5; equal keys keep their order.
void SortBupBer(std::vector<BupBerSatz>& v);

// Minutes of the break intervals (class P).
int32_t GetPauseSumme(std::span<const BupBerSatz> intervals);

// The minute of the day at which n minutes of counted time (breaks passed over)
// are reached; -1 when no interval counts.
int32_t ZeitpunktNachMinuten(int32_t n);

// Work in the flexible frame beyond the shift's target, not below 0.
int32_t ArbeitszeitImFenster(std::span<const BupBerSatz> intervals, const AzvSatz& azv);
// Time in the frame outside the flexible frame, not below 0.
int32_t ZeitAusserhalbKern(std::span<const BupBerSatz> intervals, const AzvSatz& azv);

// Minutes of an interval's texts, and setting them with the weighted minutes
// kept in step.
int32_t BupBerVon(const BupBerSatz& b);
int32_t BupBerBis(const BupBerSatz& b);
void SetBupBerZeit(BupBerSatz& b, int32_t von, int32_t bis);
void UpdateBupBerMinuten(BupBerSatz& b);

}  // namespace qel
