// Credentials, log-in and the report of a failed log-in in each output mode,
// through the built program.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "e2e/harness.h"

namespace qel::e2e {
namespace {

namespace fs = std::filesystem;

const std::string kRange[] = {"cred.ini", "1", "2", "0", "0"};
std::vector<std::string> RangeArgs() { return {std::begin(kRange), std::end(kRange)}; }

class LoginE2E : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string why;
    db = Database(why);
    if (!db) GTEST_SKIP() << why;
  }
  Harness h;
  std::unique_ptr<test::TestDb> db;
};

TEST_F(LoginE2E, FailedLogInIsReportedInEveryModeAndOnStandardError) {
  // No credentials file: every credential stays empty. Standard error names
  // the file first, then carries the report.
  const std::string reason = "could not resolve the connect identifier specified";
  const std::string stderrLine =
      "qel: credentials file cred.ini (in " + fs::canonical(h.work()).string() + ") does not exist\n" +
      "qel: DB-Anmeldung, ErrNr: 1000, Funktion: dbconnect, sqlcode: -12154, sqlmsg: " + reason + "\n";
  h.SetEnv("QEL_AUSGABE", "1");
  Result r = h.Run(RangeArgs());
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_EQ(r.out, "Message:\n- Text  : " + reason + "\n- Number: 12154\n- Code  : DB-Anmeldung\n");
  EXPECT_EQ(r.err, stderrLine);

  h.SetEnv("QEL_AUSGABE", "2");
  r = h.Run(RangeArgs());
  EXPECT_EQ(r.exitCode, 1);
  const std::string row =
      "<TR STYLE=\"width:100%;height:22px;vertical-align:top\" CLASS=lu1004>"
      "<TD STYLE=\"vertical-align:middle\"></TD><TD STYLE=\"vertical-align:middle\">0</TD>"
      "<TD STYLE=\"text-align:center\"><IMG SRC=\"/lumarvest/images/Zeit/LU_Abwesend.gif\" TITLE=\"Fehler\"></TD>"
      "<TD STYLE=\"vertical-align:middle\">DB-Anmeldung</TD>"
      "<TD STYLE=\"vertical-align:middle\">" +
      reason + "</TD></TR>\n";
  ASSERT_GT(r.out.size(), row.size());
  EXPECT_EQ(r.out.substr(r.out.size() - row.size()), row);
  EXPECT_EQ(r.out.find("openerReload"), std::string::npos);  // a fatal end leaves the page open
  EXPECT_EQ(r.err, stderrLine);

  h.UnsetEnv("QEL_AUSGABE");
  r = h.Run(RangeArgs());
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(h.ReadFile("work/qelerrorf.err"), ";0;1000\n");

  // Pipe runs report to the error table, which a failed log-in cannot reach:
  // standard error is all there is.
  r = h.Run({"cred.ini", "PIPE:MANDANT1#X"});
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.err, stderrLine);
}

TEST_F(LoginE2E, ErrorFileOfAFileRunStopsAtItsLimit) {
  h.WriteFile("work/parm.txt", "");
  h.WriteFile("work/parm.txt.err", "");
  const std::string line = ";0;1000\n";
  fs::resize_file(h.Path("work/parm.txt.err"), 10485760 - line.size() + 1);
  Result r = h.Run({"cred.ini", "parm.txt"});
  EXPECT_EQ(r.exitCode, 1);
  std::string all = h.ReadFile("work/parm.txt.err");
  const std::string tail = line + "Abbruch wegen LogFile-Überlauf";
  EXPECT_EQ(all.size(), 10485760 + 1 + std::string("Abbruch wegen LogFile-Überlauf").size());
  EXPECT_EQ(all.substr(all.size() - tail.size()), tail);
}

TEST_F(LoginE2E, CredentialValuesAndTheirKey) {
  h.SetEnv("QEL_AUSGABE", "1");
  h.SetEnv("DEBUG_QEL", "");
  struct Case {
    const char* what;
    std::string schemaValue, schema;
    int exitCode;
  } cases[] = {
      {"schema upper-cased, last character dropped", "mandant1x", "MANDANT1", 0},
      {"a value of 21 characters gives 20", "MANDANT1" + std::string(13, 'Z'), "MANDANT1" + std::string(12, 'Z'), 1},
      {"a value of 22 characters leaves the schema empty", "MANDANT1" + std::string(14, 'Z'), "", 1},
      {"a value of one character leaves the schema empty", "X", "", 1},
  };
  for (const auto& c : cases) {
    h.WriteCredentials(db->service(), c.schemaValue, db->user(), db->password());
    Result r = h.Run(RangeArgs());
    EXPECT_EQ(r.exitCode, c.exitCode) << c.what << r.out;
    EXPECT_NE(r.out.find(", Schema: " + c.schema + "\n"), std::string::npos) << c.what << r.out;
  }
  h.UnsetEnv("DEBUG_QEL");

  // The key is a setting: values written under another key need it to be read.
  h.SetEnv("QEL_KEY", "AnderesGeheimnis");
  h.WriteCredentials(*db);
  EXPECT_EQ(h.Run(RangeArgs()).exitCode, 0);
  h.UnsetEnv("QEL_KEY");
  Result r = h.Run(RangeArgs());
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_NE(r.out.find("- Code  : DB-Anmeldung\n"), std::string::npos);
}

TEST_F(LoginE2E, MalformedCredentialFilesEndInTheLogInReport) {
  h.SetEnv("QEL_AUSGABE", "1");
  const std::vector<std::string> files = {
      "",
      "no separators at all\n",
      ";;;\n;;\n",
      "x;NET8;x\n1;NET8;abcdef0123456789\n",  // lower-case hex
      "x;NET8;x\n1;NET8;0123456789ABC\n",     // not whole blocks
      "x;NET8;x\n1;NET8;" + std::string(5000, 'A') + "\n",
      std::string(3000, ';') + "\n" + std::string(3000, 'F') + "\n",
      "x;NET8;x",  // a pair without its second line
  };
  for (const auto& f : files) {
    h.WriteFile("work/cred.ini", f);
    Result r = h.Run(RangeArgs());
    EXPECT_EQ(r.exitCode, 1) << f.substr(0, 40);
    EXPECT_NE(r.out.find("- Code  : DB-Anmeldung\n"), std::string::npos) << f.substr(0, 40);
  }
  // Unreadable: a directory in its place.
  fs::remove(h.Path("work/cred.ini"));
  fs::create_directory(h.Path("work/cred.ini"));
  EXPECT_EQ(h.Run(RangeArgs()).exitCode, 1);
}

TEST_F(LoginE2E, PasswordAppearsInNoOutput) {
  const std::string password = "Geheim-4711";
  h.SetEnv("DEBUG_QEL", "1");
  h.WriteIni("PARM", "YES");
  for (const char* mode : {"1", "2", "3"}) {
    h.SetEnv("QEL_AUSGABE", mode);
    // A server that is not there, and a log-in that works.
    h.WriteCredentials("postgresql:127.0.0.1:1/qel", "MANDANT1X", "qel", password);
    Result bad = h.Run(RangeArgs());
    EXPECT_EQ(bad.exitCode, 1);
    h.WriteCredentials(db->service(), "MANDANT1X", db->user(), db->isPg() ? db->password() : password);
    Result good = h.Run(RangeArgs());
    EXPECT_EQ(good.exitCode, 0);
    for (const std::string& text :
         {bad.out, bad.err, good.out, good.err, h.ReadFile("root/htdocs/lumarvest/lumarvest_php/log/QELPARMLOG.txt"),
          h.ReadFile("work/qelerrorf.err")})
      EXPECT_EQ(text.find(password), std::string::npos) << mode << ": " << text;
    EXPECT_NE(bad.out.find("Passwort: ********"), std::string::npos);
  }
  EXPECT_EQ(db->Scalar("NEKBASIS",
                       "select count(*) from Nek001Log where LogSTxt like '%Geheim%' or "
                       "LogMsg like '%Geheim%' or LogPrm like '%Geheim%'"),
            "0");

  // The lines standard error tells the operator name files and causes, never
  // a value of the credentials file: a file under another key, a run log and
  // a pipe that cannot be made.
  h.UnsetEnv("DEBUG_QEL");
  h.SetEnv("QEL_AUSGABE", "1");
  h.SetEnv("QEL_KEY", "AnderesGeheimnis");
  h.WriteCredentials(db->service(), "MANDANT1X", "qel", password);
  h.UnsetEnv("QEL_KEY");
  std::vector<Result> runs = {h.Run(RangeArgs())};
  h.WriteCredentials(db->service(), "MANDANT1X", db->user(), db->isPg() ? db->password() : password);
  h.WriteIni("PARM", "YES");
  fs::remove_all(h.Path("root/htdocs/lumarvest/lumarvest_php/log"));
  runs.push_back(h.Run(RangeArgs()));
  h.SetEnv("QEL_PIPE_DIR", h.Path("no/pipes"));
  runs.push_back(h.Run({"cred.ini", "PIPE:MANDANT1#X"}));
  for (const Result& r : runs) {
    EXPECT_NE(r.err, "");
    for (const std::string& secret : {password, db->service()})
      EXPECT_EQ(r.err.find(secret), std::string::npos) << r.err;
    EXPECT_EQ(r.out.find(password), std::string::npos) << r.out;
  }
}

}  // namespace
}  // namespace qel::e2e
