/*
 * Prints the fields of a booking pair or of a shift to standard output and does nothing unless the
 * run's debug flag is set. Both dumps only read the record they are given, so a call between two
 * steps does not change the values worked out.
 */
#include "dayeval/pair_trace.h"

#include <cstdio>

#include "shared/run_state.h"

namespace qel {

void DumpBup(const char* title, const BupSatz& b) {
  if (!Run().bDebug) return;
  std::printf("%s\n", title);
  // The casts to long match the %ld conversions; a narrower integer passed through the variadic
  // call would not fit its conversion.
  std::printf("  BupPnr: %s BupVon: %ld BupUhr: %s BupFkt: %ld\n", b.BupPnr.c_str(), static_cast<long>(b.BupVon),
              b.BupUhr.c_str(), static_cast<long>(b.BupFkt));
  std::printf("  BupBis: %ld BupEnd: %s BupFfk: %ld\n", static_cast<long>(b.BupBis), b.BupEnd.c_str(),
              static_cast<long>(b.BupFfk));
  std::printf("  BupTvo: %ld BupTbi: %ld BupAvo: %ld BupAbi: %ld BupWzv: %ld BupWzb: %ld\n",
              static_cast<long>(b.BupTvo), static_cast<long>(b.BupTbi), static_cast<long>(b.BupAvo),
              static_cast<long>(b.BupAbi), static_cast<long>(b.BupWzv), static_cast<long>(b.BupWzb));
  std::printf("  Kst: %s FcdVon: %s FcdBis: %s\n", b.Kst.c_str(), b.FcdVon.c_str(), b.FcdBis.c_str());
}

// A null azt is printed as empty text, since %s must not receive a null pointer.
void DumpArbeitszeitmodell(const char* azt, const AzvSatz& a) {
  if (!Run().bDebug) return;
  std::printf("Arbeitszeitmodell %s\n", azt ? azt : "");
  std::printf("  AzvNum: %s AzvNov: %ld AzvNob: %ld AzvKev: %ld AzvKeb: %ld\n", a.AzvNum.c_str(),
              static_cast<long>(a.AzvNov), static_cast<long>(a.AzvNob), static_cast<long>(a.AzvKev),
              static_cast<long>(a.AzvKeb));
  std::printf("  AzvAzp: %s AzvPsm: %s AzvSol: %ld AzvGvo: %ld AzvGbi: %ld\n", a.AzvAzp.c_str(), a.AzvPsm.c_str(),
              static_cast<long>(a.AzvSol), static_cast<long>(a.AzvGvo), static_cast<long>(a.AzvGbi));
}

}  // namespace qel
