#pragma once
// The rules of an evaluated day: the offsetting rule of the day's rule number
// and day type (Nek151Vr1), the shift's working-time rule (Nek141Azp), its
// break model (Nek142Psm) with the ordered break segments (Nek143Pse), and the
// employee's personal corrections of those segments (Nek323Gps).
// Times of day are minutes after midnight.
#include <cstdint>

#include "common/fixed_text.h"

namespace qel {

struct Vr1Satz {
  Fixed<13> Vr1Num;
  Fixed<3> Vr1Ttp;
  Fixed<3> Vr1Fc1;
  Fixed<3> Vr1Fc2;
  Fixed<5> Vr1Fhl;
  Fixed<5> Vr1Zgs;
  Fixed<5> Vr1Mzp;
  Fixed<5> Vr1Zzp;
};

struct AzpSatz {
  Fixed<5> AzpNum;
  int32_t AzpMin = 0;
  int32_t AzpVor = 0;
  int32_t AzpNac = 0;
  int32_t AzpVer = 0;
  int32_t AzpTkt = 0;
  int32_t AzpTok = 0;
  int32_t AzpTog = 0;
  int32_t AzpMtk = 0;
  int32_t AzpMax = 0;
  int32_t AzpWeg = 0;
  Fixed<5> AzpWkt;
  int32_t AzpVhm = 0;
  int32_t AzpVht = 0;
  int32_t AzpGmz = 0;
  Fixed<30> AzpTxt;
  Fixed<10> AzpKtx;
  int32_t AzpZgs = 0;
  int32_t AzpTak = 0;
  Fixed<5> AzpZmt;
};

struct PsmSatz {
  Fixed<5> PsmNum;
  int32_t PsmAnz = 0;
  int32_t PsmVar = 0;
  int32_t PsmGeb = 0;
  int32_t PsmAnt = 0;
  int32_t PsmOps = 0;
  int32_t PsmUnt = 0;
  int32_t PsmAni = 0;
  int32_t PsmBez = 0;
  int32_t PsmAnw = 0;
  int32_t PsmZsb = 0;
  Fixed<5> PsmZkt;
  int32_t PsmBup = 0;
  int32_t PsmUzi = 0;
  int32_t PsmZui = 0;
  int32_t PsmGkz = 0;
  int32_t PsmZpp = 0;
};

struct PseSatz {
  Fixed<5> PseNum;
  int32_t PseLfd = 0;
  int32_t PseVon = 0;
  int32_t PseBis = 0;
  int32_t PseMin = 0;
  int32_t PseMax = 0;
  int32_t PseInt = 0;
  int32_t PsePse = 0;
  int32_t PseAfu = 0;
  int32_t PseBpu = 0;
  Fixed<5> PseZkt;
  int32_t PseMrk = 0;  // 1: skipped by the break sums; the cursor delivers 0
};

struct GpsSatz {
  Fixed<8> GpsPnr;
  int32_t GpsDtm = 0;
  int32_t GpsLfd = 0;  // position of the replaced segment, from 1
  int32_t GpsVon = 0;
  int32_t GpsBis = 0;
  int32_t GpsMin = 0;
  int32_t GpsMax = 0;
  int32_t GpsInt = 0;
  int32_t GpsPse = 0;
};

// Truth family: 1 success, 0 failure (no row, more than one row, an error);
// the record is written only on success.
int32_t SQLReadNek151Vr1(const char* vra, const char* ttp, Vr1Satz* rec);
int32_t SQLReadNek141Azp(const char* azp, AzpSatz* rec);
int32_t SQLReadNek142Psm(const char* psm, PsmSatz* rec);

// Break segments of a model in PseLfd order (curPse).
int32_t SQLOpenNek143Pse(const char* psm);  // truth
int32_t SQLFetchNek143Pse(PseSatz* rec);    // fetch: 0, 1403, -9999
int32_t SQLCloseNek143Pse();                // truth

// Personal corrections of the person's day (curPseKor).
int32_t SQLOpenNek323Gps(const char* pnr, int32_t datum);  // truth
int32_t SQLFetchNek323Gps(GpsSatz* rec);                   // fetch: 0, 1403, -9999
int32_t SQLCloseNek323Gps();                               // truth

// PsmBup of a model (NULL as 0). Status family; the output only on 0.
int32_t SQLReadNek142PsmBup(const char* psm, int32_t* bup);

// A second cursor over a model's segments. Status family; outputs only on 0.
int32_t SQLOpenNek143Pse2(const char* psm);
int32_t SQLFetchNek143Pse2(int32_t* lfd, int32_t* bez, int32_t* von, int32_t* bis, int32_t* intervall, int32_t* pse);
int32_t SQLCloseNek143Pse2();

}  // namespace qel
