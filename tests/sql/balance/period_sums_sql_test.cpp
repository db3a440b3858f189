/*
 * Runs the SQL routines for period sums against a test database: sum rows with their carried
 * values, cursors over days, persons, dates and postings, and statements that add to, subtract
 * from or correct a posting. Status 0 is success, 1403 means no row, and negative values are
 * errors. A cursor is opened, fetched until the status is no longer 0, and closed. The fixture
 * gives P1 day assignments for 1 to 10 March 2024, and several tests use the 20th as a day without
 * one.
 */
#include "sql/balance/period_sums_sql.h"

#include <gtest/gtest.h>

#include "db/session.h"
#include "platform/clock.h"
#include "sql/balance/period_cursors_sql.h"
#include "sql/balance/period_lookups_sql.h"
#include "sql/balance/period_postings_sql.h"
#include "support/balance_rows.h"
#include "support/process_state.h"

namespace qel {
namespace {

using test::Stamp;

class PeriodSumsSqlTest : public test::BalanceTest {
 protected:
  void SetUp() override {
    BalanceTest::SetUp();
    if (IsSkipped()) return;
    tdb->AddCalendar(20240101, 20240331);
    Assignments(20240301, 20240310);
  }
  // Consecutive values from base show whether each balance reaches its own column: base 10 gives
  // 10 to 14.
  QelSatz Row(int32_t day, int32_t ztr, int32_t base) {
    QelSatz q;
    q.QelPnr = "P1";
    q.QelZtr = ztr;
    q.QelDtm = day;
    q.QelVab = base;
    q.QelSa1 = base + 1;
    q.QelZpr = base + 2;
    q.QelRzt = base + 3;
    q.QelSo2 = base + 4;
    q.QelNrm = 77;  // not written
    return q;
  }
};

TEST_F(PeriodSumsSqlTest, SumRowWrittenReadAndCarried) {
  QelSatz q = Row(20240304, 2, 10);
  ASSERT_EQ(SQLNekQelIns(&q), 0);
  // The key is already stored, so the second insert fails with -1, the duplicate-key status.
  EXPECT_EQ(SQLNekQelIns(&q), -1);
  q.QelDtm = 20240320;
  EXPECT_EQ(SQLNekQelIns(&q), -2291);  // no day assignment
  q = Row(20240304, 2, 20);
  ASSERT_EQ(SQLNek320QelUpd(&q), 0);
  // Base 20 has replaced the values of base 10, and the -1 for QelNrm shows that neither the
  // insert nor the update stored the 77 from Row.
  EXPECT_EQ(One("select QelVab || ' ' || QelSa1 || ' ' || QelZpr || ' ' || QelRzt || ' ' || QelSo2 || ' ' || "
                "coalesce(QelNrm, -1) || ' ' || coalesce(QelZkt, 'null') || ' ' || QelSta || ' ' || QelErf "
                "from Nek320Qel where QelZtr = 2"),
            "20 21 22 23 24 -1 null 1 QUORVAL");
  q.QelDtm = 20240305;
  // 5 March has a day assignment but no sum row yet, and the update does not create one.
  EXPECT_EQ(SQLNek320QelUpd(&q), 1403);

  const int32_t vt[7] = {1, 2, 3, 4, 5, 6, 7};
  ASSERT_EQ(SQLInsertNek320QelVortrag("P1", 20240304, 2, vt), 0);  // the row of the day after
  EXPECT_EQ(Vt(20240305, 2), "1 2 3 4 5 6 7");
  // The reversed values show that the update replaces: the first slot goes from 1 to 7, where
  // adding would give 8.
  const int32_t vt2[7] = {7, 6, 5, 4, 3, 2, 1};
  ASSERT_EQ(SQLUpdateNek320QelVortrag("P1", 20240304, 2, vt2), 0);
  EXPECT_EQ(Vt(20240305, 2), "7 6 5 4 3 2 1");
  // The target is the day after the given one, 9 March, which has no row.
  EXPECT_EQ(SQLUpdateNek320QelVortrag("P1", 20240308, 2, vt2), 1403);
  int32_t saldo[7] = {};
  ASSERT_EQ(SQLReadNek320QelSaldo("P1", 20240305, 2, saldo), 0);
  EXPECT_EQ(saldo[0], 7);
  EXPECT_EQ(SQLReadNek320QelSaldo("P1", 20240306, 2, saldo), 1403);
  EXPECT_EQ(SQLDeleteNek320Qel("P1", 20240305, 2), 0);
  EXPECT_EQ(SQLDeleteNek320Qel("P1", 20240305, 2), 1403);

  Qel(20240301, 3, {0, 0, 0, 0, 0, 0, 0});
  int32_t date = 0;
  EXPECT_EQ(SQLReadNek320QelZtr3Dtm("P1", 20240229, 20240331, &date), 0);
  EXPECT_EQ(date, 20240301);
  EXPECT_EQ(SQLReadNek320QelZtr3Dtm("P1", 20240301, 20240331, &date), 1403);  // after from only
}

TEST_F(PeriodSumsSqlTest, DayCursorKeepsTheCallersValuesOnDaysWithoutRow) {
  QelSatz q = Row(20240302, 1, 5);
  ASSERT_EQ(SQLNekQelIns(&q), 0);
  ASSERT_EQ(SQLCurOpen_Qel("P1", 20240301, 20240303, 1), 0);
  std::string seen;
  QelSatz r;
  // The mark -9 cannot be mistaken for a balance read from a row or for a cleared field.
  r.QelVab = -9;
  int32_t d = 0, w = 0, t = 0;
  while (SQLCurFetch_Qel(&r, &d, &w, &t) == 0)
    seen += std::to_string(d) + ":" + std::to_string(w) + ":" + std::to_string(t) + ":" + std::to_string(r.QelVab) +
            ":" + std::to_string(r.QelSo2) + " ";
  SQLCurClose_Qel();
  // 1 March has no row, so -9 stays; 2 March brings 5 and 9; 3 March has no row and repeats them.
  // A caller that wants zeros on empty days must reset the record before each fetch.
  EXPECT_EQ(seen, "20240301:5:1:-9:0 20240302:6:2:5:9 20240303:7:3:5:9 ");
}

TEST_F(PeriodSumsSqlTest, EachRoutineStepsDownOnItsOwn) {
  tdb->DropColumns("MANDANT1", "Nek320Qel", {"QelSo2"});
  QelSatz q = Row(20240304, 2, 10);
  // The insert meets the missing column, steps its own level down from 1 to 0 and still stores the
  // row. Update and cursor stay at level 1 until they run themselves.
  EXPECT_EQ(SQLNekQelIns(&q), 0) << db::Db().lastMessage();
  EXPECT_EQ(s->Level("wchmon.QelIns", 1), 0);
  EXPECT_EQ(s->Level("wchmon.QelUpd", 1), 1);
  EXPECT_EQ(s->Level("wchmon.curQel", 1), 1);
  EXPECT_EQ(SQLNek320QelUpd(&q), 0);
  EXPECT_EQ(s->Level("wchmon.QelUpd", 1), 0);
  EXPECT_EQ(SQLCurOpen_Qel("P1", 20240304, 20240304, 2), 0);
  QelSatz r;
  int32_t d = 0, w = 0, t = 0;
  EXPECT_EQ(SQLCurFetch_Qel(&r, &d, &w, &t), 0);
  EXPECT_EQ(r.QelVab, 10);
  SQLCurClose_Qel();
}

TEST_F(PeriodSumsSqlTest, SummedPostings) {
  // Postings of period type 1 are summed per Kst: K1 has 10 + 20 = 30 and K2 has 5, while the 999
  // of type 2 stays out. Each sum carries the first day of the range and the type given to the
  // open call.
  Zkb(20240301, 1, "GLZ", 10);
  Zkb(20240305, 1, "GLZ", 20);
  Zkb(20240305, 1, "GLZ", 5, "K2");
  Zkb(20240305, 2, "GLZ", 999);
  ASSERT_EQ(SQLCurOpen_SalBer("P1", 20240301, 20240307, 2), 0);
  std::string seen;
  SalBerSatz sal;
  while (SQLCurFetch_SalBer(&sal) == 0) {
    seen += std::string(sal.Kst) + ":" + std::to_string(sal.Std) + ":" + std::to_string(sal.Dtm) + ":" +
            std::to_string(sal.Ztr) + " ";
    // Only 1403 leads to the insert, so another error is not taken for a missing row.
    if (SQLNek331ZkbUpd(&sal) == 1403) {
      ASSERT_EQ(SQLNek331ZkbIns(&sal), 0);
    }
  }
  SQLCurClose_SalBer();
  EXPECT_EQ(seen, "K1:30:20240301:2 K2:5:20240301:2 ");
  EXPECT_EQ(Std(20240301, 2, "GLZ"), "30");
  // Both ends of the range count: the delete takes the two sums on 1 March and the 999 posting on
  // 5 March.
  EXPECT_EQ(SQLDeleteNek331ZkbRange("P1", 20240301, 20240305, 2), 0);
  EXPECT_EQ(One("select count(*) from Nek331Zkb where ZkbZtr = 2"), "0");
}

TEST_F(PeriodSumsSqlTest, OvertimeAndWaitingPostings) {
  Account("GLZ", 1);
  Account("ZU2", 2);
  Account("OHN", std::nullopt);
  // Entry 2 goes in before entry 1, so fetching M1 first shows the cursor's own order.
  Sql("insert into Nek331Zka (ZkaPnr, ZkaDtm, ZkaLfn, ZkaZkm, ZkaZk1, ZkaZu1, ZkaStd) values "
      "('P1', ?1, 2, 'M2', 'Z1', 'U1', 20), ('P1', ?1, 1, 'M1', null, 'U1', 10)",
      {Stamp(20240302)});
  ASSERT_EQ(SQLOpenNek331Zka("P1", 20240301, 20240303), 0);
  ZkaWchMonSatz z;
  ASSERT_EQ(SQLFetchNek331Zka(&z), 0);
  EXPECT_EQ(z.Zkm.view(), "M1");
  // The null account of entry 1 arrives as an empty string.
  EXPECT_EQ(z.Zu1.view(), "");
  ASSERT_EQ(SQLFetchNek331Zka(&z), 0);
  EXPECT_EQ(z.Zu1.view(), "Z1");  // the account column, not the rule's
  EXPECT_EQ(SQLFetchNek331Zka(&z), 1403);
  SQLCloseNek331Zka();

  // The postings go in against date order, so the order of the results does not come from the
  // inserts.
  Zkb(20240303, 4, "ZU2", 1);
  Zkb(20240302, 4, "OHN", 2);
  Zkb(20240301, 4, "GLZ", 3);
  Zkb(20240301, 1, "GLZ", -4);
  Zkb(20240302, 1, "GLZ", 4);
  auto walk = [](int32_t (*open)(const char*, int32_t, int32_t), int32_t (*fetch)(ZkaWchMonSatz*), int32_t (*close)()) {
    std::string seen;
    // A failed open returns a text that matches no expected list, so it cannot pass for an empty
    // cursor.
    if (open("P1", 20240301, 20240303) != 0) return std::string("open failed");
    ZkaWchMonSatz r;
    while (fetch(&r) == 0) seen += std::string(r.Zkm) + ":" + std::to_string(r.Std) + " ";
    close();
    return seen;
  };
  EXPECT_EQ(walk(SQLOpenNek331Zkb4, SQLFetchNek331Zkb4, SQLCloseNek331Zkb4), "GLZ:3 OHN:2 ");
  std::string all = walk(SQLOpenNek331Zkb4Pb, SQLFetchNek331Zkb4Pb, SQLCloseNek331Zkb4Pb);
  // Comparing the length shows that the ZU2 posting, left out by the cursor above, is included
  // here, and leaves the order of the rows open.
  EXPECT_EQ(all.size(), std::string("GLZ:3 OHN:2 ZU2:1 ").size());
  EXPECT_EQ(walk(SQLOpenNek331ZkbNeg, SQLFetchNek331ZkbNeg, SQLCloseNek331ZkbNeg), "GLZ:-4 ");

  ZkaWchMonSatz m;
  m.Pnr = "P1";
  m.Kst = "K1";
  m.Ktr = "T1";
  m.Krt = "0";
  m.Zkm = "GLZ";
  m.Std = 5;
  // The posting of 2 March holds 4, so adding 5 gives 9.
  EXPECT_EQ(SQLNek331ZkbAddMab(&m, 20240302, 1), 0);  // existing key: the update's status
  EXPECT_EQ(Std(20240302, 1, "GLZ"), "9");
  // 9 March has no posting, so the same call creates one with 5.
  EXPECT_EQ(SQLNek331ZkbAddMab(&m, 20240309, 1), 0);
  EXPECT_EQ(Std(20240309, 1, "GLZ"), "5");
  EXPECT_EQ(SQLNek331ZkbSubMab(&m, 20240309, 1), 0);
  EXPECT_EQ(Std(20240309, 1, "GLZ"), "0");
  // Unlike the addition, the subtraction does not create a missing posting; it reports 1403.
  EXPECT_EQ(SQLNek331ZkbSubMab(&m, 20240310, 1), 1403);

  ASSERT_EQ(SQLCurOpen_Zkt(1), 0);
  char zkt[6] = "";
  ASSERT_EQ(SQLCurFetch_Zkt(zkt), 0);
  EXPECT_STREQ(zkt, "GLZ");
  EXPECT_EQ(SQLCurFetch_Zkt(zkt), 1403);
  SQLCurClose_Zkt();
}

TEST_F(PeriodSumsSqlTest, PeriodCorrectionOfAnAccount) {
  Account("S7", -8);
  Zkb(20240301, 3, "S7", 100);
  Zkb(20240301, 3, "S7", 200, "K2");
  ASSERT_EQ(SQLNek331ZkbAddPrd("P1", 20240301, "S7", 5), 0);  // the day assignment's cost object only
  EXPECT_EQ(Std(20240301, 3, "S7"), "105");
  EXPECT_EQ(Std(20240301, 3, "S7", "K2"), "200");
  // 2 March has no posting for S7, so one is created with the keys of the day assignment.
  ASSERT_EQ(SQLNek331ZkbAddPrd("P1", 20240302, "S7", 7), 0);
  EXPECT_EQ(
      One("select ZkbKst || ZkbKtr || ZkbKrt || ':' || ZkbStd from Nek331Zkb where ZkbDtm = ?1", {Stamp(20240302)}),
      "K1T10:7");
  EXPECT_EQ(SQLNek331ZkbAddPrd("P1", 20240320, "S7", 7), 1403);  // no day assignment, no posting
  // K3 is stored before K2, so the correction landing on K2, 20 + 7 = 27, follows the key and not
  // the order of the inserts.
  Zkb(20240320, 3, "S7", 10, "K3");
  Zkb(20240320, 3, "S7", 20, "K2");
  ASSERT_EQ(SQLNek331ZkbAddPrd("P1", 20240320, "S7", 7), 0);  // the first posting by key
  EXPECT_EQ(Std(20240320, 3, "S7", "K2"), "27");
  EXPECT_EQ(Std(20240320, 3, "S7", "K3"), "10");

  ZkbSatz z;
  EXPECT_EQ(SQLReadNek331ZkbSnrM8("P1", 20240302, &z), 0);
  EXPECT_EQ(z.Std, 7);
  // K1 and K2 both have a posting on 1 March, and the single-row read fails rather than pick one.
  EXPECT_EQ(SQLReadNek331ZkbSnrM8("P1", 20240301, &z), -1422);  // two rows
}

TEST_F(PeriodSumsSqlTest, PersonsDatesAndLookups) {
  Sql("insert into Nek300Pnr (PnrNum) values ('P2'), ('Q1')");
  ASSERT_EQ(SQLCurOpen_Pnr("P0", "P9"), 0);
  char p[9];
  std::string seen;
  while (SQLCurFetch_Pnr(p) == 0) seen += std::string(p) + " ";
  SQLCurClose_Pnr();
  // P1 comes from the fixture and Q1 lies beyond the upper bound. Either order of the two persons
  // is accepted.
  EXPECT_TRUE(seen == "P1 P2 " || seen == "P2 P1 ") << seen;

  auto dates = [](int32_t von, int32_t bis) {
    std::string s;
    if (SQLCurOpen_Dtm(von, bis) != 0) return std::string("failed");
    int32_t d = 0;
    while (SQLCurFetch_Dtm(&d) == 0) s += std::to_string(d) + " ";
    SQLCurClose_Dtm();
    return s;
  };
  EXPECT_EQ(dates(20240115, 20240320), "20240115 20240215 20240315 ");
  // A day the month lacks is its last day.
  EXPECT_EQ(dates(20240131, 20240320), "20240131 20240229 20240331 ");
  // A start date of 0 stands for today, so the clock is fixed to get a known date. The next step,
  // 7 April, lies past the end.
  platform::SetFixedTime(test::LocalStamp(20240307, 10, 0));
  EXPECT_EQ(dates(0, 20240320), "20240307 ");

  int32_t d = 20240305;
  EXPECT_EQ(SQLExistsNek329ZtgWM("P1", &d), 0);
  d = 20240320;
  EXPECT_EQ(SQLExistsNek329ZtgWM("P1", &d), 1403);
  EXPECT_EQ(SQLInsertNek329Ztg("P1", 20240320), 0);
  EXPECT_EQ(SQLExistsNek329ZtgWM("P1", &d), 0);
  EXPECT_EQ(One("select ZtgErf from Nek329Ztg where ZtgVon = ?1", {Stamp(20240320)}), "LUMARVEST");

  Sql("insert into Nek150Bsd (BsdNum, BsdWoa, BsdZfm) values ('A', 1, 1), ('B', null, null)");
  int32_t zfm = -5, woa = -5;
  EXPECT_EQ(SQLReadNek150BsdWoa("A", &zfm, &woa), 0);
  EXPECT_EQ(zfm + woa, 2);
  // Null columns are delivered as 0, so the values left from A do not survive the read of B.
  EXPECT_EQ(SQLReadNek150BsdWoa("B", &zfm, &woa), 0);
  EXPECT_EQ(zfm, 0);
  EXPECT_EQ(woa, 0);
  EXPECT_EQ(SQLReadNek150BsdWoa("C", &zfm, &woa), 1403);
}

}  // namespace
}  // namespace qel
