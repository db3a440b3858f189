#pragma once
// Single reads and writes of the period sums: whether a day assignment
// exists, a bare one inserted, and the reconciliation setting of a model.
// Status family; outputs only on 0.
#include <cstdint>

namespace qel {

// 0 when the person has a day assignment on *date, 1403 when not.
int32_t SQLExistsNek329ZtgWM(const char* pnr, int32_t* date);
int32_t SQLInsertNek329Ztg(const char* pnr, int32_t date);
// BsdZfm (0 when NULL) and BsdWoa (NULL as 0) of an accounting model.
int32_t SQLReadNek150BsdWoa(const char* bsd, int32_t* zfm, int32_t* woa);

}  // namespace qel
