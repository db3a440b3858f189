#pragma once
// The person and date cursors of the period sums. Status family; outputs
// only on 0.
#include <cstdint>

namespace qel {

// Persons of [from, to] in text order.
int32_t SQLCurOpen_Pnr(const char* from, const char* to);
int32_t SQLCurFetch_Pnr(char* pnr);  // 9 bytes
int32_t SQLCurClose_Pnr();

// One date per calendar month that has days in [von, bis]: von's day of the
// month in that month, or the month's last day when it is shorter; both
// bounds 0: today alone.
int32_t SQLCurOpen_Dtm(int32_t von, int32_t bis);
int32_t SQLCurFetch_Dtm(int32_t* date);
int32_t SQLCurClose_Dtm();

}  // namespace qel
