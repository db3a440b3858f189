#pragma once
// The days of a person's range with their day type, day balance row and
// missing minutes, for the overtime calculations: one cursor for the range
// instead of reads per day. Status family: 0, 1403 at the end, negative an
// error; outputs on 0 only.
#include <cstdint>

#include "common/fixed_text.h"
#include "sql/dayeval/day_balance.h"

namespace qel {

struct DayBalance {
  int32_t Dtm = 0;
  Fixed<3> Ttp;
  int32_t HasQel = 0;  // 0: the day has no balance row of period type 1
  QelSatz Qel;
  int32_t Feh = 0;       // day minutes of account "FEH", all cost objects
  int32_t Balance1 = 0;  // day minutes of the given account, all cost objects
};

// The person's day assignments in [from, to], by day; balance1Account names
// the account whose day minutes come as Balance1 (empty: none).
int32_t SQLOpenNek329ZtgQel(const char* pnr, int32_t from, int32_t to, const char* balance1Account);
int32_t SQLFetchNek329ZtgQel(DayBalance* day);
int32_t SQLCloseNek329ZtgQel();

}  // namespace qel
