#pragma once
// Employment periods (Nek310Bsv): from when to when a person is employed
// under which accounting circle, year-working-time model and percentage.
// A period is valid on a day when it starts on or before the day and ends on
// or after it or is open.
#include <cstdint>

#include "common/fixed_text.h"

namespace qel {

struct BsvSatz {
  Fixed<8> Pnr;
  int32_t Gvo = 0;
  int32_t Gbi = 0;  // 0: open end
  Fixed<5> Akr;     // accounting circle; empty: the day is not evaluated
  Fixed<5> Kal;
  Fixed<5> Sal;  // balance rules of the clean-up
  Fixed<5> Url;
  Fixed<50> Lfz;
  Fixed<5> Sfr;
  int32_t Tgs = 0;
  int32_t Wch = 0;
  int32_t Mon = 0;
  int32_t Jhr = 0;
  int32_t Agm = 0;  // "AMA" limit per accounting period
  Fixed<13> Abr;
  int32_t Bgr = 0;
  Fixed<10> Lug;
  int32_t Jaz = 0;
  int32_t Jur = 0;
  int32_t Agv = 0;   // working-time agreement code
  int32_t Mma = 0;   // middle and newest level
  double Prz = 0.0;  // percentage of full time; newest level
  Fixed<5> Jam;      // year-working-time model; newest level
  int32_t Dwt = 0;   // newest level
  int32_t Hwd = 0;   // 1: evaluated by this program; newest level of SQLReadNek310Bsv only
};

// Fetch family: 0 found (record filled), 1403 none, -9999 error; on failure
// the caller's record is left as it was. Each reader steps down its own
// column level on schemas that lack the newer columns.
// The valid period on the date with the latest start; at the newest level
// only periods marked as evaluated by this program.
int32_t SQLReadNek310Bsv(const char* pnr, int32_t date, BsvSatz* bsv);
// The earliest-starting period that overlaps [from, to].
int32_t SQLReadNek310BsvVonBis(const char* pnr, int32_t from, int32_t to, BsvSatz* bsv);

// First day and circle (6 bytes) of the period valid on the date, as a
// single-row read (status family): on 1403 or more than one valid period the
// caller's values stay.
int32_t SQLReadNek310BsvAkr(const char* pnr, int32_t date, int32_t* firstDay, char* akr);

}  // namespace qel
