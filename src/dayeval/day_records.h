#pragma once
// The day's typed intervals and named sums: the records of the work arrays
// vBupBer and vBupSum.
#include <cstdint>

#include "common/fixed_text.h"

namespace qel {

// One typed interval of the day. Times are "HHMM" texts whose hours run past
// 23 for the following day.
struct BupBerSatz {
  Fixed<4> Von;
  Fixed<4> Bis;
  Fixed<3> Fcd;
  int32_t FcdTyp = 0;
  int32_t FcdMax = -1;  // -1: the code has none
  int32_t FcdMin = -1;  // -1 likewise
  Fixed<5> Zkt;
  Fixed<20> Typ;  // the key the interval is summed under ("PSE", "BEZ GLZ", ...)
  Fixed<30> Kst;
  char Kz = '-';  // class letter
  int32_t FcdPse = 0;
  int32_t Abwesend = 0;
  int32_t Bereitschaft = 0;
  int32_t Prozent = 100;
  int32_t Minuten = 0;  // weighted by Prozent; kept in step with Von, Bis and Prozent
  int32_t ZaZu = 1;
  // What the day sums counted for the interval, after the code's minimum and
  // maximum. Kept apart from FcdMin, which later steps still read as the code's.
  int32_t Counted = 0;
};

// One named sum of the day.
struct BupSumSatz {
  int32_t Minuten = 0;
  Fixed<23> Key;
};

}  // namespace qel
