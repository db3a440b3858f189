#pragma once
// The whole account master (Nek130Zkt) in one read, for the posting step's
// per-schema copy.
#include <cstdint>
#include <vector>

#include "common/fixed_text.h"

namespace qel {

struct ZktSatz {
  Fixed<5> ZktNum;
  int32_t ZktSnr = 0;  // NULL reads 0
  Fixed<5> ZktZz1, ZktZz2, ZktZz3, ZktZz4;
  int32_t ZktPri = -1;  // NULL reads -1
  int32_t ZktTge = 0;
};

// Status family: every account, ordered by ZktNum; rows written on 0 only.
int32_t SQLReadNek130ZktAlle(std::vector<ZktSatz>* rows);

// Truth family: ZktTge of the account (NULL reads 0); written on 1 only.
int32_t SQLReadNek130ZktTge(const char* zkt, int32_t* tge);

}  // namespace qel
