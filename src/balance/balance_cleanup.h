#pragma once
// Balance clean-up and capping: the balance rules of the employment period
// (Nek153Sa1) applied to the time accounts of a day, a week or an accounting
// period, with the resulting carry-forward for what follows.
#include <cstdint>
#include <string>

#include "sql/dayeval/employment.h"

namespace qel {

// salZtr: rule period (2 day, 4 week, 3 or 5 period, 6 quarter, 7 half year,
// 8 year); zkbZtr: period type of the booking rows; uKonten: the accounts
// handled in this sequence, each followed by a blank (appended to; empty in
// the first call); folgePeriode 1 books the cappings of period rows into the
// following period. Keeps its slot accumulator and reads the week's end in
// Balance().
void Saldenbereinigung(const char* pnr, int32_t datum, int32_t salZtr, int32_t zkbZtr, std::string& uKonten,
                       const BsvSatz* bsv, int32_t folgePeriode);

// Whether a quarter (6), half-year (7) or year (8) rule anchored on the month
// beg runs in the month; rules of other periods run in every month.
bool SalMonthMatches(int32_t salZtr, int32_t beg, int32_t month);

// The slot accumulators.
void SlotsLoeschen(int32_t* slots);
int32_t SlotAddieren(int32_t* slots, int32_t n, int32_t value);

}  // namespace qel
