#pragma once
// The reconciliation of a person: missing time offset against overtime, one
// complete settlement period after the other over the range recorded in
// Nek320Lb2, each period committed and then handed to the weekly or monthly
// overtime calculation. Reports only trace lines. Dates are yyyymmdd.
#include <cstdint>

namespace qel {

// Always 0.
int32_t Abgleich(const char* akr, const char* bsdNum, const char* pnr);

// The next settlement period after *ztrVon..*ztrBis (both 0 before the first)
// within abrVon..abrBis. 1 when the bounds hold the next period or were left
// unchanged (a kind without periods), 0 when there is none.
int32_t SQLGetNextWeek(const char* akr, int32_t woa, int32_t zfm, int32_t abrVon, int32_t abrBis, int32_t* ztrVon,
                       int32_t* ztrBis);

// The period's absence accounts from the day rules into Abg().Fhl1, Fhl2.
void FehlzeitenSuchen();
// Offsets the default absence account "FEH" for a pass.
void AbgleichFEH(int32_t von, int32_t bis, int32_t woa);

}  // namespace qel
