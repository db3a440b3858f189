#pragma once
// State of the person and day loops and of the day's close: the person's
// working range and the marks of its period passes, the per-person flags of
// the day loop, and what the close keeps from day to day. One instance,
// reached through Loop(); the run unit, the person and the day reset their
// parts of it.
#include <cstdint>

#include "common/fixed_text.h"
#include "sql/balance/accounting_circle.h"

namespace qel {

struct LoopState {
  // Run unit.
  int32_t lLb3Datum = 99991231;  // earliest working-range start of the current person
  int32_t nPersonen = 0;         // loop counter of the person cursor

  // Person.
  int32_t nTage = 0;  // loop counter of the day cursor
  int32_t lBsvErstVon = 0, lBsvBis = 0;
  Fixed<5> szErstAkr;
  Fixed<13> szBsdNum;
  int32_t lWoa = 0, lZfm = 0;
  int32_t lGrenze = 0;
  int32_t lPerAnfVon = 0, lPerEndeVon = 0, lPerAnfBis = 0, lPerEndeBis = 0;
  int32_t lGesperrtTag = 0;
  int32_t lLbrDatum = 0, lLbrSpb = 0;
  int32_t lAbglVon = 0, lAbglBis = 0, lPerHeuteVon = 0;
  int32_t bErweitert = 0, bGrenzeErmittelt = 0, bMonatErweitert = 0;

  // Run.
  int32_t lJazBerEnde = 0;

  // Day.
  Fixed<3> szTagesTyp;
  Fixed<5> szAzpNum;
  char szAbtLst[7] = {};
  int32_t lAbrVonTage = 0, lAbrBisTage = 0;
  char szAbrVonUhr[5] = {}, szAbrBisUhr[5] = {};

  // Day close.
  int32_t lSumVon = 0, lSumBis = 0, lSumEndeTest = 0, bSumPeriode = 1;
  AbrKreisSatz aktAbrKreisSatz;
  Fixed<8> szLetztePnr;
  int32_t lDateiSumVon = 0, lDateiSumBis = 0;
};

LoopState& Loop();
void ResetLoopState();

// Resets the per-person part (at the start of each person).
void ResetPersonState();

}  // namespace qel
