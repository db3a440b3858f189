// The queue poller and a lost connection, in process: waits are recorded
// instead of slept, the control pipe is driven from a thread.
#include "driver/request_loop.h"

#include <gtest/gtest.h>
#include <libpq-fe.h>
#include <stdlib.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "db/session.h"
#include "driver/person_loop.h"
#include "driver/request_intake.h"
#include "platform/clock.h"
#include "platform/pipe.h"
#include "platform/process.h"
#include "shared/run_state.h"
#include "shared/sql_hlp.h"
#include "support/process_state.h"
#include "support/test_db.h"

namespace qel {
namespace {

// Guards g_sleeps, which the sleep hook fills while a request runs and the tests read afterwards.
std::mutex g_mu;
std::vector<int32_t> g_sleeps;

class RequestLoopTest : public test::DbTest {
 protected:
  void SetUp() override {
    DbTest::SetUp();
    if (IsSkipped()) return;
    tdb->AddCalendar(20240101, 20240131);
    platform::SetFixedTime(test::LocalStamp(20240115, 12));
    ResetRunState();
    ResetIntake();
    RunState& r = qel::Run();
    r.AusgabeModus = 4;
    r.szSchema = r.szAktSchema = "MANDANT1";
    r.szArgSchema = "MANDANT1";
    r.szArgUser = "ALLE";
    r.szPipeName = "\\\\.\\pipe\\MANDANT1";
    // StartUp does not run here, so the log-in data are put into the run state by hand for the
    // tests that lose the connection and have to log in again.
    r.szLogin = tdb->user();
    r.szPasswort = tdb->password();
    r.szNet8 = tdb->service();
    r.lProzessId = 4711;
    pipeDir = tdb->dir() + "/pipes";
    setenv("QEL_PIPE_DIR", pipeDir.c_str(), 1);
    g_sleeps.clear();
    platform::SetSleepHook([](int32_t ms) {
      std::lock_guard<std::mutex> l(g_mu);
      g_sleeps.push_back(ms);
      // The full length is recorded, but a wait over 50 ms lasts 5 ms, so 250 and 10000 can be
      // checked without costing that time.
      std::this_thread::sleep_for(std::chrono::milliseconds(ms > 50 ? 5 : ms));
    });
  }
  void TearDown() override {
    unsetenv("QEL_PIPE_DIR");
    ClosePipe();
    DbTest::TearDown();
  }

  void Row(int32_t key, int32_t lfd, const char* user, const std::string& dat) {
    tdb->Exec("NEKBASIS",
              "insert into Nek001Prm (PrmNum, PrmLfd, PrmSch, PRMUSR, PRMDAT, PrmPnr, PrmDvo) values "
              "(cast(?1 as integer), cast(?2 as integer), 'MANDANT1', ?3, ?4, '00000001', ?5)",
              {std::to_string(key), std::to_string(lfd), user, dat, test::Stamp(20240110)});
  }
  int Rows() { return std::stoi(tdb->Scalar("NEKBASIS", "select count(*) from Nek001Prm")); }
  // Cuts the session's connection from the server side, as a stopped server does.
  void KillSessions() {
    // Leaves out the connection that runs the statement, so tdb stays usable for checks while the
    // session under test is cut.
    tdb->Exec("NEKBASIS",
              "select pg_terminate_backend(pid) from pg_stat_activity where datname = current_database() "
              "and pid <> pg_backend_pid()");
  }
  std::string pipeDir;
};

TEST_F(RequestLoopTest, PollerWorksItsKeysAnswersPidAndEnds) {
  // Key 11 belongs to ALLE, the poller's szArgUser, and is worked; key 12 belongs to OTHER and is
  // the one row that stays.
  Row(11, 1, "ALLE", test::Stamp(20240102));
  Row(11, 2, "ALLE", test::Stamp(20240102));
  Row(12, 1, "OTHER", test::Stamp(20240101));
  ASSERT_EQ(ErstellePipe(qel::Run().szPipeName.c_str(), 0), 1);
  std::string pid;
  std::thread client([&] {
    platform::PipeClient c;
    std::string t;
    for (int i = 0; i < 500 && !c.Connect("\\\\.\\pipe\\MANDANT1", &t); ++i) usleep(10000);
    // One row left means that key 11 is done. Sending "*END" before that could stop the poller
    // with its work still queued.
    for (int i = 0; i < 500 && Rows() != 1; ++i) usleep(10000);
    c.Send("*PID");
    pid = c.Receive(5000);
    c.Send("*END");
  });
  RunQueuePoller();
  client.join();
  EXPECT_EQ(pid, "4711");
  EXPECT_EQ(Rows(), 1) << "only the key of the poller's user is worked";
  std::lock_guard<std::mutex> l(g_mu);
  ASSERT_FALSE(g_sleeps.empty());
  for (int32_t ms : g_sleeps) EXPECT_EQ(ms, 250) << "with no key waiting the poller pauses 250 ms";
}

// The pipe server with a client thread: messages are sent, each answer is
// noted with the key's rows left at the moment it arrived, then "*END".
struct PipeRun {
  std::vector<std::string> answers;
  std::vector<int> rowsAtAnswer;
};

TEST_F(RequestLoopTest, PipeServerRunsOnlyKeysAndKeepsItsClientOverEmptyMessages) {
  // Key 42 is the bait: 4294967338 cut to 32 bits gives 42, and 42x read up to its first non-digit
  // does too. Its row must survive the run.
  Row(42, 1, "X", test::Stamp(20240102));
  Row(5, 1, "X", test::Stamp(20240102));
  qel::Run().szPipeName = "\\\\.\\pipe\\QEL#MANDANT1";
  PipeRun got;
  std::thread client([&] {
    platform::PipeClient c;
    std::string t;
    for (int i = 0; i < 500 && !c.Connect("\\\\.\\pipe\\QEL#MANDANT1", &t); ++i) usleep(10000);
    // 4294967338 is 42 plus 2^32; 2147483648 is one past the largest key.
    for (const char* m : {"", "", "4294967338", "2147483648", "42x", "5"}) c.Send(m);
    got.answers.push_back(c.Receive(10000));
    // An empty string after 300 ms shows that "5 OK" was the single answer. As it also arrived
    // first, the five messages before it were passed over without a reply and without losing the
    // client.
    got.answers.push_back(c.Receive(300));
    c.Send("*END");
  });
  ASSERT_EQ(ErstellePipe(qel::Run().szPipeName.c_str(), 1), 1);
  RunPipeServer();
  client.join();
  EXPECT_EQ(got.answers, (std::vector<std::string>{"5 OK", ""}));
  EXPECT_EQ(std::stoi(tdb->Scalar("NEKBASIS", "select count(*) from Nek001Prm where PrmNum = 42")), 1);
  EXPECT_EQ(std::stoi(tdb->Scalar("NEKBASIS", "select count(*) from Nek001Prm where PrmNum = 5")), 0);
}

// Every delete of queue rows fails while the trigger is there.
void BlockQueueDeletes(test::TestDb& tdb) {
  // The trigger fires per row on both backends, so a delete that matches no row still succeeds. On
  // PostgreSQL the function stays when the trigger is dropped, and create function fails if it
  // exists, so there this can be called once per database.
  if (tdb.isPg()) {
    tdb.Exec("NEKBASIS",
             "create function kein_loeschen() returns trigger language plpgsql as "
             "$$ begin raise exception 'gesperrt'; end $$");
    tdb.Exec("NEKBASIS",
             "create trigger kein_loeschen before delete on nek001prm for each row execute function kein_loeschen()");
  } else {
    tdb.Exec("NEKBASIS",
             "create trigger kein_loeschen before delete on Nek001Prm begin select raise(abort, 'gesperrt'); end");
  }
}

void UnblockQueueDeletes(test::TestDb& tdb) {
  tdb.Exec("NEKBASIS", tdb.isPg() ? "drop trigger kein_loeschen on nek001prm" : "drop trigger kein_loeschen");
}

TEST_F(RequestLoopTest, PipeServerAnswersOnlyOnceTheRowsAreDeleted) {
  // The delete of the request's rows fails until the wait before its next try.
  BlockQueueDeletes(*tdb);
  Row(9, 1, "X", test::Stamp(20240102));
  Row(9, 2, "X", test::Stamp(20240102));
  RunState& r = qel::Run();
  r.szPipeName = "\\\\.\\pipe\\QEL#MANDANT1";
  r.bLogAufruf = 1;
  r.szLogDatei = tdb->dir() + "/run.log";
  std::vector<int32_t> waits;
  int rowsWhileWaiting = -1;
  // Replaces the fixture's hook and does not sleep. The first wait comes after the first failed
  // delete: both rows must still be there, and dropping the trigger lets the next try succeed.
  platform::SetSleepHook([&](int32_t ms) {
    waits.push_back(ms);
    if (waits.size() == 1) {
      rowsWhileWaiting = Rows();
      UnblockQueueDeletes(*tdb);
    }
  });
  PipeRun got;
  std::thread client([&] {
    platform::PipeClient c;
    std::string t;
    for (int i = 0; i < 500 && !c.Connect("\\\\.\\pipe\\QEL#MANDANT1", &t); ++i) usleep(10000);
    c.Send("9");
    got.answers.push_back(c.Receive(20000));
    // Counted right after the answer arrives. If "9 OK" were sent before the delete was committed,
    // the rows could still show here.
    got.rowsAtAnswer.push_back(Rows());
    c.Send("*END");
  });
  ASSERT_EQ(ErstellePipe(r.szPipeName.c_str(), 1), 1);
  RunPipeServer();
  client.join();
  EXPECT_EQ(got.answers, std::vector<std::string>{"9 OK"});
  EXPECT_EQ(got.rowsAtAnswer, std::vector<int>{0}) << "answered with the key's rows still there";
  EXPECT_EQ(rowsWhileWaiting, 2);
  EXPECT_EQ(waits, std::vector<int32_t>{10000}) << "one failure, one wait, then the try that worked";
  auto logged = tdb->Query("NEKBASIS", "select LogFkt, LogMsg, LogTyp from Nek001Log");
  ASSERT_EQ(logged.size(), 1u);
  EXPECT_EQ(test::RowText(logged[0]), "SQLDeleteNek001Prm|SQLDeleteNek001Prm, ParmKey 9|1");
  std::FILE* f = std::fopen(r.szLogDatei.c_str(), "rb");
  ASSERT_NE(f, nullptr);
  char buf[4096] = {};
  buf[std::fread(buf, 1, sizeof buf - 1, f)] = '\0';
  std::fclose(f);
  EXPECT_NE(
      std::string(buf).find("Fehler beim Loeschen von ParmKey 9 aus Parametertabelle (SQLDeleteNek001Prm, Versuch 1)"),
      std::string::npos)
      << buf;
}

TEST_F(RequestLoopTest, RowsThatCannotBeDeletedEndTheRunFatallyAndStay) {
  BlockQueueDeletes(*tdb);
  Row(9, 1, "X", test::Stamp(20240102));
  int exitCode = 0;
  // The throw carries control out of RunRequest at the point where a real exit would end the
  // process, and leaves the test running to check what remains.
  platform::SetExitHook([&](int code) {
    exitCode = code;
    throw code;
  });
  qel::Run().ParmKey = 9;
  ReadParmKeyRows();
  EXPECT_ANY_THROW(RunRequest(RequestSource::List));
  EXPECT_EQ(exitCode, 1);
  EXPECT_EQ(Rows(), 1);
  {
    std::lock_guard<std::mutex> l(g_mu);
    EXPECT_EQ(g_sleeps, std::vector<int32_t>(5, 10000)) << "tried again five times";
  }
  // Six entries, one per try: the first and the five repeats after a wait of 10 s.
  EXPECT_EQ(tdb->Scalar("NEKBASIS", "select count(*) from Nek001Log where LogFkt = 'SQLDeleteNek001Prm'"), "6");
}

TEST_F(RequestLoopTest, LostConnectionWhileAKeysRowsAreReadLogsInAgain) {
  if (!tdb->isPg()) GTEST_SKIP() << "a connection can only be lost on the server backend";
  Row(21, 1, "ALLE", test::Stamp(20240102));
  Row(21, 2, "ALLE", test::Stamp(20240102));
  // The session is dead before the first read, so ReadParmKeyRows has to wait 3 s, log in again
  // and read the key afresh. A count of 2 shows that no row was lost or doubled on the way.
  KillSessions();
  qel::Run().ParmKey = 21;
  ReadParmKeyRows();
  EXPECT_EQ(Intake().parmArray.count, 2);
  {
    std::lock_guard<std::mutex> l(g_mu);
    EXPECT_EQ(g_sleeps, std::vector<int32_t>{3000});
  }
  RunRequest(RequestSource::List);
  EXPECT_EQ(Rows(), 0);
}

TEST_F(RequestLoopTest, PollerReconnectsAfterAFailedKeyQueryAndDeletesNothingUnworked) {
  if (!tdb->isPg()) GTEST_SKIP() << "a connection can only be lost on the server backend";
  ASSERT_EQ(ErstellePipe(qel::Run().szPipeName.c_str(), 0), 1);
  // Make the first key query fail: the session is cut before the loop starts.
  KillSessions();
  // Goes through tdb, whose connection was spared. The poller can find the row once it has logged
  // in again, and the client ends the loop when the row is gone.
  Row(31, 1, "ALLE", test::Stamp(20240102));
  std::thread client([&] {
    platform::PipeClient c;
    std::string t;
    for (int i = 0; i < 500 && !c.Connect("\\\\.\\pipe\\MANDANT1", &t); ++i) usleep(10000);
    for (int i = 0; i < 500 && Rows() != 0; ++i) usleep(10000);
    c.Send("*END");
  });
  RunQueuePoller();
  client.join();
  EXPECT_EQ(Rows(), 0);
  std::lock_guard<std::mutex> l(g_mu);
  ASSERT_FALSE(g_sleeps.empty());
  // Looks at the first wait alone, since the 250 ms pauses of an idle poller may follow.
  EXPECT_EQ(g_sleeps.front(), 10000) << "a failed key query waits 10 s before the new log-in";
}

// The observer captures nothing, so it reaches the database and its count through these two
// globals. g_cutting borrows the fixture's tdb, which stays the owner.
test::TestDb* g_cutting = nullptr;
int g_units = 0;

TEST_F(RequestLoopTest, ConnectionLostInTheLastUnitKeepsTheRequestsRowsAndEndsTheRun) {
  if (!tdb->isPg()) GTEST_SKIP() << "a connection can only be lost on the server backend";
  tdb->Exec("MANDANT1", "insert into Nek300Pnr (PnrNum, PnrNam) values ('00000001', 'Demo')");
  Row(41, 1, "ALLE", test::Stamp(20240102));
  Row(41, 2, "ALLE", test::Stamp(20240102));
  // The server goes away under the request's last unit: no further unit
  // notices it, the request's end would.
  g_cutting = tdb.get();
  g_units = 0;
  SetUnitObserver([] {
    // Cuts on the second of two units, when both rows have long been read into the list. The first
    // unit still runs on a live connection.
    if (++g_units == 2)
      g_cutting->Exec("NEKBASIS",
                      "select pg_terminate_backend(pid) from pg_stat_activity where datname = current_database() "
                      "and pid <> pg_backend_pid()");
  });
  int exitCode = 0;
  platform::SetExitHook([&](int code) {
    exitCode = code;
    throw code;
  });
  qel::Run().ParmKey = 41;
  ReadParmKeyRows();
  ASSERT_EQ(Intake().parmArray.count, 2);
  EXPECT_ANY_THROW(RunRequest(RequestSource::List));
  EXPECT_EQ(g_units, 2);
  EXPECT_EQ(exitCode, 1);
  // Deleting over a new connection would drop the request although its last unit lost its session,
  // so the run ends with code 1 and both rows stay for another run.
  EXPECT_EQ(Rows(), 2) << "a request worked without its connection is not done";
  EXPECT_EQ(
      tdb->Scalar("NEKBASIS", "select count(*) from Nek001Log where LogMsg = 'DB-Verbindung verloren, ParmKey 41'"),
      "1");
}

}  // namespace
}  // namespace qel
