// The queue poller outlives its database server: the server is stopped under
// it and started again; the poller logs in anew and works the key afterwards.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <chrono>
#include <cstdlib>
#include <future>
#include <string>
#include <thread>

#include "e2e/harness.h"
#include "platform/pipe.h"
#include "support/test_db.h"

namespace qel::e2e {
namespace {

// std::system hands back the shell's wait status, so zero means the command ran and exited with 0.
int Sh(const std::string& cmd) { return std::system(cmd.c_str()); }

TEST(LostServerE2E, PollerReconnectsAfterTheServerCameBack) {
  const char* backend = std::getenv("QEL_TEST_BACKEND");
  // Only the pg backend has a server process that can be stopped; an unset variable or any other
  // value skips the test.
  if (!backend || std::string(backend) != "pg") GTEST_SKIP() << "needs a server to stop";
  // A server of this test's own: stopping the shared one would break the others.
  char tmpl[] = "/tmp/qelpgx-XXXXXX";
  // mkdtemp replaces the XXXXXX in place, so tmpl must be a writable array and is copied into dir
  // only afterwards.
  ASSERT_NE(mkdtemp(tmpl), nullptr);
  const std::string dir = tmpl;
  ::chmod(dir.c_str(), 0755);
  const std::string pg = std::string("bash ") + QEL_SOURCE_DIR + "/scripts/pg.sh ";
  // The start command prints the service on its standard output, which goes to a file because Sh
  // returns only the status.
  ASSERT_EQ(Sh(pg + "start " + dir + "/srv > " + dir + "/service"), 0);
  Harness h;
  std::string service;
  if (std::FILE* f = std::fopen((dir + "/service").c_str(), "r")) {
    char buf[256] = {};
    if (std::fgets(buf, sizeof buf, f)) service = buf;
    std::fclose(f);
  }
  while (!service.empty() && (service.back() == '\n' || service.back() == ' ')) service.pop_back();
  const char* old = std::getenv("QEL_TEST_PG");
  std::string oldPg = old ? old : "";
  // The variable names the private server just for the Database call; the earlier value is put
  // back right after it.
  setenv("QEL_TEST_PG", service.c_str(), 1);
  std::string why;
  auto db = Database(why);
  setenv("QEL_TEST_PG", oldPg.c_str(), 1);
  ASSERT_TRUE(db) << why;

  h.WriteCredentials(*db);
  h.WriteIni("USER", "YES");
  setenv("QEL_PIPE_DIR", h.Path("pipes").c_str(), 1);
  // Run blocks until the poller ends, so it gets a thread of its own while this one plays pipe
  // client and stops the server.
  auto run = std::async(std::launch::async, [&] { return h.Run({"cred.ini", "USER:MANDANT1#ALLE"}, 120000, false); });
  platform::PipeClient c;
  std::string t;
  bool connected = false;
  // The pipe exists only once the poller has created it: up to 500 tries with pauses of 10 ms,
  // about five seconds.
  for (int i = 0; i < 500 && !connected; ++i) {
    connected = c.Connect("\\\\.\\pipe\\MANDANT1", &t);
    if (!connected) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  ASSERT_TRUE(connected);
  // Whatever fails below, the poller is told to end, so the run can be joined.
  struct Ender {
    // Locals are destroyed in reverse order, so this sends *END before the destructor of the
    // future waits for the run.
    platform::PipeClient& c;
    ~Ender() { c.Send("*END"); }
  } ender{c};

  Sh(pg + "stop " + dir + "/srv");
  std::this_thread::sleep_for(std::chrono::seconds(2));
  ASSERT_EQ(Sh(pg + "start " + dir + "/srv > /dev/null"), 0);
  // The test's own connections went down with the server too. The key is inserted only after the
  // restart, so its removal shows work done by the poller's new log-in.
  db->DropConnections();
  db->Exec("NEKBASIS",
           "insert into Nek001Prm (PrmNum, PrmLfd, PrmSch, PRMUSR, PrmPnr, PrmDvo) values (77, 1, 'MANDANT1', 'ALLE', "
           "'00000001', ?1)",
           {test::Stamp(20240102)});
  // Starts at "1" so that the loop is entered; 300 rounds of 100 ms allow about 30 seconds, and a
  // count of 0 ends it early.
  std::string left = "1";
  for (int i = 0; i < 300 && left != "0"; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    left = db->Scalar("NEKBASIS", "select count(*) from Nek001Prm");
  }
  EXPECT_EQ(left, "0") << "the key is worked after the new log-in";
  // Must come before run.get(), which waits for the poller to finish.
  c.Send("*END");
  Result r = run.get();
  ender.c.Close();
  EXPECT_EQ(r.exitCode, 0) << r.out << r.err;
  std::string log = h.ReadFile("lumarvest_php/log/QELMANDANT1ALLELOG.txt");
  EXPECT_NE(log.find("Fehler beim Lesen eines Parameterschluessels!"), std::string::npos) << log;
  EXPECT_NE(log.find("Datenbankverbindung herstellen erfolgreich!"), std::string::npos) << log;
  unsetenv("QEL_PIPE_DIR");
  // The test's connections are released before their server stops, and the directory goes last
  // because the server lives in it.
  db.reset();
  Sh(pg + "stop " + dir + "/srv");
  Sh("rm -rf " + dir);
}

}  // namespace
}  // namespace qel::e2e
