/*
 * Holds the process's single LoopState, which the process reset replaces whole, while the start of
 * a person clears only that person's fields.
 */
#include "driver/loop_state.h"

#include "driver/request_intake.h"
#include "shared/memories.h"

namespace qel {
namespace {
LoopState g_loop;
}

LoopState& Loop() { return g_loop; }

void ResetLoopState() { g_loop = LoopState{}; }

void ResetPersonState() {
  LoopState& l = g_loop;
  l.nTage = 0;
  l.lBsvErstVon = l.lBsvBis = 0;
  l.szErstAkr = "";
  l.szBsdNum = "";
  l.lWoa = l.lZfm = 0;
  // Not zero like its neighbours: WidenWeekly widens only a range starting before this limit, so 0
  // would switch it off.
  l.lGrenze = Intake().lMontagHeute;
  l.lPerAnfVon = l.lPerEndeVon = l.lPerAnfBis = l.lPerEndeBis = 0;
  l.lGesperrtTag = 0;
  l.lLbrDatum = l.lLbrSpb = 0;
  l.lAbglVon = l.lAbglBis = l.lPerHeuteVon = 0;
  l.bErweitert = l.bGrenzeErmittelt = l.bMonatErweitert = 0;
}

namespace {
// A cache of the process: forgotten only by the process reset.
[[maybe_unused]] const bool kRegistered =
    RegisterMemory({"loop state", 0, [](MemoryEvent) { ResetLoopState(); }, nullptr});
}  // namespace

}  // namespace qel
