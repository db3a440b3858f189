#pragma once
// Clock bookings (Nek321Bch): the accounting day's read window with the
// function codes, generated leave bookings (function 29) and cancellation
// (function 45). Dates are yyyymmdd numbers, times of day "HHMM" texts.
#include <cstdint>

#include "common/fixed_text.h"

namespace qel {

struct BchSatz {
  Fixed<8> BchPnr;
  int32_t BchVon = 0;
  Fixed<4> BchUhr;
  int32_t BchFkt = 0;
  int32_t BchBis = 0;  // hours * 100 + minutes
  int32_t BchVws = 0;
  Fixed<3> BchFcd;
  int32_t BchZwt = 0;
  Fixed<15> BchAbt;
  Fixed<30> BchKst;
  Fixed<6> BchKtr;
  Fixed<4> BchKrt;
  Fixed<5> BchAzt;
  Fixed<13> BchVra;
  int32_t BchTxt = 0;
  // Filled by the accounting day, not read from the table.
  int32_t MinVorher = 0;
  int32_t MinNachher = 0;
  int32_t InSchicht = 0;
  int32_t Bereitschaft = 0;
};

// The read window runs from (day - nVorTag) at szVonUhr to (day + nNachTag)
// at szBisUhr, both compared as yyyymmddHHMM texts.

// Error-code family: 0 (nothing to delete included), -9999.
int32_t SQLDeleteNek321Bch29(const char* pnr, int32_t day, int32_t nVorTag, const char* szVonUhr, int32_t nNachTag,
                             const char* szBisUhr);

// Cursor curBch: open (truth), fetch (0, 1403, -9999), close (truth).
int32_t SQLOpenNek321Bch(const char* pnr, int32_t day, int32_t nVorTag, const char* szVonUhr, int32_t nNachTag,
                         const char* szBisUhr);
int32_t SQLFetchNek321BchNek131Fcd(BchSatz* bch);
int32_t SQLCloseNek321Bch();

// Status family; the outputs (minutes) only when the day has a booking.
int32_t SQLReadNek321BchMinMax(const char* pnr, int32_t day, int32_t* first, int32_t* last);

// Status family: -1 when a booking of the new function exists at that time.
int32_t SQLUpdateNek321BchFkt(const BchSatz* bch, int32_t fkt);
int32_t SQLDeleteNek321Bch(const char* pnr, int32_t day, const char* uhr, int32_t fkt);

// Truth family.
int32_t SQLInsertNek321Bch29(const char* pnr, int32_t day, int32_t dayOffset, const char* uhr);
int32_t SQLUpdateNek321BchUhr(const BchSatz* bch, const char* uhr);

}  // namespace qel
