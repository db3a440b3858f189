/*
 * Wraps the week and accounting-period sums so that the log record's module is "QEL" again when
 * either call returns. The week and month walks of the person passes call in with logLines false
 * and get the same calculation without the begin and end lines.
 */
#include "driver/period_sums_calls.h"

#include "balance/period_sums.h"
#include "balance/week_sums.h"
#include "shared/error_log.h"
#include "shared/run_state.h"

namespace qel {

void RunWochSumBerechnung(const char* pnr, int32_t monday, int32_t sunday, bool logLines) {
  if (logLines)
    WriteLogF("Beginn WochSumBerechnung: Pnr %s Zeitraum %ld - %ld", pnr, static_cast<long>(monday),
              static_cast<long>(sunday));
  WochSumBerechnung(pnr, monday, sunday);
  // Stands outside the logLines test, so quiet callers get the module set back too.
  Run().aktLogSatz.LogMod = "QEL";
  if (logLines) WriteLogF("Ende WochSumBerechnung");
}

void RunWochMonSumBerechnung(const char* pnr, int32_t von, int32_t bis, int32_t berVon, int32_t berBis, bool logLines) {
  if (logLines)
    WriteLogF("Beginn WochMonSumBerechnung: Pnr %s Zeitraum %ld - %ld", pnr, static_cast<long>(von),
              static_cast<long>(bis));
  WochMonSumBerechnung(pnr, pnr, von, bis, berVon, berBis);
  if (logLines) WriteLogF("Ende WochMonsumBerechnung");
  Run().aktLogSatz.LogMod = "QEL";
}

}  // namespace qel
