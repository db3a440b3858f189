#pragma once
// Accounting-period sums: close each accounting period of the persons that
// the range touches. The period's day balance rows and week postings are
// summed into period rows (period type 3), corrected at the period's edges
// and by the target correction of balance slot 7, its end balances carried
// into the next period, and the period's clean-up, transfer correction and
// replacement accounts run; each period ends with a commit and a progress
// line.
#include <cstdint>

namespace qel {

// pnrVon..pnrBis: persons; Datvon..DatBis: the range whose periods are
// summed; BerVon..BerBis: the person's evaluated range. 1, or 0 without work
// when Datvon is on or before the locked day.
int32_t WochMonSumBerechnung(const char* pnrVon, const char* pnrBis, int32_t Datvon, int32_t DatBis, int32_t BerVon,
                             int32_t BerBis);

}  // namespace qel
