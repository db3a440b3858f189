#pragma once
// Persons (Nek300Pnr), the client table of the shared schema (Nek112Mnd),
// departments, the accounting circle's period rule and the existence of a day
// assignment. Person numbers are texts compared in byte order.
#include <cstdint>

#include "common/fixed_text.h"
#include "common/records.h"

namespace qel {

// Person cursor curPnr over [firstPnr, lastPnr], by person number.
int32_t SQLOpenNek300Pnr(const char* firstPnr, const char* lastPnr);  // truth
int32_t SQLFetchNek300Pnr(char* pnr);                                 // fetch: 0, 1403 (also -1002), -9999; pnr 9 bytes
int32_t SQLCloseNek300Pnr();                                          // truth

// Status family; name (51 bytes) on 0 only, empty for a person without name.
int32_t SQLReadNek300PnrNam(const char* pnr, char* name);

// Persons by day for the carry-forward: every person of the range with every
// calendar day from the day before from to the day before to, and the day
// after each. Status family.
int32_t SQLOpenNek300PnrVS(const char* firstPnr, const char* lastPnr, int32_t from, int32_t to);
// day and nextDay are set to 0 first; all three outputs are written on 0 only.
int32_t SQLFetchNek300PnrVS(char* pnr, int32_t* day, int32_t* nextDay);
int32_t SQLCloseNek300PnrVS();

// Minimum booking distance of the schema's client (status; NULL reads as 0).
int32_t SQLReadNek112MndBiv(const char* schema, int32_t* minutes);
// Client record of the schema: cleared first, filled on 0 only (status).
int32_t SQLReadNek112Mnd(const char* schema, MndSatz* mnd);

// Department code handed to the supplement engine (status; code 6 bytes, on 0 only).
int32_t SQLReadO1002AbtLst(const char* abt, char* code);
// Period rule and day of an accounting circle: both set to 0 first (status).
int32_t SQLReadO1001AbrKreis(const char* akr, int32_t* rule, int32_t* dayOfMonth);
// 0 when the person has a day assignment on *date, 1403 when not; the date
// stays as given.
int32_t SQLExistsNek329Ztg(const char* pnr, int32_t* date);

}  // namespace qel
