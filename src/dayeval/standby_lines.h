#pragma once
// The standby lines of an employee's day, loaded once at the start of the
// day's evaluation and used by the accounting day, the booking pairs and the
// standby evaluation. Every operation accepts a null record.
#include <cstdint>
#include <vector>

#include "common/fixed_text.h"
#include "sql/dayeval/bookings.h"
#include "sql/dayeval/standby.h"

namespace qel {

struct BEREITSCHAFT {
  int32_t count = 0;       // lines
  int32_t cut = 0;         // 1 once a come without go has cut a line
  int32_t date = 0;        // the day
  int32_t firstStart = 0;  // Bm1Uvo of the first line
  int32_t lastEnd = 0;     // Bm1Ubi of the last line, lowered by a cut
  Fixed<30> Kst;           // cost object of the standby pairs
  std::vector<Bm1Satz> vNek157Bm1;
};
using PBEREITSCHAFT = BEREITSCHAFT*;

// 1 when the day has standby lines (the variable then holds a new record),
// else 0 with the variable null. The record the variable held is freed first.
int LoadBereitschaft(const char* pnr, int32_t date, PBEREITSCHAFT* var);

// Widens an overtime frame (minutes, both in-out) to the standby span.
void AdjustMabBereitschaft(PBEREITSCHAFT rec, int32_t* von, int32_t* bis);

// Cuts the standby lines at a come booking that no go follows. The bookings
// are those of the accounting day, with their standby flags set.
void CheckBereitschaftBch(PBEREITSCHAFT rec, const BchSatz* bch, int32_t count);

// Widens a day frame given as day offsets and "HHMM" texts (5 bytes each) to
// the day's standby period.
void TagesrahmenBereitschaft(PBEREITSCHAFT rec, int32_t day, int32_t* vorTag, char* vonUhr, int32_t* nachTag,
                             char* bisUhr);

// Weight in percent of an interval (minutes); 100 outside every line.
int32_t GetBereitschaftGewicht(int32_t von, int32_t bis, PBEREITSCHAFT rec);

// Frees the record; the caller stores the null result back.
PBEREITSCHAFT FreeBereitschaft(PBEREITSCHAFT rec);

void DumpBereitschaft(PBEREITSCHAFT rec);

}  // namespace qel
