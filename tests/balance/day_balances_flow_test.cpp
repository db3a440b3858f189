// The balance steps of evaluated days, as the day loop runs them: carry-forward,
// clean-up and transfer correction, evaluated once and then again.
#include <gtest/gtest.h>

#include "balance/balance_cleanup.h"
#include "balance/carry_forward.h"
#include "balance/transfer_correction.h"
#include "db/session.h"
#include "support/balance_rows.h"

namespace qel {
namespace {

using test::Stamp;

class DayBalancesFlowTest : public test::BalanceTest {
 protected:
  void SetUp() override {
    BalanceTest::SetUp();
    if (IsSkipped()) return;
    tdb->AddCalendar(20240201, 20240430);
    Circle("M", 31);
    Employment(20240101, 0, "M", "S");
    Assignments(20240301, 20240402);
    Account("GLZ", 1);
    Account("B", 2);
    Account("KAP", std::nullopt);
    Sql("insert into Nek153Sa1 (Sa1Num, Sa1Zkt, Sa1Ztr, Sa1Lfn, Sa1Max, Sa1Kmx, Sa1Min) "
        "values ('S', 'GLZ', 2, 1, 600, 'KAP', 0)");
    for (auto [lfn, sta, std] : {std::tuple{1, 1, 60}, {2, 2, 20}, {3, 4, 15}})
      Sql("insert into Nek321Ktk (KtkPnr, KtkVon, KtkZtr, KtkLfn, KtkStd, KtkPrz, KtkZkt, KtkKsv, KtkKtv, KtkKrv, "
          "KtkZkn, KtkKsn, KtkKtn, KtkKrn, KtkSta) values ('P1', ?1, 1, cast(?2 as integer), cast(?3 as integer), "
          "50, 'GLZ', 'K1', 'T1', '0', 'B', 'K1', 'T1', '0', cast(?4 as integer))",
          {Stamp(20240310), std::to_string(lfn), std::to_string(std), std::to_string(sta)});
    Qel(20240309, 1, {400, 0, 0, 0, 0, 0, 0}, {100, 0, 0, 0, 0, 0, 0});
    Qel(20240310, 1, {0, 0, 0, 0, 0, 0, 0});
    Qel(20240311, 1, {0, 0, 0, 0, 0, 0, 0});
    Qel(20240331, 1, {0, 0, 0, 0, 0, 0, 0});
    Qel(20240401, 1, {0, 0, 0, 0, 0, 0, 0});
    Qel(20240401, 3, {0, 0, 0, 0, 0, 0, 0});
    ASSERT_EQ(SQLReadNek310Bsv("P1", 20240310, &bsv), 0);
  }

  // What the posting of the two days writes, the day's earlier results gone.
  void Post() {
    Sql("delete from Nek331Zkb where ZkbZtr = 1");
    Zkb(20240310, 1, "GLZ", 300);
    Zkb(20240310, 1, "B", 10);
    Zkb(20240311, 1, "GLZ", 40);
    Sql("update Nek320Qel set QelSa1 = 300, QelSa2 = 10 where QelZtr = 1 and QelDtm = ?1", {Stamp(20240310)});
    Sql("update Nek320Qel set QelSa1 = 40, QelSa2 = 0 where QelZtr = 1 and QelDtm = ?1", {Stamp(20240311)});
  }
  void Evaluate() {
    for (int32_t d : {20240310, 20240311}) {
      vortragsSaldo("P1", "P1", d, d);
      std::string konten;
      Saldenbereinigung("P1", d, 2, 1, konten, &bsv, 0);
      Zeitkontenkorrektur("P1", d, 1);
    }
  }

  BsvSatz bsv;
};

TEST_F(DayBalancesFlowTest, EvaluatingTheDaysAgainLeavesTheSameRows) {
  Post();
  Evaluate();
  // Into 10 March: 500, less the kind-2 and kind-4 transfers (35); the day's change
  // 300 less the 60 moved to B; capped at 600 for 11 March.
  EXPECT_EQ(Vt(20240310, 1), "465 0 0 0 0 0 0");
  EXPECT_EQ(Sa(20240310, 1), "240 40 0 0 0 0 0");
  EXPECT_EQ(Vt(20240311, 1), "600 40 0 0 0 0 0");
  // The credits of kinds 1 and 4 to B on the next period's first day.
  EXPECT_EQ(Vt(20240401, 1), "0 38 0 0 0 0 0");
  EXPECT_EQ(Std(20240310, 1, "KAP"), "165");
  EXPECT_EQ(Std(20240310, 1, "GLZ"), "75");
  EXPECT_EQ(Std(20240310, 1, "B"), "58");
  const std::string once = Snapshot();

  Post();
  Evaluate();
  EXPECT_EQ(Snapshot(), once);
  EXPECT_EQ(Reports(), "");
}

TEST_F(DayBalancesFlowTest, StatementsOfOneDay) {
  Post();
  Flush();
  s->ResetStats();
  vortragsSaldo("P1", "P1", 20240311, 20240311);
  const uint64_t carry = s->stats().Statements();
  std::string konten;
  Saldenbereinigung("P1", 20240311, 2, 1, konten, &bsv, 0);
  const uint64_t cleanup = s->stats().Statements() - carry;
  Zeitkontenkorrektur("P1", 20240311, 1);
  const uint64_t correction = s->stats().Statements() - carry - cleanup;
  std::printf("one day: carry-forward %llu, clean-up %llu, transfer correction %llu statements\n",
              static_cast<unsigned long long>(carry), static_cast<unsigned long long>(cleanup),
              static_cast<unsigned long long>(correction));
  EXPECT_LE(carry + cleanup + correction, 30u);
}

}  // namespace
}  // namespace qel
