#pragma once
// The frames of a person's days for laying out overtime rows: start and end of
// the day record, the working-time frame of the day's shift and the personal
// working time, every day of a range with one cursor. Each part carries the
// status its single read would give: 0, 1403 when there is no such row,
// -1405 when a required column is NULL, -1422 when a day has several.
#include <cstdint>

#include "common/fixed_text.h"
#include "sql/period/overtime_days.h"

namespace qel {

struct DayFrame {
  int32_t Dtm = 0;
  int32_t TagRc = 1403;
  Fixed<4> Uhr, End;  // "HHMM"
  int32_t AzvRc = 1403;
  AzvInfo Azv;
  int32_t GazRc = 1403;
  int32_t GazMav = 0, GazMab = 0, GazGlv = 0, GazGlb = 0;
};

// Status family; the days of the person's day assignments in [from, to], by day.
int32_t SQLOpenNek329ZtgFrames(const char* pnr, int32_t from, int32_t to);
// A day with several valid shift versions or personal working times comes
// once, with -1422 in that part.
int32_t SQLFetchNek329ZtgFrames(DayFrame* frame);
int32_t SQLCloseNek329ZtgFrames();

}  // namespace qel
