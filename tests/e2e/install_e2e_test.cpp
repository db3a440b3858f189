// The installed tree: `cmake --install` into a prefix of its own, then the
// demo and a log-in with a file of the installed qel_cred, by the installed
// programs alone; and the service units it carries.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "e2e/harness.h"

namespace qel::e2e {
namespace {

namespace fs = std::filesystem;

// Each test gets a fresh install of the build tree under its own prefix, made by the fixture once
// a test database is available. One test checks that key files arrived, builds the demo, runs the
// installed program on it and then on the test database, switching between the two through the
// registry setting. The other reads the installed unit files as text, compares whole lines, and
// has systemd check an instance of each where it can.
std::string Read(const fs::path& p) {
  std::ifstream f(p);
  std::stringstream ss;
  ss << f.rdbuf();
  return ss.str();
}

class InstallE2E : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string why;
    db = Database(why);
    // The skip leaves SetUp at once and the test body does not run, so nothing is installed and
    // the bodies can use db without a null check.
    if (!db) GTEST_SKIP() << why;
    prefix = h.Path("prefix");
    // Single quotes keep paths with spaces whole in the shell. Both output streams go to the log,
    // which the assertion shows if the install fails.
    const std::string cmd = std::string("'") + QEL_CMAKE + "' --install '" + QEL_BUILD_DIR + "' --prefix '" + prefix +
                            "' >'" + h.Path("install.log") + "' 2>&1";
    ASSERT_EQ(std::system(cmd.c_str()), 0) << h.ReadFile("install.log");
  }
  Harness h;
  std::unique_ptr<test::TestDb> db;
  std::string prefix;
};

TEST_F(InstallE2E, TheInstalledTreeRunsTheDemoAndLogsInWithItsOwnCredentials) {
  for (const char* f : {"bin/qel", "bin/qel_pipe", "bin/qel_cred", "bin/qel_demo", "share/qel/schema/nekbasis",
                        "share/qel/schema/client", "share/qel/schema/demo", "share/doc/qel/README.md"})
    EXPECT_TRUE(fs::exists(prefix + "/" + f)) << f;

  const std::string demo = h.Path("demo");
  Result r = h.RunTool(prefix + "/bin/qel_demo", {prefix + "/share/qel/schema", demo});
  ASSERT_EQ(r.exitCode, 0) << r.err;
  h.SetEnv("QEL_REGISTRY", demo + "/registry.ini");
  h.SetEnv("QEL_AUSGABE", "1");
  r = h.RunTool(prefix + "/bin/qel", {demo + "/work/cred.ini", "00000001", "00000003", "0", "0"});
  EXPECT_EQ(r.exitCode, 0) << r.out << r.err;
  EXPECT_EQ(r.out.find("- Code  :"), std::string::npos) << r.out;
  sqlite3* client = nullptr;
  // Opened read-only, a missing database fails here instead of being created empty.
  ASSERT_EQ(sqlite3_open_v2((demo + "/db/DEMO.db").c_str(), &client, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
  sqlite3_stmt* st = nullptr;
  ASSERT_EQ(sqlite3_prepare_v2(client, "select count(*) from Nek320Qel", -1, &st, nullptr), SQLITE_OK);
  ASSERT_EQ(sqlite3_step(st), SQLITE_ROW);
  EXPECT_GT(sqlite3_column_int(st, 0), 0) << "balance rows written";
  // The statement must be finalized first, as sqlite3_close refuses to close a connection that
  // still has one open.
  sqlite3_finalize(st);
  sqlite3_close(client);

  // This backend's test database, through a file of the installed qel_cred.
  h.UnsetEnv("QEL_REGISTRY");
  // The password is passed apart from the argument list, and the file written here is the one the
  // next run logs in with.
  r = h.RunTool(prefix + "/bin/qel_cred",
                {"cred.ini", "--service", db->service(), "--schema", "MANDANT1", "--login", db->user()},
                db->password() + "\n");
  ASSERT_EQ(r.exitCode, 0) << r.err;
  r = h.RunTool(prefix + "/bin/qel", {"cred.ini", "1", "2", "0", "0"});
  EXPECT_EQ(r.exitCode, 0) << r.out << r.err;
}

TEST_F(InstallE2E, ServiceUnitsRunTheInstalledProgramsAndStopThroughThePipe) {
  const struct {
    const char* unit;
    const char* mode;
  } units[] = {{"qel-pipe@.service", "PIPE:"}, {"qel-poller@.service", "USER:"}};
  for (const auto& u : units) {
    SCOPED_TRACE(u.unit);
    const fs::path file = fs::path(prefix) / "share/qel/systemd" / u.unit;
    const std::string text = Read(file);
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string l; std::getline(in, l);)
      if (!l.empty() && l[0] != '#') lines.push_back(l);
    // Matches a whole line exactly, so a changed space or an added suffix fails; order and section
    // are not checked.
    auto has = [&](const std::string& line) {
      EXPECT_NE(std::find(lines.begin(), lines.end(), line), lines.end()) << line << "\n" << text;
    };
    has("[Service]");
    has("User=lumarvest");
    has("WorkingDirectory=/srv/lumarvest/htdocs/lumarvest/cgi-bin");
    has("Environment=QEL_CREDENTIALS=/etc/lumarvest/qel-cred.ini");
    has("Environment=QEL_PIPE_DIR=/run/lumarvest");
    has("RuntimeDirectory=lumarvest");
    has("RuntimeDirectoryMode=0700");
    has("ExecStart=" + prefix + "/bin/qel ${QEL_CREDENTIALS} " + u.mode + "%I");
    // The leading "-" makes systemd ignore a failing exit of the stop command.
    has("ExecStop=-" + prefix + "/bin/qel_pipe " + u.mode + "%I *END");
    has("Restart=on-failure");
    has("[Install]");

    // An instance as systemctl names it ("#" escaped), where systemd's own
    // checker is at hand.
    if (std::system("command -v systemd-analyze >/dev/null 2>&1") != 0) continue;
    std::string instance = u.unit;
    // Gives, for example, qel-pipe@MANDANT1\x23WEB.service; the doubled backslash is one character
    // in the name.
    instance.insert(instance.find('@') + 1, "MANDANT1\\x23WEB");
    const fs::path copy = fs::path(h.Path("units")) / instance;
    fs::create_directories(copy.parent_path());
    fs::copy_file(file, copy);
    const std::string cmd = "systemd-analyze verify '" + copy.string() + "' >'" + h.Path("verify.log") + "' 2>&1";
    EXPECT_EQ(std::system(cmd.c_str()), 0) << h.ReadFile("verify.log");
    // Warnings can come with exit status 0, so the output must be empty too.
    EXPECT_EQ(h.ReadFile("verify.log"), "");
  }
}

}  // namespace
}  // namespace qel::e2e
