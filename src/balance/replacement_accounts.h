#pragma once
// Replacement accounts: rules of an accounting circle that book a value on a
// replacement account when a source account is posted (day rules) or when a
// period closes without a posting of the source account (period rules).
#include <cstdint>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "common/records.h"
#include "sql/balance/replacement_rules.h"

namespace qel {

// The day rules of the schema, read once; and the cost assignment of the
// last person and day that got a replacement posting.
struct ErsZktCache {
  std::string schema;
  bool loaded = false;
  bool failed = false;  // the read failed: the rules come from a cursor per posting
  std::vector<EzkSatz> regeln;
  std::unordered_map<std::string, std::pair<std::size_t, std::size_t>> bereich;  // circle + account
  std::string zuoSchema;
  Fixed<8> zuoPnr;
  int32_t zuoDtm = 0;
  int32_t zuoRc = 0;
  Fixed<30> zuoKst;
  Fixed<6> zuoKtr;
};
ErsZktCache& ErsZktRegeln();
void ResetErsZktRegeln();

// Day replacement for the account and minutes of zkb (person and day in it).
int32_t WriteErsatzZkt(const ZkbSatz* zkb);

// Period replacement for person pnr, the period's first day date and circle akr.
int32_t ErsatzZkt(const char* pnr, int32_t date, const char* akr);

}  // namespace qel
