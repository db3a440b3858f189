#pragma once
// Week plans, shift versions and replacement shifts (Nek161Wpl, Nek140Azv,
// Nek162Ers) answered from the master data memory: every person's day reads
// the same few plan rows and shifts.
#include <cstdint>
#include <vector>

#include "sql/dayeval/shifts.h"

namespace qel {

// SQLReadNek161Wpl.
int32_t MemoReadNek161Wpl(const char* agr, int32_t tag, int32_t datum, WplSatz* rec, double produktVersion);
// SQLReadNek140Azv.
int32_t MemoReadNek140Azv(const char* azv, int32_t datum, AzvSatz* rec);
// The replacement shifts of the group and shift, as the cursor gives them:
// -9999 when it cannot be opened, else the last fetch's result with the end
// of the rows as 0; the rows read up to there in *rows (given empty).
int32_t MemoReadNek162Ers(const char* agr, const char* azt, std::vector<ErsSatz>* rows);

}  // namespace qel
