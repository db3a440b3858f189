// The day's balance row written as one insert: the row as the statements one
// by one leave it, nothing held where an outcome is not known, the row
// written before anything reads it, dropped work taking it along, and a
// refused insert made again statement by statement with the callers' reports.
#include "shared/day_balance_memory.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/civil_date.h"
#include "db/families.h"
#include "db/session.h"
#include "db/status.h"
#include "e2e/loop_fixture.h"
#include "e2e/memory_run.h"
#include "platform/clock.h"
#include "shared/day_memory.h"
#include "shared/run_state.h"
#include "shared/sql_hlp.h"
#include "sql/dayeval/day_postings.h"
#include "support/process_state.h"
#include "support/test_db.h"

namespace qel {
namespace {

using test::Stamp;

constexpr const char* kPnr = "00000001";
const FailureReport kInsertReport{"SQLInsertNek320Qel", 1029, "SQLInsertNek320Qel"};
const FailureReport kBalanceReport{"320QelInsUpd", 1035, "SQLUpdateNek320Qel"};
const FailureReport kSlotReport{"SQLUpdateNek320QelSld", 1006, "SQLUpdateNek320QelSld"};

QelSatz Balance(int32_t base) {
  QelSatz q;
  q.QelVab = base + 1;
  q.QelVtk = base + 2;
  q.QelMab = base + 5;
  q.QelSol = base + 7;
  q.QelPse = base + 11;
  q.QelUnb = -base;
  return q;
}

// What a day writes to its row, in its order.
struct Writes {
  const char* name;
  bool balance;
  std::vector<std::pair<int32_t, int32_t>> slots;  // slot, minutes
};

class DayBalanceMemoryTest : public test::DbTest {
 protected:
  void SetUp() override {
    DbTest::SetUp();
    if (IsSkipped()) return;
    ClearDayMemory();
    SetDayBalanceMemoryOn(true);
    qel::Run().lVon = 20240301;
    qel::Run().lBis = 20240310;
    platform::SetFixedTime(test::LocalStamp(20240320, 12));
  }
  void TearDown() override {
    if (!IsSkipped()) db::Db().Rollback();
    SetDayBalanceMemoryOn(true);
    ClearDayMemory();
    qel::Run().lVon = qel::Run().lBis = 0;
    DbTest::TearDown();
  }
  void Ztg(int32_t day, int hh = 0) {
    db::Db().Commit();
    tdb->Exec("MANDANT1", "insert into Nek329Ztg (ZtgPnr, ZtgVon, ZtgAkr) values (?1, ?2, 'K1')",
              {kPnr, Stamp(day, hh)});
    // The day memory holds the day's assignment.
    ClearDayMemory();
    ZtgSatz z;
    MemoReadNek329Ztg(kPnr, day, &z);
  }
  // The day's writes through the memory; the results as the callers see them.
  std::string Write(int32_t day, const Writes& w) {
    std::string out = std::to_string(MemoInsertNek320QelNew(kPnr, day, kInsertReport));
    const QelSatz q = Balance(7);
    if (w.balance) out += " " + std::to_string(MemoUpdateNek320Qel(kPnr, day, 1, &q, 1, kBalanceReport));
    for (auto [slot, minutes] : w.slots)
      out += " " + std::to_string(MemoUpdateNek320QelSld(kPnr, day, 1, slot, minutes, kSlotReport));
    return out;
  }
  // The stored row of the day, its time stamp aside.
  std::string Row(int32_t day) {
    db::Db().Commit();
    const std::vector<test::Row> rows =
        tdb->Query("MANDANT1",
                   "select QelZtr, QelVab, QelVtk, QelNae, QelNtk, QelMab, QelMtk, QelSol, QelVhs, QelBez, QelUnb, "
                   "QelFhz, QelZgs, QelZsd, QelSa1, QelSa2, QelSa3, QelSa4, QelSa5, QelSa6, QelSa7, QelPse, QelPbz, "
                   "QelMax, QelSoi, QelNrm, QelVt1, QelVt7, QelSo2, QelSta, QelErf, "
                   "case when QelDat is null then 'no stamp' else 'stamp' end from Nek320Qel where QelDtm = ?1",
                   {Stamp(day)});
    std::string out;
    for (const test::Row& r : rows) out += test::RowText(r, "|") + "\n";
    return out;
  }
  uint64_t Statements() { return db::Db().stats().Statements(); }
};

// Each shape of a day's writes leaves the row the statements one by one
// leave, with one statement.
TEST_F(DayBalanceMemoryTest, TheDaysWritesGoAsOneInsertOfTheRowTheyLeave) {
  const std::vector<Writes> cases = {
      {"the new row alone", false, {}},
      {"with the balance", true, {}},
      {"with slot additions", false, {{1, 30}, {3, -12}, {1, 5}}},
      {"with both", true, {{7, 480}, {2, 15}}},
  };
  int32_t day = 20240301;
  for (const Writes& w : cases) {
    const int32_t plain = day, held = AddDays(day, 1);
    day = AddDays(day, 2);
    Ztg(plain);
    SetDayBalanceMemoryOn(false);
    const std::string plainResults = Write(plain, w);
    SetDayBalanceMemoryOn(true);
    Ztg(held);
    const uint64_t before = Statements();
    EXPECT_EQ(Write(held, w), plainResults) << w.name;
    EXPECT_EQ(Statements(), before) << w.name << ": held";
    EXPECT_EQ(Row(held), Row(plain)) << w.name;
    EXPECT_EQ(Statements(), before + 1) << w.name;
  }
}

// A statement on the balance rows or the day assignments finds the row
// written; dropped work takes it along.
TEST_F(DayBalanceMemoryTest, TheRowIsWrittenBeforeAnythingReadsItAndDroppedWithTheWork) {
  Ztg(20240302);
  ASSERT_EQ(Write(20240302, {"", true, {{1, 60}}}), "0 1 1");
  QelSatz read;
  EXPECT_EQ(SQLReadNek320Qel(kPnr, 20240302, 1, &read), db::kOk);
  EXPECT_EQ(read.QelSa1, 60);
  EXPECT_EQ(read.QelVab, Balance(7).QelVab);

  Ztg(20240303);
  ASSERT_EQ(Write(20240303, {"", true, {}}), "0 1");
  db::Db().Rollback();
  FlushDayBalanceMemory();
  EXPECT_EQ(Row(20240303), "");
}

// Where the insert's outcome is not known it runs at once, as before: a day
// whose assignment is stored with a time of day fails on the parent key.
TEST_F(DayBalanceMemoryTest, AnUnknownOutcomeRunsAtOnce) {
  Ztg(20240304, 6);
  const uint64_t before = Statements();
  EXPECT_EQ(MemoInsertNek320QelNew(kPnr, 20240304, kInsertReport), db::kFailed);
  EXPECT_EQ(Statements(), before + 1);
  EXPECT_EQ(db::Db().lastStatus(), db::kParentMissing);
}

// An insert refused all the same is made again statement by statement; each
// failure is reported as its caller gives it.
TEST_F(DayBalanceMemoryTest, ARefusedInsertIsMadeAgainStatementByStatement) {
  if (tdb->isPg()) {
    tdb->Exec("MANDANT1",
              "create function qel_refuse() returns trigger language plpgsql as $$ begin "
              "raise exception 'refused'; end $$");
    tdb->Exec("MANDANT1",
              "create trigger qel_refuse before insert on Nek320Qel for each row execute function qel_refuse()");
  } else {
    tdb->Exec("MANDANT1",
              "create trigger qel_refuse before insert on Nek320Qel begin select raise(abort, 'refused'); end");
  }
  Ztg(20240305);
  ASSERT_EQ(Write(20240305, {"", true, {{2, 10}}}), "0 1 1");
  ASSERT_EQ(SQLCommit(), 1);
  EXPECT_EQ(Row(20240305), "");
  const std::vector<test::Row> reports = tdb->Query(
      "NEKBASIS", "select LogFkt || ' ' || LogMsg || ' ' || cast(LogTErr as text) from Nek001Log order by LogTErr");
  std::string got;
  for (const test::Row& r : reports) got += test::RowText(r, "|") + "\n";
  EXPECT_EQ(got,
            "SQLUpdateNek320QelSld SQLUpdateNek320QelSld 1006\n"
            "SQLInsertNek320Qel SQLInsertNek320Qel 1029\n"
            "SQLUpdateNek320Qel 320QelInsUpd 1035\n");
}

// A range run with the memory writes the rows, log and error rows of one
// without it, with fewer statements.
struct RunOutcome {
  std::string rows, trace;
  uint64_t statements = 0;
};

bool Evaluate(bool memory, RunOutcome& out, std::string& why) {
  auto db = e2e::MemoryRunClient(why);
  if (!db) return false;
  e2e::LoopWorld w{*db};
  w.Base();
  for (const char* p : {"00000001", "00000002"}) {
    w.Person(p, 20240101);
    w.Days(p, 20240301, 20240320);
  }
  for (int32_t d = 20240304; d <= 20240315; d = AddDays(d, 1))
    for (auto [hh, fkt] : {std::pair{7, 1}, std::pair{16, 2}})
      db->Exec("MANDANT1",
               "insert into Nek321Bch (BchPnr, BchVon, BchUhr, BchFkt, BchFcd, BchDat, BchErf) "
               "values ('00000001', ?1, ?2, cast(?3 as integer), 'K', ?4, 'TERMINAL')",
               {Stamp(d), Stamp(d, hh), std::to_string(fkt), Stamp(20240301)});
  // A day without its assignment: its row cannot be held.
  db->Exec("MANDANT1", "delete from Nek329Ztg where ZtgPnr = '00000002' and ZtgVon = ?1", {Stamp(20240308)});
  SetDayBalanceMemoryOn(memory);
  const e2e::RangeRun run = e2e::RunTwoPersons(*db, 20240304, 20240317);
  out.trace = run.trace;
  out.statements = run.statements;
  out.rows = e2e::RowLines(*db, "MANDANT1",
                           {"select QelPnr, QelZtr, QelDtm, QelVab, QelVtk, QelMab, QelSol, QelSa1, QelSa2, QelSa3, "
                            "QelVt1, QelSta, QelErf from Nek320Qel order by QelPnr, QelZtr, QelDtm"});
  out.rows += e2e::RowLines(*db, "NEKBASIS",
                            {"select LogPnr, LogDtm, LogFkt, LogTErr, LogMsg, LogSErr from Nek001Log order by LogStz"});
  test::ResetProcessState();
  return true;
}

TEST(DayBalanceMemoryRunTest, RangeWithTheMemoryWritesWhatTheStatementsWrite) {
  RunOutcome with, without;
  std::string why;
  if (!Evaluate(false, without, why)) GTEST_SKIP() << why;
  ASSERT_TRUE(Evaluate(true, with, why)) << why;
  EXPECT_EQ(with.rows, without.rows);
  EXPECT_EQ(with.trace, without.trace);
  EXPECT_LT(with.statements + 20, without.statements) << with.statements << " " << without.statements;
}

}  // namespace
}  // namespace qel
