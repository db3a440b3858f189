#pragma once
// The day's named sums (vBupSum): minutes summed under short keys and read
// back by substring.
#include <cstdint>

namespace qel {

// Adds the minutes to the sum of exactly that key, or appends a new sum.
void addBupsum(int32_t minuten, const char* key);
// Total of every sum whose key contains the text.
int32_t getBupSum(const char* text);
// Sums every typed interval under its type text, within its code's minimum and
// maximum.
void addAllBupSum();

}  // namespace qel
