#pragma once
// Where the next employment period or year-working-time model row begins:
// lets the pro-rating of a year target step from period to period instead of
// reading day by day. Status family (1403 none); the date only on 0.
#include <cstdint>

namespace qel {

// The earliest start of an employment period of the person after the date.
int32_t SQLReadNek310BsvNextGvo(const char* pnr, int32_t date, int32_t* gvo);
// The earliest start of a row of the model after the date.
int32_t SQLReadNek156JazNextBeg(const char* jazMod, int32_t date, int32_t* beg);

}  // namespace qel
