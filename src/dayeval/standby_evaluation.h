#pragma once
// Standby set against the day: standby time and call-outs as typed
// intervals and day sums, and the standby postings of the interval list.
#include <cstdint>

#include "dayeval/standby_lines.h"
#include "dayeval/zazu_lists.h"

namespace qel {

// Standby time without presence becomes standby intervals, presence during
// standby becomes call-outs; the sums "BRS" and "UST" follow. Works on the
// day's typed intervals and sums; a null record does nothing.
void BewerteBereitschaft(PBEREITSCHAFT rec);

// Posts the standby intervals of the list on the standby and call-out
// accounts. 1 done (also for a null record); 0 when a posting could not be
// appended: the failure is reported and the rest is not posted.
int32_t BucheBereitschaft(PBEREITSCHAFT rec, const ZaZuMeldungsListe* liste, ZaZuKontenListe** konten);

}  // namespace qel
