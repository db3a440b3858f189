#pragma once
// Week sums: a person's day balance rows and day postings of one calendar
// week condensed into week rows (period type 2), the week's end balances
// carried into the following week row, and the week's clean-up. A week that
// crosses the end of the accounting period is summed as two parts. The
// helpers that add and store a sum serve the accounting-period sums too.
#include <cstdint>

#include "sql/dayeval/day_balance.h"

namespace qel {

// 1, or 0 without work when the week starts on or before the locked day.
int32_t WochSumBerechnung(const char* pnr, int32_t Beginn, int32_t Ende);

// Adds the summed columns of the day row into sum; kind "WCH" dates the sum
// on Wchbeginn as a week row, "PER" on perBeginDate as a period row.
void AddQelSatz(QelSatz day, QelSatz& sum, const char* kind, const char* pnr);

// Stores the week ("WCH") or the period ("PER") sum as a balance row: an
// update, else an insert (after a bare day assignment when the row's date
// has none). Failures are reported.
void WriteQelSumme(const char* kind);

// The postings of period type ztr - 1 in [von, bis] written as postings of
// period type ztr dated von, then a commit. With emptied, the caller has
// just deleted the person's postings of type ztr in [von, bis] and written
// none since: each goes straight to its insert, as the update would find no row.
void ZkbSummieren(int32_t von, int32_t bis, int32_t ztr, const char* pnr, bool emptied = false);

}  // namespace qel
