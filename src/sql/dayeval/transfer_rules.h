#pragma once
// Account transfer rules of a person's day (Nek321Ktk) and the statements on
// their source and target time-account rows. Status family throughout.
#include <cstdint>

#include "common/fixed_text.h"

namespace qel {

struct KtkSatz {
  int32_t Std = 0;
  int32_t Prz = 0;
  Fixed<5> Zkt;  // source account and its cost assignment
  Fixed<30> Ksv;
  Fixed<6> Ktv;
  Fixed<4> Krv;
  Fixed<5> Zkn;  // target account and its cost assignment
  Fixed<30> Ksn;
  Fixed<6> Ktn;
  Fixed<4> Krn;
  int32_t Sta = 0;
  int32_t Lfn = 0;
};

// Two independent cursors over the same rules, ordered by KtkLfn: the second
// is walked while the first is open. A NULL column gives -1405 with the row
// copied and that field as the caller left it.
int32_t SQLOpenNek321Ktk(const char* pnr, int32_t date, int32_t ztr);
int32_t SQLFetchNek321Ktk(KtkSatz* ktk);
int32_t SQLCloseNek321Ktk();
int32_t SQLOpenNek321Ktk2(const char* pnr, int32_t date, int32_t ztr);
int32_t SQLFetchNek321Ktk2(KtkSatz* ktk);
int32_t SQLCloseNek321Ktk2();

// The rule's source row: minutes (0 first, NULL reads 0), delete, subtract.
int32_t SQLReadNek331ZkbKtk(const char* pnr, int32_t date, int32_t ztr, const KtkSatz* ktk, int32_t* minutes);
int32_t SQLDeleteNek331ZkbKtk(const char* pnr, int32_t date, int32_t ztr, const KtkSatz* ktk);
int32_t SQLUpdateNek331ZkbKtkSub(const char* pnr, int32_t date, int32_t ztr, const KtkSatz* ktk, int32_t minutes);
// The rule's target row: add (1403 when there is none), then insert.
int32_t SQLUpdateNek331ZkbKtkAdd(const char* pnr, int32_t date, int32_t ztr, const KtkSatz* ktk, int32_t minutes);
int32_t SQLInsertNek331ZkbKtk(const char* pnr, int32_t date, int32_t ztr, const KtkSatz* ktk, int32_t minutes);

// Negative minutes of the account's day rows; 0 when there are none.
int32_t SQLSumNek331ZkbNeg(const char* pnr, int32_t date, const char* zkt, int32_t* sum);

}  // namespace qel
