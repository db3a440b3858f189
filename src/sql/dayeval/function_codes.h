#pragma once
// Function codes (Nek131Fcd): how the time booked with a code, or a day note
// with it, is valued.
#include <cstdint>

#include "common/fixed_text.h"

namespace qel {

struct FcdSatz {
  Fixed<3> FcdNum;
  int32_t FcdTyp = 0;
  Fixed<3> FcdKrt;
  int32_t FcdZwt = 0;
  int32_t FcdStd = 0;
  int32_t FcdMin = 0;
  int32_t FcdMax = 0;
  Fixed<5> FcdZkt;
  int32_t FcdVhs = 0;
  int32_t FcdMab = 0;
  int32_t FcdFhl = 0;
  int32_t FcdUnb = 0;
  int32_t FcdSol = 0;
  int32_t FcdPse = 0;
  int32_t FcdAnw = 0;
  int32_t FcdZpt = 0;
  int32_t FcdTrm = 0;
  int32_t FcdPri = 0;
  int32_t FcdLoe = 0;
  int32_t FcdKor = 0;
  int32_t FcdTkt = 0;
  int32_t FcdWeg = 0;
  int32_t FcdSto = 0;
  int32_t FcdFcd = 0;
  int32_t FcdSoa = 0;
  Fixed<30> FcdTxt;
  Fixed<10> FcdKtx;
  Fixed<3> FcdMd1;
  Fixed<3> FcdMd2;
  int32_t FcdInf = 0;
  int32_t FcdMjs = 0;
  int32_t FcdAka = 0;
  int32_t FcdBza = 0;
};

// Truth family: 1 success, 0 failure (no row included); outputs only on
// success, the caller's values untouched otherwise.

// The whole row at the table's column level; columns of newer levels that the
// schema lacks arrive as 0 or empty text.
int32_t SQLReadNek131Fcd(const char* fcd, FcdSatz* rec);
// FcdFcd; a NULL value is a failure.
int32_t SQLReadNek131FcdFcd(const char* fcd, int32_t* value);
// FcdPse and FcdTyp; NULL arrives as 0 and -1.
int32_t SQLReadNek131FcdPse(const char* fcd, int32_t* pse, int32_t* typ);
// FcdMax, FcdUnb and FcdZkt (account: 5 characters and terminator); a NULL
// value is a failure.
int32_t SQLReadNek131FcdMax(const char* fcd, int32_t* max, int32_t* unb, char* zkt);
// FcdTyp, FcdMax, FcdMin, FcdUnb, FcdZkt, FcdSoa into the caller's values (a
// NULL column leaves the value as it was); breakFlag 1 when FcdPse is 1.
int32_t SQLReadNek131FcdTyp(const char* fcd, int32_t* max, int32_t* min, int32_t* unb, char* zkt, int32_t* soa,
                            int32_t* typ, int32_t* breakFlag);

}  // namespace qel
