#pragma once
// The supplement rules as the valuation sees them, the process-wide cache of
// the rules of one key, and the lookup of the rule that values a minute.
#include <cstdint>

#include "common/fixed_text.h"
#include "sql/dayeval/zazu_rules.h"

namespace qel {

struct ZaZuRegelKonto {
  Fixed<7> Konto;  // 5 characters used
  int32_t Proz = 0;
  int32_t Negativ = 0;  // 0 or 1
};

struct ZaZuRegelInfo {
  int32_t Von = 0;
  int32_t Bis = 0;
  ZaZuRegelKonto Konten[4];
  Fixed<5> Mkt;
  Fixed<5> Mzk;
  int32_t Mzp = 0;
};

// Process-wide: the rules of one (Zs1Num, Zs1Zpz) key. A lookup for another
// key replaces them; the valuation's callers drop them at the end of a run.
struct ZaZuRuleCache {
  ZaZuRegelListe* vZaZuRegeln = nullptr;
};
ZaZuRuleCache& ZaZuRules();
void ResetZaZuRules();  // frees the cache

void ZaZuFreeRegeln();

inline constexpr int32_t kRegelFehler = -1;

// The rule that values minute from of [from, to]: among the rules of the key
// that cover the minute (or, when none does, that start first after it and
// before to) the best match of list key and function code: the exact pair,
// then the list key with any code, then (only for an empty list key) any list
// with the code, then any list with any code. 1 found, with *spanEnd where
// the rule stops valuing (its end, to, or the start of a better rule); 0 no
// rule; kRegelFehler when the rules could not be read (reported, unless memory
// ran out).
int32_t ZaZuFindeRegel(ZaZuRegelInfo* info, const char* zs1Num, const char* zpz, const char* lst, const char* fcd,
                       int32_t from, int32_t to, int32_t* spanStart, int32_t* spanEnd);

}  // namespace qel
