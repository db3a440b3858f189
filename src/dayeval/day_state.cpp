#include "dayeval/day_state.h"

#include <algorithm>
#include <climits>
#include <cstdio>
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

int32_t DayMinutes(int64_t minutes, int32_t errNr, const char* readRoutine) {
  if (minutes >= -INT32_MAX && minutes <= INT32_MAX) return static_cast<int32_t>(minutes);
  std::vector<int32_t>& told = g_day.zahlenbereichGemeldet;
  if (std::find(told.begin(), told.end(), errNr) == told.end()) {
    told.push_back(errNr);
    char text[128];
    std::snprintf(text, sizeof text, "%s: Minuten ausserhalb des Zahlenbereichs (%lld)", readRoutine,
                  static_cast<long long>(minutes));
    ReportDb(CurrentPersonDay(), text, errNr, readRoutine, kLogTypNone);
  }
  // The bounds are kept apart from INT32_MIN: a later negation or abs() stays defined.
  return minutes < 0 ? -INT32_MAX : INT32_MAX;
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
