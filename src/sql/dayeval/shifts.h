#pragma once
// Shifts and week plans: shift versions (Nek140Azv), the personal working time
// of an employee's day (Nek322Gaz), the week plan (Nek161Wpl), the replacement
// shifts of a planned shift (Nek162Ers) and the four values of Nek321Uzg.
// Times of day are minutes after midnight, dates yyyymmdd numbers.
#include <cstdint>

#include "common/fixed_text.h"

namespace qel {

struct AzvSatz {
  Fixed<5> AzvNum;
  int32_t AzvGvo = 0;
  int32_t AzvMav = 0;
  int32_t AzvMab = 0;
  int32_t AzvNov = 0;
  int32_t AzvNob = 0;
  int32_t AzvGlv = 0;
  int32_t AzvGlb = 0;
  int32_t AzvKev = 0;
  int32_t AzvKeb = 0;
  int32_t AzvSol = 0;
  int32_t AzvSo2 = 0;
  int32_t AzvVhs = 0;
  int32_t AzvHso = 0;
  int32_t AzvHs2 = 0;
  int32_t AzvHtv = 0;
  Fixed<5> AzvAzp;
  Fixed<5> AzvPsm;
  Fixed<3> AzvSkz;
  int32_t AzvGlt = 0;
  Fixed<3> AzvZpz;
  int32_t AzvGbi = 0;  // 0: open version
  int32_t AzvAtv = 0;
  int32_t AzvAtb = 0;
  int32_t AzvSbg = 0;
  int32_t AzvKma = 0;
};

struct GazSatz {
  Fixed<8> GazPnr;
  int32_t GazDtm = 0;
  int32_t GazMav = 0;
  int32_t GazMab = 0;
  int32_t GazNov = 0;
  int32_t GazNob = 0;
  int32_t GazGlv = 0;
  int32_t GazGlb = 0;
  int32_t GazKev = 0;
  int32_t GazKeb = 0;
  int32_t GazSol = 0;
  int32_t GazSo2 = 0;
  int32_t GazVhs = 0;
  int32_t GazHts = 0;
  int32_t GazHtv = 0;
  int32_t GazHs2 = 0;
  Fixed<5> GazNum;
  Fixed<5> GazAzp;
  Fixed<5> GazPsm;
  int32_t GazAtv = 0;
  int32_t GazAtb = 0;
};

struct WplSatz {
  Fixed<13> WplAgr;
  int32_t WplTag = 0;
  Fixed<5> WplAzt;
  Fixed<13> WplVra;
  int32_t WplAze = 0;
  int32_t WplVar = 0;
};

struct ErsSatz {
  Fixed<13> ErsAgr;
  Fixed<5> ErsAzt;
  Fixed<5> ErsAze;
  Fixed<13> ErsVra;
  Fixed<13> ErsBsd;
  int32_t ErsTlz = 0;
  int32_t ErsTla = 0;
};

struct UzgSatz {
  int32_t UzgGvz = 0;
  int32_t UzgGnz = 0;
  int32_t UzgMvz = 0;
  int32_t UzgMnz = 0;
};

// The shift's version valid on the day, the latest first. Fetch family: 0 with
// the record, 1403 no version valid, -9999 any other failure.
int32_t SQLReadNek140Azv(const char* azv, int32_t datum, AzvSatz* rec);

// The person's personal working time of the day. Fetch family.
int32_t SQLReadNek322Gaz(const char* pnr, int32_t datum, GazSatz* rec);

// The plan row of the group and day number. From product version 5.2 on only
// the row valid on the day counts; below (and with an unknown version 0) the
// validity columns are not read. The version is the installed product version
// read at start-up. Truth family; more than one row is a failure.
int32_t SQLReadNek161Wpl(const char* agr, int32_t tag, int32_t datum, WplSatz* rec, double produktVersion);

// Replacement shifts of a planned shift within a week-plan group.
int32_t SQLOpenNek162Ers(const char* agr, const char* azt);  // truth
int32_t SQLFetchNek162Ers(ErsSatz* rec);                     // fetch: 0, 1403, -9999
int32_t SQLCloseNek162Ers();                                 // truth

// The four values of the person's day and period type. Truth family.
int32_t SQLReadNek321Uzg(const char* pnr, int32_t datum, int32_t ztr, UzgSatz* rec);

}  // namespace qel
