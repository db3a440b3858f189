// A day's writes sent ahead of their answers (PostgreSQL): what they cost,
// what voids the day and what a void day leaves. On SQLite no day goes ahead;
// the same statements run one by one and leave the same rows.
#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "db/session.h"
#include "db/sql.h"
#include "support/test_db.h"

namespace qel::db {
namespace {

class DayAheadTest : public test::DbTest {
 protected:
  void SetUp() override {
    DbTest::SetUp();
    if (IsSkipped()) return;
    tdb->Exec("MANDANT1", "create table TPar (PKey INTEGER NOT NULL PRIMARY KEY)");
    tdb->Exec(
        "MANDANT1",
        "create table TRow (RKey INTEGER NOT NULL PRIMARY KEY, RNum INTEGER, RPar INTEGER REFERENCES TPar (PKey))");
    Fresh();
  }
  void Fresh() {
    tdb->Exec("MANDANT1", "delete from TRow");
    tdb->Exec("MANDANT1", "delete from TPar");
    tdb->Exec("MANDANT1", "insert into TPar (PKey) values (1)");
    tdb->Exec("MANDANT1", "insert into TRow (RKey, RNum) values (1, 10)");
  }
  // "key:num;" of every row as others see them.
  std::string Rows() {
    std::string out;
    for (const test::Row& r : tdb->Query("MANDANT1", "select RKey, RNum from TRow order by RKey"))
      out += r[0].value_or("-") + ":" + r[1].value_or("-") + ";";
    return out;
  }
};

int32_t Insert(int32_t key, int32_t par = 1) {
  return Sql("insert into TRow (RKey, RNum, RPar) values (:1, :2, :3)").in(key).in(key * 10).in(par).exec();
}

std::string Text(std::initializer_list<int32_t> statuses) {
  std::string out;
  for (int32_t rc : statuses) out += (out.empty() ? "" : " ") + std::to_string(rc);
  return out;
}

int32_t Count() {
  int32_t n = -1;
  Sql("select count(*) from TRow").out(n).one();
  return n;
}

TEST_F(DayAheadTest, WritesGoAheadUntilAReadOrTheCommitNeedsTheServer) {
  s->ResetStats();
  const bool ahead = s->BeginDayAhead();
  EXPECT_EQ(ahead, tdb->isPg());
  EXPECT_EQ(Insert(2), kOk);
  EXPECT_EQ(Insert(3), kOk);
  EXPECT_EQ(Sql("update TRow set RNum = 11 where RKey = 1").exec(), kOk);
  EXPECT_EQ(s->stats().roundTrips, 0u) << "nothing waited for yet";
  EXPECT_EQ(Count(), 3) << "a read sees the writes ahead of it";
  EXPECT_EQ(Sql("update TRow set RNum = 21 where RKey = 2").exec(), kOk);
  // A routine that takes "changed nothing" as success is given success at
  // once; asked afterwards, the layer tells the real status.
  const int32_t rc = Sql("delete from TRow where RKey = 99").exec(Changed::Any);
  EXPECT_TRUE(rc == kOk || rc == kNoData) << rc;
  EXPECT_EQ(s->lastStatus(), kNoData);
  EXPECT_EQ(s->lastMessage(), "no data found");
  ASSERT_EQ(s->Commit(), kOk);
  EXPECT_FALSE(s->ahead());
  // The read, the question for the status and the commit.
  EXPECT_EQ(s->stats().roundTrips, ahead ? 3u : 0u);
  EXPECT_EQ(s->stats().Statements(), 6u);
  EXPECT_EQ(Rows(), "1:11;2:21;3:30;");
}

TEST_F(DayAheadTest, AnAnswerOtherThanTheOneGivenVoidsTheDayAndTakesItsWorkBack) {
  struct Case {
    const char* what;
    std::function<std::string()> day;  // the statuses its statements give
    const char* statuses;              // as they give them one by one
    const char* rows;                  // after the day, evaluated again where it was void
  } cases[] = {
      {"duplicate key, met by the next read",
       [] {
         const int32_t a = Insert(2), b = Insert(1), n = Count();
         return Text({a, b, n});
       },
       "0 -1 2", "1:10;2:20;"},
      {"missing parent, met by the commit",
       [] {
         const int32_t a = Insert(2), b = Insert(3, 9);
         return Text({a, b});
       },
       "0 -2291", "1:10;2:20;"},
      {"an update that changed nothing where its routine tells that apart",
       [] {
         const int32_t a = Sql("update TRow set RNum = 0 where RKey = 99").exec();
         const int32_t b = a == kNoData ? Insert(99) : 0;
         return Text({a, b});
       },
       "1403 0", "1:10;99:990;"},
      {"a failed read after the day wrote",
       [] {
         const int32_t a = Insert(2), b = Sql("select RNix from TRow").exec(), c = Insert(3);
         return Text({a, b, c});
       },
       "0 -904 0", "1:10;2:20;3:30;"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Fresh();
    const uint64_t dropped = s->workDropped();
    std::string statuses;
    bool voided = false;
    s->BeginDayAhead();
    try {
      statuses = c.day();
      s->Commit();
    } catch (const DayVoid&) {
      voided = true;
      EXPECT_FALSE(s->ahead());
      EXPECT_EQ(Rows(), "1:10;") << "nothing of the void day stays";
      EXPECT_GT(s->workDropped(), dropped) << "memories of its rows forget them";
      // Evaluated again, statement by statement.
      s->BeginDayWork();
      statuses = c.day();
      s->Commit();
    }
    EXPECT_EQ(voided, tdb->isPg());
    EXPECT_EQ(statuses, c.statuses);
    EXPECT_EQ(Rows(), c.rows);
  }
}

TEST_F(DayAheadTest, WorkOpenBeforeTheDayStaysWhenTheDayIsVoid) {
  ASSERT_EQ(Sql("update TRow set RNum = 12 where RKey = 1").exec(), kOk);  // open, not committed
  // A day without a commit of its own (a skipped day, the booking pairs only)
  // leaves its work open for the next.
  s->BeginDayAhead();
  EXPECT_EQ(Insert(4), kOk);
  s->EndDayAhead();
  s->BeginDayAhead();
  bool voided = false;
  try {
    EXPECT_EQ(Insert(5), kOk);
    Insert(6, 9);
    s->Commit();
  } catch (const DayVoid&) {
    voided = true;
  }
  EXPECT_EQ(voided, tdb->isPg());
  if (voided) {
    int32_t n = 0;
    ASSERT_EQ(Sql("select RNum from TRow where RKey = 1").out(n).one(), kOk);
    EXPECT_EQ(n, 12);
    EXPECT_EQ(Count(), 2);
    EXPECT_EQ(Insert(5), kOk);
    EXPECT_EQ(Insert(6, 9), kParentMissing);
    ASSERT_EQ(s->Commit(), kOk);
  }
  EXPECT_EQ(Rows(), "1:12;4:40;5:50;");
}

TEST_F(DayAheadTest, AFailedReadBeforeTheDayWroteFailsAloneAsItWould) {
  ASSERT_EQ(Sql("update TRow set RNum = 13 where RKey = 1").exec(), kOk);  // open, not committed
  s->BeginDayAhead();
  EXPECT_EQ(Sql("select RNix from TRow").exec(), kUnknownColumn);
  EXPECT_EQ(s->ahead(), tdb->isPg()) << "the day goes on ahead";
  EXPECT_EQ(Insert(2), kOk);
  EXPECT_EQ(Count(), 2);
  ASSERT_EQ(s->Commit(), kOk);
  EXPECT_EQ(Rows(), "1:13;2:20;");
  // The same at the start of a transaction.
  s->BeginDayAhead();
  EXPECT_EQ(Sql("select RNix from TRow").exec(), kUnknownColumn);
  EXPECT_EQ(Insert(3), kOk);
  ASSERT_EQ(s->Commit(), kOk);
  EXPECT_EQ(Rows(), "1:13;2:20;3:30;");
}

TEST_F(DayAheadTest, SwitchedOffOrEndedTheDayRunsStatementByStatement) {
  s->SetWritesAhead(false);
  EXPECT_FALSE(s->BeginDayAhead());
  EXPECT_EQ(Insert(1), kDuplicateKey) << "met at once";
  s->SetWritesAhead(true);
  ASSERT_EQ(s->Commit(), kOk);
  s->BeginDayAhead();
  EXPECT_EQ(Insert(2), kOk);
  s->EndDayAhead();  // answered here: the rest of the day waits for each answer
  EXPECT_FALSE(s->ahead());
  EXPECT_EQ(Insert(2), kDuplicateKey);
  ASSERT_EQ(s->Commit(), kOk);
  EXPECT_EQ(Rows(), "1:10;2:20;");
}

}  // namespace
}  // namespace qel::db
