/*
 * Puts three shift reads behind the master data memory: each builds a key from its arguments and
 * hands Remembered the SQL read to run and a rule for what its result allows to be kept.
 */
#include "shared/shift_memory.h"

#include "db/families.h"
#include "shared/master_data_memory.h"

namespace qel {

int32_t MemoReadNek161Wpl(const char* agr, int32_t tag, int32_t datum, WplSatz* rec, double produktVersion) {
  // Below version 5.2 the date is not part of the statement.
  const bool dated = produktVersion >= 5.2;
  // Below 5.2, dates 20240105 and 20240106 share one key; the last part keeps it apart from dated
  // ones.
  return Remembered(
      MemoKey("Nek161Wpl", agr, tag, dated ? datum : 0, dated ? 1 : 0), rec,
      [&](WplSatz* r) { return SQLReadNek161Wpl(agr, tag, datum, r, produktVersion); }, TruthAnswer);
}

int32_t MemoReadNek140Azv(const char* azv, int32_t datum, AzvSatz* rec) {
  return Remembered(
      MemoKey("Nek140Azv", azv, datum), rec, [&](AzvSatz* r) { return SQLReadNek140Azv(azv, datum, r); },
      [](int32_t rc, int32_t) {
        return db::IsRead(rc) ? Kept::Written : rc == db::kNoData ? Kept::Untouched : Kept::No;
      });
}

int32_t MemoReadNek162Ers(const char* agr, const char* azt, std::vector<ErsSatz>* rows) {
  return Remembered(
      MemoKey("Nek162Ers", agr, azt), rows,
      [&](std::vector<ErsSatz>* out) {
        if (SQLOpenNek162Ers(agr, azt) != 1) return db::kFailed;
        int32_t rc = 0;
        for (;;) {
          ErsSatz ers;
          rc = SQLFetchNek162Ers(&ers);
          if (rc != 0) break;
          out->push_back(ers);
        }
        SQLCloseNek162Ers();
        // The end of the rows becomes 0, so only a list read to its end is kept.
        return rc == db::kNoData ? 0 : rc;
      },
      [](int32_t rc, int32_t) { return rc == 0 ? Kept::Written : Kept::No; });
}

}  // namespace qel
