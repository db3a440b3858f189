#pragma once
// Working-time rules step: types the day's presence intervals as target time
// (N), overtime (M), Vhs time (V), monthly allowance (A), cut (H, "-") or not
// counted (0) by the day's shift and its working-time rule.
#include <cstdint>

#include "dayeval/absence_target.h"
#include "dayeval/breaks.h"
#include "dayeval/zazu_lists.h"
#include "sql/dayeval/day_rules.h"
#include "sql/dayeval/shifts.h"

namespace qel {

struct CheckAzArtParam {
  int32_t TagSollNetto = 0;  // the day's target less the credited absence parts
  int32_t RestMonat = 0;     // remaining monthly allowance, used up by the last step
  int32_t Kappung = 0;       // out: minutes cut as unpaid
  int32_t KmaFlag = 0;       // 1: the normal-time window is clipped to the frame
  FcdSollTeile* absence = nullptr;
  AzvSatz* azv = nullptr;
  AzpSatz* azp = nullptr;
};

// 1 done (also for a null list), 0 when a split found no memory.
int32_t CheckAzArt(ZaZuMeldungsListe* liste, CheckAzArtParam* p, PausenParam* pausen);

// The steps; sum is the target time marked so far. Each returns 1, or 0 when a
// split failed.
int32_t CheckMaxZeit(ZaZuMeldungsListe* liste, CheckAzArtParam* p);
int32_t SetSollZeit(ZaZuMeldungsListe* liste, CheckAzArtParam* p, int32_t& sum);
int32_t SetSollVorwaerts(ZaZuMeldungsListe* liste, CheckAzArtParam* p, int32_t von, int32_t bis, int32_t& laufend);
int32_t SetSollRueckwaerts(ZaZuMeldungsListe* liste, CheckAzArtParam* p, int32_t von, int32_t bis, int32_t& laufend);
int32_t CheckPsm(ZaZuMeldungsListe* liste, CheckAzArtParam* p);
int32_t SetMehrarbeitSlices(ZaZuMeldungsListe* liste, CheckAzArtParam* p);
int32_t FuelleSollAuf(ZaZuMeldungsListe* liste, CheckAzArtParam* p, int32_t& sum);
int32_t SetVhsZeit(ZaZuMeldungsListe* liste, CheckAzArtParam* p, int32_t sum);
int32_t CheckMinMehrarbeitVor(ZaZuMeldungsListe* liste, CheckAzArtParam* p);
int32_t CheckMinMehrarbeitNach(ZaZuMeldungsListe* liste, CheckAzArtParam* p);
int32_t CheckMinMehrarbeit(ZaZuMeldungsListe* liste, CheckAzArtParam* p);
int32_t CheckTaktungMehrarbeit(ZaZuMeldungsListe* liste, CheckAzArtParam* p);
int32_t SetAbzugSlices(ZaZuMeldungsListe* liste, CheckAzArtParam* p);

// Retypes entry i toward the missing minutes (weighted): a longer entry is
// split so that the piece of the missing minutes at its end (fromEnd) or start
// takes the letter and nothing is missing any more; a shorter one takes the
// letter whole and its minutes count. 1, or 0 when the split failed.
int32_t SetSliceCode(ZaZuMeldungsListe* liste, int32_t i, char aza, int32_t& summe, int32_t& fehlt, int fromEnd);

}  // namespace qel
