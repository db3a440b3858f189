#pragma once
// Year working time: the model row valid on a date (Nek156Jaz), the result per
// person and year period (Nek332Jav), the minutes of day notes that do not
// count for the year target, and a sum of time-account minutes.
#include <cstdint>

#include "common/fixed_text.h"

namespace qel {

struct JazSatz {
  Fixed<5> JazMod;
  int32_t JazBeg = 0;
  int32_t JazEnd = 0;  // 0: open
  int32_t JazSol = 0;
  int32_t JazStd = 0;
  int32_t JazAgr = 0;
  int32_t JazWaz = 0;
};

struct JavSatz {
  Fixed<8> JavPnr;
  Fixed<50> JavPnm;
  int32_t JavBeg = 0;
  int32_t JavEnd = 0;
  int32_t JavJaz = 0;
  int32_t JavIst = 0;
  int32_t JavSol = 0;
  int32_t JavDif = 0;
  int32_t JavDi2 = 0;
};

// The model's row valid on the date. Status family; the record only on 0
// (1403 none valid, a negative status for two valid rows).
int32_t SQLReadNek156Jaz(const char* jazMod, int32_t datum, JazSatz* rec);

// Updates the result row of the person and year period, or inserts it (status
// 1, recorded by "Quorval") when there is none. Status of the last statement.
int32_t SQLWriteNek332Jav(const JavSatz* rec);

// Takes the minutes of the day's notes whose code counts as year-working-time
// class 1 or 2 off *minutes, not below 0. On failure *minutes is unchanged.
// Status family.
int32_t SQLSubNek327TagMjs(const char* pnr, int32_t datum, int32_t* minutes);

// Sum of ZkbStd of an account and period type over [von, bis]. Status family;
// the output only on 0.
int32_t SQLSumNek331Zkb(const char* pnr, int32_t von, int32_t bis, int32_t ztr, const char* zkt, int32_t* minutes);

}  // namespace qel
