#pragma once
// Data of the zero-point and traffic-light control: the settings of the day's
// accounting model, the day counts, the values of a balance slot, and the
// results in the day record. Status family; outputs are set to 0 first and
// handed back whatever the status (0 where no row was found).
#include <cstdint>

#include "common/fixed_text.h"

namespace qel {

struct BsdNpkSatz {
  int32_t Npk = 0;  // zero-point band
  int32_t Npb = 0;
  Fixed<5> Zkn;  // empty: no zero-point control
  int32_t Tgn = 0;
  Fixed<5> Amp;  // empty: no traffic light
  int32_t Grv = 0;
  int32_t Grb = 0;
  int32_t Gev = 0;
  int32_t Geb = 0;
  int32_t Ns1 = 0;
  Fixed<5> Nk1;
  int32_t Ns2 = 0;
  Fixed<5> Nk2;
  int32_t Ns3 = 0;
  Fixed<5> Nk3;
};

// The settings of the model of the person's day assignment; older schemas
// lack the three limits, which then stay 0 and empty.
int32_t SQLReadNek150BsdNPK(const char* pnr, int32_t date, BsdNpkSatz* bsd);
// The same settings of the model itself, at the same column level.
int32_t SQLReadNek150BsdNpkModel(const char* bsd, BsdNpkSatz* rec);
int32_t SQLReadNek320QelNaf(const char* pnr, int32_t date, int32_t* count);
int32_t SQLReadNek320SvtNpk(const char* pnr, int32_t date, int32_t* count, int32_t* useCount);
// The carried value of balance slot 1 to 7 of the day row; another number
// fails before any statement.
int32_t SQLReadNek320QelNpk(const char* pnr, int32_t date, int32_t saldoNr, int32_t* value);
// The count of the day record of the day before the date.
int32_t SQLReadNek327TagNpk(const char* pnr, int32_t date, int32_t* count);
// Carried value plus balance of slot 1 to 7 of the day row.
int32_t SQLReadNek320QelAmp(const char* pnr, int32_t date, int32_t saldoNr, int32_t* value);
// 1403 when the day record does not exist.
int32_t SQLUpdateNek327TagNpkAmp(const char* pnr, int32_t date, int32_t count, int32_t amp);

}  // namespace qel
