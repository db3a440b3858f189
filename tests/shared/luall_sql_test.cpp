/*
 * Runs the SQL routines of the header against a test database and checks their result codes,
 * output parameters and the rows they leave. Test rows go in through tdb, the routines run on the
 * db::Db() session, and written rows are read back through tdb after a commit of that session.
 * Result codes are not uniform: some routines return 0 for success and 1403 for no row, others
 * return 1 for success, so each test pins the convention of its routine. Outputs are usually
 * preset to a marker such as 4711 or -1, which shows whether a routine wrote to them. The date
 * routines are also checked to run no statement at all.
 */
#include "shared/luall_sql.h"

#include <gtest/gtest.h>

#include <cstring>
#include <ctime>
#include <set>
#include <string>

#include "db/session.h"
#include "platform/clock.h"
#include "support/test_db.h"

namespace qel {
namespace {

using test::Param;
using test::Stamp;

// Fills all seven key fields with fixed values, so two calls with the same texts address the same
// row whatever minutes they carry. Tests change single fields afterwards to move to another key.
ZkbSatz Key(int32_t std, const char* zkt = "Z01", const char* kst = "KST1") {
  ZkbSatz z;
  z.Pnr = "00000001";
  z.Ztr = 3;
  z.Dtm = 20240201;
  z.Kst = kst;
  z.Ktr = "KTR1";
  z.Krt = "0";
  z.Zkt = zkt;
  z.Std = std;
  // The 9s differ from the 0s expected in the stored row, so an insert that copied these three
  // fields would be noticed.
  z.Tge = 9;  // not written by these routines
  z.Stg = 9;
  z.Sto = 9;
  return z;
}

// Freezes the clock at 5 March 2024, 14:30 local time, because the insert stamps its row with the
// current time and the test compares that stamp exactly.
class LuallSqlTest : public test::DbTest {
 protected:
  void SetUp() override {
    DbTest::SetUp();
    // A skip raised in the base SetUp only leaves that function, so it has to be asked for here
    // before going on.
    if (IsSkipped()) return;
    std::tm tm{};
    tm.tm_year = 2024 - 1900;
    // Months count from 0 in std::tm, so 2 is March; the -1 below lets mktime work out daylight
    // saving itself.
    tm.tm_mon = 2;
    tm.tm_mday = 5;
    tm.tm_hour = 14;
    tm.tm_min = 30;
    tm.tm_isdst = -1;
    platform::SetFixedTime(std::mktime(&tm));
  }
  // Minutes of the row of a key, "" when there is none.
  std::string Std(const char* zkt, const char* kst = "KST1", int32_t ztr = 3) {
    // Ends the session's transaction first, so that the read through tdb sees what the routines
    // have just written.
    db::Db().Commit();
    return tdb->Scalar("MANDANT1", "select ZkbStd from Nek331Zkb where ZkbZkt = ?1 and ZkbKst = ?2 and ZkbZtr = ?3",
                       {zkt, kst, std::to_string(ztr)});
  }
  // The condition is pasted into the statement as SQL text; the default matches every row and so
  // counts the whole table.
  int Count(const std::string& where = "1 = 1") {
    db::Db().Commit();
    return std::stoi(tdb->Scalar("MANDANT1", "select count(*) from Nek331Zkb where " + where));
  }
};

TEST_F(LuallSqlTest, TimeAccountWritersUpdateFirstThenInsert) {
  ZkbSatz z = Key(90);
  // The callers' order: add, and insert when no row has the key.
  EXPECT_EQ(SQLUpdateNek331ZkbAdd(&z), 1403);
  // The add only reports the missing row and creates nothing; 1403 is the callers' signal to
  // insert.
  EXPECT_EQ(Count(), 0);
  ASSERT_EQ(SQLInsertNek331Zkb(&z), 0);
  db::Db().Commit();
  auto rows =
      tdb->Query("MANDANT1",
                 "select ZkbPnr, ZkbZtr, ZkbDtm, ZkbKst, ZkbKtr, ZkbKrt, ZkbZkt, ZkbStd, ZkbTge, ZkbStg, ZkbSto, "
                 "ZkbSta, ZkbDat, ZkbBem from Nek331Zkb");
  ASSERT_EQ(rows.size(), 1u);
  // The three 9s of the record arrive as 0, the state starts as 1, the date is the frozen clock
  // and the remark stays NULL.
  EXPECT_EQ(rows[0], (test::Row{"00000001", "3", Stamp(20240201), "KST1", "KTR1", "0", "Z01", "90", "0", "0", "0", "1",
                                Stamp(20240305, 14, 30), std::nullopt}));

  // A second insert of the key is a duplicate; the add then lands on the row.
  z.Std = 30;
  // The rejected insert leaves the stored 90 alone, which is why the add of 30 then gives 120.
  EXPECT_EQ(SQLInsertNek331Zkb(&z), -1);
  ASSERT_EQ(SQLUpdateNek331ZkbAdd(&z), 0);
  EXPECT_EQ(Std("Z01"), "120");
  z.Std = 45;
  // Subtracts from the stored value: 120 - 45 = 75.
  ASSERT_EQ(SQLUpdateNek331ZkbSub(&z), 0);
  EXPECT_EQ(Std("Z01"), "75");
  z.Std = -15;
  // Set replaces instead of adding: from 75 an add of -15 would give 60, but the row must read
  // -15. Negative minutes are stored as they are.
  ASSERT_EQ(SQLUpdateNek331ZkbSet(&z), 0);
  EXPECT_EQ(Std("Z01"), "-15");

  // Every key column tells rows apart: a row that differs in one of them is
  // neither found nor changed.
  struct Case {
    // Each entry changes one of the seven key fields. The lambdas capture nothing, so they convert
    // to plain function pointers.
    const char* what;
    void (*change)(ZkbSatz&);
  } cases[] = {
      {"person", [](ZkbSatz& k) { k.Pnr = "00000002"; }}, {"period type", [](ZkbSatz& k) { k.Ztr = 1; }},
      {"day", [](ZkbSatz& k) { k.Dtm = 20240202; }},      {"cost object", [](ZkbSatz& k) { k.Kst = "KST2"; }},
      {"cost bearer", [](ZkbSatz& k) { k.Ktr = ""; }},    {"cost type", [](ZkbSatz& k) { k.Krt = "1"; }},
      {"account", [](ZkbSatz& k) { k.Zkt = "Z02"; }},
  };
  for (const auto& c : cases) {
    // A fresh record each time keeps the changes from piling up, so a key differs from the first
    // row in one column only.
    ZkbSatz k = Key(5);
    c.change(k);
    EXPECT_EQ(SQLUpdateNek331ZkbAdd(&k), 1403) << c.what;
    EXPECT_EQ(SQLUpdateNek331ZkbSub(&k), 1403) << c.what;
    EXPECT_EQ(SQLUpdateNek331ZkbSet(&k), 1403) << c.what;
    EXPECT_EQ(SQLInsertNek331Zkb(&k), 0) << c.what;  // a key of its own
  }
  EXPECT_EQ(Std("Z01"), "-15");
  // The first row plus one inserted for each of the seven changed keys.
  EXPECT_EQ(Count(), 8);
}

TEST_F(LuallSqlTest, EmptyCostTextsAreKeyValues) {
  // With both cost texts empty the row must still be found by equality and still count as a
  // duplicate. Stored as NULL, the texts would not match an equals comparison, and the add could
  // not bring 10 to 20.
  ZkbSatz z = Key(10, "Z01", "");
  z.Ktr = "";
  ASSERT_EQ(SQLInsertNek331Zkb(&z), 0);
  EXPECT_EQ(SQLInsertNek331Zkb(&z), -1);
  ASSERT_EQ(SQLUpdateNek331ZkbAdd(&z), 0);
  EXPECT_EQ(Std("Z01", ""), "20");
}

TEST_F(LuallSqlTest, DeleteAllOfADay) {
  // Two period types, two days and two accounts give 8 rows, and the other person's row below
  // makes 9.
  for (int32_t ztr : {1, 3}) {
    for (int32_t day : {20240201, 20240202}) {
      for (const char* zkt : {"Z01", "Z02"}) {
        ZkbSatz z = Key(1, zkt);
        z.Ztr = ztr;
        z.Dtm = day;
        ASSERT_EQ(SQLInsertNek331Zkb(&z), 0);
      }
    }
  }
  // Same day and period type as the delete below, so only the person number protects this row.
  ZkbSatz other = Key(1);
  other.Pnr = "00000002";
  other.Ztr = 1;
  ASSERT_EQ(SQLInsertNek331Zkb(&other), 0);

  // Takes both accounts of the day, 9 - 2 = 7 rows. The result 1 means the statement succeeded and
  // is not a row count, as the repeated call shows.
  EXPECT_EQ(SQLDeleteNek331ZkbAll("00000001", 20240201, 1), 1);
  EXPECT_EQ(Count(), 7);
  EXPECT_EQ(Count("ZkbZtr = 1 and ZkbPnr = '00000001'"), 2);     // the other day's rows stay
  EXPECT_EQ(SQLDeleteNek331ZkbAll("00000001", 20240201, 1), 1);  // nothing left to delete
  EXPECT_EQ(Count(), 7);
}

TEST_F(LuallSqlTest, AccountMaster) {
  tdb->Exec(
      "MANDANT1",
      "insert into Nek130Zkt (ZktNum, ZktSnr, ZktZz1, ZktZz2, ZktZz3, ZktZz4) values "
      "('GLZ', 1, 'L1', NULL, 'L3', NULL), ('UST', 2, NULL, NULL, NULL, NULL), ('UST2', 2, NULL, NULL, NULL, NULL), "
      "('KAP', -8, NULL, NULL, NULL, NULL), ('NUL', NULL, NULL, NULL, NULL, NULL), "
      "('S7', 7, NULL, NULL, NULL, NULL), ('S8', 8, NULL, NULL, NULL, NULL), ('S0', 0, NULL, NULL, NULL, NULL)");
  // Numbers 1 and 7 are handed out, while 0, 8, -8, NULL and an unknown account all give result 0.
  // The entries 7, 8 and 0 pin the edges of the accepted range.
  struct Case {
    const char* zkt;
    int32_t want;  // 0: result 0, output untouched
  } cases[] = {{"GLZ", 1}, {"S7", 7}, {"KAP", 0}, {"NUL", 0}, {"S8", 0}, {"S0", 0}, {"NONE", 0}};
  for (const auto& c : cases) {
    int32_t snr = 4711;
    EXPECT_EQ(SQLGetZktSaldoNr(c.zkt, &snr), c.want ? 1 : 0) << c.zkt;
    EXPECT_EQ(snr, c.want ? c.want : 4711) << c.zkt;
  }

  char z1[6] = "a", z2[6] = "b", z3[6] = "c", z4[6] = "d";
  // The result is 1 with and without a row, so only the buffers tell the two apart: untouched
  // without a row, and with one each is overwritten, a NULL column becoming an empty text.
  EXPECT_EQ(SQLReadNek130ZktZz("NONE", z1, z2, z3, z4), 1);
  EXPECT_EQ(std::string(z1) + z2 + z3 + z4, "abcd");  // the caller's contents stay
  EXPECT_EQ(SQLReadNek130ZktZz("GLZ", z1, z2, z3, z4), 1);
  EXPECT_STREQ(z1, "L1");
  EXPECT_STREQ(z2, "");
  EXPECT_STREQ(z3, "L3");
  EXPECT_STREQ(z4, "");

  // Open, fetch until the result is no longer 0, then close. Open and close report success as 1
  // but fetch as 0. The loop ends on any other code, so rc is checked afterwards to tell the end
  // of the rows from an error.
  ASSERT_EQ(SQLOpenNek130Zkt(2), 1);
  // A set, because the test relies on no order of the fetched accounts.
  std::set<std::string> got;
  char zkt[6] = "";
  int32_t rc;
  while ((rc = SQLFetchNek130Zkt(zkt)) == 0) got.insert(zkt);
  EXPECT_EQ(rc, 1403);
  EXPECT_EQ(got, (std::set<std::string>{"UST", "UST2"}));
  EXPECT_EQ(SQLCloseNek130Zkt(), 1);
  // No account has number 5: opening still succeeds, and the first fetch reports the end.
  ASSERT_EQ(SQLOpenNek130Zkt(5), 1);
  EXPECT_EQ(SQLFetchNek130Zkt(zkt), 1403);
  EXPECT_EQ(SQLCloseNek130Zkt(), 1);
}

TEST_F(LuallSqlTest, DateArithmeticWithoutAStatement) {
  // Both counters are added up, so a statement booked as overhead would show as well.
  auto before = s->stats().Statements() + s->stats().overhead;
  // Days are applied before months, and a date on the last day of its month lands on the last day
  // of the target month. For 20240315 with -1 and -15, the days lead to 29 February, and one month
  // back from that last day is 31 January, not the 29th.
  struct Add {
    int32_t date, months, days, want;  // want 0: failure
  } adds[] = {
      {20240131, 1, 0, 20240229},    // the month lacks the day: its last day
      {20240301, 0, -1, 20240229},   // a negative day across a leap day
      {20240101, 12, -1, 20241231},  // the day first: 31 Dec 2023, then twelve months
      {20230228, 1, 0, 20230331},    // a month's last day stays the last day
      {20240229, 12, 0, 20250228},
      {20240229, -12, 0, 20230228},
      {20240315, -1, -15, 20240131},  // 29 Feb, the last day, one month back
      {20241231, -10, 0, 20240229},
      {20240110, -13, 0, 20221210},
      {20240228, 0, 366, 20250228},
      {99991231, 0, 1, 0},  // past the last date
      {20240230, 0, 0, 0},
      {20241301, 0, 0, 0},
      {0, 1, 0, 0},
  };
  for (const auto& c : adds) {
    // The marker proves that a failing call writes 0 itself. SQLGetNextDay below behaves
    // differently and leaves its output alone on failure.
    int32_t out = 4711;
    int32_t rc = SQLGetDateAdd(c.date, c.months, c.days, &out);
    if (c.want) {
      EXPECT_EQ(rc, 0) << c.date << " " << c.months << " " << c.days;
    } else {
      EXPECT_LT(rc, 0) << c.date;
    }
    EXPECT_EQ(out, c.want) << c.date << " " << c.months << " " << c.days;  // 0 on failure
  }

  int32_t next = 4711;
  EXPECT_EQ(SQLGetNextDay(20240228, &next), 0);
  EXPECT_EQ(next, 20240229);
  EXPECT_EQ(SQLGetNextDay(20240229, &next), 0);
  EXPECT_EQ(next, 20240301);
  EXPECT_EQ(SQLGetNextDay(20231231, &next), 0);
  EXPECT_EQ(next, 20240101);
  next = 4711;
  EXPECT_LT(SQLGetNextDay(20230229, &next), 0);
  EXPECT_LT(SQLGetNextDay(0, &next), 0);
  EXPECT_EQ(next, 4711);  // output only on success

  // First date minus second, so an earlier first date gives a negative number. The leap day makes
  // this 2, where the same dates of 2023 give 1.
  EXPECT_EQ(SQLGetDayDiff(20240301, 20240228), 2);
  EXPECT_EQ(SQLGetDayDiff(20230301, 20230228), 1);
  EXPECT_EQ(SQLGetDayDiff(20240228, 20240301), -2);
  EXPECT_EQ(SQLGetDayDiff(20250101, 20240101), 366);
  EXPECT_EQ(SQLGetDayDiff(20240101, 20240101), 0);
  // An invalid date on either side is reported through the returned value itself, as 9999.
  EXPECT_EQ(SQLGetDayDiff(20240230, 20240101), 9999);
  EXPECT_EQ(SQLGetDayDiff(20240101, 0), 9999);

  EXPECT_EQ(s->stats().Statements() + s->stats().overhead, before);
}

TEST_F(LuallSqlTest, ModelReconciliationSettingAndItsLevel) {
  tdb->Exec("MANDANT1",
            "insert into Nek150Bsd (BsdNum, BsdWoa, BsdZfm, BsdNmv) values ('M1', 2, 1, 3), "
            "('M2', NULL, NULL, NULL)");
  tdb->DropColumns("MANDANT2", "Nek150Bsd", {"BsdNmv"});
  tdb->Exec("MANDANT2", "insert into Nek150Bsd (BsdNum, BsdWoa, BsdZfm) values ('M1', 1, 2)");

  int32_t woa = -1, zfm = -1, nmv = -1;
  ASSERT_EQ(SQLReadNek150BsdAbg("M1", &woa, &zfm, &nmv), 0);
  // Packs the three values into one number, 2, 1 and 3 giving 213, so that swapped outputs would
  // show.
  EXPECT_EQ(woa * 100 + zfm * 10 + nmv, 213);
  ASSERT_EQ(SQLReadNek150BsdAbg("M2", &woa, &zfm, &nmv), 0);
  EXPECT_EQ(woa + zfm + nmv, 0);  // NULLs read as 0
  woa = zfm = nmv = -1;
  EXPECT_EQ(SQLReadNek150BsdAbg("M9", &woa, &zfm, &nmv), 1403);
  EXPECT_EQ(woa + zfm + nmv, -3);

  // Without the column: the row in the same call, the setting 0, and the
  // lower level for this schema only.
  ASSERT_EQ(s->SetSchema("MANDANT2"), 0);
  ASSERT_EQ(SQLReadNek150BsdAbg("M1", &woa, &zfm, &nmv), 0);
  // The last failed read left the outputs at -1, so the final digit 0 was written by this call: 1,
  // 2 and 0 give 120.
  EXPECT_EQ(woa * 100 + zfm * 10 + nmv, 120);
  EXPECT_EQ(s->Level("Nek150Bsd.abg", 1), 0);
  ASSERT_EQ(s->SetSchema("MANDANT1"), 0);
  ASSERT_EQ(SQLReadNek150BsdAbg("M1", &woa, &zfm, &nmv), 0);
  // Back in the first schema the column is read again; a lower level shared by both schemas would
  // give 0 here.
  EXPECT_EQ(nmv, 3);
}

TEST_F(LuallSqlTest, TargetSumAndCarriedColumns) {
  for (int32_t d : {20240131, 20240201, 20240215, 20240229, 20240301})
    tdb->Exec("MANDANT1", "insert into Nek329Ztg (ZtgPnr, ZtgVon) values ('00000001', ?1)", {Stamp(d)});
  // Only rows of period type 1 start with 100 in QelVt3; the others hold NULL, which the carried
  // column checks need.
  auto qel = [&](int32_t ztr, int32_t d, Param sol) {
    tdb->Exec("MANDANT1",
              "insert into Nek320Qel (QelPnr, QelZtr, QelDtm, QelSol, QelVt3) values ('00000001', ?1, ?2, ?3, ?4)",
              {std::to_string(ztr), Stamp(d), sol, ztr == 1 ? Param("100") : std::nullopt});
  };
  qel(1, 20240131, "1000");
  qel(1, 20240201, "480");
  qel(1, 20240215, std::nullopt);
  qel(1, 20240229, "420");
  qel(3, 20240201, "9000");
  qel(1, 20240301, "1000");

  int32_t sum = -1;
  ASSERT_EQ(SQLGetSollStd(&sum, "00000001", 20240201, 20240229), 0);
  // 480 + NULL + 420 = 900. The rows just outside the range carry 1000 each and the type 3 row
  // 9000, so a wrongly included row would change the sum clearly.
  EXPECT_EQ(sum, 900);  // both ends included, day rows only
  // A person without rows is no error: the result is 0 and the earlier 900 is overwritten with 0.
  ASSERT_EQ(SQLGetSollStd(&sum, "00000002", 20240201, 20240229), 0);
  EXPECT_EQ(sum, 0);

  auto vt = [&](int32_t ztr, int32_t d, int n) {
    db::Db().Commit();
    return tdb->Scalar("MANDANT1",
                       "select QelVt" + std::to_string(n) + " from Nek320Qel where QelZtr = ?1 and QelDtm = ?2",
                       {std::to_string(ztr), Stamp(d)});
  };
  // The fourth argument picks the numbered QelVt column and the fifth is added to it: 100 + 25 =
  // 125.
  EXPECT_EQ(SQLUpdateNek320QelVt("00000001", 20240201, 1, 3, 25), 1);
  EXPECT_EQ(vt(1, 20240201, 3), "125");
  EXPECT_EQ(SQLUpdateNek320QelVt("00000001", 20240201, 3, 3, -40), 1);  // NULL counts as 0
  EXPECT_EQ(vt(3, 20240201, 3), "-40");
  EXPECT_EQ(SQLUpdateNek320QelVt("00000001", 20240201, 1, 7, 5), 1);
  EXPECT_EQ(vt(1, 20240201, 7), "5");
  EXPECT_EQ(vt(1, 20240229, 3), "100");                                // other rows untouched
  EXPECT_EQ(SQLUpdateNek320QelVt("00000001", 20240202, 1, 3, 25), 0);  // no row

  auto before = s->stats().Statements();
  // Column numbers 0 and 8 lie outside the accepted range and are refused before any statement is
  // sent, as the unchanged counter shows. The result 0 is the same as for a missing row.
  EXPECT_EQ(SQLUpdateNek320QelVt("00000001", 20240201, 1, 0, 25), 0);
  EXPECT_EQ(SQLUpdateNek320QelVt("00000001", 20240201, 1, 8, 25), 0);
  EXPECT_EQ(s->stats().Statements(), before);
}

TEST_F(LuallSqlTest, AccountingPeriodsOfACircle) {
  auto abr = [&](const char* akr, int32_t von, int32_t bis) {
    tdb->Exec("MANDANT1", "insert into Nek330Abr (AbrAkr, AbrNum, AbrVon, AbrBis) values (?1, 1, ?2, ?3)",
              {akr, Stamp(von), Stamp(bis)});
  };
  abr("K1", 20240101, 20240131);
  abr("K1", 20240201, 20240229);
  abr("K1", 20240301, 20240331);
  // Would be the answer for 20240520, and for the next period after 20240301, if the circle were
  // left out of the search.
  abr("K2", 20240401, 20240430);  // another circle

  // Both readers share one signature, so one table drives them. The current period is the latest
  // one starting on or before the date, even when it has already ended; the next is the earliest
  // starting strictly after it.
  struct Case {
    const char* what;
    int32_t (*fn)(const char*, int32_t, int32_t*, int32_t*);
    int32_t date, rc, from, to;
  } cases[] = {
      {"inside a period", SQLReadNek330AbrAkt, 20240215, 0, 20240201, 20240229},
      {"on a first day", SQLReadNek330AbrAkt, 20240301, 0, 20240301, 20240331},
      {"on a last day", SQLReadNek330AbrAkt, 20240229, 0, 20240201, 20240229},
      {"after the last period: that period", SQLReadNek330AbrAkt, 20240520, 0, 20240301, 20240331},
      {"before the first period", SQLReadNek330AbrAkt, 20231231, 1403, 0, 0},
      {"next after a first day", SQLReadNek330AbrNext, 20240201, 0, 20240301, 20240331},
      {"next on a last day", SQLReadNek330AbrNext, 20240131, 0, 20240201, 20240229},
      {"next before the first", SQLReadNek330AbrNext, 20231215, 0, 20240101, 20240131},
      {"no next after the last", SQLReadNek330AbrNext, 20240301, 1403, 0, 0},
  };
  for (const auto& c : cases) {
    int32_t from = 4711, to = 4711;
    EXPECT_EQ(c.fn("K1", c.date, &from, &to), c.rc) << c.what;
    // With 1403 both outputs must keep the caller's values, so the zeros in those table rows are
    // never compared.
    EXPECT_EQ(from, c.rc ? 4711 : c.from) << c.what;
    EXPECT_EQ(to, c.rc ? 4711 : c.to) << c.what;
  }
}

TEST_F(LuallSqlTest, LastLockedDay) {
  auto ztg = [&](const char* pnr, int32_t d, Param sta) {
    tdb->Exec("MANDANT1", "insert into Nek329Ztg (ZtgPnr, ZtgVon, ZtgSta) values (?1, ?2, ?3)", {pnr, Stamp(d), sta});
  };
  ztg("00000001", 20240110, "5");
  ztg("00000001", 20240131, "5");
  ztg("00000001", 20240201, "1");
  ztg("00000001", 20240202, std::nullopt);
  // Later than the first person's locked days, so it would win if the person were ignored.
  ztg("00000002", 20240301, "5");
  ztg("00000003", 20240301, "1");

  int32_t day = -1;
  ASSERT_EQ(SQLReadNek329ZtgLastSta5("00000001", &day), 0);
  // The later days with state 1 and with NULL do not count, which leaves 31 January as the newest
  // day with state 5.
  EXPECT_EQ(day, 20240131);
  ASSERT_EQ(SQLReadNek329ZtgLastSta5("00000003", &day), 0);
  EXPECT_EQ(day, 0);  // no locked day
  // Set back to -1 so that the 0 for a person without any rows is seen to be written by the call.
  day = -1;
  ASSERT_EQ(SQLReadNek329ZtgLastSta5("00000009", &day), 0);
  EXPECT_EQ(day, 0);
}

TEST_F(LuallSqlTest, InstalledProductVersion) {
  double v = 7;
  EXPECT_EQ(SQLReadProduktVersion("4817-205%", &v), 0);
  EXPECT_EQ(v, 0.0);  // no product

  tdb->Exec("NEKBASIS", "insert into Nek100Vsn (VsnPrd, VsnVer) values ('4817-205', NULL)");
  db::Db().Commit();  // a new transaction sees the fixture's rows
  v = 7;
  EXPECT_EQ(SQLReadProduktVersion("4817-205%", &v), 0);
  EXPECT_EQ(v, 0.0);  // only a missing version: "00.00"

  // The NULL version from before stays in the table beside these rows. The pattern covers 205,
  // 205A and 205B; 206 falls outside it, and 14817-205 would match only if the pattern were not
  // tied to the start of the text.
  tdb->Exec("NEKBASIS",
            "insert into Nek100Vsn (VsnPrd, VsnVer) values ('4817-205A', '05.20'), "
            "('4817-205B', '05.03'), ('4817-206', '09.99'), ('14817-205', '08.00')");
  db::Db().Commit();
  EXPECT_EQ(SQLReadProduktVersion("4817-205%", &v), 0);
  // The higher of 05.20 and 05.03, with the text turned into the number 5.2.
  EXPECT_DOUBLE_EQ(v, 5.2);
  // Without a percent sign the same argument finds just the product of that exact name.
  EXPECT_EQ(SQLReadProduktVersion("4817-206", &v), 0);
  EXPECT_DOUBLE_EQ(v, 9.99);
}

}  // namespace
}  // namespace qel
