#pragma once
// The supplement rules of one rule model and second key (Nek152Zs1), read
// into the supplement engine's rule cache.
#include <cstdint>
#include <vector>

#include "common/fixed_text.h"
#include "sql/dayeval/standby.h"

namespace qel {

// The rows of one key, by start and end. The key is kept with the rows, so a
// key without rules is known too.
struct ZaZuRegelListe {
  Fixed<13> Zs1Num;
  Fixed<2> Zs1Zpz;
  int32_t capacity = 0;  // 10 at creation, +10 per growth
  std::vector<ZaZuRegel> rows;
  int32_t count() const { return static_cast<int32_t>(rows.size()); }
};

inline constexpr int32_t kZs1MaxRows = 2000;

// How the last load ended.
struct ZaZuLoadResult {
  int32_t status = 0;   // 1403 all rows read; else the database status that cut the reading
  bool capped = false;  // more rows than kZs1MaxRows: the reading stopped there
};

// Creates the cache when *cache is null (for the key) and appends the key's
// rules. 1 loaded; 0 out of memory (a new cache is then not created) or the
// reading cut by a database error (what ends it is in *result).
int32_t SQLLoadNek152Zs1(ZaZuRegelListe** cache, const char* zs1Num, const char* zpz, ZaZuLoadResult* result);

}  // namespace qel
