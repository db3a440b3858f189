#pragma once
// Accounting periods: the period of a circle that contains a day, the same
// per person with the last answer kept, the following period, the check that
// lets a day of a closed period still be evaluated, the monthly hour allowance
// left and the move of the monthly hour limit at a period's start.
// Truth family (1 / 0); outputs only on success.
#include <cstdint>

#include "common/fixed_text.h"
#include "sql/dayeval/day_assignment.h"
#include "sql/dayeval/employment.h"

namespace qel {

// The period containing d of a month that ends on the fixed day endDay
// (1 to 31; a day the month lacks is its last day). False for another endDay
// or a date that is no date.
bool FixedDayPeriod(int32_t endDay, int32_t d, int32_t* start, int32_t* end);

// End 0 is an open end. A circle of another kind gives 0 and 0 (result 1).
int32_t GetAbrPeriode(const char* akr, int32_t datum, int32_t* von, int32_t* bis);
int32_t GetAbrPeriodeCached(const char* pnr, int32_t datum, int32_t* von, int32_t* bis);
// 0 also when the period of the day has an open end: then there is no
// following period.
int32_t GetFolgePeriode(const char* pnr, int32_t datum, int32_t* von, int32_t* bis);

int32_t CheckMonatsAbschluss(const ZtgSatz* ztg, int32_t datum);
// The day loop's form; the person and the last day play no part.
int32_t CheckMonatsAbschluss(const char* pnr, const ZtgSatz* ztg, int32_t datum, int32_t bis);

int32_t GetRestStunden(const char* pnr, int32_t datum, const BsvSatz* bsv, int32_t* rest);
int32_t SysZktMonatsgrenze(const char* pnr, int32_t datum, const BsvSatz* bsv);

// The period cache of GetAbrPeriodeCached: the last person and the periods
// found for it, kept for the run. Two periods, so that asking for a day's
// following period does not push out the day's own.
struct AbrPeriodeCache {
  struct Entry {
    int32_t von = 0;
    int32_t bis = 0;
    bool valid = false;
  };
  Fixed<8> pnr;
  Entry last, before;
  int32_t reads = 0;  // periods looked up instead of taken from the cache
};
AbrPeriodeCache& PeriodCache();
void ResetPeriodCache();

}  // namespace qel
