#pragma once
// The order of the day's named sums and its standby evaluation. The sums of
// the intervals are built once, after the breaks, and what later steps add
// is added to them; the standby evaluation then works on those sums, so each
// of its "BRS" and "UST" changes counts once. When the valuation's second run
// turns the breaks into paid time, it starts from the sums as the first run
// found them, with the turned breaks' minutes moved from "PSE" to "BEZ": the
// standby's and the earlier steps' additions stay once, and what the first
// run added itself is not there twice when the second run adds it again.
#include "dayeval/standby_lines.h"

namespace qel {

// BewerteBereitschaft on the day's intervals and sums; the sums it leaves are
// where the valuation's runs start.
void EvaluateStandbyOnSums(PBEREITSCHAFT rec);

// Every interval but the last that is a break ("PSE") becomes paid time
// ("BEZ"), and the sums are those the first run started from, the turned
// minutes moved with their intervals.
void BreaksBecomePaidSums();

}  // namespace qel
