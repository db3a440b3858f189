// Every routine that keeps a column level, called before any log-in: it
// fails as its family fails, the reason is "not connected", and nothing runs
// or crashes.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "db/session.h"
#include "db/status.h"
#include "shared/luall_sql.h"
#include "shared/sql_hlp.h"
#include "sql/balance/period_sums_sql.h"
#include "sql/balance/replacement_rules.h"
#include "sql/dayeval/accounting_model.h"
#include "sql/dayeval/day_assignment.h"
#include "sql/dayeval/day_record.h"
#include "sql/dayeval/day_rules.h"
#include "sql/dayeval/employment.h"
#include "sql/dayeval/function_codes.h"
#include "sql/dayeval/recalc_marks.h"
#include "sql/dayeval/shifts.h"
#include "sql/dayeval/zero_point.h"
#include "support/process_state.h"

namespace qel {
namespace {

TEST(NoSession, EveryLevelKeepingRoutineFailsWithNotConnected) {
  // Other tests in the same process may have logged in before, so the state they left has to go
  // first.
  test::ResetProcessState();
  // Stops the test here if a connection is still there; otherwise the calls below would run
  // against real tables and their results would prove nothing.
  ASSERT_FALSE(db::HasDb());
  const char* p = "00000001";
  const int32_t d = 20240301;
  // Wraps each routine in a call without arguments, so that differing signatures fit one loop. The
  // name goes into the failure message, since the loop alone wouldn't tell which routine broke.
  struct Call {
    const char* name;
    std::function<int32_t()> run;
    int32_t failed;  // what the routine's family gives for a failure (-9999: the error-code family)
  };
  // Targets for the routines' output. The lambdas capture them by reference, which holds because
  // the loop runs in this same scope.
  TagSatz tag;
  ZtgSatz ztg;
  BsvSatz bsv;
  BsdSatz bsd;
  BsdNpkSatz npk;
  FcdSatz fcd;
  AzvSatz azv;
  GazSatz gaz;
  Vr1Satz vr1;
  AzpSatz azp;
  PsmSatz psm;
  QelSatz qel;
  std::vector<ZtgRangeRow> ztgRows;
  std::vector<TagRangeRow> tagRows;
  std::vector<EzkSatz> ezk;
  int level = 0;
  int32_t a = 0, b = 0, c = 0;
  // The expected value depends on the family: some routines return the status itself, some return
  // 0 for failure, and the error-code family gives -9999. So 0 here means failed, where elsewhere
  // it means done. A new routine that keeps a column level belongs in this list with its family's
  // value.
  const std::vector<Call> calls = {
      {"SQLUpdateNek327TagLta", [&] { return SQLUpdateNek327TagLta(p, d); }, db::kNotConnected},
      {"SQLReadNek327Tag", [&] { return SQLReadNek327Tag(p, d, &tag); }, 0},
      {"SQLReadNek327TagRange", [&] { return SQLReadNek327TagRange(p, d, d, &tagRows, &level); }, db::kNotConnected},
      {"SQLReadNek329Ztg", [&] { return SQLReadNek329Ztg(p, d, &ztg); }, 0},
      {"SQLReadNek329ZtgRange", [&] { return SQLReadNek329ZtgRange(p, d, d, &ztgRows, &level); }, db::kNotConnected},
      {"SQLReadNek310Bsv", [&] { return SQLReadNek310Bsv(p, d, &bsv); }, -9999},
      {"SQLReadNek310BsvVonBis", [&] { return SQLReadNek310BsvVonBis(p, d, d, &bsv); }, -9999},
      {"SQLReadNek150Bsd", [&] { return SQLReadNek150Bsd("B1", &bsd); }, 0},
      {"SQLReadNek150BsdNPK", [&] { return SQLReadNek150BsdNPK(p, d, &npk); }, db::kNotConnected},
      {"SQLReadNek150BsdAbg", [&] { return SQLReadNek150BsdAbg("B1", &a, &b, &c); }, db::kNotConnected},
      {"SQLReadNek131Fcd", [&] { return SQLReadNek131Fcd("U1", &fcd); }, 0},
      {"SQLReadNek320Lbr", [&] { return SQLReadNek320Lbr(p, &a, &b); }, 0},
      {"SQLReadNek140Azv", [&] { return SQLReadNek140Azv("TAG", d, &azv); }, -9999},
      {"SQLReadNek322Gaz", [&] { return SQLReadNek322Gaz(p, d, &gaz); }, -9999},
      {"SQLOpenNek162Ers", [&] { return SQLOpenNek162Ers("G1", "TAG"); }, 0},
      {"SQLReadNek151Vr1", [&] { return SQLReadNek151Vr1("V1", "AT", &vr1); }, 0},
      {"SQLReadNek141Azp", [&] { return SQLReadNek141Azp("A1", &azp); }, 0},
      {"SQLReadNek142Psm", [&] { return SQLReadNek142Psm("P1", &psm); }, 0},
      {"SQLOpenNek143Pse", [&] { return SQLOpenNek143Pse("P1"); }, 0},
      {"SQLCurOpen_Qel", [&] { return SQLCurOpen_Qel(p, d, d, 1); }, db::kNotConnected},
      {"SQLNekQelIns", [&] { return SQLNekQelIns(&qel); }, db::kNotConnected},
      {"SQLNek320QelUpd", [&] { return SQLNek320QelUpd(&qel); }, db::kNotConnected},
      {"SQLOpenNek130EzkTag", [&] { return SQLOpenNek130EzkTag("K1", "GLZ"); }, db::kNotConnected},
      {"SQLOpenNek130EzkPer", [&] { return SQLOpenNek130EzkPer("K1"); }, db::kNotConnected},
      {"SQLReadNek130EzkTagAlle", [&] { return SQLReadNek130EzkTagAlle(&ezk); }, db::kNotConnected},
  };
  for (const Call& call : calls) {
    EXPECT_EQ(call.run(), call.failed) << call.name;
    int32_t code = 0;
    // Zeroed, so that the message below prints a terminated string even if no text is written.
    char text[257] = {};
    SQLGetError(&code, text);
    // Whatever the family returned, the reason is the same and is read straight after the call,
    // before another routine can replace it.
    EXPECT_EQ(code, db::kNotConnected) << call.name << ": " << text;
  }
}

}  // namespace
}  // namespace qel
