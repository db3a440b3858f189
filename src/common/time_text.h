#pragma once
// Times of day as "HHMM" texts and as minutes after midnight (the next day counts
// 1440 more, so hours of 24 and above occur), and rounding of minutes to a grid.
#include <cstdint>

namespace qel {

// Room MinToHHMM needs for any int: "-35791393-59" and the terminator.
inline constexpr int kHHMMTextSize = 13;

// Hours and minutes, each at least two digits; 450 gives "0730", 6000 "10000".
// Negative minutes keep their signs per part (-30 gives "00-30").
char* MinToHHMM(int minutes, char* out);

// Minutes of the first four characters read as two two-digit numbers; -1 for a
// text shorter than four characters. No range check: "2400" is 1440.
int HHMMToMin(const char* text);

// Rounds value up (direction 0) or down (direction 1) to the grid ref + k * |raster|;
// ref -1 means the multiples of the raster. A value within the tolerance past ref
// against the rounding sense becomes ref. Any other direction gives 0.
int32_t RundeZeit(int32_t ref, int32_t value, int32_t raster, int32_t tolerance, int direction);

}  // namespace qel
