#pragma once
// Valuation of typed intervals by the time-dependent supplement rules: one
// posting per rule account and rule window span.
#include <cstdint>

#include "dayeval/zazu_lists.h"
#include "sql/dayeval/day_rules.h"

namespace qel {

// Values one entry of the hour limit stdgr (the offsetting rule may be null).
// 1 done (also when nothing is posted); 0 when memory ran out or the rules
// could not be read.
int32_t ZaZuBerechneMeldung(const ZaZuMeldung& m, ZaZuKontenListe** konten, const Vr1Satz* vr1, int32_t stdgr);
// The same with the entry's list key, as the day's hour limits value it.
int32_t ZaZuBerechneMeldungLst(const ZaZuMeldung& m, ZaZuKontenListe** konten, const Vr1Satz* vr1, int32_t stdgr);
// Every entry in list order; the rule cache is dropped at the end. 1 or 0.
int32_t ZaZuBerechne(const ZaZuMeldungsListe* liste, ZaZuKontenListe** konten, const Vr1Satz* vr1, int32_t stdgr);
// Overtime the rules valued for the hour limit: 1 with the minutes when the
// list holds an overtime posting of the limit, else 0 (minutes 0).
int32_t ZaZuSummeMehrarbeit(const ZaZuKontenListe* konten, int32_t stdgr, int32_t* minuten);

}  // namespace qel
