// Requests as their users send them: the range, a parameter file, one queue
// key, keys over the pipe and keys polled from the queue table.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <chrono>
#include <ctime>
#include <future>
#include <string>
#include <thread>
#include <vector>

#include "common/civil_date.h"
#include "e2e/harness.h"
#include "platform/pipe.h"
#include "support/test_db.h"

namespace qel::e2e {
namespace {

// Each test gets its own file tree and database, and is skipped when no test database is to be
// had. The Qel.ini written here switches the run logs on, and several tests prove by log text what
// a run did.
class RequestsE2E : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string why;
    db = Database(why);
    if (!db) GTEST_SKIP() << why;
    h.WriteCredentials(*db);
    h.WriteFile("root/htdocs/lumarvest/cgi-bin/Qel.ini", "[QELAUFRUF]\nUSER=YES\nPARM=YES\nFILE=YES\n");
    pipeDir = h.Path("pipes");
    h.SetEnv("QEL_PIPE_DIR", pipeDir);
    setenv("QEL_PIPE_DIR", pipeDir.c_str(), 1);  // for the test's own pipe client
    for (const char* p : {"00000001", "00000002"})
      db->Exec("MANDANT1", "insert into Nek300Pnr (PnrNum, PnrNam) values (?1, 'Demo')", {p});
  }
  // The variable belongs to the test process, so it would outlive this harness and send the pipe
  // client of a later test to a directory that is no longer its own.
  void TearDown() override { unsetenv("QEL_PIPE_DIR"); }
  // Puts one row of a queue key into the table. Both PrmDvo and PrmDbi are bound to ?5, so the row
  // asks for the single day 5 January 2024. The values are bound as text, hence the casts of key
  // and running number. Rows of one key differ in lfd, and the user decides which poller takes
  // them.
  void Row(int key, int lfd, const char* user = "ALLE") {
    db->Exec("NEKBASIS",
             "insert into Nek001Prm (PrmNum, PrmLfd, PrmSch, PRMUSR, PRMDAT, PrmPnr, PrmDvo, PrmDbi) values "
             "(cast(?1 as integer), cast(?2 as integer), 'MANDANT1', ?3, ?4, '00000001', ?5, ?5)",
             {std::to_string(key), std::to_string(lfd), user, test::Stamp(20240101), test::Stamp(20240105)});
  }
  // Counts through the test's own connection, so a row is gone here only once the qel process has
  // committed its delete. Zero is therefore the sign that a key is finished.
  int Rows(int key) {
    return std::stoi(db->Scalar("NEKBASIS", "select count(*) from Nek001Prm where PrmNum = cast(?1 as integer)",
                                {std::to_string(key)}));
  }
  // Connects to the pipe of a running qel, trying for a few seconds.
  bool Connect(platform::PipeClient& c, const char* name) {
    std::string t;
    // The pipe appears only when the started process has come far enough, so early failures are
    // normal. 500 tries with pauses of 10 ms give it at least five seconds; after that the
    // caller's ASSERT fails on false.
    for (int i = 0; i < 500; ++i) {
      if (c.Connect(name, &t)) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
  }
  // Logs of pipe and queue runs lie directly under lumarvest_php/log. Range and file runs write
  // below root/htdocs/lumarvest instead, so their logs are read by the full path and not through
  // here.
  std::string RunLog(const char* name) { return h.ReadFile(std::string("lumarvest_php/log/") + name); }

  Harness h;
  std::unique_ptr<test::TestDb> db;
  std::string pipeDir;
};

TEST_F(RequestsE2E, SingleKeyRunWorksAndDeletesItsRows) {
  Row(42, 1);
  Row(42, 2);
  // Key 43 is the control: it has to survive a run that is asked for 42 only.
  Row(43, 1);
  Result r = h.Run({"cred.ini", "USER:MANDANT1#X", "PARM:42"});
  EXPECT_EQ(r.exitCode, 0) << r.out << r.err;
  EXPECT_EQ(Rows(42), 0);
  EXPECT_EQ(Rows(43), 1);
}

TEST_F(RequestsE2E, PipeServerAnswersKeysPidAndEnds) {
  Row(42, 1);
  Row(42, 2);
  // The server returns only after *END, so it runs beside the test. If an ASSERT leaves the test
  // early, the future's destructor still waits for Run to come back.
  auto run = std::async(std::launch::async, [&] { return h.Run({"cred.ini", "PIPE:MANDANT1#X"}, 60000, false); });
  platform::PipeClient c;
  ASSERT_TRUE(Connect(c, "\\\\.\\pipe\\QEL#MANDANT1"));
  ASSERT_TRUE(c.Send("*PID"));
  std::string pid = c.Receive(10000);
  EXPECT_FALSE(pid.empty());
  EXPECT_EQ(pid.find_first_not_of("0123456789"), std::string::npos) << pid;
  // Malformed messages run nothing; the server goes on with the next message.
  for (const char* bad : {"abc", "", "1234567890123456"}) ASSERT_TRUE(c.Send(bad));
  ASSERT_TRUE(c.Send("42"));
  // This is the first message read since the process number. If one of the malformed messages had
  // been answered, that answer would arrive here in place of "42 OK".
  EXPECT_EQ(c.Receive(20000), "42 OK");
  EXPECT_EQ(Rows(42), 0) << "answered after the rows are deleted and committed";
  // A client that closes its end: the server waits for the next one.
  c.Close();
  platform::PipeClient next;
  ASSERT_TRUE(Connect(next, "\\\\.\\pipe\\QEL#MANDANT1"));
  ASSERT_TRUE(next.Send("*END"));
  Result r = run.get();
  EXPECT_EQ(r.exitCode, 0) << r.out << r.err;
  // The log name is made of schema and user: MANDANT1 and X give QELMANDANT1XLOG.txt.
  std::string log = RunLog("QELMANDANT1XLOG.txt");
  EXPECT_NE(log.find("Ungueltige Nachricht"), std::string::npos) << log;
  EXPECT_NE(log.find("ParmKey 42 aus \\\\.\\pipe\\QEL#MANDANT1 gelesen!"), std::string::npos) << log;
  EXPECT_NE(log.find("***** Pipe \\\\.\\pipe\\QEL#MANDANT1 wurde geschlossen! QEL beendet! *****"), std::string::npos)
      << log;
}

TEST_F(RequestsE2E, QueuePollerTakesItsKeysAndStopsOnEnd) {
  Row(7, 1, "ALLE");
  Row(8, 1, "MEIER");
  auto run = std::async(std::launch::async, [&] { return h.Run({"cred.ini", "USER:MANDANT1#ALLE"}, 60000, false); });
  platform::PipeClient c;
  // A poller for ALLE is controlled over a pipe named after the schema alone, without the "QEL#"
  // of a pipe run.
  ASSERT_TRUE(Connect(c, "\\\\.\\pipe\\MANDANT1"));
  // Polls up to 1000 times at 10 ms and leaves as soon as the row is gone. A timeout is no failure
  // in itself; the EXPECT after the loop decides.
  for (int i = 0; i < 1000 && Rows(7) != 0; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  EXPECT_EQ(Rows(7), 0);
  // Inserted only after key 7 is gone, so the poll that took 7 cannot have been the one that finds
  // 9.
  Row(9, 1, "ALLE");
  for (int i = 0; i < 1000 && Rows(9) != 0; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  EXPECT_EQ(Rows(9), 0) << "a key that arrives later is found by the next poll";
  ASSERT_TRUE(c.Send("*END"));
  Result r = run.get();
  EXPECT_EQ(r.exitCode, 0) << r.out << r.err;
  // Checked after the process has ended, when nothing can delete the row any more.
  EXPECT_EQ(Rows(8), 1) << "another user's key stays";
}

TEST_F(RequestsE2E, RunsSideBySideOnAFreshSqliteInstallation) {
  if (db->isPg()) GTEST_SKIP() << "waiting for another process's lock is the server's own business";
  // Fresh files, not yet switched to WAL: the first log-ins contend for them.
  db->DropConnections();
  for (const char* f : {"NEKBASIS.db", "MANDANT1.db"}) {
    sqlite3* c = nullptr;
    ASSERT_EQ(sqlite3_open((db->dir() + "/" + f).c_str(), &c), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(c, "pragma journal_mode = delete", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(c);
  }
  std::vector<std::future<Result>> runs;
  for (int key = 101; key <= 110; ++key) {
    // Written while the runs of the earlier keys are already going, so the test's own insert
    // competes for the lock too. In the end 20 processes have been started, two for each key.
    Row(key, 1);
    runs.push_back(std::async(std::launch::async, [this, key] {
      return h.Run({"cred.ini", "USER:MANDANT1#X", "PARM:" + std::to_string(key)});
    }));
    // Range runs of the default range purge the log table: they write too.
    runs.push_back(std::async(std::launch::async, [this] { return h.Run({"cred.ini", "1", "2", "0", "0"}); }));
  }
  for (auto& run : runs) {
    Result r = run.get();
    EXPECT_EQ(r.exitCode, 0) << r.out << r.err;
  }
  for (int key = 101; key <= 110; ++key) EXPECT_EQ(Rows(key), 0) << key;
}

TEST_F(RequestsE2E, PipeDirectoryOpenToOthersIsRefused) {
  // mkdir applies the umask, which would turn 0777 into 0755 with the common 022. The chmod after
  // it sets the full mode whatever the umask is.
  ASSERT_EQ(::mkdir(pipeDir.c_str(), 0777), 0);
  ::chmod(pipeDir.c_str(), 0777);
  Result r = h.Run({"cred.ini", "PIPE:MANDANT1#X"}, 20000, false);
  EXPECT_EQ(r.exitCode, 255);
  EXPECT_NE(RunLog("QELMANDANT1XLOG.txt").find("konnte nicht erstellt werden!"), std::string::npos);
}

TEST_F(RequestsE2E, ParameterFileIsWorkedAndDeleted) {
  std::string line = "MANDANT1";
  // The line has fixed columns: schema from 0, person number from 21, dates from 30. The eight
  // digits end at 29, so the second resize adds one blank.
  line.resize(21, ' ');
  line += "00000001";
  line.resize(30, ' ');
  line += "01.01.2024 05.01.2024\n";
  // The line already ends with a line feed, so the file holds the line, an empty line and the same
  // line again. The log has to report something as skipped.
  h.WriteFile("work/parm.txt", line + "\n" + line);
  Result r = h.Run({"cred.ini", "parm.txt"});
  EXPECT_EQ(r.exitCode, 0) << r.out << r.err;
  EXPECT_FALSE(h.Exists("work/parm.txt"));
  std::string log = h.ReadFile("root/htdocs/lumarvest/lumarvest_php/log/QELFILELOG.txt");
  EXPECT_NE(log.find("uebersprungen"), std::string::npos) << log;
}

TEST_F(RequestsE2E, ReportsOfARunReachErrorTableAndPage) {
  // A key whose rows name a schema that does not exist: two reports, the run goes on.
  db->Exec("NEKBASIS",
           "insert into Nek001Prm (PrmNum, PrmLfd, PrmSch, PrmPnr, PrmDvo) values (5, 1, 'NOSUCH', '00000007', ?1)",
           {test::Stamp(20240102)});
  db->Exec("NEKBASIS",
           "insert into Nek001Prm (PrmNum, PrmLfd, PrmSch, PrmPnr, PrmDvo) values (5, 2, 'NOSUCH', '00000008', ?1)",
           {test::Stamp(20240103)});
  Result r = h.Run({"cred.ini", "USER:MANDANT1#X", "PARM:5"});
  EXPECT_EQ(r.exitCode, 0) << r.out << r.err;
  auto rows = db->Query("NEKBASIS", "select ErrPrm, ErrLfd, ErrPnr, ErrKey from Nek001Err order by ErrLfd");
  // An ASSERT, since the checks below index both rows.
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(*rows[0][0], "5");
  EXPECT_EQ(*rows[0][1], "1");
  EXPECT_EQ(*rows[0][2], "00000007");
  EXPECT_EQ(*rows[1][1], "2");
  EXPECT_EQ(*rows[1][3], "1009");
  EXPECT_EQ(db->Scalar("NEKBASIS", "select count(*) from Nek001Log where LogTErr = 1009"), "2");
  EXPECT_EQ(Rows(5), 0) << "the key's rows are worked and deleted all the same";

  // The same in a parameter-file run on the progress page: two error rows, alternating classes.
  std::string text;
  // These lines carry one date only, written yyyymmdd, where the other file test uses two dates
  // with dots. The page is expected to show it as 02.01.2024.
  for (const char* pnr : {"00000007", "00000008"}) {
    std::string line = "NOSUCH";
    line.resize(21, ' ');
    line += pnr;
    line.resize(30, ' ');
    text += line + "20240102\n";
  }
  h.WriteFile("work/parm.txt", text);
  h.SetEnv("QEL_AUSGABE", "2");
  r = h.Run({"cred.ini", "parm.txt"});
  EXPECT_EQ(r.exitCode, 0) << r.err;
  std::size_t first = r.out.find("CLASS=lu1004><TD STYLE=\"vertical-align:middle\">00000007</TD>");
  std::size_t second = r.out.find("CLASS=lu1005><TD STYLE=\"vertical-align:middle\">00000008</TD>");
  // Both are checked against npos first: npos is the largest value, so a missing second row would
  // still satisfy the order check below.
  EXPECT_NE(first, std::string::npos) << r.out;
  EXPECT_NE(second, std::string::npos) << r.out;
  EXPECT_LT(first, second);
  EXPECT_NE(r.out.find("<TD STYLE=\"vertical-align:middle\">02.01.2024</TD>"), std::string::npos);
  EXPECT_NE(r.out.find("SQLChangeSchema, NOSUCH"), std::string::npos);
  EXPECT_NE(r.out.find("openerReload("), std::string::npos);
}

}  // namespace
}  // namespace qel::e2e
