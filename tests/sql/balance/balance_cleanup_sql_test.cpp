/*
 * Checks the statements behind the balance cleanup: floating and daily balance slots, bookings,
 * rules, and calendar and account lookups. Each test inserts its own rows through the fixture's
 * helpers, calls the SQL functions and compares outputs and table contents. Most functions return
 * 1 for success and 0 for a missing row or a refused call, but marking and deleting period type 4
 * rows return 0 for success. Outputs are often preset to -5 so that an untouched value can be
 * recognised.
 */
#include "sql/balance/balance_cleanup_sql.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "db/session.h"
#include "support/balance_rows.h"
#include "support/process_state.h"

namespace qel {
namespace {

using test::Stamp;

class CleanupSqlTest : public test::BalanceTest {
 protected:
  // The calendar covers all of March but assignments end on the 20th. Later days are therefore
  // known days without an assignment, which the tests below use for failing writes and reads.
  void SetUp() override {
    BalanceTest::SetUp();
    if (IsSkipped()) return;
    tdb->AddCalendar(20240301, 20240331);
    Assignments(20240301, 20240320);
  }
};

// The row is stored on the day after the date passed in: 10 March is written and read back under
// 11 March, and the delete applies the same shift. Three writes share one row, where the second
// value for slot 2 replaces 600 by 650 and slot 5 keeps -30. Slots never written stay NULL, and
// only the flags of the written slots are 1.
TEST_F(CleanupSqlTest, FloatingRowKeepsOtherSlots) {
  ASSERT_EQ(SQLWriteNek320Sv2("P1", 20240310, 2, 600), 1);
  ASSERT_EQ(SQLWriteNek320Sv2("P1", 20240310, 5, -30), 1);
  ASSERT_EQ(SQLWriteNek320Sv2("P1", 20240310, 2, 650), 1);
  EXPECT_EQ(One("select count(*) from Nek320Sv2"), "1");
  auto rows = tdb->Query("MANDANT1",
                         "select Sv2Vt1, Sv2Vt2, Sv2Vt5, Sv2Ugl, Sv2Uma, Sv2Uvz, Sv2Us5, Sv2Erf from Nek320Sv2 "
                         "where Sv2Dtm = ?1",
                         {Stamp(20240311)});
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(test::RowText(rows[0]), "-|650|-30|0|1|0|1|QUORVAL");
  EXPECT_EQ(SQLDeleteNEk320Sv2("P1", 20240310), 1);
  EXPECT_EQ(SQLDeleteNEk320Sv2("P1", 20240310), 1);  // no row: still success
  EXPECT_EQ(One("select count(*) from Nek320Sv2"), "0");
}

// Slots run from 1 to 7. Any other number has to be refused before a statement is sent, and the
// preset output must survive.
TEST_F(CleanupSqlTest, SlotOutsideOneToSevenRunsNothing) {
  int32_t v = -5, f = -5;
  Flush();
  s->ResetStats();
  for (int n : {0, 8, -1}) {
    EXPECT_EQ(SQLWriteNek320Sv2("P1", 20240310, n, 1), 0);
    // The argument order differs between the two balance functions: the read takes the date before
    // the period type, the write after it.
    EXPECT_EQ(SQLReadNek320QelVtSaSB("P1", 20240310, 2, n, &v, &f), 0);
    EXPECT_EQ(SQLWriteNek320QelVt("P1", 1, 20240310, n, 1), 0);
    EXPECT_EQ(SQLReadNek320SvtVt("P1", 20240310, n, &v, &f), 0);
  }
  EXPECT_EQ(s->stats().Statements() + s->stats().overhead, 0u);
  EXPECT_EQ(v, -5);
}

TEST_F(CleanupSqlTest, BalanceSlotReadsAndWrites) {
  Qel(20240310, 1, {1, 2, 3, 4, 5, 6, 7}, {10, 20, 30, 40, 50, 60, 70});
  Qel(20240311, 2, {100, 0, 0, 0, 0, 0, 0});
  Qel(20240301, 3, {0, 0, 300, 0, 0, 0, 0}, {0, 0, 33, 0, 0, 0, 0});
  // The period type asked for is not the one stored: 2 reads the row of type 1, 4 reads type 2,
  // and both 5 and 8 read type 3. In the last case 10 March has only a type 1 row, so type 5 finds
  // nothing and both outputs keep -5.
  struct Case {
    int32_t date, salZtr, n, rc, vt, sa;
  } cases[] = {{20240310, 2, 3, 1, 3, 30},
               {20240311, 4, 1, 1, 100, 0},
               {20240301, 5, 3, 1, 300, 33},
               {20240301, 8, 3, 1, 300, 33},
               {20240310, 5, 3, 0, -5, -5}};
  for (const Case& c : cases) {
    int32_t vt = -5, sa = -5;
    EXPECT_EQ(SQLReadNek320QelVtSaSB("P1", c.date, c.salZtr, c.n, &vt, &sa), c.rc);
    EXPECT_EQ(vt, c.vt);
    EXPECT_EQ(sa, c.sa);
  }
  // Upsert of one carried value: an existing row keeps its other columns.
  ASSERT_EQ(SQLWriteNek320QelVt("P1", 3, 20240301, 4, 77), 1);
  EXPECT_EQ(Vt(20240301, 3), "0 0 300 77 0 0 0");
  // No type 3 row exists on 15 March yet, so one is inserted with slot 2 alone and the other slots
  // stay NULL.
  ASSERT_EQ(SQLWriteNek320QelVt("P1", 3, 20240315, 2, 5), 1);
  EXPECT_EQ(Vt(20240315, 3), "- 5 - - - - -");
  // A day without assignment cannot take a row.
  EXPECT_EQ(SQLWriteNek320QelVt("P1", 3, 20240325, 2, 5), 0);

  Sql("insert into Nek320Svt (SvtPnr, SvtDtm, SvtVt1, SvtUgl, SvtVt2, SvtUma, SvtUvz) values "
      "('P1', ?1, 40, 1, null, 1, 1)",
      {Stamp(20240310)});
  int32_t v = -5, f = -5;
  EXPECT_EQ(SQLReadNek320SvtVt("P1", 20240310, 1, &v, &f), 1);
  EXPECT_EQ(v, 40);
  EXPECT_EQ(f, 1);
  v = f = -5;
  // A NULL value counts as not found even if its flag is 1, so callers cannot rely on the flag
  // alone. The outputs stay unchanged.
  EXPECT_EQ(SQLReadNek320SvtVt("P1", 20240310, 2, &v, &f), 0);  // NULL value
  EXPECT_EQ(SQLReadNek320SvtVt("P1", 20240310, 3, &v, &f), 0);  // NULL value, flag set
  EXPECT_EQ(v, -5);
}

TEST_F(CleanupSqlTest, BookingRows) {
  Account("GLZ", 1, "ZZ1");
  Account("KAP", std::nullopt);
  Zkb(20240310, 1, "GLZ", 100);
  Zkb(20240310, 1, "GLZ", 300, "K2");
  Zkb(20240312, 1, "GLZ", 50);
  Zkb(20240312, 1, "KAP", 7);
  // The range includes both end days and delivers the newest day first. The KAP booking of 12
  // March is left out because the cursor is limited to one account.
  ASSERT_EQ(SQLOpenNek331ZkbRangeSB("P1", 1, 20240310, 20240312, "GLZ"), 1);
  std::string seen;
  ZkbSatz z;
  int32_t snr = -5;
  while (SQLFetchNek331ZkbRangeSB(&z, &snr) == kSbRow)
    seen += std::to_string(z.Dtm) + ":" + z.Kst.c_str() + ":" + std::to_string(z.Std) + ":" + std::to_string(snr) + " ";
  EXPECT_EQ(seen, "20240312:K1:50:1 20240310:K2:300:1 20240310:K1:100:1 ");
  EXPECT_EQ(SQLFetchNek331ZkbRangeSB(&z, &snr), kSbEnd);
  SQLCloseNek331ZkbRangeSB();

  // The sum runs over all cost centres of the day: 100 on K1 and 300 on K2 give 400. A day without
  // bookings is a success with sum 0, not a missing row.
  int32_t sum = -5;
  EXPECT_EQ(SQLSumNek331ZkbDaySB("P1", 1, 20240310, "GLZ", &sum), 1);
  EXPECT_EQ(sum, 400);
  EXPECT_EQ(SQLSumNek331ZkbDaySB("P1", 1, 20240311, "GLZ", &sum), 1);
  EXPECT_EQ(sum, 0);

  // The record holds the key of the K1 booking. The update subtracts its amount, 100 - 30 = 70,
  // and returns 0 if no booking has the key.
  ZkbSatz key;
  key.Pnr = "P1";
  key.Ztr = 1;
  key.Dtm = 20240310;
  key.Kst = "K1";
  key.Ktr = "T1";
  key.Krt = "0";
  key.Zkt = "GLZ";
  key.Tge = 1;
  EXPECT_EQ(SQLUpdateNek331ZkbSB(&key, 30), 1);
  EXPECT_EQ(Std(20240310, 1, "GLZ"), "70");
  key.Zkt = "NONE";
  EXPECT_EQ(SQLUpdateNek331ZkbSB(&key, 30), 0);
  // The account passed as argument decides where the booking goes, not the one in the record,
  // which is NONE here. The first call inserts 20 and the second adds 5 to the same row.
  EXPECT_EQ(SQLWriteNek331ZkbSB(&key, "KAP", 20), 1);
  EXPECT_EQ(SQLWriteNek331ZkbSB(&key, "KAP", 5), 1);
  EXPECT_EQ(Std(20240310, 1, "KAP"), "25");

  char zz[4][6];
  ASSERT_EQ(SQLReadNek130ZktZzSB("GLZ", zz[0], zz[1], zz[2], zz[3]), 1);
  EXPECT_STREQ(zz[0], "ZZ1");
  EXPECT_STREQ(zz[1], "");
  // Marking all four buffers shows that each one is cleared when the account has no entries. A
  // missing account also returns 1 with empty text, so the return code does not tell whether the
  // account exists.
  for (auto& z4 : zz) z4[0] = 'x';
  ASSERT_EQ(SQLReadNek130ZktZzSB("KAP", zz[0], zz[1], zz[2], zz[3]), 1);
  for (auto& z4 : zz) EXPECT_STREQ(z4, "");
  ASSERT_EQ(SQLReadNek130ZktZzSB("MISSING", zz[0], zz[1], zz[2], zz[3]), 1);
  EXPECT_STREQ(zz[0], "");
}

// Marking turns period type 4 into -4. The old -4 row has the same key as the K1 row, so the first
// attempt fails with -1 and changes neither row. Once the old row is deleted both rows can be
// converted, and the sum 10 + 20 = 30 shows that its 99 is gone.
TEST_F(CleanupSqlTest, PeriodTypeFourHousekeeping) {
  Zkb(20240301, 4, "KAP", 10);
  Zkb(20240301, 4, "KAP", 20, "K2");
  Zkb(20240301, -4, "KAP", 99);
  int32_t count = 0;
  ASSERT_EQ(SQLCountNek331ZkbZtr4("P1", "KAP", 20240301, &count), 1);
  EXPECT_EQ(count, 2);
  EXPECT_EQ(SQLMarkNek331ZkbZtr4("P1", "KAP", 20240301), -1);  // a -4 row of the same key
  EXPECT_EQ(SQLDeleteNek331ZkbZtrM4("P1", "KAP", 20240301), 0);
  EXPECT_EQ(SQLMarkNek331ZkbZtr4("P1", "KAP", 20240301), 0);
  EXPECT_EQ(One("select sum(ZkbStd) from Nek331Zkb where ZkbZtr = -4"), "30");
}

TEST_F(CleanupSqlTest, RulesAndLookups) {
  Account("A1", 1);
  Account("A2", 2);
  Account("A0", std::nullopt);
  Sql("insert into Nek153Sa1 (Sa1Num, Sa1Zkt, Sa1Ztr, Sa1Lfn, Sa1Max, Sa1Kmx, Sa1Min, Sa1Beg, Sa1Edt, Sa1Msb, Sa1Zkb) "
      "values ('S', 'A2', 2, 1, 600, 'K', 0, 3, ?1, 120, 'T'), ('S', 'A1', 2, 1, 100, null, -50, null, null, null, "
      "null), ('S', 'A0', 2, 0, 1, 'K0', 2, null, null, null, null), ('S', 'A1', 4, 1, 5, null, 0, null, null, null, "
      "null)",
      {Stamp(20241231)});
  // Only rules of period type 2 are read, so the type 4 rule of A1 is missing from the result. A
  // NULL slot, limit or date arrives as 0 and a NULL account as empty text.
  ASSERT_EQ(SQLOpenNek153Sa1("S", 2), 1);
  Sa1Satz r;
  int32_t snr = -5;
  std::string seen;
  while (SQLFetchNek153Sa1(&r, &snr) == kSbRow)
    seen += std::string(r.Zkt) + ":" + std::to_string(snr) + ":" + std::to_string(r.Max) + ":" + std::to_string(r.Min) +
            ":" + r.Kmx.c_str() + ":" + std::to_string(r.Edt) + " ";
  SQLCloseNek153Sa1();
  EXPECT_EQ(seen, "A0:0:1:2:K0:0 A1:1:100:-50::0 A2:2:600:0:K:20241231 ");

  // The capping accounts of every rule of a slot, a day rule before a week rule.
  Sql("update Nek153Sa1 set Sa1Kmn = 'KN' where Sa1Zkt = 'A1' and Sa1Ztr = 4");
  // The list starts with one blank entry, so the result shows whether the call replaced it. Slot 1
  // gives two entries, the first with both accounts empty, since a rule without capping accounts
  // still counts as found.
  auto caps = [](int32_t snr) {
    std::vector<CappingAccounts> rules(1);
    std::string s = std::to_string(SQLReadNek153Sa1KmxKmn("S", snr, &rules)) + ":";
    for (const CappingAccounts& c : rules) s += std::string(" ") + c.kmx.c_str() + "/" + c.kmn.c_str();
    return s;
  };
  EXPECT_EQ(caps(2), "1: K/");
  EXPECT_EQ(caps(1), "1: / /KN");
  EXPECT_EQ(caps(5), "0: /");  // no rule: the list is left alone

  // Both a Wednesday and the Sunday of the same week lead to Monday, 18 March.
  int32_t next = 0, azr = -5, tag = -5;
  EXPECT_EQ(SQLReadNek133BakNextWeek(20240313, &next), 1);
  EXPECT_EQ(next, 20240318);
  EXPECT_EQ(SQLReadNek133BakNextWeek(20240317, &next), 1);
  EXPECT_EQ(next, 20240318);
  Circle("K", 1);
  EXPECT_EQ(SQLReadO1001AbrKreisSB("K", &azr, &tag), 1);
  EXPECT_EQ(azr, 1);
  EXPECT_EQ(tag, 0);
  // An unknown circle returns 0 and also resets the output, which still held 1 from the call
  // before.
  EXPECT_EQ(SQLReadO1001AbrKreisSB("NONE", &azr, &tag), 0);
  EXPECT_EQ(azr, 0);

  // One month after 31 January is cut to the last day of February, the 29th in a leap year. From
  // 29 February, itself a month's end, the month step goes to 31 March and the extra day to 1
  // April.
  int32_t d = 20240131;
  EXPECT_EQ(SQLAddMonthSB(&d), 1);
  EXPECT_EQ(d, 20240229);
  d = 20240229;
  EXPECT_EQ(SQLAddMonthPlusDaySB(&d), 1);
  EXPECT_EQ(d, 20240401);
  int32_t snr2 = -5;
  EXPECT_EQ(SQLReadNek130ZktSnrSB("A0", &snr2), 1);
  EXPECT_EQ(snr2, 0);

  char kst[31] = "", ktr[7] = "";
  // Assignments starting before 5 March lose their cost centre, so K1 shows that empty ones are
  // passed over in favour of a later one in the range. From 21 March on there is no assignment,
  // hence 0.
  Sql("update Nek329Ztg set ZtgKst = '' where ZtgVon < ?1", {Stamp(20240305)});
  ASSERT_EQ(SQLReadNek329ZtgKstSB("P1", 20240301, 20240331, kst, ktr), 1);
  EXPECT_STREQ(kst, "K1");
  EXPECT_EQ(SQLReadNek329ZtgKstSB("P1", 20240321, 20240331, kst, ktr), 0);
}

}  // namespace
}  // namespace qel
