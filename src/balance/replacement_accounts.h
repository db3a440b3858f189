#pragma once
// Replacement accounts: rules of an accounting circle that book a value on a
// replacement account when a source account is posted (day rules) or when a
// period closes without a posting of the source account (period rules).
#include <cstdint>

#include "common/records.h"

namespace qel {

// Day replacement for the account and minutes of zkb (person and day in it).
int32_t WriteErsatzZkt(const ZkbSatz* zkb);

// Period replacement for person pnr, the period's first day date and circle akr.
int32_t ErsatzZkt(const char* pnr, int32_t date, const char* akr);

}  // namespace qel
