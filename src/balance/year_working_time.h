#pragma once
// Year working time: the twelve-month periods of a model, the target
// pro-rated to the employment periods and their percentage, the day's limit
// on what is booked to "JHS", the result row per period (Nek332Jav) and the
// turn-of-year correction of the carry-forward.
#include <cstdint>

#include "sql/dayeval/carry_forward.h"
#include "sql/dayeval/year_working_time.h"

namespace qel {

// The model's twelve-month period that contains the day into the row's Beg
// and End: 1, or 0 with the row left alone.
int32_t GetJazZeitraum(int32_t datum, const JazSatz* jaz, JavSatz* jav);

// Cuts the requested minutes down so that "JHS" does not pass the
// pro-rated target; 0 when anything needed is missing.
void calcJazSoll(const char* pnr, int32_t datum, int32_t* minutes);

// The result rows of the periods touched by [von, bis], balances at the
// cut-off day.
void WriteJazVortrag(const char* pnr, int32_t von, int32_t bis, int32_t stichtag);

// On 31 December: "JHS" starts the year at 0, "JHR" at the end balance of slot 2.
void JazVortragKorrektur(QelVtSaSatz* rec);

// The pro-rated target of [b, e] and what it covered; any is false when no
// employment period of the walk had a model.
struct JazTarget {
  int32_t target = 0;
  bool any = false;
  int32_t first = 0;
  int32_t last = 0;
};
JazTarget ProRatedTarget(const char* pnr, int32_t b, int32_t e);

}  // namespace qel
