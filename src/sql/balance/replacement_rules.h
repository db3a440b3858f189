#pragma once
// Statements of the replacement accounts: the replacement rules (Nek130Ezk)
// of a circle, the circle of a day assignment, the period row of a source
// account and the replacement rows of Nek331Zkb (days and minutes).
#include <cstdint>
#include <vector>

#include "common/fixed_text.h"
#include "common/records.h"

namespace qel {

// Values of EzkWrt are exact decimals held in millionths.
inline constexpr int64_t kEzkWrtEins = 1000000;

struct EzkSatz {
  Fixed<5> EzkAkr;  // circle (the read of all day rules)
  Fixed<5> EzkZkt;  // source account (period rules, the read of all day rules)
  Fixed<5> EzkEzk;  // replacement account
  int64_t EzkWrt = 0;
  int32_t EzkAew = 0;  // 2: the value is in minutes
  int32_t EzkSgr = 0;  // day rules: lower bound of the source minutes, 0 none
  int32_t EzkSkl = 0;  // day rules: upper bound (exclusive), 0 none
};

// A decimal text as millionths (digits beyond the sixth decimal are cut).
int64_t EzkValueFromText(const char* text);

// Day rules (EzkVtp 0, below 0 or NULL) of a circle and source account.
// Column levels: with EzkAew, EzkSgr and EzkSkl; with EzkAew; with neither.
int32_t SQLOpenNek130EzkTag(const char* akr, const char* zkt);  // status
int32_t SQLFetchNek130EzkTag(EzkSatz* rec);                     // 0, 1403, negative; rec cleared first
void SQLCloseNek130EzkTag();

// Every day rule of the schema, ordered by circle, source and replacement
// account; the same column levels. Status family; rows written on 0 only.
int32_t SQLReadNek130EzkTagAlle(std::vector<EzkSatz>* rows);

// Period rules (EzkVtp 1) of a circle; column levels with and without EzkAew.
int32_t SQLOpenNek130EzkPer(const char* akr);  // status
int32_t SQLFetchNek130EzkPer(EzkSatz* rec);    // 0, 1403, negative; rec cleared first
void SQLCloseNek130EzkPer();

// Status family: ZtgAkr of the person's day assignment (akr 6 bytes), on 0 only.
int32_t SQLReadNek329ZtgAkr(const char* pnr, int32_t date, char* akr);

// Status family: 0 when the person has a period row (type 3) of the account
// dated the day, 1403 when not.
int32_t SQLExistsNek331ZkbPer(const char* pnr, int32_t date, const char* zkt);

// Status family (-1 duplicate key): the row with its Std and Tge, ZkbStg 0,
// ZkbSto 0, ZkbSta 1, ZkbDat now.
int32_t SQLInsertNek331ZkbErs(const ZkbSatz* zkb);
// Status family (1403 no row): adds Std and Tge to the row of the record's key.
int32_t SQLUpdateNek331ZkbErsAdd(const ZkbSatz* zkb);

}  // namespace qel
