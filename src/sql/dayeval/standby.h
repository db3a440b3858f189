#pragma once
// Standby lines of an employee's day (Nek324Brz with the lines of its standby
// model in Nek157Bm1), the employee's cost assignment (Nek311Zuo) and a cursor
// over the time-slice supplement rules (Nek152Zs1).
#include <cstdint>

#include "common/fixed_text.h"

namespace qel {

struct Bm1Satz {
  Fixed<10> Bm1Num;
  int32_t Bm1Lfd = 0;
  int32_t Bm1Gvo = 0;
  int32_t Bm1Gbi = 0;  // 0: open
  int32_t Bm1Bsa = 0;
  int32_t Bm1Ein = 0;
  int32_t Bm1Wtg = 0;  // 1 Monday .. 7 Sunday, -9 any day
  Fixed<3> Bm1Ttp;     // empty: the line goes by weekday
  int32_t Bm1Gew = 0;
  int32_t Bm1Gee = 0;
  int32_t Bm1Aze = 0;
  int32_t Bm1Uvo = 0;
  int32_t Bm1Ubi = 0;
  Fixed<5> Bm1Zkt;
  int32_t Bm1Anw = 0;
  Fixed<5> Bm1Zke;
};

// One rule row of the supplement engine.
struct ZaZuRegel {
  Fixed<13> Zs1Num;
  Fixed<3> Zs1Lst;
  Fixed<3> Zs1Fcd;
  Fixed<3> Zs1Zpz;
  int32_t Zs1Von = 0;
  int32_t Zs1Bis = 0;
  Fixed<5> Zs1Zkt;
  Fixed<5> Zs1Zk2;
  Fixed<5> Zs1Zk3;
  Fixed<5> Zs1Zk4;
  int32_t Zs1Prz = 0;
  Fixed<5> Zs1Mkt;
  Fixed<5> Zs1Mzk;
  int32_t Zs1Mzp = 0;
  int32_t Zs1Z1g = 0;
  int32_t Zs1Z2g = 0;
  int32_t Zs1Z3g = 0;
  int32_t Zs1Z4g = 0;
  int32_t Zs1Pr2 = 0;
  int32_t Zs1Pr3 = 0;
  int32_t Zs1Pr4 = 0;
  int32_t Zs1Z1n = 0;
  int32_t Zs1Z2n = 0;
  int32_t Zs1Z3n = 0;
  int32_t Zs1Z4n = 0;
  int32_t Spare = 0;  // always 0 from the cursor
};

// The standby lines that apply to the person's day: lines for every day,
// for the day's weekday and for its day type; lines without a day type first,
// then by start. Status family; the record only on 0, 1403 at the end.
int32_t SQLOpenNek157Bm1(const char* pnr, int32_t datum);
int32_t SQLFetchNek157Bm1(Bm1Satz* rec);
int32_t SQLCloseNek157Bm1();
// Whether a standby line applies to any person's day at all: the statement
// above over every person and day, its tables and columns. 0 some, 1403 none,
// or the statement's error.
int32_t SQLExistsNek157Bm1Lines();

// Cost object (30 characters and terminator) and cost unit (6) of the cost
// assignment valid on the date; both empty unless the status is 0. The cost
// type (4) is always "0". Status family.
int32_t SQLReadNek311Zuo(const char* pnr, int32_t datum, char* kst, char* ktr, char* krt);

// Rules of a model and zone, by start and end (curZs1).
int32_t SQLOpenNek152Zs1(const char* zs1Num, const char* zpz);  // truth
int32_t SQLFetchNek152Zs1(ZaZuRegel* rec);                      // fetch: 0, 1403, -9999 (a NULL too)
int32_t SQLCloseNek152Zs1();                                    // truth

}  // namespace qel
