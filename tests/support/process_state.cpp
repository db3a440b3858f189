#include "support/process_state.h"

#include "balance/balance_state.h"
#include "balance/carry_forward_rows.h"
#include "balance/replacement_accounts.h"
#include "dayeval/account_master.h"
#include "dayeval/accounting_period.h"
#include "dayeval/day_state.h"
#include "dayeval/individual_balance.h"
#include "dayeval/replacement_list.h"
#include "dayeval/supplement_rules.h"
#include "db/runtime.h"
#include "driver/loop_state.h"
#include "driver/run_stats.h"
#include "driver/person_loop.h"
#include "driver/request_intake.h"
#include "period/reconciliation_data.h"
#include "platform/clock.h"
#include "platform/process.h"
#include "shared/master_data_memory.h"
#include "shared/day_memory.h"
#include "shared/person_memory.h"
#include "shared/error_log.h"
#include "shared/run_state.h"
#include "shared/row_days_memory.h"
#include "shared/sql_hlp.h"

namespace qel::test {

void ResetProcessState() {
  platform::SetExitHook(nullptr);
  platform::SetSleepHook(nullptr);
  platform::ResetClock();
  db::SetOverlongHandler(nullptr);
  SQLReleaseSession();
  ResetIntake();
  ResetLoopState();
  ResetDayStats();
  SetMasterDataMemoryOn(true);
  SetDayMemoryOn(true);
  SetPersonMemoryOn(true);
  SetUnitObserver(nullptr);
  ResetRunState();
  ResetHeldLogRow();
  ClearDayState();
  ResetPeriodCache();
  ResetBalanceState();
  ResetZaZuRules();
  ResetAbgleichDaten();
  ResetAccountMaster();
  ResetErsZktListe();
  ResetIndividualSal();
  ResetErsZktRegeln();
  SetCarryForwardRowsOn(true);
  SetRowDaysMemoryOn(true);
}

std::string RowText(const std::vector<std::optional<std::string>>& row, const char* sep) {
  std::string s;
  bool first = true;
  for (const auto& c : row) {
    if (!first) s += sep;
    first = false;
    s += c ? *c : std::string("-");
  }
  return s;
}

}  // namespace qel::test
