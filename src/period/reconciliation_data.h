#pragma once
// The work record of the reconciliation of missing time against overtime:
// one per process, shared by the settlement-period walk and the offsetting.
// Each step sets the fields it uses before using them. Dates are yyyymmdd.
#include <cstdint>

#include "common/fixed_text.h"
#include "sql/period/reconciliation_sql.h"

namespace qel {

struct AbgleichDaten {
  // Employment row of the period (cleared before each fetch).
  Fixed<8> Pnr;
  int32_t Gvo = 0, Gbi = 0;
  Fixed<5> Akr;
  Fixed<13> Abr;
  Fixed<10> Lug;
  Fixed<5> Sal;
  Fixed<8> PnrVorher;

  int32_t ZtrVon = 0, ZtrBis = 0;  // settlement period or pass
  int32_t WchVon = 0, WchBis = 0;  // offsetting step
  int32_t Folgetag = 0;            // carried values are corrected up to this day

  Fixed<5> Fhl1, Fhl2, FhlAkt;
  int32_t NegZt = 0;

  ZkaWchMonSatz Zka;  // the overtime row in work
  Fixed<5> ZusKonten[5];
  int16_t ZusProzent[5] = {};
  Fixed<5> Zz1, Zz2, Zz3, Zz4;
  int32_t Abzug = 0;
  int32_t Gutschrift = 0;
  Fixed<5> Ezk;
  int32_t EzkVtp = 0;
  int32_t ZusMin = 0;
  int32_t QelMaxDtm = 0;
  Fixed<5> Mzp;
  int32_t Prio = 0;
  int32_t ZktSnr = 0;
};

AbgleichDaten& Abg();
void ResetAbgleichDaten();

}  // namespace qel
