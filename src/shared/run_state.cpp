#include "shared/run_state.h"

namespace qel {

namespace {
RunState g_run;
}  // namespace

RunState& Run() { return g_run; }

void ResetRunState() {
  if (g_run.fParmFile) std::fclose(g_run.fParmFile);
  g_run = RunState{};
}

}  // namespace qel
