#include "dayeval/day_state.h"

#include <string>

#include "platform/process.h"
#include "shared/error_log.h"
#include "shared/memories.h"
#include "shared/run_state.h"

namespace qel {

namespace {
DayState g_day;
}

DayState& Day() { return g_day; }

void ClearDayState() {
  ZaZuFreeMeldungen(g_day.vZaZuMeldungen);
  ZaZuFreeKonten(g_day.vZaZuKonten);
  FreeBereitschaft(g_day.PBEREITSCHAFT);
  g_day = DayState{};
}

void ReportOutOfMemory(const char* name, bool growth, const char* routine) {
  std::string text = std::string("out of memory: ") + name + (growth ? " realloc" : " malloc");
  WriteErrorLog(1, text.c_str(), Run().szPnr.c_str(), Run().lDatum, growth ? 3 : 2, routine, kLogTypNone);
  platform::Exit(1);  // not reached: the report is fatal
}

namespace {
// A cache of the process: forgotten only by the process reset.
[[maybe_unused]] const bool kRegistered =
    RegisterMemory({"day state", 0, [](MemoryEvent) { ClearDayState(); }, nullptr});
}  // namespace

}  // namespace qel
