#pragma once
// The result families of the data-access routines, defined once:
//   status: the statement's own code (0, 1403 or a negative code);
//   truth: 1 on success, 0 on failure;
//   fetch: 0 a row (a NULL without indicator still delivers the row), 1403
//          the end, kFailed anything else (a failed open included);
//   error code: 0 or kFailed.
#include <cstdint>

#include "db/status.h"

namespace qel::db {

inline constexpr int32_t kFailed = -9999;

inline int32_t Truth(int32_t rc) { return rc == kOk ? 1 : 0; }

inline int32_t FetchResult(int32_t rc) {
  if (IsRead(rc)) return kOk;
  return rc == kNoData ? kNoData : kFailed;
}

}  // namespace qel::db
