// The database layer on a real database: status codes, transactions as the
// engine expects them, cursors, schemas, typed dates, the column-level
// fallback and run-time statements.
#include "db/session.h"

#include <gtest/gtest.h>
#include <soci/soci.h>
#include <sqlite3.h>
#include <stdlib.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>

#include "db/runtime.h"
#include "db/sql.h"
#include "support/test_db.h"

namespace qel::db {
namespace {

using test::DbTest;

// Gives both schemas the same tables with different rows: key 1 holds 10 and 'eins' in MANDANT1
// but 77 and 'other' in MANDANT2, so a read shows which schema answered. Key 2 has NULL in RNum
// and RDtm for the tests of missing values.
class LayerTest : public DbTest {
 protected:
  void SetUp() override {
    DbTest::SetUp();
    // A skip in the base SetUp only leaves that function, so it has to be asked for here before
    // the database is used.
    if (IsSkipped()) return;
    for (const char* c : {"MANDANT1", "MANDANT2"}) {
      tdb->Exec(c, "create table TPar (PKey INTEGER NOT NULL PRIMARY KEY)");
      tdb->Exec(c,
                "create table TRow (RKey INTEGER NOT NULL PRIMARY KEY, RTxt VARCHAR(20) NOT NULL, RNum INTEGER, "
                "RDtm TIMESTAMP, RPar INTEGER REFERENCES TPar (PKey))");
    }
    tdb->Exec("MANDANT1", "insert into TPar (PKey) values (1)");
    tdb->Exec("MANDANT1", "insert into TRow (RKey, RTxt, RNum, RDtm) values (1, 'eins', 10, '2024-02-29 00:00:00')");
    tdb->Exec("MANDANT1", "insert into TRow (RKey, RTxt, RNum, RDtm) values (2, 'zwei', NULL, NULL)");
    tdb->Exec("MANDANT2", "insert into TRow (RKey, RTxt, RNum) values (1, 'other', 77)");
  }
};

// None of the cases changes a row: they fail or match nothing. So each one meets the data as the
// fixture left it, whatever ran before.
TEST_F(LayerTest, StatusCodesOfRealStatements) {
  struct Case {
    const char* what;
    const char* sql;
    int32_t want;
  } cases[] = {
      {"duplicate key", "insert into TRow (RKey, RTxt) values (1, 'x')", kDuplicateKey},
      {"unknown column", "update TRow set RNix = 1 where RKey = 1", kUnknownColumn},
      {"NULL into NOT NULL", "insert into TRow (RKey, RTxt) values (5, NULL)", kNullNotAllowed},
      {"missing parent", "insert into TRow (RKey, RTxt, RPar) values (6, 'k', 99)", kParentMissing},
      {"update of nothing", "update TRow set RNum = 1 where RKey = 99", kNoData},
      {"delete of nothing", "delete from TRow where RKey = 99", kNoData},
      {"unknown table", "delete from TNix where RKey = 1", kUnknownTable},
      {"unknown column of an insert", "insert into TRow (RKey, RNix) values (5, 1)", kUnknownColumn},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Sql(c.sql).exec(), c.want) << c.what;
    EXPECT_EQ(s->lastStatus(), c.want) << c.what;
    if (c.want < 0) {
      EXPECT_FALSE(s->lastMessage().empty()) << c.what;
    }
  }

  // The -7 shows that a read without a row leaves its output alone. The second read matches keys 1
  // and 2, which is one row too many for one().
  int32_t n = -7;
  EXPECT_EQ(Sql("select RNum from TRow where RKey = :1").in(int32_t{99}).out(n).one(), kNoData);
  EXPECT_EQ(n, -7);
  EXPECT_EQ(Sql("select RNum from TRow where RKey > :1").in(int32_t{0}).out(n).one(), kTooManyRows);
}

TEST_F(LayerTest, NullWithoutIndicatorStillDeliversTheOtherColumns) {
  // num starts at -3 so that an untouched output can be told from a delivered 0. RTxt stands after
  // the NULL column in the select list, so its arrival shows that the read goes on past the NULL.
  int32_t key = 0, num = -3;
  Fixed<20> txt;
  int32_t rc = Sql("select RKey, RNum, RTxt from TRow where RKey = :1")
                   .in(int32_t{2})
                   .out(key)
                   .out(num, Ind::Without)
                   .out(txt)
                   .one();
  EXPECT_EQ(rc, kNullWithoutIndicator);
  EXPECT_EQ(key, 2);
  EXPECT_EQ(num, -3);
  EXPECT_EQ(txt, "zwei");
  // With an indicator a NULL leaves the output as it was, and the read succeeds.
  EXPECT_EQ(Sql("select RNum from TRow where RKey = :1").in(int32_t{2}).out(num).one(), kOk);
  EXPECT_EQ(num, -3);
  // A sum over no rows is NULL: the caller that accepts -1405 gets its 0.
  int32_t sum = 0;
  // sum is set to 0 beforehand, and that is the 0 the caller keeps: the NULL is reported by the
  // status and nothing is written to the output.
  EXPECT_EQ(Sql("select sum(RNum) from TRow where RKey > :1").in(int32_t{50}).out(sum, Ind::Without).one(),
            kNullWithoutIndicator);
  EXPECT_EQ(sum, 0);
}

TEST_F(LayerTest, FailedStatementLeavesTheTransactionUsable) {
  ASSERT_EQ(Sql("update TRow set RNum = :1 where RKey = :2").in(int32_t{11}).in(int32_t{1}).exec(), kOk);
  // PostgreSQL refuses further statements in a transaction after an error unless it goes back to a
  // savepoint. Here two failures stand between two updates, and both updates must reach the
  // commit.
  EXPECT_EQ(Sql("insert into TRow (RKey, RTxt) values (:1, :2)").in(int32_t{1}).in("dup").exec(), kDuplicateKey);
  EXPECT_EQ(Sql("select RNix from TRow").exec(), kUnknownColumn);
  ASSERT_EQ(Sql("update TRow set RNum = :1 where RKey = :2").in(int32_t{22}).in(int32_t{2}).exec(), kOk);
  ASSERT_EQ(s->Commit(), kOk);
  EXPECT_EQ(tdb->Scalar("MANDANT1", "select RNum from TRow where RKey = 1"), "11");
  EXPECT_EQ(tdb->Scalar("MANDANT1", "select RNum from TRow where RKey = 2"), "22");
}

TEST_F(LayerTest, FailureOfTheFirstWriteEndsTheEmptyTransactionOnly) {
  // On PostgreSQL the transaction's begin travels with its first statement.
  EXPECT_EQ(Sql("insert into TRow (RKey, RTxt) values (:1, :2)").in(int32_t{1}).in("dup").exec(), kDuplicateKey);
  // Now there is work to lose: the 12 written here has to outlive the failure that follows, for
  // the read in the same transaction and for the commit.
  ASSERT_EQ(Sql("update TRow set RNum = :1 where RKey = :2").in(int32_t{12}).in(int32_t{1}).exec(), kOk);
  EXPECT_EQ(Sql("update TRow set RNix = 1 where RKey = 1").exec(), kUnknownColumn);
  int32_t n = 0;
  ASSERT_EQ(Sql("select RNum from TRow where RKey = :1").in(int32_t{1}).out(n).one(), kOk);
  EXPECT_EQ(n, 12) << "the work before the failed statement is still there";
  ASSERT_EQ(s->Commit(), kOk);
  EXPECT_EQ(tdb->Scalar("MANDANT1", "select RNum from TRow where RKey = 1"), "12");
}

TEST_F(LayerTest, ProtectedWritesCostNoRoundTripOfTheirOwn) {
  // Counters start at zero here, so the figures below cover this one transaction: three updates
  // and a read make 4 statements, and the commit adds the fifth round trip on PostgreSQL.
  s->ResetStats();
  for (int32_t k : {1, 2, 1}) ASSERT_EQ(Sql("update TRow set RNum = :1 where RKey = :2").in(k * 3).in(k).exec(), kOk);
  int32_t n = 0;
  ASSERT_EQ(Sql("select RNum from TRow where RKey = :1").in(int32_t{2}).out(n).one(), kOk);
  ASSERT_EQ(s->Commit(), kOk);
  // SQLite's begin is a local call of its own; PostgreSQL's begin and
  // savepoints go in the statements' round trips.
  EXPECT_EQ(s->stats().overhead, tdb->isPg() ? 0u : 1u);
  EXPECT_EQ(s->stats().Statements(), 4u);
  EXPECT_EQ(s->stats().roundTrips, tdb->isPg() ? 5u : 0u) << "one per statement and the commit";
  EXPECT_EQ(tdb->Scalar("MANDANT1", "select RNum from TRow where RKey = 1"), "3");
}

TEST_F(LayerTest, DateNumbersThatAreNoDatesFailTheStatementAndStoreNothing) {
  ASSERT_EQ(Sql("update TRow set RNum = 1 where RKey = 2").exec(), kOk);  // open work to keep
  // 30 February, month 13 and 0 have the right type but name no day. Each has to be turned away in
  // an insert, an update, a cursor and a range alike.
  for (int32_t bad : {20240230, 20241301, 0}) {
    EXPECT_EQ(Sql("insert into TRow (RKey, RTxt, RDtm) values (:1, :2, :3)").in(int32_t{9}).in("d").inDate(bad).exec(),
              kOtherError)
        << bad;
    EXPECT_EQ(s->lastStatus(), kOtherError) << bad;
    EXPECT_FALSE(s->lastMessage().empty()) << bad;
    EXPECT_EQ(Sql("update TRow set RDtm = :1 where RKey = 1").inDate(bad).exec(), kOtherError) << bad;
    int32_t n = -1;
    Cursor c;
    // The cursor stays unopened, so the fetch reports kInvalidCursor and not an empty result.
    EXPECT_EQ(Sql("select RKey from TRow where RDtm >= :1").inDate(bad).out(n).open(c), kOtherError) << bad;
    EXPECT_EQ(c.fetch({To(n)}), kInvalidCursor) << bad;
    EXPECT_EQ(Sql("select count(*) from TRow where RDtm >= :1 and RDtm < :2").inDays(20240201, bad).out(n).one(),
              kOtherError)
        << bad;
  }
  // Key 9 is still free, as none of the failed inserts left a row; otherwise this would be a
  // duplicate key. With the two rows of the fixture the count comes to 3.
  ASSERT_EQ(
      Sql("insert into TRow (RKey, RTxt, RDtm) values (:1, :2, :3)").in(int32_t{9}).in("d").inDate(20240229).exec(),
      kOk);
  ASSERT_EQ(s->Commit(), kOk);
  EXPECT_EQ(tdb->Scalar("MANDANT1", "select count(*) from TRow"), "3");
  EXPECT_EQ(tdb->Scalar("MANDANT1", "select RDtm from TRow where RKey = 1"), "2024-02-29 00:00:00");
  EXPECT_EQ(tdb->Scalar("MANDANT1", "select RNum from TRow where RKey = 2"), "1");
}

TEST_F(LayerTest, ColumnLevelsWithoutASessionFailWithNotConnected) {
  // Statements run on the session given to SetDb. With none set, WithFallback returns before it
  // calls the function, so runs stays 0.
  SetDb(nullptr);
  int runs = 0;
  int32_t rc = WithFallback("TRow.read", 1, [&](int) {
    ++runs;
    return kOk;
  });
  SetDb(s);
  EXPECT_EQ(rc, kNotConnected);
  EXPECT_EQ(runs, 0);
}

TEST_F(LayerTest, SqliteFilesSyncNormallyInWalMode) {
  if (tdb->isPg()) {
    std::string v;
    s->sql() << "show synchronous_commit", soci::into(v);
    EXPECT_EQ(v, "on") << "asynchronous commits only when asked for";
    // The variable has to be set before the new session logs in and is removed straight after, so
    // that later log-ins keep the default.
    setenv("QEL_PG_SYNCHRONOUS_COMMIT", "off", 1);
    Session other;
    ASSERT_EQ(other.Connect(tdb->user(), tdb->password(), tdb->service()), kOk);
    unsetenv("QEL_PG_SYNCHRONOUS_COMMIT");
    other.sql() << "show synchronous_commit", soci::into(v);
    EXPECT_EQ(v, "off");
    SetDb(s);
    return;
  }
  for (const char* file : {"NEKBASIS", "QELCLIENT"}) {
    int sync = -1;
    std::string mode;
    s->sql() << "pragma " + std::string(file) + ".synchronous", soci::into(sync);
    s->sql() << "pragma " + std::string(file) + ".journal_mode", soci::into(mode);
    EXPECT_EQ(sync, 1) << file << ": NORMAL";
    EXPECT_EQ(mode, "wal") << file;
  }
  // SQLite keeps WAL mode in the file, but synchronous belongs to the connection and its attached
  // file, so it has to be right for the file of MANDANT2 as well.
  ASSERT_EQ(s->SetSchema("MANDANT2"), kOk);
  int sync = -1;
  s->sql() << "pragma QELCLIENT.synchronous", soci::into(sync);
  EXPECT_EQ(sync, 1) << "after a schema switch";
}

TEST_F(LayerTest, ReadsSeeWhatOthersCommitted) {
  // A poller reads and reads without writing: each read must see new rows.
  int32_t n = 0;
  ASSERT_EQ(Sql("select count(*) from TRow").out(n).one(), kOk);
  EXPECT_EQ(n, 2);
  tdb->Exec("MANDANT1", "insert into TRow (RKey, RTxt) values (3, 'drei')");
  // In WAL mode a read transaction left open by the first select would keep showing its own
  // snapshot, and the count would stay at 2.
  ASSERT_EQ(Sql("select count(*) from TRow").out(n).one(), kOk);
  EXPECT_EQ(n, 3);
}

TEST_F(LayerTest, NothingIsCommittedBeforeCommit) {
  ASSERT_EQ(Sql("update TRow set RNum = 5 where RKey = 1").exec(), kOk);
  s->Rollback();
  EXPECT_EQ(tdb->Scalar("MANDANT1", "select RNum from TRow where RKey = 1"), "10");
}

TEST_F(LayerTest, CursorsSurviveCommitsAndRunSideBySide) {
  Cursor a, b;
  int32_t k = 0;
  // k is bound only for the open; each fetch names its own target, so the two cursors deliver into
  // ka and kb without disturbing each other.
  ASSERT_EQ(Sql("select RKey from TRow order by RKey").out(k).open(a), kOk);
  ASSERT_EQ(Sql("select RKey from TRow order by RKey desc").out(k).open(b), kOk);
  std::string seen;
  int32_t ka = 0, kb = 0;
  while (a.fetch({To(ka)}) == kOk) {
    ASSERT_EQ(b.fetch({To(kb)}), kOk);
    seen += std::to_string(ka) + std::to_string(kb) + " ";
    // Writing and committing between two fetches is the point of the loop: neither cursor may lose
    // its place. a counts up and b down, which gives 12 and then 21.
    ASSERT_EQ(Sql("update TRow set RNum = :1 where RKey = :2").in(ka * 100).in(ka).exec(), kOk);
    ASSERT_EQ(s->Commit(), kOk);
  }
  EXPECT_EQ(seen, "12 21 ");
  EXPECT_EQ(a.fetch({To(ka)}), kNoData);
  EXPECT_EQ(b.fetch({To(kb)}), kNoData);
  EXPECT_EQ(tdb->Scalar("MANDANT1", "select RNum from TRow where RKey = 2"), "200");
  // A cursor whose open failed does not pass for an empty one.
  Cursor bad;
  EXPECT_EQ(Sql("select RNix from TRow").out(k).open(bad), kUnknownColumn);
  EXPECT_EQ(bad.fetch({To(k)}), kInvalidCursor);
  bad.close();
  EXPECT_EQ(bad.fetch({To(k)}), kInvalidCursor);  // nor does a closed one
  // An empty cursor ends at once.
  Cursor e;
  ASSERT_EQ(Sql("select RKey from TRow where RKey > :1").in(int32_t{9}).out(k).open(e), kOk);
  EXPECT_EQ(e.fetch({To(k)}), kNoData);
}

TEST_F(LayerTest, SchemasReachTheirOwnRowsAndTheSharedOnes) {
  tdb->Exec("NEKBASIS", "insert into Nek102Whl (FtxNumSpr, FtxWhl, FtxSpr, FtxDok) values (8, 1000, 1, 'Text')");
  // The schema is switched away and back, once in lower case. TRow follows the switch, while the
  // table named with NEKBASIS gives the same row under each schema.
  for (const char* schema : {"MANDANT1", "mandant2", "MANDANT1"}) {
    ASSERT_EQ(s->SetSchema(schema), kOk) << schema;
    Fixed<20> txt;
    ASSERT_EQ(Sql("select RTxt from TRow where RKey = 1").out(txt).one(), kOk);
    EXPECT_EQ(txt, std::string(schema) == "mandant2" ? "other" : "eins");
    Fixed<256> doc;
    ASSERT_EQ(Sql("select FtxDok from NEKBASIS.Nek102Whl where FtxWhl = :1").in(int32_t{1000}).out(doc).one(), kOk);
    EXPECT_EQ(doc, "Text");
  }
  // Work done before a switch is kept.
  ASSERT_EQ(Sql("update TRow set RNum = 3 where RKey = 1").exec(), kOk);
  ASSERT_EQ(s->SetSchema("MANDANT2"), kOk);
  ASSERT_EQ(s->Commit(), kOk);
  EXPECT_EQ(tdb->Scalar("MANDANT1", "select RNum from TRow where RKey = 1"), "3");
  EXPECT_EQ(s->SetSchema("NOSUCH"), kUnknownSchema);
}

TEST_F(LayerTest, SchemaNamesThatAreNotPlainIdentifiersNeverReachTheDatabase) {
  // The names break different rules: a character that is not allowed, a digit or an underscore in
  // front, or a length of 31.
  for (const char* bad : {"MAND ANT", "MAND'ANT", "MAND/ANT", "MAND.ANT", "MAND\"X", "1MANDANT", "", "_X", "M;DROP",
                          "ABCDEFGHIJKLMNOPQRSTUVWXYZABCDE"}) {
    Stats before = s->stats();
    EXPECT_EQ(s->SetSchema(bad), kInvalidIdentifier) << bad;
    // Neither count has moved, so the name was refused before anything was sent; the schema in use
    // stays as well.
    EXPECT_EQ(s->stats().Statements() + s->stats().overhead, before.Statements() + before.overhead) << bad;
    EXPECT_EQ(s->schema(), "MANDANT1");
  }
  EXPECT_TRUE(IsPlainIdentifier("M$A#1_"));
}

TEST_F(LayerTest, DatesTimesAndTextsRoundTrip) {
  std::tm t{};
  t.tm_year = 2024 - 1900;
  t.tm_mon = 1;
  t.tm_mday = 29;
  t.tm_hour = 23;
  t.tm_min = 59;
  t.tm_sec = 58;
  ASSERT_EQ(Sql("insert into TRow (RKey, RTxt, RDtm) values (:1, :2, :3)").in(int32_t{7}).in("").inStamp(t).exec(),
            kOk);
  ASSERT_EQ(
      Sql("insert into TRow (RKey, RTxt, RDtm) values (:1, :2, :3)").in(int32_t{8}).in("x").inDate(19991231).exec(),
      kOk);
  ASSERT_EQ(s->Commit(), kOk);
  EXPECT_EQ(tdb->Scalar("MANDANT1", "select RDtm from TRow where RKey = 7"), "2024-02-29 23:59:58");
  EXPECT_EQ(tdb->Scalar("MANDANT1", "select RDtm from TRow where RKey = 8"), "1999-12-31 00:00:00");

  std::tm back{};
  int32_t day = 0;
  Fixed<20> txt("unchanged");
  // The same column is read twice, once as a full time stamp and once as a day number, which drops
  // 23:59:58 and gives 20240229.
  ASSERT_EQ(Sql("select RDtm, RDtm, RTxt from TRow where RKey = :1")
                .in(int32_t{7})
                .out(ToStamp(back))
                .outDate(day)
                .out(txt)
                .one(),
            kOk);
  EXPECT_EQ(day, 20240229);
  EXPECT_EQ(back.tm_hour, 23);
  EXPECT_EQ(back.tm_min, 59);
  EXPECT_EQ(back.tm_sec, 58);
  EXPECT_EQ(txt, "");

  // A date range compares the typed column.
  int32_t cnt = 0;
  // The end of the range is exclusive. Key 1 at midnight and key 7 at 23:59:58 lie on 29 February
  // and count; key 8 of 1999 and the NULL of key 2 do not.
  ASSERT_EQ(
      Sql("select count(*) from TRow where RDtm >= :1 and RDtm < :2").inDate(20240229).inDate(20240301).out(cnt).one(),
      kOk);
  EXPECT_EQ(cnt, 2);
}

TEST_F(LayerTest, TimeTextFunctionsAgreeOnBothBackends) {
  Fixed<4> hhmm;
  Fixed<8> ymd;
  Fixed<12> ymdhm;
  // SQLite has no to_char or to_timestamp of its own, so the layer has to supply them with
  // PostgreSQL's results. The third column turns text into a time and back and must return it
  // unchanged.
  ASSERT_EQ(Sql("select to_char(RDtm, 'hh24mi'), to_char(RDtm, 'yyyymmdd'), "
                "to_char(to_timestamp(:1, 'yyyymmddhh24mi'), 'yyyymmddhh24mi') from TRow where RKey = 1")
                .in("202402290745")
                .out(hhmm)
                .out(ymd)
                .out(ymdhm)
                .one(),
            kOk);
  EXPECT_EQ(hhmm, "0000");
  EXPECT_EQ(ymd, "20240229");
  EXPECT_EQ(ymdhm, "202402290745");
  ASSERT_EQ(Sql("update TRow set RDtm = to_timestamp(:1, 'yyyymmddhh24mi') where RKey = 2").in("202312312359").exec(),
            kOk);
  ASSERT_EQ(Sql("select to_char(RDtm, 'hh24mi') from TRow where RKey = 2").out(hhmm).one(), kOk);
  EXPECT_EQ(hhmm, "2359");
  int32_t day = 0;
  ASSERT_EQ(Sql("select RDtm from TRow where RKey = 2").outDate(day).one(), kOk);
  EXPECT_EQ(day, 20231231);
}

TEST_F(LayerTest, ColumnLevelFallbackPerSchema) {
  // MANDANT1 now lacks a column that level 1 reads. The first try fails with the unknown column
  // and WithFallback goes on to level 0, which does without RNum.
  tdb->DropColumns("MANDANT1", "TRow", {"RNum"});
  auto read = [](int32_t& num, Fixed<20>& txt) {
    return WithFallback("TRow.read", 1, [&](int level) {
      // Each try clears both outputs first, so a lower level that does not read RNum leaves 0 and
      // not what an earlier try or the caller had there.
      num = 0;
      txt.clear();
      if (level == 1) return Sql("select RTxt, RNum from TRow where RKey = 1").out(txt).out(num).one();
      return Sql("select RTxt from TRow where RKey = 1").out(txt).one();
    });
  };
  int32_t num = -1;
  Fixed<20> txt;
  EXPECT_EQ(read(num, txt), kOk);
  EXPECT_EQ(txt, "eins");
  EXPECT_EQ(num, 0);
  EXPECT_EQ(s->Level("TRow.read", 1), 0);
  uint64_t selects = s->stats().select;
  EXPECT_EQ(read(num, txt), kOk);
  EXPECT_EQ(s->stats().select, selects + 1) << "the lower level holds: no second try at the newest";

  // The lower level is remembered for each schema apart, so MANDANT2, which still has the column,
  // starts at level 1 and delivers its 77.
  ASSERT_EQ(s->SetSchema("MANDANT2"), kOk);
  EXPECT_EQ(s->Level("TRow.read", 1), 1);
  EXPECT_EQ(read(num, txt), kOk);
  EXPECT_EQ(num, 77);
  EXPECT_EQ(txt, "other");
}

TEST_F(LayerTest, StatementsAreCountedByKind) {
  s->ResetStats();
  int32_t n = 0;
  Cursor c;
  Sql("select RNum from TRow where RKey = 1").out(n).one();
  Sql("select RKey from TRow").out(n).open(c);
  Sql("insert into TRow (RKey, RTxt) values (9, 'n')").exec();
  Sql("update TRow set RNum = 1 where RKey = 9").exec();
  Sql("delete from TRow where RKey = 9").exec();
  s->Commit();
  const Stats& st = s->stats();
  // The opened cursor counts as a select too, so one read and one cursor make 2, with cursorOpen
  // telling the cursor apart.
  EXPECT_EQ(st.select, 2u);
  EXPECT_EQ(st.cursorOpen, 1u);
  EXPECT_EQ(st.insert, 1u);
  EXPECT_EQ(st.update, 1u);
  EXPECT_EQ(st.del, 1u);
  EXPECT_EQ(st.commit, 1u);
}

TEST_F(LayerTest, RuntimeStatementLengthLimit) {
  std::string head = "select count(*) from TRow where RKey >= 0";
  std::string text = head + std::string(400 - head.size(), ' ');
  ASSERT_EQ(text.size(), 400u);
  ASSERT_TRUE(CheckRuntimeLength(text, "SQLTest"));
  int32_t n = 0;
  EXPECT_EQ(Sql(text).out(n).one(), kOk);
  EXPECT_EQ(n, 2);
  // One character more than the 400 allowed ends the process. EXPECT_EXIT runs the call in a child
  // process, so the test itself goes on, and matches the name and the length 401 in the error
  // output.
  EXPECT_EXIT(CheckRuntimeLength(text + " ", "SQLTest"), ::testing::ExitedWithCode(1), "SQLTest.*401");
}

TEST(ServiceText, Forms) {
  Service v;
  ASSERT_TRUE(ParseService("sqlite:/var/lib/qel", v));
  EXPECT_EQ(v.backend, Backend::Sqlite);
  EXPECT_EQ(v.directory, "/var/lib/qel");
  ASSERT_TRUE(ParseService("postgresql:db.example:5433/zeit", v));
  EXPECT_EQ(v.host, "db.example");
  EXPECT_EQ(v.port, "5433");
  EXPECT_EQ(v.database, "zeit");
  // The last slash separates the database, so what stands before it can be a socket directory. v
  // still holds port 5433 from the parse before, so the check of the port shows that a new parse
  // clears it.
  ASSERT_TRUE(ParseService("postgresql:/tmp/sock/zeit", v));
  EXPECT_EQ(v.host, "/tmp/sock");
  EXPECT_EQ(v.port, "");
  EXPECT_FALSE(ParseService("oracle:x", v));
  EXPECT_FALSE(ParseService("postgresql:host", v));
}

TEST(LoginFailure, ReportsAStatusAndKeepsThePasswordOut) {
  Session s;
  EXPECT_NE(s.Connect("u", "geheim", "sqlite:/nonexistent/dir"), kOk);
  EXPECT_EQ(s.lastMessage().find("geheim"), std::string::npos);
  EXPECT_NE(s.Connect("u", "geheim", "nonsense"), kOk);
  EXPECT_FALSE(s.Connected());
}

// Another process of the installation holds a lock when this one logs in (a
// fresh database still switching to WAL, or a write in progress): the log-in
// waits for it instead of failing with "database is locked".
TEST(SqliteBusy, LogInAndWritesWaitForAnotherProcessesLock) {
  // mkdtemp writes the real name into this array, so it cannot be a literal.
  char tmpl[] = "/tmp/qel_busy_XXXXXX";
  ASSERT_NE(mkdtemp(tmpl), nullptr);
  const std::string dir = tmpl;
  auto open = [&](const char* name) {
    sqlite3* h = nullptr;
    EXPECT_EQ(sqlite3_open((dir + "/" + name).c_str(), &h), SQLITE_OK);
    return h;
  };
  sqlite3* shared = open("NEKBASIS.db");
  sqlite3* client = open("MANDANT1.db");
  ASSERT_EQ(sqlite3_exec(shared, "create table T (N integer)", nullptr, nullptr, nullptr), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(client, "create table C (N integer)", nullptr, nullptr, nullptr), SQLITE_OK);
  // Still in rollback-journal mode: the switch to WAL needs the file alone.
  for (sqlite3* h : {shared, client})
    ASSERT_EQ(sqlite3_exec(h, "begin; select count(*) from sqlite_master", nullptr, nullptr, nullptr), SQLITE_OK);
  // The begin alone takes no lock; the select after it takes a shared one and holds it until the
  // commit, which this thread sends after 300 ms. Until then the log-in has to wait.
  std::thread release([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    for (sqlite3* h : {shared, client}) sqlite3_exec(h, "commit", nullptr, nullptr, nullptr);
  });
  Session s;
  EXPECT_EQ(s.Connect("qel", "", "sqlite:" + dir), kOk) << s.lastMessage();
  EXPECT_EQ(s.SetSchema("MANDANT1"), kOk) << s.lastMessage();
  // The thread uses the two handles, so it has to be done before this one uses them again.
  release.join();

  // A write of this session waits for the other's write to be committed.
  SetDb(&s);
  // begin immediate takes the write lock at once, without waiting for the first write, so the
  // insert of the session below has a lock to meet.
  ASSERT_EQ(sqlite3_exec(shared, "begin immediate; insert into T values (1)", nullptr, nullptr, nullptr), SQLITE_OK);
  std::thread commit([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    sqlite3_exec(shared, "commit", nullptr, nullptr, nullptr);
  });
  EXPECT_EQ(Sql("insert into NEKBASIS.T (N) values (2)").exec(), kOk) << s.lastMessage();
  EXPECT_EQ(s.Commit(), kOk);
  commit.join();
  // s ends with this function, so it must not stay the current session.
  SetDb(nullptr);
  sqlite3_close(shared);
  sqlite3_close(client);
  std::filesystem::remove_all(dir);
}

// A log-in that fails reports the same text whatever the password was.
TEST(LoginFailure, TextDoesNotDependOnThePassword) {
  std::string service = "sqlite:/nonexistent/dir";
  const char* backend = std::getenv("QEL_TEST_BACKEND");
  if (backend && std::string(backend) == "pg") {
    Service pg;
    const char* base = std::getenv("QEL_TEST_PG");
    if (!base || !ParseService(base, pg) || pg.backend != Backend::Postgres) GTEST_SKIP() << "no test server";
    // On PostgreSQL the log-in is made to fail by the database name, with the test server's own
    // host and port.
    service = "postgresql:" + pg.host + (pg.port.empty() ? "" : ":" + pg.port) + "/qel_no_such_database";
  }
  std::string first;
  // Single letters are likely to occur in an error text. If the layer blotted out the password
  // wherever it stood, these would riddle the text with stars and make it differ from password to
  // password.
  for (const char* pw : {"Geheim-4711", "a", "e", "o", "t", "n", "s", ""}) {
    SCOPED_TRACE(pw);
    Session s;
    ASSERT_NE(s.Connect("qel", pw, service), kOk);
    const std::string& m = s.lastMessage();
    EXPECT_FALSE(m.empty());
    EXPECT_EQ(m.find("***"), std::string::npos) << m;
    if (first.empty()) first = m;
    EXPECT_EQ(m, first);
  }
  EXPECT_EQ(first.find("Geheim"), std::string::npos) << first;
}

// The driver's texts of failed log-ins as libpq and SOCI give them: the
// report keeps 70 characters, so the server's reason must lead.
TEST(LoginFailure, PostgresReasonComesFirst) {
  // The head line is dropped, the reason moves to the front without its FATAL mark, the connection
  // part follows in brackets, and a further line is joined on with a semicolon. The host name
  // error has no such connection part and keeps its order, and an unknown text comes back
  // unchanged.
  const std::string head = "Cannot establish connection to the database.\n";
  const struct {
    std::string driver, reason;
  } cases[] = {
      {head + "connection to server on socket \"/tmp/pg/.s.PGSQL.5433\" failed: FATAL:  password authentication "
              "failed for user \"qel\"\n",
       "password authentication failed for user \"qel\" (connection to server on socket \"/tmp/pg/.s.PGSQL.5433\")"},
      {head + "connection to server on socket \"/tmp/pg/.s.PGSQL.5433\" failed: FATAL:  database \"zeit\" does not "
              "exist\n",
       "database \"zeit\" does not exist (connection to server on socket \"/tmp/pg/.s.PGSQL.5433\")"},
      {head + "connection to server on socket \"/tmp/pg/.s.PGSQL.5499\" failed: No such file or directory\n\tIs the "
              "server running locally and accepting connections on that socket?\n",
       "No such file or directory (connection to server on socket \"/tmp/pg/.s.PGSQL.5499\"); Is the server running "
       "locally and accepting connections on that socket?"},
      {head + "connection to server at \"db.example\" (10.0.0.7), port 5432 failed: Connection refused\n\tIs the "
              "server running on that host and accepting TCP/IP connections?\n",
       "Connection refused (connection to server at \"db.example\" (10.0.0.7), port 5432); Is the server running on "
       "that host and accepting TCP/IP connections?"},
      {head + "could not translate host name \"nohost.invalid\" to address: Name or service not known\n",
       "could not translate host name \"nohost.invalid\" to address: Name or service not known"},
      {"some other text", "some other text"},
  };
  for (const auto& c : cases) {
    const std::string got = PgConnectReason(c.driver);
    EXPECT_EQ(got, c.reason);
    EXPECT_EQ(got.find('\n'), std::string::npos);
  }
}

}  // namespace
}  // namespace qel::db
