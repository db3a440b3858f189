// The operator's tools as an operator runs them: qel_cred writes the file qel
// logs in with, qel_pipe finds a run's pipe from its argument, qel_gen
// refuses what it cannot use.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <future>
#include <string>
#include <thread>
#include <vector>

#include "driver/credentials.h"
#include "e2e/harness.h"

namespace qel::e2e {
namespace {

namespace fs = std::filesystem;

// A plain range run serves as the probe of a credentials file: it ends with 0 only if qel could
// log in with what the file says.
const std::vector<std::string> kRange = {"cred.ini", "1", "2", "0", "0"};

// Unlike the other fixtures this one writes no credentials file, because creating or refusing one
// is what the qel_cred tests are about.
class ToolsE2E : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string why;
    db = Database(why);
    if (!db) GTEST_SKIP() << why;
  }
  Harness h;
  std::unique_ptr<test::TestDb> db;
};

TEST_F(ToolsE2E, CredWritesAFileQelLogsInWith) {
  // The test server trusts its socket, so any password logs in there.
  const std::string password = "Geheim-4711";
  const std::vector<std::string> args = {"cred.ini", "--service", db->service(), "--schema",
                                         "MANDANT1", "--login",   db->user()};
  // The file starts out readable by others, so the mode check below shows that qel_cred tightens
  // an existing file and does not just create new ones with 0600.
  h.WriteFile("work/cred.ini", "an old file, open to all\n");
  fs::permissions(h.Path("work/cred.ini"), fs::perms(0644));
  // The password goes in over standard input. As an option it is refused, which the next test
  // checks with --password.
  Result w = h.RunTool("qel_cred", args, password + "\n");
  ASSERT_EQ(w.exitCode, 0) << w.err;
  EXPECT_EQ(w.out, "qel_cred: cred.ini written (NET8, SCHEMA, LOGIN, PASS; mode 0600)\n");
  EXPECT_EQ(w.err, "");
  struct stat st {};
  ASSERT_EQ(stat(h.Path("work/cred.ini").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u);
  EXPECT_EQ(h.ReadFile("work/cred.ini").find(password), std::string::npos);
  driver::CredentialsEntry e;
  // Reading the entry back gives the password, while the search above did not find it in the
  // file's text: it is stored, but not in plain form.
  ASSERT_EQ(driver::ReadIniEntry("", "PASS", 0, h.Path("work/cred.ini"), e), driver::CredentialsResult::Found);
  EXPECT_EQ(e.value.view(), password);
  h.SetEnv("QEL_AUSGABE", "1");
  Result r = h.Run(kRange);
  EXPECT_EQ(r.exitCode, 0) << r.out << r.err;

  // An update keeps what it is not given; the key is QEL_KEY's, as qel's.
  h.SetEnv("QEL_KEY", "Betriebsschluessel");
  EXPECT_EQ(h.RunTool("qel_cred", {"cred.ini", "--schema", "MANDANT1"}, "").exitCode, 1)
      << "the file is under another key";
  w = h.RunTool("qel_cred", args, password);  // a last line without line end
  ASSERT_EQ(w.exitCode, 0) << w.err;
  // No input is given, so the password has to come from the existing file. Service and login are
  // not named either and are kept.
  w = h.RunTool("qel_cred", {"cred.ini", "--schema", "MANDANT2", "--keep-password"});
  ASSERT_EQ(w.exitCode, 0) << w.err;
  ASSERT_EQ(driver::ReadIniEntry("", "PASS", 0, h.Path("work/cred.ini"), e), driver::CredentialsResult::Found);
  // The entry is found but cannot be turned back into the password here, since this process does
  // not have the key in its environment.
  EXPECT_NE(e.value.view(), password) << "written under QEL_KEY";
  r = h.Run(kRange);
  // Proves that the update really changed the schema. The next call sets it back and the same
  // probe succeeds again.
  EXPECT_EQ(r.exitCode, 1) << "schema MANDANT2 is not in this database";
  w = h.RunTool("qel_cred", {"cred.ini", "--schema", "MANDANT1"}, password + "\n");
  ASSERT_EQ(w.exitCode, 0) << w.err;
  r = h.Run(kRange);
  EXPECT_EQ(r.exitCode, 0) << r.out << r.err;
  for (const std::string& text : {w.out, w.err, r.out, r.err}) EXPECT_EQ(text.find(password), std::string::npos);
}

TEST_F(ToolsE2E, CredRefusesWhatQelCouldNotUse) {
  // Wrong usage ends with 2, an unusable value with 1. The password case has 193 characters, one
  // over the limit. err holds the beginning of the message, which is enough for the long usage
  // text.
  struct Case {
    std::vector<std::string> args;
    std::string input;
    int exitCode;
    std::string err;
  } cases[] = {
      {{"cred.ini", "--password", "x"}, "", 2, "usage: qel_cred FILE"},
      {{"cred.ini", "--service", "sqlite:/d", "--schema", "M"},
       "p\n",
       1,
       "qel_cred: cred.ini does not exist yet: give --service, --schema and --login\n"},
      {{"cred.ini", "--service", "oracle:x", "--schema", "M", "--login", "u"},
       "p\n",
       1,
       "qel_cred: --service must be sqlite:DIRECTORY or postgresql:HOST[:PORT]/DATABASE\n"},
      {{"cred.ini", "--service", "sqlite:/d", "--schema", "M 1", "--login", "u"},
       "p\n",
       1,
       "qel_cred: --schema must be a name of at most 20 letters, digits, '_', '$' or '#', beginning with a letter\n"},
      {{"cred.ini", "--service", "sqlite:/d", "--schema", "M", "--login", "u"},
       std::string(193, 'p') + "\n",
       1,
       "qel_cred: the password holds at most 192 characters and no zero byte\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.args[1]);
    Result r = h.RunTool("qel_cred", c.args, c.input);
    EXPECT_EQ(r.exitCode, c.exitCode);
    EXPECT_EQ(r.err.substr(0, c.err.size()), c.err);
    // A refusal must come before the file is created. It also keeps the cases independent, as the
    // second one needs the file to be absent.
    EXPECT_FALSE(h.Exists("work/cred.ini"));
  }
}

TEST_F(ToolsE2E, QelPipeNamesThePipeFromTheRunsArgument) {
  h.WriteCredentials(*db);
  auto run = std::async(std::launch::async, [&] { return h.Run({"cred.ini", "USER:MANDANT1#KORR"}, 60000, false); });
  // The control pipe of "KORR" is the schema and "!".
  for (int i = 0; i < 1000 && !h.Exists("pipes/MANDANT1!"); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  // Started only once the socket file is there. The tool gets the same argument as the run and has
  // to derive the pipe "MANDANT1!" from it.
  Result c = h.RunTool("qel_pipe", {"USER:MANDANT1#KORR", "*PID", "*END"});
  EXPECT_EQ(c.exitCode, 0) << c.err;
  // The first character that is no digit must be the last one: the output is the process number
  // and a line end, with nothing printed for *END.
  EXPECT_EQ(c.out.find_first_not_of("0123456789"), c.out.size() - 1) << c.out;
  Result r = run.get();
  EXPECT_EQ(r.exitCode, 0) << r.err;
}

TEST_F(ToolsE2E, GeneratorRefusesWhatIsNoNumberAndListsItsOptions) {
  const std::string gen = fs::path(QEL_TOOLS_DIR) / "qel_gen";
  // The cases stand at the edges: "7x" begins as a number, 0 is below the least count but -1 is
  // the first seed refused, and 20261131 names a 31st of November.
  struct Case {
    std::vector<std::string> args;
    std::string err;
  } cases[] = {
      {{"g", "--persons", "abc"}, "qel_gen: --persons wants a number from 1 to 2147483647, not \"abc\"\n"},
      {{"g", "--days", "7x"}, "qel_gen: --days wants a number from 1 to 2147483647, not \"7x\"\n"},
      {{"g", "--persons", "0"}, "qel_gen: --persons wants a number from 1 to 2147483647, not \"0\"\n"},
      {{"g", "--from", "20261131"}, "qel_gen: --from wants a date YYYYMMDD, not \"20261131\"\n"},
      {{"g", "--seed", "-1"}, "qel_gen: --seed wants a number from 0 to 9223372036854775807, not \"-1\"\n"},
      {{"g", "--pg", "postgresql:h/db"}, "qel_gen: --pg and --login go together\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.args[1] + " " + c.args[2]);
    Result r = h.RunTool(gen, c.args);
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_EQ(r.err, c.err);
    // Arguments are checked before the target directory is made.
    EXPECT_FALSE(h.Exists("work/g")) << "nothing written";
  }
  Result r = h.RunTool(gen, {});
  EXPECT_EQ(r.exitCode, 2);
  for (const char* opt : {"--persons N", "--days D", "--from YYYYMMDD", "--seed S", "--first-person K", "--client NAME",
                          "--pg SERVICE", "--login USER", "--schema-dir DIR"})
    EXPECT_NE(r.err.find(opt), std::string::npos) << opt;
}

}  // namespace
}  // namespace qel::e2e
