/*
 * Keeps the registered memories in one list and calls those whose mask holds the raised event; the
 * first registration also installs the session's hook for rolled-back work.
 */
#include "shared/memories.h"

#include <vector>

#include "db/session.h"

namespace qel {
namespace {

// Built on first use, so static initializers of other units can register in whatever order they
// run.
std::vector<MemoryEntry>& Entries() {
  static std::vector<MemoryEntry> entries;
  return entries;
}

void OnWorkDropped() { RaiseMemoryEvent(MemoryEvent::WorkDropped); }

}  // namespace

bool RegisterMemory(const MemoryEntry& entry) {
  if (Entries().empty()) db::SetWorkDroppedHook(&OnWorkDropped);
  Entries().push_back(entry);
  return true;
}

void RaiseMemoryEvent(MemoryEvent e) {
  for (const MemoryEntry& m : Entries())
    if (m.events & Bit(e)) m.forget(e);
}

// The event masks are not consulted here.
void ResetMemories() {
  for (const MemoryEntry& m : Entries()) {
    m.forget(MemoryEvent::ProcessReset);
    if (m.setOn) m.setOn(true);
  }
}

}  // namespace qel
