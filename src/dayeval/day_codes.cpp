/*
 * Searches the rows already kept in the day state before asking for a read; a failed read is not
 * remembered, so a missing code is asked for again.
 */
#include "dayeval/day_codes.h"

#include "dayeval/day_state.h"
#include "shared/code_memory.h"

namespace qel {

int32_t ReadDayFcd(const char* fcd, FcdSatz* rec) {
  if (fcd == nullptr || fcd[0] == '\0') return 0;
  DayState& d = Day();
  for (const FcdSatz& c : d.fcdCache) {
    if (c.FcdNum == fcd) {
      *rec = c;
      return 1;
    }
  }
  FcdSatz row;
  if (!MemoReadNek131Fcd(fcd, &row)) return 0;
  d.fcdCache.push_back(row);
  *rec = row;
  return 1;
}

}  // namespace qel
