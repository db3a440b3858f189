#pragma once
// The day's balance row (Nek320Qel, period type 1) as a day writes it: the
// new row, the day's balance values and the additions to its balance slots,
// held back and written as one insert of the row as they leave it. Held only
// where the outcome of each statement is known: the day had no row (the
// reset found none) and its one assignment, dated at midnight, is there for
// the row's parent key; the updates then each find the one row. Any statement
// that names the balance rows or the day assignments, a commit, a schema
// switch and the day's end write it first; dropped work takes it along. An
// insert the database refuses all the same is made again statement by
// statement, each failure reported as its caller gives it.
#include <cstdint>

#include "shared/day_memory.h"
#include "sql/dayeval/day_balance.h"

namespace qel {

// The day's new row where the day has none (the reset of its row found
// none): 0 or -9999, as SQLInsertNek320Qel.
int32_t MemoInsertNek320QelNew(const char* pnr, int32_t day, const FailureReport& report);
// The day's balance values, as SQLUpdateNek320Qel (1 or 0).
int32_t MemoUpdateNek320Qel(const char* pnr, int32_t day, int32_t ztr, const QelSatz* rec, int32_t sta,
                            const FailureReport& report);
// An addition to a balance slot, as SQLUpdateNek320QelSld (1 or 0).
int32_t MemoUpdateNek320QelSld(const char* pnr, int32_t date, int32_t ztr, int32_t saldoNr, int32_t minutes,
                               const FailureReport& report);
// Writes a held row now.
void FlushDayBalanceMemory();
// A row is held for the open work.
bool DayBalanceMemoryHoldsWrite();
// Tests compare a run with the memory to one without it.
void SetDayBalanceMemoryOn(bool on);

}  // namespace qel
