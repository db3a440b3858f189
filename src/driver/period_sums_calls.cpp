#include "driver/period_sums_calls.h"

#include "shared/error_log.h"
#include "shared/run_state.h"

namespace qel {

void RunWochSumBerechnung(const char* pnr, int32_t monday, int32_t sunday) {
  WriteLogF("Beginn WochSumBerechnung: Pnr %s Zeitraum %ld - %ld", pnr, static_cast<long>(monday),
            static_cast<long>(sunday));
  Run().aktLogSatz.LogMod = "QEL";
  WriteLogF("Ende WochSumBerechnung");
}

void RunWochMonSumBerechnung(const char* pnr, int32_t von, int32_t bis, int32_t berVon, int32_t berBis) {
  (void)berVon;
  (void)berBis;
  WriteLogF("Beginn WochMonSumBerechnung: Pnr %s Zeitraum %ld - %ld", pnr, static_cast<long>(von),
            static_cast<long>(bis));
  WriteLogF("Ende WochMonsumBerechnung");
  Run().aktLogSatz.LogMod = "QEL";
}

}  // namespace qel
