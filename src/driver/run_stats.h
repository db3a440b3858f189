#pragma once
// Statements per evaluated day, by kind, from the database layer's counts:
// the day passes' own and the whole run's, printed with the trace at the
// end of a run; on PostgreSQL the round trips too.
#include <cstdint>

#include "db/session.h"

namespace qel {

struct DayStats {
  db::Stats inDays;      // summed over the day passes (fetch of the day to its commit)
  db::Stats atDayStart;  // the layer's counts when the current day began
  int64_t days = 0;      // evaluated days (they reached the inner evaluation)
  int64_t redone = 0;    // days whose writes sent ahead failed, evaluated again
};

DayStats& RunDayStats();
void ResetDayStats();

void BeginDayStats();
void EndDayStats();
void CountEvaluatedDay();

// With the trace on: the figures of the run so far on standard output.
void PrintDayStats();

}  // namespace qel
