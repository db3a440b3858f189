#pragma once
// One offsetting step of the reconciliation: missing minutes taken off the
// person's overtime rows of the step's range (Abg().WchVon..WchBis) in their
// priority order, the overtime, replacement and surcharge accounts debited
// and the missing-time entries of Abg().FhlAkt credited, on the day rows and
// the latest week and accounting-period rows, with the balance slots of the
// day balances corrected. Nothing is committed here.
#include <cstdint>

#include "common/records.h"

namespace qel {

// woa 1 weekly, 5 monthly; missing minutes and the negative carried value of
// balance 2, both as positive amounts.
void pruefUst(int32_t woa, int32_t missing, int32_t carried);

// The pieces of a step, on the overtime row in Abg().Zka.
void UeberstundenAbziehen();
void Zuschlagskonten(int32_t rest, int32_t deducted, int32_t* carried);
void Zusatzkonten(const char* account, int16_t percent, int32_t minutes);
// The overtime account's day row keyed by zkb (its account becomes the
// surcharge account); -1 when a read fails.
int32_t ZuschlagRestBerechnen(ZkbSatz* zkb, const char* account, int16_t percent, int32_t minutes);
// Credit Abg().Abzug to the entries of Abg().FhlAkt (of "FEH"); what no entry
// could take is left in Abg().Abzug.
void FehlzeitAusgleichen();
void FehlzeitAusgleichenFEH();
// The balance slot (1 to 7) of the person's day-balance row of the period
// type dated date loses minutes, and so do the carried values of the rows
// after it up to Abg().Folgetag. Any other slot changes nothing.
void QelSummenKorrigieren(int32_t date, int32_t minutes, int32_t ztr, int32_t slot);

// Surcharge minutes of a number of minutes at a percentage (0 or less counts
// as 200): the share above 100 percent, rounded half up when positive and
// cut toward zero when negative.
int32_t SurchargeMinutes(int32_t minutes, int32_t percent);

}  // namespace qel
