#pragma once
// Day assignment (Nek329Ztg: the planning row of one person for one day) and
// the accounting periods of an accounting circle (Nek330Abr).
#include <cstdint>
#include <string>
#include <vector>

#include "common/fixed_text.h"

namespace qel {

struct ZtgSatz {
  Fixed<8> ZtgPnr;
  int32_t ZtgVon = 0;  // yyyymmdd
  Fixed<5> ZtgAkr;     // accounting circle
  Fixed<15> ZtgAbt;    // department
  Fixed<30> ZtgKst;    // cost object
  Fixed<6> ZtgKtr;     // cost unit
  Fixed<4> ZtgKrt;     // cost type: always "0" after a read
  Fixed<13> ZtgAgr;    // week-plan group
  int32_t ZtgTag = 0;  // day within the week plan
  Fixed<13> ZtgBsd;    // accounting model
  Fixed<13> ZtgVra;    // offsetting rule
  Fixed<5> ZtgAzt;     // shift: planned, after the evaluation the recognised one
  Fixed<3> ZtgTtp;     // day type
  int32_t ZtgSch = 0;  // 0: the shift may be recognised from the bookings
  int32_t ZtgSta = 0;  // 5: locked
  int32_t ZtgAtv = 0;  // yyyymmdd; 0 on older schemas
  int32_t ZtgAtb = 0;
  Fixed<4> ZtgAtu;  // "HHMM"; empty on older schemas
  Fixed<4> ZtgAte;
};

struct AbrSatz {
  Fixed<5> AbrAkr;  // empty when no period covers the day
  int32_t AbrNum = 0;
  int32_t AbrVon = 0;  // yyyymmdd, both bounds belong to the period
  int32_t AbrBis = 0;
  int32_t AbrSts = 0;  // 1 closed
};

// Truth family: 1 with the row copied (ZtgKrt "0"), 0 otherwise (record unchanged).
int32_t SQLReadNek329Ztg(const char* pnr, int32_t day, ZtgSatz* rec);
// One row of a person's days: the record as SQLReadNek329Ztg delivers it
// (ZtgKrt as stored), and whether the three columns the day loop writes back
// hold exactly the texts read (none NULL, none beyond its field), and the
// model code as stored (a NULL apart from an empty code, nothing cut off).
struct ZtgRangeRow {
  ZtgSatz rec;
  bool exact = false;
  bool bsdNull = true;
  std::string bsd;
  bool midnight = false;  // dated at midnight: a row of the day's other tables can name it
};

// Status family: every row dated from `from` to `to` (both included), read at
// the day reader's column level, which *level receives.
int32_t SQLReadNek329ZtgRange(const char* pnr, int32_t from, int32_t to, std::vector<ZtgRangeRow>* rows, int* level);
// The column level the day reader runs at now.
int Nek329ZtgReadLevel();
// Writes the recognised shift, model and offsetting rule back; 0 when the day
// has no row. Stamps nothing.
int32_t SQLUpdateNek329ZtgAzt(const char* pnr, int32_t day, const char* azt, const char* bsd, const char* vra);

// 1 on a found period and also when none covers the day (record then all 0 and
// empty); 0 on an error, two covering periods or a NULL AbrNum (record unchanged).
int32_t SQLReadNek330Abr(const char* akr, int32_t day, AbrSatz* rec);
// The latest period of the circle that ends before the day; 1 found, 0 otherwise.
int32_t SQLReadNek330AbrLast(const char* akr, int32_t day, AbrSatz* rec);

}  // namespace qel
