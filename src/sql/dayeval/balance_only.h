#pragma once
// Copy of balance 2 on the day's balance rows, the result row of a
// balance-only request (Nek320Sal) and the protocol of day-note
// cancellations (Nek382BVF, Nek382PRT). Dates are yyyymmdd numbers.
#include <cstdint>

#include "sql/dayeval/bookings.h"

namespace qel {

// Error-code family: QelSo2 = QelSa2 and QelVo2 = QelVt2 on every balance row
// of the person's day, whatever its period type; 0 (also on -1405), 1403 when
// the day has no row, -9999 otherwise.
int32_t SQLUpdateNek320QelSo2(const char* pnr, int32_t day);

// Status family. The row takes the booking's person, its date as the number
// yyyymmdd and its "HHMM" time as minutes after midnight; the insert leaves
// the seven balances NULL, the update resets them to 0.
int32_t SQLInsertNek320Sal(const BchSatz* bch);
int32_t SQLUpdateNek320Sal(const BchSatz* bch);

// Adds the minutes to SalSa<n> (NULL counts as 0): -1 when n is not 1 to 7
// (nothing runs), otherwise the status.
int32_t SQLUpdateNek320SalSa(const char* pnr, int32_t n, int32_t minutes);

// Status family: the person's protocol key valid on the day (key needs room
// for 15); written only on 0. A NULL key is -1405, two valid rows -1422.
int32_t SQLReadNek382BvfKey(const char* pnr, int32_t day, char* key);

// Status family: one protocol row with the values as given.
int32_t SQLInsertNek382Prt(const char* key, const char* stamp, const char* name, int32_t kind, int32_t textNo);

}  // namespace qel
