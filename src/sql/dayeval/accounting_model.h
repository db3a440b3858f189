#pragma once
// Accounting model of a day (Nek150Bsd) and its hour limits per day type
// (Nek150Bs1), loaded through two cursors in ascending threshold order.
#include <cstdint>

#include "common/fixed_text.h"

namespace qel {

struct BsdSatz {
  Fixed<13> BsdNum;
  int32_t BsdWoa = 0;  // period pass: 1 weekly, 5 monthly, other values none
  int32_t BsdZfm = 0;  // weekly-settlement switch
  int32_t BsdZga = 0;
  Fixed<5> BsdZkt;  // target-time account
  int32_t BsdAgt = 0;
  int32_t BsdZtr = 0;
  Fixed<5> BsdNrm;  // normal-time account
  int32_t BsdVhs = 0;
  Fixed<30> BsdTxt;
  Fixed<10> BsdKtx;
  int32_t BsdZzu = 0;
  int32_t BsdZag = 0;
  int32_t BsdSoS = 0;  // 0 on older schemas
};

struct Bs1Satz {
  Fixed<13> Bs1Num;
  Fixed<3> Bs1Ttp;
  int32_t Bs1Std = 0;  // threshold in minutes
  Fixed<13> Bs1Zsn;
  Fixed<13> Bs1Zsm;
  Fixed<5> Bs1Zkm;  // overtime account
  Fixed<5> Bs1Zkz;  // surcharge account
  int32_t Bs1Prz = 0;
  int32_t Bs1Sum = 0;
  int32_t Bs1Abg = 0;
  int32_t Bs1Agt = 0;
  int32_t Bs1Kzs = 0;
  int32_t Bs1Qel = 0;
  int32_t Bs1Glt = 0;
  int32_t Bs1Vhs = 0;
  int32_t Bs1Ztr = 0;  // period type: 1 weekly, 5 monthly, 6 and -9 day evaluation
};

// Truth family: 1 with the row copied, 0 otherwise (record unchanged).
int32_t SQLReadNek150Bsd(const char* bsd, BsdSatz* rec);

// curBs1: the model's rows of the day type below the threshold 2000.
int32_t SQLOpenNek150Bs1(const char* bsd, const char* ttp);  // truth
int32_t SQLFetchNek150Bs1(Bs1Satz* rec);                     // fetch: 0, 1403, -9999
int32_t SQLCloseNek150Bs1();                                 // truth
// curBs1Ztr: the model's rows of the day type with period type 6 or -9.
int32_t SQLOpenNek150Bs1Ztr(const char* bsd, const char* ttp);
int32_t SQLFetchNek150Bs1Ztr(Bs1Satz* rec);
int32_t SQLCloseNek150Bs1Ztr();

}  // namespace qel
