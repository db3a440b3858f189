#pragma once
// Balance-only runs ("*saldo"): instead of the day's results, one row per
// person collects the day and time of the run's "**S" booking and the
// balance changes of the seven slots. And the protocol row written when a
// day note is cancelled because the day has bookings.
//
// No operation reports an error; the statuses are returned for the caller
// to ignore, and shown in trace output.
#include <cstdint>

#include "sql/dayeval/bookings.h"

namespace qel {

// Creates the person's row with day and time 0, or resets the row that
// exists (day, time and the seven balances 0). Returns the last status.
int32_t ClearNurSaldo(const char* pnr);

// The booking's date becomes the day; the person's row takes that day and
// the booking's time, and its balances start again from 0.
void WriteNurSaldoBch(int32_t date, BchSatz* b);

// Adds the minutes to balance slot n of the person's row; -1 and nothing
// changed when n is not 1 to 7.
int32_t WriteNurSaldo(const char* pnr, int32_t n, int32_t minutes);

// One protocol row (key, local time stamp, name, 6, 542) when exactly one
// protocol key of the person is valid on the date; otherwise the status of
// the key lookup and no row.
int32_t WriteProtokoll(const char* pnr, int32_t date);

}  // namespace qel
