#pragma once
// Booking pairs of the evaluated days (Nek328Bup) and the cancellation of a
// day note's booking together with the note in the day record.
#include <cstdint>

#include "common/fixed_text.h"

namespace qel {

struct BupSatz {
  Fixed<8> BupPnr;
  int32_t BupVon = 0;
  Fixed<4> BupUhr;
  int32_t BupFkt = 0;
  int32_t BupBis = 0;
  Fixed<4> BupEnd;
  int32_t BupFfk = 0;
  int32_t BupTvo = 0;
  int32_t BupTbi = 0;
  int32_t BupAvo = 0;
  int32_t BupAbi = 0;
  int32_t BupWzv = 0;
  int32_t BupWzb = 0;
  // Carried with the pair in memory, not stored.
  Fixed<30> Kst;
  Fixed<3> FcdVon;
  Fixed<3> FcdBis;
};

// The window runs from (day - nVorTag) at szVonUhr to (day + nNachTag) at
// szBisUhr; pairs are compared with it through their start and end as
// yyyymmddHHMM texts. Truth family; nothing to delete is success.
int32_t SQLDeleteNek328Bup2(const char* pnr, int32_t day, int32_t nVorTag, const char* szVonUhr, int32_t nNachTag,
                            const char* szBisUhr);
int32_t SQLDeleteNek328BupVon(const char* pnr, int32_t day, int32_t nVorTag, const char* szVonUhr, int32_t nNachTag,
                              const char* szBisUhr);
int32_t SQLDeleteNek328BupBis(const char* pnr, int32_t day, int32_t nVorTag, const char* szVonUhr, int32_t nNachTag,
                              const char* szBisUhr);

// Truth family. The pair's times are times of day below "2400"; both are
// stored on the evaluated day.
int32_t SQLInsertNek328Bup(int32_t day, const BupSatz* bup);
int32_t SQLUpdateNek328Bup(int32_t day, const BupSatz* bup);
// Insert, or rewrite the stored pair as the update does when it is there;
// any other failure is the result.
int32_t SQLWriteNek328Bup(int32_t day, const BupSatz* bup);

// Status family: the pair that ends at the record's end; the record is
// overwritten only on 0.
int32_t SQLReadNek328Bup(BupSatz* bup);

// Cancels the booking of day-note part 1, 2 or 3 with the function code and
// clears that note in the day record. Status of the last statement run: 0
// done, 1403 no such booking (day record untouched) or no day record.
int32_t SQLTgmHTmStorno(const char* pnr, int32_t day, int32_t part, const char* fcd);

}  // namespace qel
