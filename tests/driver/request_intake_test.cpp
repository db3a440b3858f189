/*
 * Runs requests from the queue table, a date range and a parameter file through the intake and
 * checks which units come out, in which schema and with which dates. The requests work on the
 * session behind db::Db(), while tdb prepares and inspects the tables over a connection of its
 * own. The unit observer notes the run state in g_units or, in the kill test, writes a result row
 * instead. A queue key needs ParmKey, ReadParmKeyRows and RunRequest in that order; the last one
 * deletes the rows that were read.
 */
#include "driver/request_intake.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <ctime>
#include <string>
#include <thread>
#include <vector>

#include "db/session.h"
#include "db/sql.h"
#include "driver/person_loop.h"
#include "platform/clock.h"
#include "platform/process.h"
#include "shared/run_state.h"
#include "shared/sql_hlp.h"
#include "support/process_state.h"
#include "support/test_db.h"

namespace qel {
namespace {

// What the person loop saw of each unit.
struct Unit {
  std::string schema, sessionSchema, von, bis;
  int32_t runVon, runBis, standard, nurSaldo;
};
std::vector<Unit> g_units;

// Copies the values out of the run state, because the next unit overwrites them there. The schema
// is taken twice, from the run state and from the session, so that a test can tell where the
// statements of a unit really went.
void RecordUnit() {
  RunState& r = qel::Run();
  g_units.push_back({r.szSchema.c_str(), db::Db().schema(), r.szPnrVon.c_str(), r.szPnrBis.c_str(), r.lRunVon,
                     r.lRunBis, r.bStandardZeitraum, r.bNurSaldo});
}

// A person loop that writes one result row per unit, as an evaluation
// replaces its earlier results.
int32_t g_lauf = 0;
int g_calls = 0;
void WriteResult() {
  const char* pnr = qel::Run().szPnrVon.c_str();
  ++g_calls;
  // ErgPnr is the primary key of TErg, so a second run for the same person would fail on the
  // insert without this delete. With it the row is replaced and ErgLauf names the latest run.
  db::Sql("delete from TErg where ErgPnr = :1").in(pnr).exec();
  db::Sql("insert into TErg (ErgPnr, ErgLauf) values (:1, :2)").in(pnr).in(g_lauf).exec();
}

class RequestIntakeTest : public test::DbTest {
 protected:
  void SetUp() override {
    DbTest::SetUp();
    if (IsSkipped()) return;
    tdb->AddCalendar(20240101, 20240331);
    // The expected values hang on this day: the default range 20240309 to 20240310 and the log
    // purge's limit of 2024-02-10.
    platform::SetFixedTime(test::LocalStamp(20240310, 12));
    ResetRunState();
    ResetIntake();
    RunState& r = qel::Run();
    r.AusgabeModus = 4;
    r.szSchema = "MANDANT1";
    r.szAktSchema = "MANDANT1";
    SetUnitObserver(RecordUnit);
    g_units.clear();
    for (const char* c : {"MANDANT1", "MANDANT2"})
      tdb->Exec("NEKBASIS", "insert into Nek112Mnd (MndSch, MndKon, MndBiv, MndNum, MndSto) values (?1, 0, 5, '1', ?2)",
                {c, std::string(c) == "MANDANT1" ? "11111" : "22222"});
  }
  void Row(int32_t key, int32_t lfd, const char* schema, const char* pnr, test::Param dvo, test::Param dbi,
           const char* inh = "") {
    tdb->Exec("NEKBASIS",
              "insert into Nek001Prm (PrmNum, PrmLfd, PrmSch, PrmPnr, PrmDvo, PrmDbi, PrmInh) values "
              "(cast(?1 as integer), cast(?2 as integer), ?3, ?4, ?5, ?6, ?7)",
              {std::to_string(key), std::to_string(lfd), schema, pnr, dvo, dbi, inh});
  }
  // ParmKey has to be set before ReadParmKeyRows, which loads that key's rows into the list that
  // RunRequest then works.
  void RunKey(int key) {
    qel::Run().ParmKey = key;
    ReadParmKeyRows();
    RunRequest(RequestSource::List);
  }
  int Count(const std::string& sql) { return std::stoi(tdb->Scalar("NEKBASIS", sql)); }
  // Another process writing the queue table: its write lock is held until Release.
  void HoldQueueLock() {
    // Share row exclusive conflicts with the lock a delete takes but lets plain selects through,
    // so a request can read its rows and is stopped at its delete. In SQLite, begin immediate
    // takes the write lock at once, before anything is written.
    if (tdb->isPg()) {
      tdb->Exec("NEKBASIS", "begin");
      tdb->Exec("NEKBASIS", "lock table nek001prm in share row exclusive mode");
    } else {
      tdb->Exec("NEKBASIS", "begin immediate");
    }
  }
  void Release() { tdb->Exec("NEKBASIS", "commit"); }
};

TEST_F(RequestIntakeTest, QueueRowsBecomeRunUnits) {
  Row(7, 1, "mandant1", "00000001", test::Stamp(19000101), test::Stamp(19000101));
  Row(7, 2, "MANDANT1", "00000002", test::Stamp(20240201), std::nullopt);
  Row(7, 3, "MANDANT1", "00000003", test::Stamp(20231201), test::Stamp(20240601));
  Row(8, 1, "MANDANT1", "00000009", test::Stamp(20240201), std::nullopt);
  RunKey(7);
  ASSERT_EQ(g_units.size(), 3u);
  // 19000101 counts as no date: the default range, yesterday to today.
  EXPECT_EQ(g_units[0].runVon, 20240309);
  EXPECT_EQ(g_units[0].runBis, 20240310);
  EXPECT_EQ(g_units[0].standard, 1);
  EXPECT_EQ(g_units[0].schema, "MANDANT1");
  // An empty last date runs the first date alone.
  EXPECT_EQ(g_units[1].runVon, 20240201);
  EXPECT_EQ(g_units[1].runBis, 20240201);
  EXPECT_EQ(g_units[1].standard, 0);
  EXPECT_EQ(g_units[1].von, "00000002");
  EXPECT_EQ(g_units[1].bis, "00000002");
  // Clamped to the calendar.
  EXPECT_EQ(g_units[2].runVon, 20240101);
  EXPECT_EQ(g_units[2].runBis, 20240331);
  // The key's rows are gone and committed; another key's rows stay.
  EXPECT_EQ(Count("select count(*) from Nek001Prm where PrmNum = 7"), 0);
  EXPECT_EQ(Count("select count(*) from Nek001Prm where PrmNum = 8"), 1);
}

TEST_F(RequestIntakeTest, SchemaSwitchesAndAFailedSwitchRetried) {
  Row(5, 1, "MANDANT1", "00000001", test::Stamp(20240201), std::nullopt);
  Row(5, 2, "MANDANT2", "00000002", test::Stamp(20240202), std::nullopt);
  Row(5, 3, "MANDANT2", "00000003", test::Stamp(20240203), std::nullopt);
  Row(5, 4, "NOSUCH", "00000004", test::Stamp(20240204), std::nullopt);
  Row(5, 5, "NOSUCH", "00000005", test::Stamp(20240205), std::nullopt);
  Row(5, 6, "MANDANT1", "00000006", test::Stamp(20240206), std::nullopt);
  // Row 2 switches to MANDANT2 and row 6 back to MANDANT1, which makes the 2 below. The two failed
  // switches to NOSUCH do not count, and their rows give no unit, so g_units[3] is row 6.
  uint64_t before = db::Db().stats().schemaSwitch;
  RunKey(5);
  ASSERT_EQ(g_units.size(), 4u);
  EXPECT_EQ(g_units[1].sessionSchema, "MANDANT2");
  EXPECT_EQ(g_units[2].sessionSchema, "MANDANT2");
  EXPECT_EQ(g_units[3].sessionSchema, "MANDANT1");
  EXPECT_EQ(db::Db().stats().schemaSwitch - before, 2u) << "A to B, then back to A: the third row stays";
  EXPECT_EQ(qel::Run().szAktSchema, "MANDANT1");
  // Each failed switch is reported with its row's first person and date.
  auto errs =
      tdb->Query("NEKBASIS", "select LogPnr, LogDtm, LogFkt from Nek001Log where LogTErr = 1009 order by LogPnr");
  // Two entries for two rows: the failure for row 4 does not keep row 5 from trying NOSUCH again.
  ASSERT_EQ(errs.size(), 2u);
  EXPECT_EQ(*errs[0][0], "00000004");
  EXPECT_EQ(errs[0][1]->substr(0, 10), "2024-02-04");
  EXPECT_EQ(*errs[0][2], "SQLChangeSchema");
  EXPECT_EQ(*errs[1][0], "00000005");
  EXPECT_EQ(Count("select count(*) from Nek001Err where ErrKey = 1009"), 2);
  // The client record has to follow the schema back; 22222 here would be the record of MANDANT2.
  EXPECT_EQ(qel::Run().aktMndSatz.MndSto, "11111");
  EXPECT_EQ(qel::Run().MndBiv, 5);
}

TEST_F(RequestIntakeTest, RequestDeletesOnlyWhatItRead) {
  // No rows: nothing is deleted, and the running number of an earlier request does not carry over.
  Row(3, 1, "MANDANT1", "00000001", test::Stamp(20240201), std::nullopt);
  RunKey(3);
  // Queued after key 3 was worked, so its first row is already gone and the count of 1 below is
  // this row. A request for key 4 that still held the earlier key's state could delete it.
  Row(3, 2, "MANDANT1", "00000001", test::Stamp(20240201), std::nullopt);
  qel::Run().ParmKey = 4;
  ReadParmKeyRows();
  RunRequest(RequestSource::List);
  EXPECT_EQ(Count("select count(*) from Nek001Prm where PrmNum = 3"), 1);
}

TEST_F(RequestIntakeTest, BalanceOnlyRowsSetTheSwitches) {
  Row(9, 1, "MANDANT1", "00000001", test::Stamp(20240201), std::nullopt, "*saldo");
  Row(9, 2, "MANDANT1", "00000001", test::Stamp(20240201), std::nullopt);
  RunKey(9);
  ASSERT_EQ(g_units.size(), 2u);
  EXPECT_EQ(g_units[0].nurSaldo, 1);
  EXPECT_EQ(g_units[1].nurSaldo, 0);
  EXPECT_EQ(tdb->Scalar("MANDANT1", "select count(*) from Nek320Sal where SalPnr = '00000001'"), "1");
}

TEST_F(RequestIntakeTest, BalanceOnlyRowStartedInTheUnitsOwnSchema) {
  tdb->Exec("MANDANT2",
            "insert into Nek320Sal (SalPnr, SalDtm, SalMin, SalSa1) values ('00000006', 20240101, 480, 99)");
  Row(24, 1, "MANDANT1", "00000001", test::Stamp(20240201), std::nullopt);
  Row(24, 2, "MANDANT2", "00000006", test::Stamp(20240201), std::nullopt, "*saldo");
  Row(24, 3, "MANDANT2", "00000007", test::Stamp(20240201), std::nullopt, "*saldo");
  Row(24, 4, "NOSUCH", "00000008", test::Stamp(20240201), std::nullopt, "*saldo");
  RunKey(24);
  ASSERT_EQ(g_units.size(), 3u);
  EXPECT_EQ(tdb->Scalar("MANDANT1", "select count(*) from Nek320Sal"), "0")
      << "no stray row in another client's schema";
  auto rows = tdb->Query("MANDANT2", "select SalPnr, SalDtm, SalMin, SalSa1 from Nek320Sal order by SalPnr");
  ASSERT_EQ(rows.size(), 2u) << "a unit whose switch failed starts no row";
  EXPECT_EQ(test::RowText(rows[0]), "00000006|0|0|0") << "the person's own row is reset";
  EXPECT_EQ(*rows[1][0], "00000007");
}

TEST_F(RequestIntakeTest, RequestEndWaitsForAnotherProcessesWrite) {
  std::vector<int32_t> waits;
  platform::SetSleepHook([&](int32_t ms) { waits.push_back(ms); });
  // Throwing turns a fatal end of the run into something EXPECT_NO_THROW can report; a real exit
  // would take the test process with it.
  platform::SetExitHook([](int code) { throw code; });
  Row(9, 1, "MANDANT1", "00000001", test::Stamp(20240201), std::nullopt);
  Row(9, 2, "MANDANT1", "00000002", test::Stamp(20240201), std::nullopt);
  HoldQueueLock();
  // Until join, tdb belongs to this thread: the main thread is inside RunKey, which works on the
  // session's connection.
  std::thread other([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    Release();
  });
  EXPECT_NO_THROW(RunKey(9));
  other.join();
  EXPECT_EQ(Count("select count(*) from Nek001Prm where PrmNum = 9"), 0);
  EXPECT_TRUE(waits.empty()) << "the delete waited for the lock instead of failing and being tried again";
}

// A request killed after its results are committed and before the delete of
// its rows is committed: the rows stay, the results are whole, and a re-run
// works the request once.
TEST_F(RequestIntakeTest, KilledBetweenResultsAndDeleteKeepsItsRows) {
  for (const char* c : {"MANDANT1", "MANDANT2"})
    tdb->Exec(c, "create table TErg (ErgPnr VARCHAR(8) NOT NULL PRIMARY KEY, ErgLauf INTEGER)");
  Row(24, 1, "MANDANT1", "00000001", test::Stamp(20240201), std::nullopt);
  Row(24, 2, "MANDANT2", "00000002", test::Stamp(20240201), std::nullopt);
  // Reads through tdb, a different connection from the child's, so a row counts once it is
  // committed. 1+1 means that both clients' results of run 1 are in.
  auto results = [&] {
    return tdb->Scalar("MANDANT1", "select count(*) from TErg where ErgLauf = 1") + "+" +
           tdb->Scalar("MANDANT2", "select count(*) from TErg where ErgLauf = 1");
  };
  HoldQueueLock();  // the delete at the request's end cannot go through
  SetUnitObserver(WriteResult);
  // Observer and run number are set before the fork, because the child works on a copy of this
  // process's memory and would not see later changes.
  g_lauf = 1;
  pid_t child = fork();
  if (child == 0) {
    // A process of its own, with its own connection; the parent's are left alone.
    platform::SetExitHook([](int code) { _exit(code); });
    // _exit leaves out the exit handlers and static destructors inherited from the parent. A
    // failed log-in ends with 3, which makes WIFSIGNALED below false.
    if (SQLConnect(tdb->user().c_str(), tdb->password().c_str(), tdb->service().c_str(), "MANDANT1") != 0) _exit(3);
    qel::Run().ParmKey = 24;
    ReadParmKeyRows();
    RunRequest(RequestSource::List);
    _exit(0);
  }
  ASSERT_GT(child, 0);
  std::string seen;
  for (int i = 0; i < 500 && (seen = results()) != "1+1"; ++i) usleep(20000);
  ::kill(child, SIGKILL);
  int status = 0;
  waitpid(child, &status, 0);
  EXPECT_TRUE(WIFSIGNALED(status)) << "the request ended before it was killed";
  // Has to come before Release. A server process waiting for a lock does not notice that its
  // client is gone and could carry out the delete as soon as the lock is free.
  if (tdb->isPg())  // the killed process's server side, still waiting for the lock
    tdb->Exec("NEKBASIS",
              "select pg_terminate_backend(pid) from pg_stat_activity where datname = current_database() "
              "and pid <> pg_backend_pid() and wait_event_type = 'Lock'");
  Release();
  EXPECT_EQ(seen, "1+1") << "the results were not committed before the delete";
  EXPECT_EQ(Count("select count(*) from Nek001Prm where PrmNum = 24"), 2);

  g_lauf = 2;
  g_calls = 0;
  RunKey(24);
  EXPECT_EQ(g_calls, 2);
  EXPECT_EQ(Count("select count(*) from Nek001Prm where PrmNum = 24"), 0);
  EXPECT_EQ(tdb->Scalar("MANDANT1", "select ErgLauf from TErg"), "2");
  EXPECT_EQ(tdb->Scalar("MANDANT2", "select ErgLauf from TErg"), "2");
  RunKey(24);
  EXPECT_EQ(g_calls, 2) << "worked once";
}

TEST_F(RequestIntakeTest, LogPurgeOncePerDayAndOnlyForTheDefaultRange) {
  auto logRow = [&](const std::string& stamp) {
    tdb->Exec("NEKBASIS", "insert into Nek001Log (LogMsg, LogDat) values ('alt', ?1)", {stamp});
  };
  // The limit is midnight a month before the fixed day, 2024-02-10 00:00:00. This row lies on it
  // and is purged; the next one is a second later and stays.
  logRow(test::Stamp(20240210, 0, 0, 0));
  logRow(test::Stamp(20240210, 0, 0, 1));
  qel::Run().lVon = 20240201;
  qel::Run().lBis = 20240202;
  RunRequest(RequestSource::Range);
  EXPECT_EQ(Count("select count(*) from Nek001Log"), 2) << "explicit dates never purge";

  qel::Run().lVon = 0;
  RunRequest(RequestSource::Range);
  EXPECT_EQ(Count("select count(*) from Nek001Log"), 1) << "stamped at or before midnight a month ago";
  // Older than the limit, but the purge already ran on this day, so the row stays: one left over
  // plus two new ones make 3.
  logRow(test::Stamp(20240201));
  logRow(test::Stamp(20240220));
  qel::Run().lVon = 0;
  RunRequest(RequestSource::Range);
  EXPECT_EQ(Count("select count(*) from Nek001Log"), 3) << "once per day";
  // One day in seconds. The limit moves to 2024-02-11, which takes the rows of 10 and 1 February
  // and leaves the one of 20 February.
  platform::SetFixedTime(platform::Now() + 86400);
  qel::Run().lVon = 0;
  RunRequest(RequestSource::Range);
  EXPECT_EQ(Count("select count(*) from Nek001Log"), 1) << "the next day purges up to 2024-02-11";
}

TEST_F(RequestIntakeTest, ParameterFileRecordsAndShortLines) {
  std::string path = tdb->dir() + "/parm.txt";
  // Builds a record of fixed columns: schema from 0, person from 21, dates from 30. Two
  // eight-digit dates with a blank between them end at 47 characters, so a record of 46 lacks a
  // digit of its last date and runs the first date alone.
  auto line = [](const char* schema, const char* pnr, const std::string& dates) {
    std::string l = schema;
    l.resize(21, ' ');
    l += pnr;
    l.resize(30, ' ');
    return l + dates + "\n";
  };
  std::FILE* f = std::fopen(path.c_str(), "wb");
  std::string text = line("MANDANT1", "00000001", "01.02.2024 05.02.2024") +
                     line("MANDANT1", "00000002", "20240201 20240205") + "\n" +
                     line("MANDANT2", "00000003", "20240201 2024020") + "short\n";
  std::fwrite(text.data(), 1, text.size(), f);
  std::fclose(f);
  qel::Run().szParmFile = path;
  // RunRequest takes the open file over: afterwards fParmFile is null and the path can no longer
  // be opened.
  qel::Run().fParmFile = std::fopen(path.c_str(), "rb");
  RunRequest(RequestSource::ParmFile);
  ASSERT_EQ(g_units.size(), 3u) << "a short line is passed over, the records after it are still run";
  EXPECT_EQ(g_units[0].runVon, 20240201);
  EXPECT_EQ(g_units[0].runBis, 20240205);
  EXPECT_EQ(g_units[1].runVon, 20240201);
  EXPECT_EQ(g_units[1].runBis, 20240205);
  EXPECT_EQ(g_units[2].runBis, 20240201) << "46 characters: no last date";
  EXPECT_EQ(g_units[2].sessionSchema, "MANDANT2");
  EXPECT_EQ(qel::Run().fParmFile, nullptr);
  EXPECT_NE(std::fopen(path.c_str(), "rb") != nullptr, true) << "the file is deleted at its end";
}

}  // namespace
}  // namespace qel
