#pragma once
// The account master as the posting step sees it: read once per schema and
// answered from memory (balance number, linked accounts, offsetting priority,
// day accounts, the accounts of a balance number). When the read fails the
// answers come from single statements instead.
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "common/fixed_text.h"
#include "sql/dayeval/account_master.h"

namespace qel {

struct AccountMasterCache {
  std::string schema;  // the schema the copy belongs to
  bool loaded = false;
  bool failed = false;        // the read failed: statements answer instead
  std::vector<ZktSatz> rows;  // by ZktNum
  std::unordered_map<std::string, std::size_t> byNum;
};

AccountMasterCache& AccountMaster();
void ResetAccountMaster();

// As SQLGetZktSaldoNr: 1 and the number for a balance number 1 to 7, else 0.
int32_t ZktSaldoNr(const char* zkt, int32_t* snr);
// The four linked accounts (empty when none or the account is unknown).
void LinkedAccounts(const char* zkt, Fixed<5> zz[4]);
// As SQLReadNek130ZktPri: 1 and the priority (NULL -1); 0 when unreadable.
int32_t ReadZktPri(const char* zkt, int32_t* pri);
// 1 and ZktTge of the account; 0 when the account cannot be read.
int32_t ReadZktTge(const char* zkt, int32_t* tge);
// The accounts of a balance number in account order; null when the copy is
// not available (the caller walks the cursor).
const std::vector<const ZktSatz*>* AccountsOfBalance(int32_t snr);

}  // namespace qel
