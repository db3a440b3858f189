/*
 * Checks the transfer rules of a person's day and the Nek331Zkb rows they move amounts between. A
 * rule comes from one of two cursors as a KtkSatz, and the same record then serves as the key for
 * both sides: reading, reducing and deleting the source row, and adding to or inserting the target
 * row. Test rows go in through tdb, while the functions work in the session's transaction, so that
 * transaction is committed before tdb reads the results back or drops a table.
 */
#include "sql/dayeval/transfer_rules.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "db/session.h"
#include "db/status.h"
#include "support/process_state.h"
#include "support/test_db.h"

namespace qel {
namespace {

using test::Param;
using test::Row;
using test::Stamp;

class TransferRulesTest : public test::DbTest {
 protected:
  // Every rule has the same source and target, the ones Rule() returns. Numbers are passed as text
  // and cast in the statement; std and prz are of type Param so that a test can store NULL.
  void AddRule(const char* pnr, int32_t day, int ztr, int lfn, Param std, Param prz) {
    tdb->Exec("MANDANT1",
              "insert into Nek321Ktk (KtkPnr, KtkVon, KtkZtr, KtkLfn, KtkStd, KtkPrz, KtkZkt, KtkKsv, KtkKtv, KtkKrv, "
              "KtkZkn, KtkKsn, KtkKtn, KtkKrn, KtkSta) values (?1, ?2, cast(?3 as integer), cast(?4 as integer), "
              "cast(?5 as integer), cast(?6 as integer), 'UE', 'K1', 'T1', '0', 'GLZ', 'K2', 'T2', '0', 1)",
              {pnr, Stamp(day), std::to_string(ztr), std::to_string(lfn), std, prz});
  }

  // Person, ZkbKtr, status 1 and the date 1 March are fixed. The last two mark a row as stored
  // here, since the insert under test leaves them empty.
  void AddZkb(const char* zkt, const char* kst, Param std, int ztr = 1, int32_t day = 20240305) {
    tdb->Exec("MANDANT1",
              "insert into Nek331Zkb (ZkbPnr, ZkbZtr, ZkbDtm, ZkbKst, ZkbKtr, ZkbKrt, ZkbZkt, ZkbStd, ZkbSta, ZkbDat) "
              "values ('P1', cast(?1 as integer), ?2, ?3, 'T1', '0', ?4, cast(?5 as integer), 1, ?6)",
              {std::to_string(ztr), Stamp(day), kst, zkt, std, Stamp(20240301)});
  }

  // "zkt kst ktr std sta dat" of the person's rows.
  std::vector<std::string> Zkb() {
    std::vector<std::string> out;
    // There is no filter on person, day or period type, so rows a test adds as decoys appear too.
    // A column without a value prints as "-".
    for (const Row& r : tdb->Query("MANDANT1",
                                   "select ZkbZkt, ZkbKst, ZkbKtr, ZkbStd, ZkbSta, ZkbDat, ZkbSto from Nek331Zkb "
                                   "order by ZkbZkt, ZkbKst"))
      out.push_back(test::RowText(r, " "));
    return out;
  }

  // Zkt, Ksv, Ktv and Krv name the source row, Zkn, Ksn, Ktn and Krn the target row.
  static KtkSatz Rule() {
    KtkSatz k;
    k.Zkt = "UE";
    k.Ksv = "K1";
    k.Ktv = "T1";
    k.Krv = "0";
    k.Zkn = "GLZ";
    k.Ksn = "K2";
    k.Ktn = "T2";
    k.Krn = "0";
    return k;
  }
};

TEST_F(TransferRulesTest, TwoRuleCursorsWalkIndependently) {
  // Stored as 3, 1, 2 so that the expected 1, 2, 3 proves the cursor sorts by running number.
  for (int lfn : {3, 1, 2}) AddRule("P1", 20240305, 1, lfn, std::to_string(lfn * 10), "50");
  AddRule("P1", 20240305, 3, 7, "70", "100");  // the period row's rule
  AddRule("P1", 20240306, 1, 4, "40", "100");  // another day
  AddRule("P2", 20240305, 1, 5, "50", "100");  // another person

  ASSERT_EQ(SQLOpenNek321Ktk("P1", 20240305, 1), 0);
  KtkSatz k;
  ASSERT_EQ(SQLFetchNek321Ktk(&k), 0);
  EXPECT_EQ(k.Lfn, 1);
  EXPECT_EQ(k.Std, 10);
  EXPECT_EQ(k.Prz, 50);
  EXPECT_EQ(k.Zkt, "UE");
  EXPECT_EQ(k.Ksv, "K1");
  EXPECT_EQ(k.Zkn, "GLZ");
  EXPECT_EQ(k.Ksn, "K2");
  EXPECT_EQ(k.Ktn, "T2");
  EXPECT_EQ(k.Krn, "0");
  EXPECT_EQ(k.Sta, 1);

  // The carry-forward walks the second cursor while the first is open.
  ASSERT_EQ(SQLOpenNek321Ktk2("P1", 20240305, 3), 0);
  std::vector<int32_t> second;
  KtkSatz k2;
  int32_t rc;
  while ((rc = SQLFetchNek321Ktk2(&k2)) == 0) second.push_back(k2.Lfn);
  EXPECT_EQ(rc, 1403);
  EXPECT_EQ(SQLCloseNek321Ktk2(), 0);
  EXPECT_EQ(second, (std::vector<int32_t>{7}));

  // Starts with the rule fetched before the second cursor was opened. The rest must follow as 2
  // and 3, which shows that opening, reading and closing the other cursor did not move this one.
  std::vector<int32_t> first = {k.Lfn};
  while ((rc = SQLFetchNek321Ktk(&k)) == 0) first.push_back(k.Lfn);
  EXPECT_EQ(rc, 1403);
  EXPECT_EQ(first, (std::vector<int32_t>{1, 2, 3}));
  EXPECT_EQ(SQLCloseNek321Ktk(), 0);
}

TEST_F(TransferRulesTest, ANullColumnIsDeliveredWithMinus1405) {
  AddRule("P1", 20240305, 1, 1, "90", std::nullopt);
  ASSERT_EQ(SQLOpenNek321Ktk("P1", 20240305, 1), 0);
  KtkSatz k;
  // Preset to show that a NULL column leaves its field as it was, while the other columns of the
  // same row are still delivered.
  k.Prz = 7;
  EXPECT_EQ(SQLFetchNek321Ktk(&k), -1405);
  EXPECT_EQ(k.Std, 90);
  EXPECT_EQ(k.Prz, 7);
  EXPECT_EQ(k.Zkt, "UE");
  // The -1405 did not end the cursor: the row counts as consumed and the next fetch reaches the
  // normal end.
  EXPECT_EQ(SQLFetchNek321Ktk(&k), 1403);
  SQLCloseNek321Ktk();
  ASSERT_EQ(db::Db().Commit(), 0);

  // A failed open makes the fetch fail rather than look like a day without rules.
  tdb->Exec("MANDANT1", "drop table Nek321Ktk");
  EXPECT_LT(SQLOpenNek321Ktk2("P1", 20240305, 1), 0);
  EXPECT_LT(SQLFetchNek321Ktk2(&k), 0);
  EXPECT_EQ(k.Std, 90);
  SQLCloseNek321Ktk2();
}

TEST_F(TransferRulesTest, SourceRowIsFoundByAccountAndCostAssignment) {
  // The one row that matches the rule in account, cost assignment, day and period type; each row
  // below differs in one of these.
  AddZkb("UE", "K1", "120");
  AddZkb("UE", "K9", "500");               // another cost object
  AddZkb("UE", "K1", "700", 3);            // another period type
  AddZkb("UE", "K1", "900", 1, 20240306);  // another day
  KtkSatz k = Rule();
  int32_t min = -7;
  EXPECT_EQ(SQLReadNek331ZkbKtk("P1", 20240305, 1, &k, &min), 0);
  EXPECT_EQ(min, 120);
  EXPECT_EQ(SQLUpdateNek331ZkbKtkSub("P1", 20240305, 1, &k, 45), 0);
  EXPECT_EQ(SQLReadNek331ZkbKtk("P1", 20240305, 1, &k, &min), 0);
  // 120 less 45.
  EXPECT_EQ(min, 75);
  EXPECT_EQ(SQLDeleteNek331ZkbKtk("P1", 20240305, 1, &k), 0);
  min = -7;
  EXPECT_EQ(SQLReadNek331ZkbKtk("P1", 20240305, 1, &k, &min), 1403);
  // A miss sets the output to 0, so only the return code separates a missing row from an empty
  // one.
  EXPECT_EQ(min, 0);
  EXPECT_EQ(SQLDeleteNek331ZkbKtk("P1", 20240305, 1, &k), 1403);
  EXPECT_EQ(SQLUpdateNek331ZkbKtkSub("P1", 20240305, 1, &k, 5), 1403);
  ASSERT_EQ(db::Db().Commit(), 0);
  // The three decoys remain, so the delete was as narrow as the read.
  EXPECT_EQ(Zkb().size(), 3u);

  // A row whose ZkbStd is NULL is found with status 0 and reads as 0.
  AddZkb("UE", "K1", std::nullopt);
  min = -7;
  EXPECT_EQ(SQLReadNek331ZkbKtk("P1", 20240305, 1, &k, &min), 0);
  EXPECT_EQ(min, 0);
}

TEST_F(TransferRulesTest, TargetIsAddedToOrInsertedWithoutStamps) {
  KtkSatz k = Rule();
  // Add first; on 1403 insert, as the transfer correction pairs them.
  EXPECT_EQ(SQLUpdateNek331ZkbKtkAdd("P1", 20240305, 1, &k, 45), 1403);
  EXPECT_EQ(SQLInsertNek331ZkbKtk("P1", 20240305, 1, &k, 45), 0);
  // A negative amount is allowed and lowers the target: 45 - 2 = 43.
  EXPECT_EQ(SQLUpdateNek331ZkbKtkAdd("P1", 20240305, 1, &k, -2), 0);
  // The row already exists, so the insert fails and the 43 stays.
  EXPECT_EQ(SQLInsertNek331ZkbKtk("P1", 20240305, 1, &k, 1), -1);
  ASSERT_EQ(db::Db().Commit(), 0);
  EXPECT_EQ(Zkb(), (std::vector<std::string>{"GLZ K2 T2 43 - - -"}));

  AddZkb("GLZ", "K1", "10");
  EXPECT_EQ(SQLUpdateNek331ZkbKtkAdd("P1", 20240305, 3, &k, 5), 1403);  // period row missing
  // Points the target at the row stored above: 10 + 5 = 15, and its status and date stay as they
  // were.
  k.Ksn = "K1";
  k.Ktn = "T1";
  EXPECT_EQ(SQLUpdateNek331ZkbKtkAdd("P1", 20240305, 1, &k, 5), 0);
  ASSERT_EQ(db::Db().Commit(), 0);
  EXPECT_EQ(Zkb(), (std::vector<std::string>{"GLZ K1 T1 15 1 2024-03-01 00:00:00 -", "GLZ K2 T2 43 - - -"}));
}

TEST_F(TransferRulesTest, NegativeSumOfAnAccountsDayRows) {
  AddZkb("GLZ", "K1", "-30");
  AddZkb("GLZ", "K2", "-15");
  AddZkb("GLZ", "K3", "200");
  AddZkb("GLZ", "K4", "-99", 3);
  AddZkb("URL", "K1", "480");
  int32_t sum = -7;
  // Only negative rows of period type 1 count: -30 and -15 give -45, while the 200 and the -99 of
  // type 3 are left out.
  EXPECT_EQ(SQLSumNek331ZkbNeg("P1", 20240305, "GLZ", &sum), 0);
  EXPECT_EQ(sum, -45);
  EXPECT_EQ(SQLSumNek331ZkbNeg("P1", 20240305, "URL", &sum), 0);
  // An account with only positive rows gives 0 and not a failure.
  EXPECT_EQ(sum, 0);

  // A sum a 32-bit output cannot hold fails the read; nothing wraps.
  AddZkb("NEG", "K1", "-2147483647");
  // Together -2147483649, one below the smallest 32-bit value.
  AddZkb("NEG", "K2", "-2");
  sum = -7;
  EXPECT_EQ(SQLSumNek331ZkbNeg("P1", 20240305, "NEG", &sum), db::kColumnOverflow);
  EXPECT_EQ(sum, -7);
}

}  // namespace
}  // namespace qel
