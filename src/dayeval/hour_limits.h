#pragma once
// The day's valuation context, its hour limits and the bands that value the
// supplements: the typed intervals are walked in time order (all but
// overtime first, then overtime), split where their weighted minutes cross a
// limit, valued by the supplement rules of their band, and the minutes above
// a band's lower limit are booked on the limit's accounts.
#include <cstdint>
#include <vector>

#include "common/fixed_text.h"
#include "dayeval/working_time_rules.h"
#include "dayeval/zazu_lists.h"
#include "sql/dayeval/accounting_model.h"
#include "sql/dayeval/day_balance.h"
#include "sql/dayeval/day_rules.h"

namespace qel {

struct ZaZuTagParam {
  Fixed<30> Kst;
  Fixed<3> Ttp;
  int32_t TagSoll = 0;
  int32_t TagSollNetto = 0;
  int32_t RestMonat = 0;
  int32_t AbzugAnw = 0;
  const BsdSatz* Bsd = nullptr;
  const std::vector<Bs1Satz>* Bs1 = nullptr;  // ascending Bs1Std
  const Vr1Satz* Vr1 = nullptr;
  const QelSatz* Qel = nullptr;
  const CheckAzArtParam* AzArt = nullptr;  // absence parts, shift and rule; null: none
};

// ZaZuStundengrenzen's results.
inline constexpr int32_t kStdgrBewertet = 1;  // the day's bands were valued
inline constexpr int32_t kStdgrKeine = 0;     // no limit above the absence minutes
inline constexpr int32_t kStdgrFehler = -1;   // memory ran out or the rules could not be read (reported)

int32_t ZaZuStundengrenzen(const ZaZuTagParam& p, ZaZuMeldungsListe* liste, ZaZuKontenListe** konten);

// The running base after the entry; overtime letters raise the running overtime too.
int32_t ZaZuAddBasis(const ZaZuMeldung& m, bool gltZulage, bool vhs, int32_t basis, int32_t* mehrarbeit);
// The entry's rule model for its letter within a band.
void ZaZuSetModell(ZaZuMeldung& m, bool gltZulage, bool vhs, const char* zsn, const char* zsm);
// Books minutes above a band's lower limit on the limit's (or the offsetting
// rule's) overtime and surcharge accounts. 1, or 0 when memory runs out.
int32_t ZaZuBucheMehrarbeit(ZaZuKontenListe** konten, const Bs1Satz& row, const Vr1Satz* vr1, int32_t minuten,
                            int32_t stdgr, const char* kst);

// Where an interval ending at bis is cut when it brings the base above the
// limit: bis less the clock minutes that carry the weighted minutes above it.
int32_t SplitPoint(int32_t bis, int32_t prozent, int32_t limit, int32_t basis);

}  // namespace qel
