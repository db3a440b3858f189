/*
 * Checks the routines that store what a day evaluation posts: account postings in Nek331Zkb,
 * slices in Nek331Zka and Nek331Zkn, and the numbered balance slots in Nek320Qel. Tests build
 * records with Posting or seed rows with AddZkb, call a routine, commit, and compare the stored
 * rows as joined text. Statement counters are used where it matters that a routine needs one
 * statement or none. Most routines give 1 for success and 0 for failure, but the slice deletes,
 * the sum and the count give 0 for success.
 */
#include "sql/dayeval/day_postings.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "db/runtime.h"
#include "db/session.h"
#include "platform/clock.h"
#include "support/process_state.h"
#include "support/test_db.h"

namespace qel {
namespace {

using test::Row;
using test::Stamp;

using test::LocalStamp;

// Columns are separated by a bar and NULL prints as "-", while an empty string prints as nothing,
// so "GLZ||40" holds an empty cost object and not a missing one.
std::string Join(const Row& r) { return test::RowText(r); }

// Std and Sto get the same minutes, and the day counters stay at their defaults unless a test sets
// them. Person, day and cost keys match those AddZkb writes on 20240305, so a record made here can
// look up a seeded row.
ZkbSatz Posting(const char* zkt, int32_t std, const char* kst = "K1") {
  ZkbSatz z;
  z.Pnr = "P1";
  z.Ztr = 1;
  z.Dtm = 20240305;
  z.Kst = kst;
  z.Ktr = "T1";
  z.Krt = "0";
  z.Zkt = zkt;
  z.Std = std;
  z.Sto = std;
  return z;
}

// The overlong handler is a plain function pointer and cannot capture anything, so what it sees
// goes into globals. They outlive a test and have to be cleared before use.
std::string routineSeen;
std::size_t lengthSeen = 0;
// Unlike the default handler, this one returns, so the calling routine goes on and has to stop
// short of the database by itself.
void RecordOverlong(const char* routine, std::size_t length) {
  routineSeen = routine;
  lengthSeen = length;
}

class DayPostingsTest : public test::DbTest {
 protected:
  void SetUp() override {
    DbTest::SetUp();
    if (IsSkipped()) return;
    // Becomes the ZkbDat stamp of postings written in the test.
    platform::SetFixedTime(LocalStamp(20240310, 9, 45));
  }
  // The fixed order makes the result comparable as a whole; a row with an empty cost object comes
  // before K1.
  std::vector<std::string> Zkb(const char* cols = "ZkbZkt, ZkbKst, ZkbStd") {
    std::vector<std::string> out;
    for (const Row& r : tdb->Query(
             "MANDANT1", std::string("select ") + cols + " from Nek331Zkb order by ZkbDtm, ZkbZtr, ZkbZkt, ZkbKst"))
      out.push_back(Join(r));
    return out;
  }

  // Minutes and days are passed as text so that nullptr can stand for NULL; the casts in the
  // statement turn them back into numbers.
  void AddZkb(int32_t day, int ztr, const char* zkt, const char* std, const char* tge = nullptr) {
    auto opt = [](const char* v) { return v ? std::optional<std::string>(v) : std::nullopt; };
    tdb->Exec("MANDANT1",
              "insert into Nek331Zkb (ZkbPnr, ZkbZtr, ZkbDtm, ZkbKst, ZkbKtr, ZkbKrt, ZkbZkt, ZkbStd, ZkbTge) "
              "values ('P1', cast(?1 as integer), ?2, 'K1', 'T1', '0', ?3, cast(?4 as integer), "
              "cast(?5 as integer))",
              {std::to_string(ztr), Stamp(day), zkt, opt(std), opt(tge)});
  }
};

// A posting inserts its row or adds to the existing one in the same single statement, so there is
// no separate lookup first.
TEST_F(DayPostingsTest, RepeatedPostingOfAKeyAddsToItsRowInOneStatement) {
  ZkbSatz first = Posting("GLZ", 60);
  first.Tge = 1;
  first.Stg = 2;
  db::Db().ResetStats();
  ASSERT_EQ(SQLWriteNek331Zkb(&first), 1);
  EXPECT_EQ(db::Db().stats().Statements(), 1u);
  ASSERT_EQ(db::Db().Commit(), 0);
  const char* cols = "ZkbZkt, ZkbStd, ZkbTge, ZkbStg, ZkbSto, ZkbSta, ZkbDat";
  EXPECT_EQ(Zkb(cols), (std::vector<std::string>{"GLZ|60|1|2|60|1|2024-03-10 09:45:00"}));

  // Moves the clock on, so the stamp shows that the second posting renews ZkbDat.
  platform::SetFixedTime(LocalStamp(20240310, 9, 50));
  ZkbSatz again = Posting("GLZ", -15);
  again.Tge = 3;
  again.Stg = 4;
  db::Db().ResetStats();
  ASSERT_EQ(SQLWriteNek331Zkb(&again), 1);
  EXPECT_EQ(db::Db().stats().Statements(), 1u);
  ASSERT_EQ(db::Db().Commit(), 0);
  // The minutes add up, 60 minus 15 giving 45 in both ZkbStd and ZkbSto. The day counters do not:
  // 1 and 2 from the first posting and 3 and 4 from the second both end as 0.
  EXPECT_EQ(Zkb(cols), (std::vector<std::string>{"GLZ|45|0|0|45|1|2024-03-10 09:50:00"}));

  // Another cost object, an empty one included, is a row of its own.
  ZkbSatz other = Posting("GLZ", 10, "K2");
  ZkbSatz none = Posting("GLZ", 20, "");
  EXPECT_EQ(SQLWriteNek331Zkb(&other), 1);
  EXPECT_EQ(SQLWriteNek331Zkb(&none), 1);
  // The same empty cost object again finds its own row, so 20 becomes 40 and no third row for it
  // appears.
  EXPECT_EQ(SQLWriteNek331Zkb(&none), 1);
  ASSERT_EQ(db::Db().Commit(), 0);
  EXPECT_EQ(Zkb(), (std::vector<std::string>{"GLZ||40", "GLZ|K1|45", "GLZ|K2|10"}));
}

TEST_F(DayPostingsTest, ARefusedNullFailsThePostingInsteadOfLosingIt) {
  // A site whose tables demand a value the day posting does not write.
  tdb->Exec("MANDANT1", "drop table Nek331Zkb");
  // ZkbBem is the column that refuses NULL here; the posting does not fill it.
  tdb->Exec("MANDANT1",
            "create table Nek331Zkb (ZkbPnr VARCHAR(8) NOT NULL, ZkbZtr INTEGER NOT NULL, ZkbDtm TIMESTAMP NOT NULL, "
            "ZkbKst VARCHAR(30) NOT NULL, ZkbKtr VARCHAR(6) NOT NULL, ZkbKrt VARCHAR(4) NOT NULL, "
            "ZkbZkt VARCHAR(5) NOT NULL, ZkbStd INTEGER, ZkbTge INTEGER, ZkbStg INTEGER, ZkbSto INTEGER, "
            "ZkbSta INTEGER, ZkbDat TIMESTAMP, ZkbBem VARCHAR(50) NOT NULL, "
            "PRIMARY KEY (ZkbPnr, ZkbZtr, ZkbDtm, ZkbKst, ZkbKtr, ZkbKrt, ZkbZkt))");
  tdb->Exec("MANDANT1", "drop table Nek331Zka");
  // ZkaZk1 plays the same part for slices, which leave it NULL.
  tdb->Exec("MANDANT1",
            "create table Nek331Zka (ZkaPnr VARCHAR(8), ZkaDtm TIMESTAMP, ZkaLfn INTEGER, ZkaKst VARCHAR(30), "
            "ZkaKtr VARCHAR(6), ZkaKrt VARCHAR(4), ZkaZkm VARCHAR(5), ZkaZus VARCHAR(5), ZkaPrz INTEGER, "
            "ZkaZk1 VARCHAR(5) NOT NULL, ZkaZu1 VARCHAR(5), ZkaPr1 INTEGER, ZkaZk2 VARCHAR(5), ZkaZu2 VARCHAR(5), "
            "ZkaPr2 INTEGER, ZkaZk3 VARCHAR(5), ZkaZu3 VARCHAR(5), ZkaPr3 INTEGER, ZkaZk4 VARCHAR(5), "
            "ZkaZu4 VARCHAR(5), ZkaPr4 INTEGER, ZkaStd INTEGER, ZkaMap INTEGER, ZkaZup INTEGER, ZkaKor INTEGER, "
            "ZkaVon INTEGER, ZkaBis INTEGER, ZkaSto INTEGER)");
  ZkbSatz z = Posting("GLZ", 60);
  EXPECT_EQ(SQLWriteNek331Zkb(&z), 0);
  // -1400 is the database's code for a NULL in a mandatory column. It must not pass for a repeated
  // key, which the slice write reports as success, or the minutes would be lost without notice.
  EXPECT_EQ(db::Db().lastStatus(), -1400);
  ZkaWchMonSatz slice;
  slice.Pnr = "P1";
  slice.Dtm = 20240305;
  EXPECT_EQ(SQLWriteNek331Zka(&slice), 0);
  EXPECT_EQ(db::Db().lastStatus(), -1400);

  // Any other failure is one too.
  ASSERT_EQ(db::Db().Commit(), 0);
  // With the table gone the write fails for a reason other than a constraint, and the result is 0
  // as well.
  tdb->Exec("MANDANT1", "drop table Nek331Zkn");
  EXPECT_EQ(SQLWriteNek331Zkn(&slice), 0);
}

TEST_F(DayPostingsTest, SlicesAreWrittenOnceAndDeletedPerDay) {
  // Nearly every field has a value of its own, so a column bound to the wrong field changes the
  // expected text.
  ZkaWchMonSatz z;
  z.Pnr = "P1";
  z.Dtm = 20240305;
  z.Lfn = 2;
  z.Kst = "K1";
  z.Ktr = "T1";
  z.Krt = "0";
  z.Zkm = "UE25";
  z.Zus = "Z25";
  z.Prz = 25;
  z.Zu1 = "ZU1";
  z.Pr1 = 10;
  z.Zu2 = "ZU2";
  z.Pr2 = 20;
  z.Zu3 = "ZU3";
  z.Pr3 = 30;
  z.Zu4 = "ZU4";
  z.Pr4 = 40;
  z.Std = 90;
  z.Map = 3;
  z.Zup = 4;
  z.Kor = 0;
  z.Von = 1200;
  z.Bis = 1320;
  ASSERT_EQ(SQLWriteNek331Zka(&z), 1);
  ZkaWchMonSatz n = z;
  n.Zkm = "SNR";
  ASSERT_EQ(SQLWriteNek331Zkn(&n), 1);
  // The same running number again: success, the first slice stays.
  ZkaWchMonSatz dup = z;
  dup.Std = 5;
  // The 1 does not prove that this slice was stored: its 5 minutes are dropped and the 90 of the
  // first remain. To replace a slice, its day has to be deleted first.
  EXPECT_EQ(SQLWriteNek331Zka(&dup), 1);
  ZkaWchMonSatz otherDay = z;
  otherDay.Dtm = 20240306;
  EXPECT_EQ(SQLWriteNek331Zka(&otherDay), 1);
  ASSERT_EQ(db::Db().Commit(), 0);

  // Follows the column order of the table. The four "-" are ZkaZk1 to ZkaZk4, which stay NULL, and
  // the last 90 is ZkaSto, filled with the same minutes as ZkaStd.
  const std::string want =
      "P1|2024-03-05 00:00:00|2|K1|T1|0|UE25|Z25|25|-|ZU1|10|-|ZU2|20|-|ZU3|30|-|ZU4|40|90|3|4|0|"
      "1200|1320|90";
  auto rows = tdb->Query("MANDANT1", "select * from Nek331Zka order by ZkaDtm");
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(Join(rows[0]), want);
  rows = tdb->Query("MANDANT1", "select * from Nek331Zkn");
  ASSERT_EQ(rows.size(), 1u);
  std::string wantZkn = want;
  wantZkn.replace(wantZkn.find("UE25"), 4, "SNR");
  EXPECT_EQ(Join(rows[0]), wantZkn);

  // 0 means that the delete ran, whether or not it found rows; a failing statement gives -9999, as
  // the dropped table shows at the end.
  EXPECT_EQ(SQLDeleteNek331Zka("P1", 20240305), 0);
  EXPECT_EQ(SQLDeleteNek331Zkn("P1", 20240305), 0);
  EXPECT_EQ(SQLDeleteNek331Zka("P1", 20240305), 0);  // nothing left
  EXPECT_EQ(SQLDeleteNek331Zkn("P1", 20240305), 0);
  ASSERT_EQ(db::Db().Commit(), 0);
  // The slice of 20240306 is left, since the delete is bound to one day.
  EXPECT_EQ(tdb->Scalar("MANDANT1", "select count(*) from Nek331Zka"), "1");
  EXPECT_EQ(tdb->Scalar("MANDANT1", "select count(*) from Nek331Zkn"), "0");
  tdb->Exec("MANDANT1", "drop table Nek331Zkn");
  EXPECT_EQ(SQLDeleteNek331Zkn("P1", 20240305), -9999);
}

TEST_F(DayPostingsTest, BalanceSlotIsChosenFromTheClosedSet) {
  // Both days get an assignment, but only the 5th gets balance rows, so the 6th can show a slot
  // update that finds nothing.
  for (int32_t d : {20240305, 20240306})
    tdb->Exec("MANDANT1", "insert into Nek329Ztg (ZtgPnr, ZtgVon) values ('P1', ?1)", {Stamp(d)});
  tdb->Exec("MANDANT1", "insert into Nek320Qel (QelPnr, QelZtr, QelDtm, QelSa7) values ('P1', 1, ?1, 100)",
            {Stamp(20240305)});
  tdb->Exec("MANDANT1", "insert into Nek320Qel (QelPnr, QelZtr, QelDtm) values ('P1', 3, ?1)", {Stamp(20240305)});

  // Outside 1 to 7 nothing runs.
  db::Db().ResetStats();
  // The slot number picks the column QelSa1 to QelSa7, so it is checked before a statement is
  // built. An invalid number gives the same 0 as a missing row.
  for (int32_t n : {0, 8, -1, 17}) EXPECT_EQ(SQLUpdateNek320QelSld("P1", 20240305, 1, n, 30), 0) << n;
  EXPECT_EQ(db::Db().stats().Statements(), 0u);

  // NULL counts as 0 here, unlike in SQLUpdateNek320QelSa2, where it stays NULL. Slot 1 goes from
  // NULL to 30 and then 45, and slot 7 from 100 to 60.
  EXPECT_EQ(SQLUpdateNek320QelSld("P1", 20240305, 1, 1, 30), 1);  // NULL slot becomes the minutes
  EXPECT_EQ(SQLUpdateNek320QelSld("P1", 20240305, 1, 7, -40), 1);
  EXPECT_EQ(SQLUpdateNek320QelSld("P1", 20240305, 1, 1, 15), 1);
  EXPECT_EQ(SQLUpdateNek320QelSld("P1", 20240306, 1, 1, 15), 0);  // no balance row
  EXPECT_EQ(SQLUpdateNek320QelSld("P1", 20240305, 3, 4, 5), 1);   // the period type's own row
  ASSERT_EQ(db::Db().Commit(), 0);
  auto rows = tdb->Query("MANDANT1",
                         "select QelZtr, QelSa1, QelSa2, QelSa3, QelSa4, QelSa5, QelSa6, QelSa7 from Nek320Qel "
                         "order by QelZtr");
  // Still two rows: the update for the 6th did not create one.
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(Join(rows[0]), "1|45|-|-|-|-|-|60");
  EXPECT_EQ(Join(rows[1]), "3|-|-|-|5|-|-|-");
}

// A row goes when its minutes are 0 and its days are 0 or NULL, unless its account is listed. AMA
// and KRK meet this, ERT stays because of its one day and GLZ because of its 30 minutes.
TEST_F(DayPostingsTest, ZeroRowDeleteKeepsTheListedAccounts) {
  struct Case {
    const char* what;
    std::vector<std::string> kept;
    std::vector<std::string> left;  // accounts of the day's period-1 rows afterwards
  } cases[] = {
      {"empty list", {}, {"ERT", "GLZ"}},
      {"note account kept", {"URL"}, {"ERT", "GLZ", "URL"}},
      {"twice and an empty entry", {"URL", "", "URL"}, {"ERT", "GLZ", "URL"}},
      {"two accounts", {"KRK", "URL"}, {"ERT", "GLZ", "KRK", "URL"}},
  };
  for (const Case& c : cases) {
    // Starts each case from the same rows, since the case before has deleted some of them.
    tdb->Exec("MANDANT1", "delete from Nek331Zkb");
    AddZkb(20240305, 1, "AMA", "0");
    AddZkb(20240305, 1, "URL", "0");
    AddZkb(20240305, 1, "KRK", "0", "0");
    AddZkb(20240305, 1, "GLZ", "30");
    AddZkb(20240305, 1, "ERT", "0", "1");  // an account kept in days: one day, no minutes
    AddZkb(20240305, 3, "AMA", "0");       // another period type
    AddZkb(20240306, 1, "AMA", "0");       // another day
    // NULL minutes are not zero minutes, so this row stays. The query below leaves it out, but the
    // total counts it.
    AddZkb(20240305, 1, "NUL", nullptr);
    EXPECT_EQ(SQLDeleteNek331ZkbNull("P1", 20240305, 1, c.kept), 1) << c.what;
    EXPECT_EQ(SQLDeleteNek331ZkbNull("P1", 20240305, 1, c.kept), 1) << c.what;  // nothing left to delete
    ASSERT_EQ(db::Db().Commit(), 0);
    std::vector<std::string> left;
    for (const Row& r : tdb->Query("MANDANT1",
                                   "select ZkbZkt from Nek331Zkb where ZkbZtr = 1 and ZkbDtm = ?1 "
                                   "and ZkbZkt <> 'NUL' order by ZkbZkt",
                                   {Stamp(20240305)}))
      left.push_back(*r[0]);
    EXPECT_EQ(left, c.left) << c.what;
    // The three extra rows are the AMA row of period type 3, the one of the next day and NUL. With
    // an empty list that makes 2 plus 3, so 5.
    EXPECT_EQ(tdb->Scalar("MANDANT1", "select count(*) from Nek331Zkb"), std::to_string(c.left.size() + 3)) << c.what;
  }
}

TEST_F(DayPostingsTest, ZeroRowDeleteOverTheStatementLimitRunsNothing) {
  AddZkb(20240305, 1, "AMA", "0");
  std::vector<std::string> kept;
  // Seventeen accounts, A0 to A16, are the most of this length that still fit into the statement.
  for (int i = 0; i < 17; ++i) kept.push_back("A" + std::to_string(i));
  db::SetOverlongHandler(RecordOverlong);
  routineSeen.clear();
  EXPECT_EQ(SQLDeleteNek331ZkbNull("P1", 20240305, 1, kept), 1);
  EXPECT_TRUE(routineSeen.empty());
  // Duplicates add nothing to the text.
  kept.insert(kept.end(), kept.begin(), kept.end());
  EXPECT_EQ(SQLDeleteNek331ZkbNull("P1", 20240305, 1, kept), 1);
  EXPECT_TRUE(routineSeen.empty());

  // The eighteenth different account takes the text over the limit; the list has 35 entries by
  // now, but repeats are not written into it.
  kept.push_back("A17");
  ASSERT_EQ(db::Db().Commit(), 0);
  // The first call deleted the AMA row. It is put back so that its survival proves that the
  // refused delete did not run, not even without its exceptions.
  AddZkb(20240305, 1, "AMA", "0");
  db::Db().ResetStats();
  EXPECT_EQ(SQLDeleteNek331ZkbNull("P1", 20240305, 1, kept), 0);
  EXPECT_EQ(routineSeen, "SQLDeleteNek331ZkbNull");
  EXPECT_GT(lengthSeen, 400u);
  EXPECT_EQ(db::Db().stats().Statements(), 0u);
  EXPECT_EQ(tdb->Scalar("MANDANT1", "select count(*) from Nek331Zkb"), "1");
}

// Uses no database fixture, because the length check ends the process before a session is needed.
TEST(DayPostingsDeathTest, OverlongZeroRowDeleteEndsTheProcessWithAFailure) {
  std::vector<std::string> kept;
  for (int i = 0; i < 30; ++i) kept.push_back("A" + std::to_string(i));
  // Brings back the default handler; the recording one from another test would return, and the
  // process would not exit.
  db::SetOverlongHandler(nullptr);
  // The last argument is matched against the error output, so the message has to name the routine.
  EXPECT_EXIT(SQLDeleteNek331ZkbNull("P1", 20240305, 1, kept), ::testing::ExitedWithCode(1), "SQLDeleteNek331ZkbNull");
}

TEST_F(DayPostingsTest, AccountMasterAndSingleRowReads) {
  tdb->Exec("MANDANT1", "insert into Nek130Zkt (ZktNum, ZktSnr, ZktPri) values ('GLZ', 1, 5), ('URL', NULL, NULL)");
  // -7 is a value that no seeded row holds, so an output left untouched can be recognised.
  int32_t snr = -7, pri = -7;
  EXPECT_EQ(SQLReadNek130ZktSnr("GLZ", &snr), 1);
  EXPECT_EQ(snr, 1);
  EXPECT_EQ(SQLReadNek130ZktSnr("URL", &snr), 1);
  // The two reads treat NULL differently: ZktSnr becomes 0, but ZktPri becomes -1, which keeps a
  // missing priority apart from priority 0. An unknown account gives 0 and leaves the output
  // alone.
  EXPECT_EQ(snr, 0);
  snr = -7;
  EXPECT_EQ(SQLReadNek130ZktSnr("XXX", &snr), 0);
  EXPECT_EQ(snr, -7);
  EXPECT_EQ(SQLReadNek130ZktPri("GLZ", &pri), 1);
  EXPECT_EQ(pri, 5);
  EXPECT_EQ(SQLReadNek130ZktPri("URL", &pri), 1);
  EXPECT_EQ(pri, -1);
  pri = -7;
  EXPECT_EQ(SQLReadNek130ZktPri("XXX", &pri), 0);
  EXPECT_EQ(pri, -7);

  ASSERT_EQ(db::Db().Commit(), 0);
  AddZkb(20240305, 1, "GLZ", "75");
  AddZkb(20240305, 3, "GLZ", "300");
  AddZkb(20240305, 1, "NUL", nullptr);
  ZkbSatz key = Posting("GLZ", 0);
  key.Ztr = 3;  // the argument decides, not the record
  int32_t min = -7;
  EXPECT_EQ(SQLReadNek331ZkbStd(&key, 1, &min), 1);
  EXPECT_EQ(min, 75);
  EXPECT_EQ(SQLReadNek331ZkbStd(&key, 3, &min), 1);
  EXPECT_EQ(min, 300);
  min = -7;
  EXPECT_EQ(SQLReadNek331ZkbStd(&key, 2, &min), 0);
  ZkbSatz otherCost = Posting("GLZ", 0, "K2");
  EXPECT_EQ(SQLReadNek331ZkbStd(&otherCost, 1, &min), 0);
  ZkbSatz nul = Posting("NUL", 0);
  // A row whose minutes are NULL is reported like a missing row. The -7 set above has to outlast
  // all three failed reads.
  EXPECT_EQ(SQLReadNek331ZkbStd(&nul, 1, &min), 0);
  EXPECT_EQ(min, -7);
}

TEST_F(DayPostingsTest, PeriodSumAndCountBounds) {
  AddZkb(20240301, 1, "AMA", "10");
  AddZkb(20240305, 1, "AMA", "20");
  AddZkb(20240310, 1, "AMA", "40");   // the to date: not summed, but counted
  AddZkb(20240305, 3, "AMA", "80");   // another period type
  AddZkb(20240305, 1, "GLZ", "160");  // another account
  int32_t sum = -7;
  // The from date is included and the to date is not, so 10 and 20 are summed and the 40 of the
  // 10th is left out. There is no account argument, yet the 160 of GLZ does not count.
  EXPECT_EQ(SQLSumNek331ZkbAma("P1", 20240301, 20240310, &sum), 0);
  EXPECT_EQ(sum, 30);
  sum = -7;
  // With equal dates the range is empty, even though the 5th has a row. The sum is then NULL,
  // which gives -1405 and, unlike a failed single read, sets the output to 0.
  EXPECT_EQ(SQLSumNek331ZkbAma("P1", 20240305, 20240305, &sum), -1405);
  EXPECT_EQ(sum, 0);

  int32_t n = -7;
  // Here both dates are included, so the 1st, the 5th and the 10th make 3. A count without rows is
  // 0 with success, where the sum would report an error.
  EXPECT_EQ(SQLCountNek331Zkb("P1", "AMA", 20240301, 20240310, 1, &n), 0);
  EXPECT_EQ(n, 3);
  EXPECT_EQ(SQLCountNek331Zkb("P1", "AMA", 20240302, 20240309, 3, &n), 0);
  EXPECT_EQ(n, 1);
  EXPECT_EQ(SQLCountNek331Zkb("P9", "AMA", 20240301, 20240310, 1, &n), 0);
  EXPECT_EQ(n, 0);
}

}  // namespace
}  // namespace qel
