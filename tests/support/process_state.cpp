/*
 * Puts hooks, clock, session and registered memories back to their defaults between tests, and
 * turns rows into comparable text.
 */
#include "support/process_state.h"

#include "db/runtime.h"
#include "platform/clock.h"
#include "platform/process.h"
#include "shared/memories.h"
#include "shared/sql_hlp.h"

namespace qel::test {

void ResetProcessState() {
  platform::SetExitHook(nullptr);
  platform::SetSleepHook(nullptr);
  platform::ResetClock();
  db::SetOverlongHandler(nullptr);
  SQLReleaseSession();
  // Run and day state, the caches and the memories: everything registered.
  ResetMemories();
}

std::string RowText(const std::vector<std::optional<std::string>>& row, const char* sep) {
  std::string s;
  bool first = true;
  for (const auto& c : row) {
    if (!first) s += sep;
    first = false;
    // NULL and an empty string stay distinct: "A", NULL and "" give "A|-|".
    s += c ? *c : std::string("-");
  }
  return s;
}

}  // namespace qel::test
