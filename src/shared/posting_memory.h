#pragma once
// The postings of time accounts (Nek331Zkb) a day writes one after the
// other, held back and written together: one insert of several rows, each
// added to the row of its key as the single statement adds it. Such an
// insert fails only where the database itself does (the rows take any key
// and value the records hold), so each posting answers success at once; the
// rows go before any statement that names the postings and before a commit.
// Two postings of one key go in separate statements (one statement may not
// meet a row twice). Dropped work takes the held rows along; an insert the
// database refuses all the same is made again row by row, each failure
// reported as its caller gives it.
#include <cstdint>

#include "common/records.h"
#include "shared/day_memory.h"
#include "sql/balance/period_postings_sql.h"

namespace qel {

// A posting as SQLWriteNek331Zkb (1 or 0).
int32_t MemoWriteNek331Zkb(const ZkbSatz* zkb, const FailureReport& report);
// A period sum's posting as SQLNek331ZkbIns (0 or the status), where the
// period's postings were deleted before and each sum has a key of its own:
// held, and written with the others of the walk. Of a refused insert the
// rows go one by one up to the first failure, which is reported.
int32_t MemoInsertNek331ZkbSum(const SalBerSatz* sum, const FailureReport& report);
// Writes the held postings now.
void FlushPostingMemory();
// Postings are held for the open work.
bool PostingMemoryHoldsWrite();
// Tests compare a run with the memory to one without it.
void SetPostingMemoryOn(bool on);

}  // namespace qel
