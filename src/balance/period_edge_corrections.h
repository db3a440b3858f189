#pragma once
// Corrections of a period's postings at its edges: the overtime and negative
// day values of a partial last week, what belongs to the partial week before
// a period that does not start on a Monday, the waiting postings of capping
// accounts set aside under a manual carry-forward, and the cap of the
// account with balance number -8. They write without committing.
#include <cstdint>

namespace qel {

// TWBeg: first day of the partial week, TWEnd: the period's last day.
// 1 when every step succeeded, else 0.
int32_t KorrTeilWochePrdEndSum(const char* pnr, int32_t TWBeg, int32_t TWEnd);

// PrdBeg: the period's first day; woa: the model's weekly reconciliation
// setting; BerVon, BerBis: the person's evaluated range. 1 when every step
// succeeded, else 0.
int32_t KorrPeriodenSum(const char* pnr, int32_t PrdBeg, int32_t woa, int32_t BerVon, int32_t BerBis);

// The period-type-4 postings of the date on the capping accounts of slots
// with a manual carry-forward become -4: they are not taken over.
void UpdateZtr4M(const char* pnr, int32_t datum, const char* sal);

// Caps the period posting of the balance -8 account dated datum at max; the
// excess goes to "NAA" and to its carried balance in the following period.
void KappeKontoSnrM8(const char* pnr, int32_t datum, int32_t max);

}  // namespace qel
