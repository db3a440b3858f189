/*
 * Applies stored transfers between time accounts with Zeitkontenkorrektur and checks where the
 * minutes end up. A transfer in Nek321Ktk names a source, a target, minutes, a percentage and a
 * kind; the call for a person, day and period type changes the postings, the balance slots of that
 * day and the values carried into the following period. Fresh empties the tables and lays down
 * zeroed balance rows, so what a test reads back afterwards stems from its own postings and
 * transfers.
 */
#include "balance/transfer_correction.h"

#include <gtest/gtest.h>

#include "shared/luall_sql.h"
#include "support/balance_rows.h"

namespace qel {
namespace {

using test::Stamp;

class TransferCorrectionTest : public test::BalanceTest {
 protected:
  // Circle T has a single stored period, 16 to 31 March, which lets a test step past the end of
  // the table. Accounts A and B move slots 1 and 2; C has no slot.
  void SetUp() override {
    BalanceTest::SetUp();
    if (IsSkipped()) return;
    tdb->AddCalendar(20240201, 20240531);
    Circle("M", 31);
    Circle("T", -1);
    Sql("insert into Nek330Abr (AbrAkr, AbrNum, AbrVon, AbrBis, AbrSts) values ('T', 1, ?1, ?2, 0)",
        {Stamp(20240316), Stamp(20240331)});
    Employment(20240101, 0, "M");
    Assignments(20240301, 20240531);
    Account("A", 1);
    Account("B", 2);
    Account("C", std::nullopt);
  }

  void Ktk(int32_t day, int ztr, int lfn, int sta, int32_t std, int32_t prz, const char* from, const char* to) {
    Sql("insert into Nek321Ktk (KtkPnr, KtkVon, KtkZtr, KtkLfn, KtkStd, KtkPrz, KtkZkt, KtkKsv, KtkKtv, KtkKrv, "
        "KtkZkn, KtkKsn, KtkKtn, KtkKrn, KtkSta) values ('P1', ?1, cast(?2 as integer), cast(?3 as integer), "
        "cast(?4 as integer), cast(?5 as integer), ?6, 'K1', 'T1', '0', ?7, 'K1', 'T1', '0', cast(?8 as integer))",
        {Stamp(day), std::to_string(ztr), std::to_string(lfn), std::to_string(std), std::to_string(prz), from, to,
         std::to_string(sta)});
  }
  // Cuts a slot list after its second value, "0 45 0 0 0 0 0" to "0 45". A text without spaces
  // such as "none" comes back whole, because npos + 1 wraps to 0 and the outer search finds
  // nothing either.
  static std::string Two(const std::string& slots) { return slots.substr(0, slots.find(' ', slots.find(' ') + 1)); }
  // The log is emptied as well, so Reports() covers one case at a time. It lies in another schema:
  // the prefix selects that schema, and t + 9 skips "NEKBASIS." to leave the bare table name.
  void Fresh() {
    for (const char* t : {"Nek331Zkb", "Nek320Qel", "Nek321Ktk", "NEKBASIS.Nek001Log"})
      tdb->Exec(std::string(t).rfind("NEKBASIS", 0) == 0 ? "NEKBASIS" : "MANDANT1",
                std::string("delete from ") + (std::string(t).rfind("NEKBASIS", 0) == 0 ? t + 9 : t));
    Qel(20240310, 1, {0, 0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0, 0});
    Qel(20240331, 1, {0, 0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0, 0});
    Qel(20240401, 1, {0, 0, 0, 0, 0, 0, 0});
    Qel(20240401, 3, {0, 0, 0, 0, 0, 0, 0});
  }
};

// Kind 1 takes from the source row at most what it holds: 120 wanted from 90 moves 90, the row
// disappears, and the target gains 50 percent of 90, 10 + 45 = 55. Kinds 3 and 4 leave the source
// alone and do not touch the day's own changes, but their credit is still carried to 1 April. For
// kind 2 the target row grows while no slot moves on either day.
TEST_F(TransferCorrectionTest, DayTransfersOfEachKind) {
  struct Case {
    const char* what;
    int sta;
    int32_t std, prz, a, b;  // transfer; source and target rows (0: none)
    const char* aAfter;
    const char* bAfter;
    const char* sa;     // the day's changes of slots 1 and 2
    const char* folge;  // carried values of slots 1 and 2 into the next period's first day
    const char* reports;
  } cases[] = {
      {"kind 1 clamped to the row", 1, 120, 50, 90, 10, "none", "55", "-90 45", "0 45", ""},
      {"kind 1 lowers the row", 1, 60, 100, 200, 0, "140", "60", "-60 60", "0 60", ""},
      {"negative, row and balance alike", 1, -90, 100, -200, 0, "-110", "-90", "90 -90", "0 -90", ""},
      {"kind 3 credits only", 3, 100, 50, 500, 0, "500", "50", "0 0", "0 50", ""},
      {"kind 4 credits only", 4, 100, 100, 500, 0, "500", "100", "0 0", "0 100", ""},
      {"kind 2: the carry-forward lowers the source", 2, 100, 100, 500, 0, "500", "100", "0 0", "0 0", ""},
      {"a row of the other sign is passed over", 1, -90, 100, 50, 0, "50", "none", "0 0", "0 0",
       "1052 SQLReadNek331ZkbKtk P1\n"},
      {"no source row", 1, 90, 100, 0, 0, "none", "none", "0 0", "0 0", ""},
  };
  for (const Case& c : cases) {
    Fresh();
    if (c.a) Zkb(20240310, 1, "A", c.a);
    if (c.b) Zkb(20240310, 1, "B", c.b);
    Ktk(20240310, 1, 1, c.sta, c.std, c.prz, "A", "B");
    Zeitkontenkorrektur("P1", 20240310, 1);
    EXPECT_EQ(Std(20240310, 1, "A"), c.aAfter) << c.what;
    EXPECT_EQ(Std(20240310, 1, "B"), c.bAfter) << c.what;
    EXPECT_EQ(Two(Sa(20240310, 1)), c.sa) << c.what;
    EXPECT_EQ(Two(Vt(20240401, 1)), c.folge) << c.what;
    EXPECT_EQ(Vt(20240310, 1), "0 0 0 0 0 0 0") << c.what;
    EXPECT_EQ(Reports(), c.reports) << c.what;
  }
}

// 45 at 50 percent is 22.5 and becomes 23, and -45 becomes -23, so a transfer and its reversal
// cancel out.
TEST(KtkWeightedTest, HalfAwayFromZero) {
  struct Case {
    int32_t m, p, w;
  } cases[] = {{120, 50, 60}, {45, 50, 23}, {-45, 50, -23}, {-90, 100, -90}, {0, 100, 0}, {1, 49, 0}, {1, 50, 1}};
  for (const Case& c : cases) EXPECT_EQ(KtkWeighted(c.m, c.p), c.w) << c.m << " " << c.p;
}

// The source gives up the full minutes and the percentage weighs just the credit: A falls by 100
// to 200, B gains 50. The kind 2 transfer dated on the following period's first day is taken
// along, which adds 70 on both sides of the carried values.
TEST_F(TransferCorrectionTest, PeriodTransfers) {
  Fresh();
  Qel(20240301, 1, {0, 0, 0, 0, 0, 0, 0});
  Qel(20240301, 3, {0, 0, 0, 0, 0, 0, 0});
  Zkb(20240301, 3, "A", 300);
  Ktk(20240301, 3, 1, 1, 100, 50, "A", "B");
  Ktk(20240401, 3, 1, 2, 70, 100, "A", "B");   // carried into the following period
  Ktk(20240401, 3, 2, 1, 999, 100, "A", "B");  // other kinds of that day wait for their own period
  Zeitkontenkorrektur("P1", 20240301, 3);
  EXPECT_EQ(Std(20240301, 3, "A"), "200");
  EXPECT_EQ(Std(20240301, 3, "B"), "50");
  // Source -70 and -100, target +70 and +50, on both rows of 1 April.
  EXPECT_EQ(Vt(20240401, 3), "-170 120 0 0 0 0 0");
  EXPECT_EQ(Vt(20240401, 1), "-170 120 0 0 0 0 0");
  EXPECT_EQ(Sa(20240301, 1), "0 0 0 0 0 0 0");
}

// With no later period to carry into, the value goes to the same day one month on, 10 May. Kind 3
// credits B although C has neither a row nor a slot.
TEST_F(TransferCorrectionTest, WithoutFollowingPeriodAMonthOn) {
  Sql("update Nek310Bsv set BsvAkr = 'T'");
  Fresh();
  // 10 April lies in the period after the table's last, which has an open end.
  Qel(20240410, 1, {0, 0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0, 0});
  Qel(20240509, 1, {0, 0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0, 0});
  Qel(20240510, 1, {0, 0, 0, 0, 0, 0, 0});
  Ktk(20240410, 1, 1, 3, 40, 100, "C", "B");
  Zeitkontenkorrektur("P1", 20240410, 1);
  EXPECT_EQ(Std(20240410, 1, "B"), "40");
  EXPECT_EQ(Vt(20240510, 1), "0 40 0 0 0 0 0");
}

// The value is read with no Flush in between, so finding 5 shows that the call commits pending
// work even when it has no transfer to apply.
TEST_F(TransferCorrectionTest, ADayWithoutTransfersIsCommitted) {
  Fresh();
  Flush();
  SQLUpdateNek320QelVt("P1", 20240310, 1, 1, 5);  // open work of the day
  Zeitkontenkorrektur("P1", 20240310, 1);
  EXPECT_EQ(tdb->Scalar("MANDANT1", "select QelVt1 from Nek320Qel where QelDtm = ?1 and QelZtr = 1", {Stamp(20240310)}),
            "5");
}

}  // namespace
}  // namespace qel
