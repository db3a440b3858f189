#pragma once
// The day's presence accounts ("ANW", "AMA"), the model's normal time with
// "SNR", the fill-up of missing target time and the actual time "IST".
#include <cstdint>

#include "dayeval/hour_limits.h"

namespace qel {

// 1, or 0 when memory runs out.
int32_t FuelleStdKonten(const ZaZuTagParam& p, const ZaZuMeldungsListe* liste, ZaZuKontenListe** konten);
int32_t FuelleIstZeit(const ZaZuTagParam& p, const ZaZuMeldungsListe* liste, ZaZuKontenListe** konten);

}  // namespace qel
