#pragma once
// Calendar, employment and day-frame reads of the weekly and monthly overtime
// calculations. Status family: 0, 1403 no row or end of cursor, negative an
// error; outputs are written only on 0.
#include <cstdint>

#include "common/fixed_text.h"
#include "sql/dayeval/day_rules.h"

namespace qel {

// The working-time frame of one day.
struct AzvInfo {
  int32_t DayStart = 0;  // left alone by the readers
  int32_t DayEnd = 0;    // likewise
  int32_t Mab = 0;       // end of the working-time frame
  int32_t Mav = 0;       // its start
  int32_t Glv = 0;
  int32_t Glb = 0;
  int32_t Zgs = 0;  // the working-time rule's AzpZgs
  Fixed<2> Zpz;
};

// Accounting model and calendar (and target) of the employment valid on the date.
int32_t SQLReadNek310BsvAbrKal(Fixed<13>* abr, Fixed<5>* kal, const char* pnr, int32_t date);
int32_t SQLReadNek310BsvAbrKalMon(Fixed<13>* abr, Fixed<5>* kal, const char* pnr, int32_t date, int32_t* mon);

// Last calendar day of the month before the date's month.
int32_t SQLGetLastDayPrevMonth(int32_t date, int32_t* day);

// Start and end time of the day record as "HHMM".
int32_t SQLReadNek327TagUhrEnd(const char* pnr, int32_t date, Fixed<4>* uhr, Fixed<4>* end);

// The frame of the shift of the day assignment, valid on the day.
int32_t SQLReadNek140AzvTag(const char* pnr, int32_t date, AzvInfo* info);
// The personal working time of the day over the frame fields.
int32_t SQLReadNek322GazTag(const char* pnr, int32_t date, AzvInfo* info);

// The offsetting rule of the day assignment's rule number and day type.
int32_t SQLReadNek151Vr1Tag(const char* pnr, int32_t date, Vr1Satz* rec);

// Calendar days of [from, to] with their weekday (1 Monday .. 7 Sunday).
int32_t SQLOpenNek133BakWB(int32_t from, int32_t to);
int32_t SQLFetchNek133BakWB(int32_t* date, int32_t* weekday);
int32_t SQLCloseNek133BakWB();

// Day types of the person's day assignments in [from, to], by day.
int32_t SQLOpenNek329ZtgTtp(const char* pnr, int32_t from, int32_t to);
int32_t SQLFetchNek329ZtgTtp(int32_t* date, Fixed<3>* ttp);
int32_t SQLCloseNek329ZtgTtp();

}  // namespace qel
