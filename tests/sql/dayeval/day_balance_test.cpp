/*
 * Runs the balance row routines for Nek320Qel against a test database with the clock held at a
 * fixed time, and checks both their return codes and the stored columns. A test first seeds a day
 * assignment in Nek329Ztg, because a balance row is refused without one, and then a balance row
 * through AddFullRow or the insert routine. The routine under test works in the session that
 * db::Db() returns, while seeding and checking go through tdb, so the session is committed before
 * tdb looks at its results. Return codes differ by routine: some give 0 or 1403, others 1 or 0,
 * and failed inserts give -9999 with the cause in lastStatus.
 */
#include "sql/dayeval/day_balance.h"

#include <gtest/gtest.h>

#include <ctime>

#include "db/session.h"
#include "db/sql.h"
#include "db/status.h"
#include "platform/clock.h"
#include "support/test_db.h"

namespace qel {
namespace {

using test::Stamp;

// Expected dates hang on this day: 20240308 is a week before it and 20240322 a week after, so
// changing it means working out those values again.
constexpr int32_t kToday = 20240315;

class DayBalanceTest : public test::DbTest {
 protected:
  void SetUp() override {
    DbTest::SetUp();
    // A skip in the base class only returns from the base SetUp, so this one has to leave by
    // itself.
    if (IsSkipped()) return;
    std::tm now = db::MidnightOf(kToday);  // 10:30 local time
    now.tm_hour = 10;
    now.tm_min = 30;
    // With -1, mktime works out daylight saving itself, so the hour stays 10 in whatever zone the
    // test runs.
    now.tm_isdst = -1;
    platform::SetFixedTime(std::mktime(&now));
  }
  // Adds the parent row of a balance row; person and day must match those of the balance row that
  // follows.
  void AddZtg(int32_t day, const char* pnr = "00000001") {
    tdb->Exec("MANDANT1", "insert into Nek329Ztg (ZtgPnr, ZtgVon) values (?1, ?2)", {pnr, Stamp(day)});
  }
  // A day row with every value set, as a past evaluation leaves it.
  void AddFullRow(int32_t day, int ztr, int sta, const char* pnr = "00000001") {
    std::string cols = "QelPnr, QelZtr, QelDtm, QelSta, QelZkt";
    std::string vals = "?1, " + std::to_string(ztr) + ", ?2, " + std::to_string(sta) + ", 'Z1'";
    // Each of these columns gets 7, so afterwards a 7 shows a column left alone and a 0 one that
    // was reset.
    for (const char* c :
         {"Vab", "Vtk", "Nae", "Ntk", "Mab", "Mtk", "Sol", "Vhs", "Bez", "Unb", "Fhz", "Vhi", "Zgs", "Zsd", "Nvz",
          "Sa1", "Sa2", "Sa3", "Sa4", "Sa5", "Sa6", "Sa7", "Pse", "Pbz", "Zst", "Zpr", "Fzt", "Abg", "Max", "Soi",
          "Gva", "Gna", "Gzr", "Rzt", "Nrm", "Vt1", "Vt2", "Vt3", "Vt4", "Vt5", "Vt6", "Vt7", "So2", "Vo2", "Naf"}) {
      cols += std::string(", Qel") + c;
      vals += ", 7";
    }
    tdb->Exec("MANDANT1", "insert into Nek320Qel (" + cols + ") values (" + vals + ")", {pnr, Stamp(day)});
  }
  // Gives the column as text, where NULL is an empty string and zero is "0", so the two can be
  // told apart. The commit ends the session's transaction, so whatever the test has written up to
  // here becomes permanent.
  std::string Col(const char* col, int32_t day, int ztr = 1, const char* pnr = "00000001") {
    db::Db().Commit();
    return tdb->Scalar("MANDANT1",
                       std::string("select ") + col +
                           " from Nek320Qel where QelPnr = ?1 and QelDtm = ?2 and QelZtr = " + std::to_string(ztr),
                       {pnr, Stamp(day)});
  }
};

TEST_F(DayBalanceTest, FirstEvaluationCreatesTheRow) {
  AddZtg(20240314);
  // 1403 says that there was no row to reset, which is the sign to insert one. The key is person,
  // day and period type, so type 2 on the same day is a second row and no duplicate.
  ASSERT_EQ(SQLUpdateNek320Qel0("00000001", 20240314, 1), 1403);
  ASSERT_EQ(SQLInsertNek320Qel("00000001", 20240314, 1), 0);
  EXPECT_EQ(SQLInsertNek320Qel("00000001", 20240314, 1), -9999);  // duplicate
  EXPECT_EQ(s->lastStatus(), db::kDuplicateKey);
  ASSERT_EQ(SQLInsertNek320Qel("00000001", 20240314, 2), 0);  // another period type

  QelSatz q;
  // Values that must vanish: a successful read clears the record first, which is why QelSo2 drops
  // from 5 to 0 although its column is not fetched.
  q.QelVab = 99;
  q.QelSo2 = 5;
  ASSERT_EQ(SQLReadNek320Qel("00000001", 20240314, 1, &q), 0);
  EXPECT_EQ(q.QelPnr, "00000001");
  EXPECT_EQ(q.QelZtr, 1);
  EXPECT_EQ(q.QelDtm, 20240314);
  EXPECT_EQ(q.QelVab, 0);  // NULL arrives as 0
  EXPECT_EQ(q.QelSa7, 0);
  EXPECT_EQ(q.QelZkt, "");
  EXPECT_EQ(q.QelSo2, 0);  // not read
  // A new row starts its running balances at 0 but leaves day results such as QelVab NULL.
  EXPECT_EQ(Col("QelSa1", 20240314), "0");
  EXPECT_EQ(Col("QelVt7", 20240314), "0");
  EXPECT_EQ(Col("QelVab", 20240314), "");  // NULL
  EXPECT_EQ(Col("QelSta", 20240314), "0");
  EXPECT_EQ(Col("QelErf", 20240314), "QUORVAL");
  EXPECT_EQ(Col("QelDat", 20240314), Stamp(kToday, 10, 30));

  // A read that finds nothing leaves the caller's record as it was, so this 1 must survive.
  q.QelVab = 1;
  EXPECT_EQ(SQLReadNek320Qel("00000001", 20240313, 1, &q), 1403);
  EXPECT_EQ(q.QelVab, 1);
}

TEST_F(DayBalanceTest, ABalanceRowNeedsItsDayAssignment) {
  EXPECT_EQ(SQLInsertNek320Qel("00000001", 20240314, 1), -9999);
  EXPECT_EQ(s->lastStatus(), db::kParentMissing);
  // Closes the transaction of the refused insert before tdb writes the missing parent row.
  db::Db().Commit();
  AddZtg(20240314);
  EXPECT_EQ(SQLInsertNek320Qel("00000001", 20240314, 1), 0);
}

TEST_F(DayBalanceTest, ResetKeepsOnlyTheCopiesAndTheDayCount) {
  AddZtg(20240314);
  AddFullRow(20240314, 1, 1);
  AddFullRow(20240314, 2, 1);
  ASSERT_EQ(SQLUpdateNek320Qel0("00000001", 20240314, 1), 0);
  QelSatz q;
  ASSERT_EQ(SQLReadNek320Qel("00000001", 20240314, 1, &q), 0);
  // A single sum is enough: the seeded values are all 7, so any column missed by the reset would
  // lift it above 0.
  EXPECT_EQ(q.QelVab + q.QelVtk + q.QelNae + q.QelNtk + q.QelMab + q.QelMtk + q.QelSol + q.QelVhs + q.QelBez +
                q.QelUnb + q.QelFhz + q.QelVhi + q.QelZgs + q.QelZsd + q.QelNvz + q.QelSa1 + q.QelSa2 + q.QelSa3 +
                q.QelSa4 + q.QelSa5 + q.QelSa6 + q.QelSa7 + q.QelPse + q.QelPbz + q.QelZst + q.QelZpr + q.QelFzt +
                q.QelAbg + q.QelMax + q.QelSoi + q.QelGva + q.QelGna + q.QelGzr + q.QelRzt + q.QelNrm + q.QelVt1 +
                q.QelVt2 + q.QelVt3 + q.QelVt4 + q.QelVt5 + q.QelVt6 + q.QelVt7,
            0);
  // The account is reset to the text "0", not to NULL or an empty string.
  EXPECT_EQ(q.QelZkt, "0");
  EXPECT_EQ(Col("QelSta", 20240314), "0");
  EXPECT_EQ(Col("QelSo2", 20240314), "7");
  EXPECT_EQ(Col("QelVo2", 20240314), "7");
  EXPECT_EQ(Col("QelNaf", 20240314), "7");
  EXPECT_EQ(Col("QelVab", 20240314, 2), "7");  // the week row is another row
}

TEST_F(DayBalanceTest, ResultsLeaveTheBalancesAlone) {
  AddZtg(20240314);
  AddFullRow(20240314, 1, 0);
  QelSatz q;
  // The sixteen written values all differ, so two columns swapped in the statement would show up
  // in the comparison below.
  q.QelVab = 10;
  q.QelVtk = 11;
  q.QelNae = 12;
  q.QelNtk = 13;
  q.QelMab = 14;
  q.QelMtk = 15;
  q.QelSol = 480;
  q.QelFhz = 16;
  q.QelZgs = 17;
  q.QelZsd = 18;
  q.QelPse = 30;
  q.QelPbz = 19;
  q.QelMax = 20;
  q.QelSoi = 21;
  q.QelBez = 22;
  q.QelUnb = 23;
  q.QelSa1 = 100;  // not written
  q.QelVt1 = 100;
  q.QelVhs = 100;
  // The first 1 is the period type and the last one the new QelSta; the row was seeded with status
  // 0, so the change is visible.
  ASSERT_EQ(SQLUpdateNek320Qel("00000001", 20240314, 1, &q, 1), 1);
  QelSatz back;
  ASSERT_EQ(SQLReadNek320Qel("00000001", 20240314, 1, &back), 0);
  EXPECT_EQ((std::vector{back.QelVab, back.QelVtk, back.QelNae, back.QelNtk, back.QelMab, back.QelMtk, back.QelSol,
                         back.QelFhz, back.QelZgs, back.QelZsd, back.QelPse, back.QelPbz, back.QelMax, back.QelSoi,
                         back.QelBez, back.QelUnb}),
            (std::vector{10, 11, 12, 13, 14, 15, 480, 16, 17, 18, 30, 19, 20, 21, 22, 23}));
  EXPECT_EQ(back.QelSa1, 7);
  EXPECT_EQ(back.QelVt1, 7);
  EXPECT_EQ(back.QelVhs, 7);
  EXPECT_EQ(Col("QelSta", 20240314), "1");
  EXPECT_EQ(SQLUpdateNek320Qel("00000001", 20240313, 1, &q, 1), 0);  // no row
}

// The restart day is the day after the last evaluated one, but no earlier than a week before
// today. For 20240224 the next day would be the 25th, so the limit 20240308 wins; for 20240314 the
// result is today. Pending rows and rows after today do not count, and without a usable row the
// result is 1403.
TEST_F(DayBalanceTest, RestartDayOfADefaultRun) {
  tdb->AddCalendar(20240201, 20240331);
  struct Case {
    const char* what;
    const char* pnr;
    int32_t day;  // the person's one day row
    int sta;
    int32_t rc, want;
  } cases[] = {
      {"last evaluated 20 days ago", "00000001", 20240224, 1, 0, 20240308},
      {"last evaluated yesterday", "00000002", 20240314, 1, 0, kToday},
      {"evaluated today", "00000003", kToday, 1, 0, 20240316},
      {"only a pending row", "00000004", 20240314, 0, 1403, 4711},
      {"only a row after today", "00000005", 20240316, 1, 1403, 4711},
      {"no row at all", "00000006", 0, 1, 1403, 4711},
  };
  for (const auto& c : cases) {
    if (!c.day) continue;
    AddZtg(c.day, c.pnr);
    AddFullRow(c.day, 1, c.sta, c.pnr);
  }
  // Later than this person's day row of 20240224; if it counted, the restart day would be 20240311
  // instead of 20240308.
  AddZtg(20240310, "00000001");
  AddFullRow(20240310, 2, 1, "00000001");  // a week row does not count
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // A marker that has to survive where no restart day is found.
    int32_t d = 4711;
    EXPECT_EQ(SQLReadNek320QelMaxDtm(c.pnr, &d), c.rc);
    EXPECT_EQ(d, c.want);
  }
}

TEST_F(DayBalanceTest, PendingFromTheFirstDayToAWeekAhead) {
  // Rows from the 10th to the 23rd, all evaluated; the last one is dated a week
  // ahead later in the day than now, so it lies beyond the limit.
  for (int32_t d = 20240310; d <= 20240322; ++d) {
    AddZtg(d);
    AddFullRow(d, 1, 1);
  }
  // The limit is the current time plus seven days, 20240322 at 10:30. The midnight row of that day
  // falls inside it and this noon row outside.
  tdb->Exec("MANDANT1", "insert into Nek329Ztg (ZtgPnr, ZtgVon) values ('00000001', ?1)", {Stamp(20240322, 12)});
  tdb->Exec("MANDANT1", "insert into Nek320Qel (QelPnr, QelZtr, QelDtm, QelSta) values ('00000001', 1, ?1, 1)",
            {Stamp(20240322, 12)});
  AddZtg(20240312, "00000002");
  AddFullRow(20240312, 1, 1, "00000002");
  AddFullRow(20240312, 2, 1);

  // The 1 means that rows were changed, not how many: eleven rows become pending here.
  ASSERT_EQ(SQLUpdateNek320QelSta0("00000001", 20240312), 1);
  db::Db().Commit();
  auto rows = tdb->Query("MANDANT1",
                         "select QelPnr, QelZtr, QelDtm, QelSta from Nek320Qel where QelSta = 0 "
                         "order by QelPnr, QelZtr, QelDtm");
  ASSERT_EQ(rows.size(), 11u);  // the 12th up to the 22nd at midnight
  EXPECT_EQ(rows.front()[2], Stamp(20240312));
  EXPECT_EQ(rows.back()[2], Stamp(20240322));
  for (const auto& r : rows) EXPECT_EQ(r[0], "00000001");
  for (const auto& r : rows) EXPECT_EQ(r[1], "1");

  EXPECT_EQ(SQLUpdateNek320QelSta0("00000009", 20240312), 0);
}

TEST_F(DayBalanceTest, AddToBalanceTwo) {
  AddZtg(20240314);
  AddFullRow(20240314, 1, 1);
  AddZtg(20240313);
  ASSERT_EQ(SQLInsertNek320Qel("00000001", 20240313, 1), 0);
  db::Db().Commit();
  // Adding to NULL gives NULL in SQL, so the call for the 13th reports its row as updated while
  // the balance stays empty. On the 14th, 7 plus 30 gives 37.
  tdb->Exec("MANDANT1", "update Nek320Qel set QelSa2 = NULL where QelDtm = ?1", {Stamp(20240313)});
  ASSERT_EQ(SQLUpdateNek320QelSa2("00000001", 20240314, 1, 30), 1);
  ASSERT_EQ(SQLUpdateNek320QelSa2("00000001", 20240313, 1, 30), 1);
  EXPECT_EQ(SQLUpdateNek320QelSa2("00000001", 20240312, 1, 30), 0);
  EXPECT_EQ(Col("QelSa2", 20240314), "37");
  EXPECT_EQ(Col("QelSa2", 20240313), "");
}

}  // namespace
}  // namespace qel
