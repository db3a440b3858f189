#pragma once
// Calendar of the shared schema (NEKBASIS.Nek133Bak): the list of the days
// that exist. Dates are yyyymmdd numbers.
#include <cstdint>

#include "db/sql.h"

namespace qel {

// Truth family: 1 success, 0 failure; outputs only on success.
int32_t SQLReadDates(int32_t* yesterday, int32_t* today);
int32_t SQLReadDays(int32_t date, int32_t* weekday, int32_t* dayOfMonth);
int32_t SQLReadNek133BakPrevNext(int32_t* previous, int32_t date, int32_t* next);
int32_t SQLReadNek133BakNext(int32_t date, int32_t* next);
int32_t SQLReadNek133BakPrevWtg(int32_t date, int32_t weekday, int32_t* found);
int32_t SQLReadNek133BakLastWtg(int32_t date, int32_t weekday, int32_t* found);
int32_t SQLReadNek133BakNextWtg(int32_t date, int32_t weekday, int32_t* found);

// Status family.
int32_t SQLReadNek133BakRange(int32_t* first, int32_t* last);
int32_t SQLReadNek133BakMonth(int32_t* date, int32_t* first, int32_t* last);
int32_t SQLReadNek133BakWeekStart(int32_t date, int32_t* monday);

// Day cursor curDtm over [from, to], ascending.
int32_t SQLOpenNek133Bak(int32_t from, int32_t to);  // truth
int32_t SQLFetchNek133Bak(int32_t* day);             // fetch: 0, 1403, -9999
int32_t SQLCloseNek133Bak();                         // truth
// The day cursor as it stands, and put back: a day evaluated again finds the
// cursor its first evaluation found.
void KeepNek133Bak(db::Cursor* kept);
void PutBackNek133Bak(const db::Cursor& kept);

}  // namespace qel
