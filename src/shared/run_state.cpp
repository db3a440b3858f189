#include "shared/run_state.h"

#include "shared/memories.h"

namespace qel {

namespace {
RunState g_run;
}  // namespace

RunState& Run() { return g_run; }

void ResetRunState() {
  if (g_run.fParmFile) std::fclose(g_run.fParmFile);
  g_run = RunState{};
}

namespace {
// A cache of the process: forgotten only by the process reset.
[[maybe_unused]] const bool kRegistered =
    RegisterMemory({"run state", 0, [](MemoryEvent) { ResetRunState(); }, nullptr});
}  // namespace

}  // namespace qel
