#pragma once
// Balance rows of a person (Nek320Qel): one day row per evaluated day (period
// type 1) and, in the same table, the week, period and overtime rows of the
// period sums. Minutes unless said.
#include <cstdint>

#include "common/fixed_text.h"

namespace qel {

struct QelSatz {
  Fixed<8> QelPnr;
  int32_t QelZtr = 0;  // period type: 1 day, 2 week, 3 accounting period, 4/-4 overtime
  int32_t QelDtm = 0;  // yyyymmdd
  int32_t QelVab = 0;
  int32_t QelVtk = 0;
  int32_t QelNae = 0;
  int32_t QelNtk = 0;
  int32_t QelMab = 0;
  int32_t QelMtk = 0;
  int32_t QelSol = 0;
  int32_t QelVhs = 0;
  int32_t QelBez = 0;
  int32_t QelUnb = 0;
  int32_t QelFhz = 0;
  int32_t QelVhi = 0;
  int32_t QelZgs = 0;
  int32_t QelZsd = 0;
  int32_t QelNvz = 0;
  int32_t QelSa1 = 0;
  int32_t QelSa2 = 0;
  int32_t QelSa3 = 0;
  int32_t QelSa4 = 0;
  int32_t QelSa5 = 0;
  int32_t QelSa6 = 0;
  int32_t QelSa7 = 0;
  int32_t QelPse = 0;
  int32_t QelPbz = 0;
  int32_t QelZst = 0;
  int32_t QelZpr = 0;
  Fixed<5> QelZkt;
  int32_t QelFzt = 0;
  int32_t QelAbg = 0;
  int32_t QelMax = 0;
  int32_t QelSoi = 0;
  int32_t QelGva = 0;
  int32_t QelGna = 0;
  int32_t QelGzr = 0;
  int32_t QelRzt = 0;
  int32_t QelNrm = 0;
  int32_t QelVt1 = 0;
  int32_t QelVt2 = 0;
  int32_t QelVt3 = 0;
  int32_t QelVt4 = 0;
  int32_t QelVt5 = 0;
  int32_t QelVt6 = 0;
  int32_t QelVt7 = 0;
  int32_t QelSo2 = 0;  // not read by SQLReadNek320Qel
};

// Error-code family: 0 reset, 1403 no row (the caller then inserts), -9999 error.
int32_t SQLUpdateNek320Qel0(const char* pnr, int32_t day, int32_t ztr);
// Error-code family: 0 inserted, -9999 otherwise (duplicate, missing day assignment).
int32_t SQLInsertNek320Qel(const char* pnr, int32_t day, int32_t ztr);
// Status family; the record is copied on 0 only.
int32_t SQLReadNek320Qel(const char* pnr, int32_t day, int32_t ztr, QelSatz* rec);
// Truth family: the day's results and the status value; the balances are not written.
int32_t SQLUpdateNek320Qel(const char* pnr, int32_t day, int32_t ztr, const QelSatz* rec, int32_t sta);
// Status family: the day after the last day row of status 1 up to today, but
// not before today minus 7 days; 1403 (output unchanged) when there is none.
int32_t SQLReadNek320QelMaxDtm(const char* pnr, int32_t* day);
// Truth family: the person's day rows from the first day up to seven days
// ahead become pending (status 0); 0 also when there was none.
int32_t SQLUpdateNek320QelSta0(const char* pnr, int32_t first);
// Truth family: adds to QelSa2; a NULL QelSa2 stays NULL.
int32_t SQLUpdateNek320QelSa2(const char* pnr, int32_t day, int32_t ztr, int32_t minutes);

}  // namespace qel
