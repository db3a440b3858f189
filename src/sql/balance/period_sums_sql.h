#pragma once
// Balance rows of the week and period sums (Nek320Qel): the sum row written
// whole, the carry-forward into the row after a date, and the calendar day
// cursor joined to a person's rows. Status family; outputs only on 0.
// The insert, the update and the day cursor each step down from the level
// with QelSo2 on their own, once, on a schema that lacks it.
#include <cstdint>

#include "sql/dayeval/day_balance.h"

namespace qel {

// -2291 when the person has no day assignment on the row's date.
int32_t SQLNekQelIns(const QelSatz* qel);
int32_t SQLNek320QelUpd(const QelSatz* qel);  // 1403 no row
int32_t SQLDeleteNek320Qel(const char* pnr, int32_t date, int32_t ztr);

// Carried value plus change of the seven slots (NULL as 0).
int32_t SQLReadNek320QelSaldo(const char* pnr, int32_t date, int32_t ztr, int32_t saldo[7]);
// The carried values of the row of the day after date.
int32_t SQLInsertNek320QelVortrag(const char* pnr, int32_t date, int32_t ztr, const int32_t vt[7]);
int32_t SQLUpdateNek320QelVortrag(const char* pnr, int32_t date, int32_t ztr, const int32_t vt[7]);

// Every calendar day of [von, bis] with the person's row of the period type
// on it; a day without a row (and a NULL column) leaves the caller's values.
int32_t SQLCurOpen_Qel(const char* pnr, int32_t von, int32_t bis, int32_t ztr);
int32_t SQLCurFetch_Qel(QelSatz* qel, int32_t* date, int32_t* weekday, int32_t* dayOfMonth);
int32_t SQLCurClose_Qel();

// The date of the one period row in (from, to]; 0 only for exactly one row.
int32_t SQLReadNek320QelZtr3Dtm(const char* pnr, int32_t from, int32_t to, int32_t* date);

}  // namespace qel
