/*
 * Takes the front of the list in memory and fetches once from the account cursor only when
 * AccountsOfBalance returns null; an empty list is already an answer.
 */
#include "dayeval/balance_accounts.h"

#include "dayeval/account_master.h"
#include "shared/luall_sql.h"

namespace qel {

Fixed<5> FirstAccountOfBalance(int32_t snr) {
  Fixed<5> out;
  if (const auto* accounts = AccountsOfBalance(snr)) {
    if (!accounts->empty()) out = accounts->front()->ZktNum;
    return out;
  }
  if (SQLOpenNek130Zkt(snr) == 1) {
    char zkt[6] = {};
    if (SQLFetchNek130Zkt(zkt) == 0) out = zkt;
    SQLCloseNek130Zkt();
  }
  return out;
}

}  // namespace qel
