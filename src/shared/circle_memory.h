#pragma once
// Accounting circles and their periods (O1001AbrKreis, Nek330Abr) answered
// from the master data memory: the days of every person share them.
#include <cstdint>

#include "sql/balance/accounting_circle.h"
#include "sql/dayeval/day_assignment.h"

namespace qel {

// SQLO1001AbrKreisRead. A NULL column keeps the caller's value, so only a
// read into an empty record is kept and answered; any other goes through.
int32_t MemoReadO1001AbrKreis(const char* code, AbrKreisSatz* akr);
// SQLReadO1001AbrKreis (period rule and day of the circle).
int32_t MemoReadO1001AbrKreisAzr(const char* akr, int32_t* rule, int32_t* dayOfMonth);
// SQLReadNek330Abr (the circle's period covering the day).
int32_t MemoReadNek330Abr(const char* akr, int32_t day, AbrSatz* rec);

}  // namespace qel
