#pragma once
// The week and accounting-period sums as the loops call them: the log
// record's module set back to the engine's own afterwards, and, from the
// day's close, with their run-log lines.
#include <cstdint>

namespace qel {

void RunWochSumBerechnung(const char* pnr, int32_t monday, int32_t sunday, bool logLines);
void RunWochMonSumBerechnung(const char* pnr, int32_t von, int32_t bis, int32_t berVon, int32_t berBis, bool logLines);

}  // namespace qel
