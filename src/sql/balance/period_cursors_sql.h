#pragma once
// The person and date cursors of the period sums. Status family; outputs
// only on 0.
#include <cstdint>
#include <vector>

namespace qel {

// Persons of [from, to] in text order.
int32_t SQLCurOpen_Pnr(const char* from, const char* to);
int32_t SQLCurFetch_Pnr(char* pnr);  // 9 bytes
int32_t SQLCurClose_Pnr();

// One date per calendar month that has days in [von, bis]: von's day of the
// month in that month, or the month's last day when it is shorter; both
// bounds 0: today alone.
int32_t SQLCurOpen_Dtm(int32_t von, int32_t bis);
// The same from the calendar's days of [von, bis] read before (von, bis not 0).
int32_t SQLCurOpen_DtmDays(int32_t von, const std::vector<int32_t>& days);
// The calendar's days of [von, bis] in order (status).
int32_t SQLReadNek133BakDays(int32_t von, int32_t bis, std::vector<int32_t>* days);
int32_t SQLCurFetch_Dtm(int32_t* date);
int32_t SQLCurClose_Dtm();

}  // namespace qel
