/*
 * Runs StartUp in the test process with various argument lists and checks what it leaves in the
 * run state: mode, pipe, key, log paths, log-in data and client record. The fixture moves into its
 * own directory and writes cred.ini there; Start then clears the run state, hands the arguments
 * over as argv and returns StartUp's code. Because qel::Run() is shared by the whole process, a
 * test has to read it before the next Start clears it.
 */
#include "driver/startup.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "driver/credentials.h"
#include "shared/run_state.h"
#include "shared/sql_hlp.h"
#include "support/test_db.h"

namespace qel {
namespace {

namespace fs = std::filesystem;

// Start-up in this process, in the fixture's directory, with the fixture's
// credentials; the run state is inspected afterwards.
class StartUpTest : public test::DbTest {
 protected:
  void SetUp() override {
    ResetRunState();
    DbTest::SetUp();
    if (IsSkipped()) return;
    old_ = fs::current_path();
    fs::current_path(tdb->dir());
    for (const char* v : {"QEL_AUSGABE", "DEBUG_QEL", "QEL_DO_BUPS", "QEL_KEY"}) unsetenv(v);
    // Names a file that the fixture does not write, so start-up finds no installation root unless
    // a test points the variable elsewhere.
    setenv("QEL_REGISTRY", (tdb->dir() + "/none.ini").c_str(), 1);
    // The underscore at the end of the schema is expected to go: the log-in test finds MANDANT1.
    ASSERT_TRUE(driver::WriteCredentialsFile(
        "cred.ini",
        {{"NET8", tdb->service()}, {"SCHEMA", "MANDANT1_"}, {"LOGIN", tdb->user()}, {"PASS", tdb->password()}}));
  }
  void TearDown() override {
    // Empty after a skipped SetUp, which returns before the directory is changed.
    if (!old_.empty()) fs::current_path(old_);
    unsetenv("QEL_REGISTRY");
    unsetenv("QEL_DO_BUPS");
    DbTest::TearDown();
  }

  int Start(std::vector<std::string> args) {
    ResetRunState();
    args.insert(args.begin(), "/usr/bin/qel");
    std::vector<char*> argv;
    // The pointers reach into the strings of args, so they are taken after the insert at the
    // front, and args must not change until StartUp returns.
    for (auto& a : args) argv.push_back(a.data());
    testing::internal::CaptureStdout();
    int rc = StartUp(static_cast<int>(argv.size()), argv.data());
    testing::internal::GetCapturedStdout();
    return rc;
  }
  fs::path old_;
};

TEST_F(StartUpTest, RunModeAndNamesFromTheArguments) {
  // USER: selects the poller even with plain numbers after it; 42 becomes a key when it is written
  // PARM:42. The # drops out of the log name, so ABC#X gives QELABCXLOG.txt.
  struct Case {
    std::vector<std::string> args;
    RunMode mode;
    std::string pipe;
    int32_t key, ausgabe;
    std::string log, old;
  } cases[] = {
      {{"cred.ini", "PIPE:ABC#"},
       RunMode::PipeServer,
       "\\\\.\\pipe\\QEL#ABC",
       0,
       4,
       "../lumarvest_php/log/QELABCLOG.txt",
       "../lumarvest_php/log/QELABCOLD.txt"},
      {{"cred.ini", "USER:ABC#X", "PARM:42"},
       RunMode::SingleKey,
       "",
       42,
       4,
       "../lumarvest_php/log/QELABCXLOG.txt",
       "../lumarvest_php/log/QELABCXOLD.txt"},
      {{"cred.ini", "USER:ABC#X", "42"},
       RunMode::QueuePoller,
       "\\\\.\\pipe\\X",
       0,
       4,
       "../lumarvest_php/log/QELABCXLOG.txt",
       "../lumarvest_php/log/QELABCXOLD.txt"},
      {{"cred.ini", "USER:ABC#X", "1", "2", "3"},
       RunMode::QueuePoller,
       "\\\\.\\pipe\\X",
       0,
       4,
       "../lumarvest_php/log/QELABCXLOG.txt",
       "../lumarvest_php/log/QELABCXOLD.txt"},
      {{"cred.ini", "USER:#KORR"},
       RunMode::QueuePoller,
       "\\\\.\\pipe\\",
       0,
       4,
       "../lumarvest_php/log/QELKORRLOG.txt",
       "../lumarvest_php/log/QELKORROLD.txt"},
      // Without a registry value the installation root is empty: paths from "/".
      {{"cred.ini", "cred.ini"},
       RunMode::ParmFile,
       "",
       0,
       3,
       "/lumarvest_php/log/QELFILELOG.txt",
       "/lumarvest_php/log/QELFILEOLD.txt"},
      {{"cred.ini", "1", "2", "20240101", "20240131"},
       RunMode::Range,
       "",
       0,
       3,
       "/lumarvest_php/log/QELPARMLOG.txt",
       "/lumarvest_php/log/QELPARMOLD.txt"},
  };
  for (const auto& c : cases) {
    ASSERT_EQ(Start(c.args), 0) << c.args[1];
    RunState& r = qel::Run();
    EXPECT_EQ(r.mode, c.mode) << c.args[1];
    EXPECT_EQ(r.szPipeName, c.pipe) << c.args[1];
    EXPECT_EQ(r.ParmKey, c.key) << c.args[1];
    EXPECT_EQ(r.AusgabeModus, c.ausgabe) << c.args[1];
    EXPECT_EQ(r.szLogDatei, c.log) << c.args[1];
    EXPECT_EQ(r.szLogDateiAlt, c.old) << c.args[1];
  }
  // Still the state of the last case, so the range call has to stay at the end of the table.
  RunState& r = qel::Run();
  EXPECT_EQ(r.szPnrVon, "1");
  EXPECT_EQ(r.szPnrBis, "2");
  EXPECT_EQ(r.lVon, 20240101);
  EXPECT_EQ(r.lBis, 20240131);
  EXPECT_EQ(r.aktLogSatz.LogPrg, "qel");
  EXPECT_EQ(r.aktLogSatz.LogPrm, "cred.ini 1 2 20240101 20240131");
  EXPECT_EQ(r.aktLogSatz.LogMod, "QEL");
}

TEST_F(StartUpTest, ParmKeyIsADecimalNumberWithinItsBits) {
  // A value beyond 32 bits would name another key; such a run runs nothing.
  for (const char* bad : {"PARM:4294967338", "PARM:2147483648", "PARM:", "PARM:-1", "PARM:+5", "PARM:4x", "PARM: 42"}) {
    EXPECT_EQ(Start({"cred.ini", "USER:ABC#X", bad}), -1) << bad;
    EXPECT_NE(qel::Run().mode, RunMode::SingleKey) << bad;
  }
  // 2147483647 is the largest signed 32-bit value, and 0042 is read as decimal 42, where an octal
  // reading would give 34.
  struct Case {
    const char* arg;
    int32_t key;
  } cases[] = {{"PARM:2147483647", 2147483647}, {"PARM:0042", 42}, {"PARM:0", 0}};
  for (const auto& c : cases) {
    ASSERT_EQ(Start({"cred.ini", "USER:ABC#X", c.arg}), 0) << c.arg;
    EXPECT_EQ(qel::Run().mode, RunMode::SingleKey);
    EXPECT_EQ(qel::Run().ParmKey, c.key) << c.arg;
  }
}

TEST_F(StartUpTest, LogInReadsVersionAndClientOfTheLogInSchema) {
  tdb->Exec("NEKBASIS", "insert into Nek100Vsn (VsnPrd, VsnVer) values ('4817-2050', '05.20')");
  // Stands under another product number; the 5.2 below shows that this version was not taken.
  tdb->Exec("NEKBASIS", "insert into Nek100Vsn (VsnPrd, VsnVer) values ('4817-3000', '09.90')");
  tdb->Exec("NEKBASIS", "insert into Nek112Mnd (MndSch, MndNum, MndSto) values ('MANDANT1', '00001', '07924')");
  tdb->Exec("NEKBASIS", "insert into Nek112Mnd (MndSch, MndNum, MndSto) values ('MANDANT2', '00002', '48306')");
  ASSERT_EQ(Start({"cred.ini", "1", "2", "0", "0"}), 0);
  RunState& r = qel::Run();
  EXPECT_EQ(r.szSchema, "MANDANT1");
  EXPECT_EQ(r.szAktSchema, "MANDANT1");
  EXPECT_EQ(db::Db().schema(), "MANDANT1");
  EXPECT_DOUBLE_EQ(r.dProduktVersion, 5.2);
  EXPECT_EQ(r.aktMndSatz.MndNum, "00001");
  EXPECT_EQ(r.bKundenVariante, 1);
  EXPECT_EQ(r.aktLogSatz.LogSch, "MANDANT1");
  EXPECT_GT(r.lProzessId, 0);
  EXPECT_EQ(r.szPasswort, tdb->password());

  // The same client with another MndSto: 07924 gave 1 and 12345 gives 0. The change shows after a
  // new Start, which reads the client record again.
  tdb->Exec("NEKBASIS", "update Nek112Mnd set MndSto = '12345' where MndSch = 'MANDANT1'");
  ASSERT_EQ(Start({"cred.ini", "1", "2", "0", "0"}), 0);
  EXPECT_EQ(qel::Run().bKundenVariante, 0);
}

TEST_F(StartUpTest, SwitchesFromTheEnvironment) {
  struct Case {
    const char* value;
    int32_t want;
  } cases[] = {{"YES", 1}, {"yes", 0}, {"YES ", 0}, {"", 0}, {nullptr, 0}};
  // YES comes first, so the later cases also show that GetDoBups writes the 0 and does not leave
  // the old 1 standing.
  for (const auto& c : cases) {
    if (c.value)
      setenv("QEL_DO_BUPS", c.value, 1);
    else
      unsetenv("QEL_DO_BUPS");
    GetDoBups();
    EXPECT_EQ(qel::Run().bDoBups, c.want) << (c.value ? c.value : "unset");
  }
}

TEST_F(StartUpTest, InstallationRootFromTheRegistryAndTheIniSwitch) {
  std::string root;
  EXPECT_EQ(GetProduktPfad(&root), 0);
  EXPECT_EQ(root, "");
  const std::string reg = tdb->dir() + "/registry.ini";
  FILE* f = fopen(reg.c_str(), "w");
  fprintf(f, "[Software\\QUORVAL\\Lumarvest]\nPath=%s/inst\n", tdb->dir().c_str());
  fclose(f);
  setenv("QEL_REGISTRY", reg.c_str(), 1);
  EXPECT_EQ(GetProduktPfad(&root), 1);
  // The fixed tail is joined on with backslashes; the log path checked further down has forward
  // slashes throughout.
  EXPECT_EQ(root, tdb->dir() + "/inst\\htdocs\\lumarvest");

  fs::create_directories(tdb->dir() + "/inst/htdocs/lumarvest/cgi-bin");
  f = fopen((tdb->dir() + "/inst/htdocs/lumarvest/cgi-bin/Qel.ini").c_str(), "w");
  // Blanks around the equals sign and mixed case in the value are accepted here, unlike in the
  // environment switch. The parm entry goes with the range call and FILE with the parameter file
  // call, so the two starts below give 1 and 0.
  fprintf(f, "[qelaufruf]\nparm = yEs\nFILE=NO\n");
  fclose(f);
  ASSERT_EQ(Start({"cred.ini", "1", "2", "0", "0"}), 0);
  EXPECT_EQ(qel::Run().bLogAufruf, 1);
  EXPECT_EQ(qel::Run().szLogDatei, tdb->dir() + "/inst/htdocs/lumarvest/lumarvest_php/log/QELPARMLOG.txt");
  ASSERT_EQ(Start({"cred.ini", "cred.ini"}), 0);
  EXPECT_EQ(qel::Run().bLogAufruf, 0);
}

}  // namespace
}  // namespace qel
