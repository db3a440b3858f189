#pragma once
// Statements assembled at run time and the column-level fallback of readers.
#include <cstdint>
#include <string>

#include "db/session.h"
#include "db/status.h"

namespace qel::db {

inline constexpr std::size_t kMaxRuntimeStatement = 400;

// Called with the routine's name and the length when a run-time statement is
// too long; the driver points it at its fatal report. It must not return.
using OverlongHandler = void (*)(const char* routine, std::size_t length);
void SetOverlongHandler(OverlongHandler h);

// True when the text may run; otherwise the handler ends the process.
bool CheckRuntimeLength(const std::string& text, const char* routine);

// Runs run(level) at the reader's current level; on -904 the level is lowered
// for the rest of the session in this schema and the next older statement runs
// at once. The oldest level (0) is run without the test. Without a session
// nothing runs: -3114.
template <class F>
int32_t WithFallback(const char* reader, int newest, F&& run) {
  if (!HasDb()) return kNotConnected;
  Session& s = Db();
  int level = s.Level(reader, newest);
  for (;;) {
    int32_t rc = run(level);
    if (rc != kUnknownColumn || level == 0) return rc;
    level = s.LowerLevel(reader, newest);
  }
}

}  // namespace qel::db
