#pragma once
// Calendar arithmetic on dates held as yyyymmdd integers (proleptic Gregorian,
// years 1 to 9999). Pure arithmetic: no time zone, no daylight saving, no database.
// A date that is not a valid yyyymmdd (0 is "no date") gives 0 from every routine
// that returns a date or a weekday; results outside the years 1 to 9999 give 0 too.
#include <cstdint>
#include <ctime>

namespace qel {

inline constexpr int32_t kFirstDate = 10101;    // 0001-01-01
inline constexpr int32_t kLastDate = 99991231;  // 9999-12-31

int DaysInMonth(int year, int month);  // 0 for a month outside 1..12
bool IsValidDate(int32_t date);

// Days since 1970-01-01 (negative before). The date must be valid.
int32_t DayNumber(int32_t date);
// The date of a day number; 0 outside the years 1 to 9999.
int32_t DateOfDayNumber(int64_t days);

int32_t AddDays(int32_t date, int32_t days);
// Oracle's ADD_MONTHS: the last day of a month, or a day the target month lacks,
// gives the last day of the target month (20230228 + 1 is 20230331).
int32_t AddMonths(int32_t date, int32_t months);
// a - b in days; 0 when either date is invalid.
int32_t DayDiff(int32_t a, int32_t b);
int WeekdayOf(int32_t date);     // 1 Monday .. 7 Sunday
int32_t MondayOf(int32_t date);  // Monday of the date's week
int32_t EndOfMonth(int32_t date);

// Date part of a broken-down time, normalised as mktime does (tm_mon 12 is January
// of the next year, tm_mday 0 the last day of the month before); time fields ignored.
int32_t DateFromTm(const std::tm& tm);
// Midnight of the date with tm_wday and tm_yday filled and tm_isdst -1; all zero
// for an invalid date.
std::tm TmFromDate(int32_t date);

}  // namespace qel
