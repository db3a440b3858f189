#pragma once
// Recalculation marks of the client schema, one row per person in each table:
// Nek320Lbr the day from which the person's days are evaluated again, Nek320Lb2
// the range the reconciliation is to settle, Nek320Lb3 the earliest day any run
// has touched. Dates are yyyymmdd numbers.
#include <cstdint>

namespace qel {

// Insert-or-lower: the stored date becomes the earlier of the stored and the
// given one. 1 when the mark holds the date (inserted, lowered, or already
// earlier), 0 when it could not be written. The date is not changed.
int32_t SQLWriteNek320Lbr(const char* pnr, int32_t* date);
int32_t SQLWriteNek320Lb3(const char* pnr, int32_t* date);

// Truth family: 1 success, 0 failure (no row counts as failure); outputs on
// success only. spb is 0 on schemas without LbrSpb; a NULL LbrDtm fails.
int32_t SQLReadNek320Lbr(const char* pnr, int32_t* date, int32_t* spb);
int32_t SQLUpdateNek320Lbr(const char* pnr, int32_t date);
int32_t SQLCountNek320Lbr(const char* pnr, int32_t* count);
int32_t SQLDeleteNek320Lbr(const char* pnr);

int32_t SQLInsertNek320Lb2(const char* pnr, int32_t from, int32_t to);  // 0 on a duplicate
int32_t SQLReadNek320Lb2(const char* pnr, int32_t* from, int32_t* to);  // NULL dates arrive as 0
int32_t SQLUpdateNek320Lb2(const char* pnr, int32_t from, int32_t to);
// Status family: 0, 1403 when the person had no row, or an error.
int32_t SQLDeleteNek320Lb2(const char* pnr);

}  // namespace qel
