#pragma once
// The order of the day's named sums and its standby evaluation. The sums of
// the intervals are built once, after the breaks; the standby evaluation then
// works on those sums, so each of its "BRS" and "UST" changes counts once.
// When the valuation rebuilds the sums for its second run, the intervals are
// summed as they stood before the standby evaluation (with the breaks turned
// into paid time since), and the standby's own changes are added again: no
// standby minute is lost, none is counted both as its interval's type and as
// "BRS".
#include "dayeval/standby_lines.h"

namespace qel {

// BewerteBereitschaft on the day, remembering the intervals before it and the
// changes it made to the sums.
void EvaluateStandbyOnSums(PBEREITSCHAFT rec);

// The named sums anew from the intervals, for the valuation's second run.
void RebuildDaySums();

}  // namespace qel
