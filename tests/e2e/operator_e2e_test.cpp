// What an operator sees when a run cannot start or cannot log: the report as
// it always was, and one line on standard error that names the cause.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "driver/credentials.h"
#include "e2e/harness.h"

namespace qel::e2e {
namespace {

namespace fs = std::filesystem;

// Credentials file, first and last person, first and last day.
const std::vector<std::string> kRange = {"cred.ini", "1", "2", "0", "0"};
// The failed log-in is told twice: this line on standard error carries the code with its sign, the
// block below on standard output carries it without.
const std::string kResolveReport =
    "qel: DB-Anmeldung, ErrNr: 1000, Funktion: dbconnect, sqlcode: -12154, sqlmsg: could not resolve the connect "
    "identifier specified\n";
const std::string kResolveBlock =
    "Message:\n- Text  : could not resolve the connect identifier specified\n- Number: 12154\n- Code  : DB-Anmeldung\n";

// Gives each test a harness and a database, and skips it when no database can be had. The working
// directory is held with its symbolic links resolved, since the expected messages quote it in
// full.
class OperatorE2E : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string why;
    db = Database(why);
    if (!db) GTEST_SKIP() << why;
    work = fs::canonical(h.work()).string();
  }
  // "sqlmsg: ..." of the report's standard-error line.
  static std::string SqlMsg(const std::string& err) {
    // Skips the eight characters of "sqlmsg: " and stops before the line end. For "x sqlmsg: ab\n"
    // the label is at 2 and the newline at 12, so 12 - 2 - 8 = 2 characters remain: "ab".
    const std::size_t at = err.find("sqlmsg: ");
    if (at == std::string::npos) return "";
    return err.substr(at + 8, err.find('\n', at) - at - 8);
  }
  Harness h;
  std::unique_ptr<test::TestDb> db;
  std::string work;
};

TEST_F(OperatorE2E, CredentialsFileFaultsAreNamedBesideTheReport) {
  // In this output mode the report is the plain Message block on standard output.
  h.SetEnv("QEL_AUSGABE", "1");
  const std::string file = "qel: credentials file cred.ini (in " + work + ")";
  // make puts the faulty cred.ini in place, and line is the cause expected ahead of the usual
  // report, without its newline.
  struct Case {
    const char* what;
    std::function<void()> make;
    std::string line;
  } cases[] = {
      {"missing", [] {}, file + " does not exist"},
      {"empty", [&] { h.WriteFile("work/cred.ini", ""); }, file + " is empty"},
      {"unreadable", [&] { fs::create_directory(h.Path("work/cred.ini")); }, file + " cannot be read: Is a directory"},
      {"corrupt", [&] { h.WriteFile("work/cred.ini", "x;NET8;x\n1;NET8;abcdef0123456789\n2;x\n"); },
       file + ": no entry for SCHEMA, LOGIN, PASS; bad encoding of NET8 (not upper-case hex in whole 16-digit "
              "blocks, or a line too long)"},
      {"no entry for the service",
       [&] {
         // Readable and properly encoded, but without NET8, so that entry alone is named. A failed
         // ASSERT in here leaves only the lambda, not the test.
         ASSERT_TRUE(driver::WriteCredentialsFile(h.work() + "/cred.ini",
                                                  {{"SCHEMA", "MANDANT1X"}, {"LOGIN", "qel"}, {"PASS", "x"}}));
       },
       file + ": no entry for NET8"},
      {"another key",
       [&] {
         // All four entries are there but written under a different key, so NET8 is found and yet
         // decodes to nothing usable.
         ASSERT_TRUE(driver::WriteCredentialsFile(
             h.work() + "/cred.ini",
             {{"NET8", db->service()}, {"SCHEMA", "MANDANT1X"}, {"LOGIN", db->user()}, {"PASS", db->password()}},
             "AnderesGeheimnis"));
       },
       file + ": NET8 decodes to no service (sqlite:DIR or postgresql:HOST[:PORT]/DB); is QEL_KEY the key it was "
              "written with?"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Clears what the case before left, be it a file or the directory of the "unreadable" case.
    // The "missing" case relies on this alone, as its make does nothing.
    fs::remove_all(h.Path("work/cred.ini"));
    c.make();
    Result r = h.Run(kRange);
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(r.out, kResolveBlock);
    // Comparing the whole text proves that the cause comes first, the unchanged report second, and
    // nothing else.
    EXPECT_EQ(r.err, c.line + "\n" + kResolveReport);
  }

  // A sound file whose database is not there: the report alone tells it.
  h.WriteCredentials("sqlite:" + h.Path("nowhere"), "MANDANT1X", "qel", "");
  Result r = h.Run(kRange);
  EXPECT_EQ(r.exitCode, 1);
  // The service was decoded here, so the code is -12541 instead of -12154 and no line about the
  // credentials file precedes it.
  EXPECT_EQ(r.err, "qel: DB-Anmeldung, ErrNr: 1000, Funktion: dbconnect, sqlcode: -12541, sqlmsg: no database at " +
                       h.Path("nowhere") + "\n");
}

TEST_F(OperatorE2E, PostgresLogInFailuresLeadWithTheServersReason) {
  h.SetEnv("QEL_AUSGABE", "1");
  struct Case {
    std::string service, reason;
  };
  // Port 1 is expected to have no listener, so the connection is refused on either backend.
  std::vector<Case> cases = {
      {"postgresql:127.0.0.1:1/qel", "Connection refused (connection to server at \"127.0.0.1\""}};
  if (db->isPg()) {
    // The test server, asked for a database it does not hold.
    const std::string base = db->service().substr(0, db->service().rfind('/'));
    // base is the service up to its last slash: "postgresql:HOST:5432/qel" becomes
    // "postgresql:HOST:5432", to which the unknown name is added.
    cases.push_back({base + "/qel_no_such_database", "database \"qel_no_such_database\" does not exist ("});
  }
  for (const auto& c : cases) {
    SCOPED_TRACE(c.service);
    h.WriteCredentials(c.service, "MANDANT1X", db->user(), db->password());
    Result r = h.Run(kRange);
    EXPECT_EQ(r.exitCode, 1);
    const std::string whole = SqlMsg(r.err);
    // rfind from position 0 can match only at the start, so this checks that the text begins with
    // the reason.
    EXPECT_EQ(whole.rfind(c.reason, 0), 0u) << r.err;
    // Without more than 70 characters the cut checked next would change nothing and prove nothing.
    EXPECT_GT(whole.size(), 70u) << "the standard-error line keeps it whole";
    // The report keeps 70 characters of the same text, as it always did.
    EXPECT_EQ(r.out, "Message:\n- Text  : " + whole.substr(0, 70) + "\n- Number: 12541\n- Code  : DB-Anmeldung\n");
    EXPECT_EQ(r.err.find("Cannot establish"), std::string::npos) << r.err;
    // One newline in all: the server's message must not spread over several lines.
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
  }
}

TEST_F(OperatorE2E, APipeThatCannotBeCreatedIsNamedOnStandardError) {
  h.WriteCredentials(*db);
  h.WriteIni("USER", "YES");
  const std::string missing = h.Path("no/such/pipes"), open = h.Path("open-pipes");
  fs::create_directories(open);
  // Set explicitly because the mode of a new directory depends on the umask; with 0755 other users
  // can list and enter it, which is what the third case is refused for.
  fs::permissions(open, fs::perms(0755));
  // The socket is the last part of the pipe name placed in dir: \\.\pipe\MANDANT1! becomes
  // dir/MANDANT1!. The log name is built from the argument instead, so USER:MANDANT1#KORR gives
  // QELMANDANT1KORRLOG.txt.
  struct Case {
    std::string dir, arg, pipe, socket, log, why;
  } cases[] = {
      {missing, "PIPE:MANDANT1#X", "\\\\.\\pipe\\QEL#MANDANT1", missing + "/QEL#MANDANT1", "QELMANDANT1XLOG.txt",
       "No such file or directory"},
      {missing, "USER:MANDANT1#KORR", "\\\\.\\pipe\\MANDANT1!", missing + "/MANDANT1!", "QELMANDANT1KORRLOG.txt",
       "No such file or directory"},
      {open, "PIPE:MANDANT1#X", "\\\\.\\pipe\\QEL#MANDANT1", open + "/QEL#MANDANT1", "QELMANDANT1XLOG.txt",
       "Verzeichnis " + open + " gehoert nicht allein diesem Benutzer"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.dir + " " + c.arg);
    h.SetEnv("QEL_PIPE_DIR", c.dir);
    Result r = h.Run({"cred.ini", c.arg}, 20000);
    // Distinct from a failed log-in, which exits with 1.
    EXPECT_EQ(r.exitCode, 255);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, "qel: the socket " + c.socket + " of pipe " + c.pipe + " cannot be created: " + c.why + "\n");
    // The run log keeps the pipe's own name.
    EXPECT_NE(h.ReadFile("lumarvest_php/log/" + c.log)
                  .find(" => Pipe " + c.pipe + " konnte nicht erstellt werden! Info: " + c.why + "\n"),
              std::string::npos);
  }
}

TEST_F(OperatorE2E, ARunLogThatCannotBeWrittenIsToldOnceAndTheRunGoesOn) {
  h.WriteCredentials(*db);
  h.SetEnv("QEL_AUSGABE", "1");
  h.WriteIni("PARM", "YES");
  const std::string dir = h.root() + "/lumarvest_php/log";
  // With the directory gone the log file cannot be opened, while the database work is unaffected.
  fs::remove_all(dir);
  Result r = h.Run(kRange);
  EXPECT_EQ(r.exitCode, 0) << r.err;
  // The last 12 characters are exactly this closing line, so the run got to its end despite the
  // missing log.
  EXPECT_EQ(r.out.substr(r.out.size() - 12), "bup: Fertig\n");
  // An exact match also shows that the complaint is not repeated for later log entries.
  EXPECT_EQ(r.err, "qel: the run log " + dir +
                       "/QELPARMLOG.txt cannot be written: No such file or directory; the run goes on without it\n");

  // The pipe server's log lies beside the working directory: a file in the
  // place of its directory.
  h.WriteIni("USER", "YES");
  // A directory still standing here would keep WriteFile from putting a plain file under the same
  // name; if nothing is left, the call does nothing.
  fs::remove_all(h.Path("lumarvest_php/log"));
  h.WriteFile("lumarvest_php/log", "");
  r = h.Run({"cred.ini", "PIPE:MANDANT1#X"});
  EXPECT_EQ(r.exitCode, 0) << r.err;
  // This log path is relative, so the message adds the working directory it is resolved from; the
  // first run's path was absolute and needed none.
  EXPECT_EQ(r.err, "qel: the run log ../lumarvest_php/log/QELMANDANT1XLOG.txt (in " + work +
                       ") cannot be written: Not a directory; the run goes on without it\n");
}

}  // namespace
}  // namespace qel::e2e
