#pragma once
// Calendar routines of the period sums: weeks from the calendar of the shared
// schema (NEKBASIS.Nek133Bak), day and month steps by calendar arithmetic.
// Status family: 0, 1403 when the calendar lacks the date, a negative status
// for a date that is no valid yyyymmdd; outputs only on 0.
#include <cstdint>

namespace qel {

int32_t SQLGetNextDayWM(int32_t date, int32_t* next);
// The Monday on or before the date.
int32_t SQLGetLastMonday(int32_t date, int32_t* monday);
// The Sunday of the date's week, but a Monday is its own end; the weekday
// (1 Monday .. 7 Sunday) beside it.
int32_t SQLGetWeekEnd(int32_t date, int32_t* end, int32_t* weekday);
// The next day, and the date one calendar month later.
int32_t SQLGetNextDayMonth(int32_t date, int32_t* next, int32_t* plusMonth);
// One calendar month back plus one day, and one month on less one day; a
// month's last day maps to the other month's last day.
int32_t SQLGetMonthStart(int32_t date, int32_t* start);
int32_t SQLGetMonthEnd(int32_t date, int32_t* end);
// The latest Monday of the calendar before the date (0 when there is none)
// and the day before the date.
int32_t SQLGetPrevMonday(int32_t date, int32_t* monday, int32_t* dayBefore);
int32_t SQLReadNek133BakWtg(int32_t date, int32_t* weekday);

}  // namespace qel
