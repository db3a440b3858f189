#pragma once
// Accounting circles (O1001AbrKreis): how a circle cuts time into accounting
// periods. The employment period (BsvAkr) and the day assignment (ZtgAkr)
// name a circle by its code.
#include <cstdint>

#include "common/fixed_text.h"

namespace qel {

// Kinds of accounting period (AkrAzr).
inline constexpr int32_t kAkrTabelle = -1;   // periods of the circle's Nek330Abr rows
inline constexpr int32_t kAkrFesterTag = 1;  // month ending on the fixed day AkrTag
inline constexpr int32_t kAkrMonat = 31;     // calendar month
inline constexpr int32_t kAkrWoche = 32;     // week Monday to Sunday

struct AbrKreisSatz {
  Fixed<5> Num;
  Fixed<5> Vws;
  int32_t Ebn = 0;
  int32_t Azr = 0;
  int32_t Tag = 0;
  int32_t Rrm = 0;
  Fixed<5> Lug;
  Fixed<30> Txt;
  Fixed<10> Ktx;
};

// The circle into the caller's record: a NULL column keeps the caller's value.
// Status family (1403 no such circle); the record only on 0.
int32_t SQLO1001AbrKreisRead(const char* code, AbrKreisSatz* akr);

}  // namespace qel
