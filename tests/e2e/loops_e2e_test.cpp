// The person and day loops as a range or default-range run walks them: which
// days of each person are evaluated, what a day's error ends, the closed
// period, the commit per day, the period passes and the statements a day
// costs.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <functional>
#include <string>
#include <vector>

#include "common/civil_date.h"
#include "e2e/harness.h"
#include "e2e/loop_fixture.h"
#include "support/process_state.h"

namespace qel::e2e {
namespace {

int32_t Today() {
  std::time_t now = std::time(nullptr);
  std::tm tm{};
  localtime_r(&now, &tm);
  return (tm.tm_year + 1900) * 10000 + (tm.tm_mon + 1) * 100 + tm.tm_mday;
}

std::string Iso(int32_t d) { return test::Stamp(d).substr(0, 10); }

class LoopsE2E : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string why;
    db = Database(why);
    if (!db) GTEST_SKIP() << why;
    h.WriteCredentials(*db);
    h.SetEnv("QEL_AUSGABE", "1");
    db->AddCalendar(20240101, 20241231);
    w = std::make_unique<LoopWorld>(LoopWorld{*db});
  }
  Result Range(const char* p1, const char* p2, int32_t from, int32_t to) {
    return h.Run({"cred.ini", p1, p2, N(from), N(to)});
  }
  std::string Scalar(const std::string& sql) { return db->Scalar("MANDANT1", sql); }

  Harness h;
  std::unique_ptr<test::TestDb> db;
  std::unique_ptr<LoopWorld> w;
};

TEST_F(LoopsE2E, RangeRunWalksEachPersonsOwnDays) {
  w->Base();
  // P1: the day before the range has an open come: the range starts there.
  w->Person("00000001", 20240101);
  w->Days("00000001", 20240301, 20240310);
  db->Exec("MANDANT1", "update Nek327Tag set TagKom = 1 where TagPnr = '00000001' and TagTag = ?1",
           {test::Stamp(20240303)});
  // P2: locked up to the 4th, employed from the 6th to the 7th.
  w->Person("00000002", 20240306, 20240307);
  w->Days("00000002", 20240301, 20240310);
  db->Exec("MANDANT1", "update Nek329Ztg set ZtgSta = 5 where ZtgPnr = '00000002' and ZtgVon = ?1",
           {test::Stamp(20240304)});

  Result r = Range("00000001", "00000002", 20240304, 20240308);
  ASSERT_EQ(r.exitCode, 0) << r.out << r.err;
  EXPECT_EQ(w->Walked(),
            "00000001 2024-03-03;00000001 2024-03-04;00000001 2024-03-05;00000001 2024-03-06;00000001 2024-03-07;"
            "00000001 2024-03-08;00000002 2024-03-06;00000002 2024-03-07;");
  // Outside the employment within the unit's range: reported, not evaluated;
  // the locked 4th is skipped without a word.
  EXPECT_EQ(w->Errors(), "1016 SQLReadNek310Bsv 00000002 2024-03-05;1016 SQLReadNek310Bsv 00000002 2024-03-08;");
  EXPECT_NE(r.out.find("00000002 am 20240307 ... Fertig."), std::string::npos) << r.out;
  EXPECT_EQ(r.out.find("00000002 am 20240305 ... Fertig."), std::string::npos) << r.out;
  // The earliest-touched mark is the unit's earliest start so far: the
  // second person, starting later, still writes the first person's start.
  EXPECT_EQ(Scalar("select count(*) from Nek320Lb3"), "2");
  EXPECT_EQ(Scalar("select Lb3Dtm from Nek320Lb3 where Lb3Pnr = '00000001'").substr(0, 10), "2024-03-03");
  EXPECT_EQ(Scalar("select Lb3Dtm from Nek320Lb3 where Lb3Pnr = '00000002'").substr(0, 10), "2024-03-03");
  EXPECT_EQ(Scalar("select LbrDtm from Nek320Lbr where LbrPnr = '00000001'").substr(0, 10), "2024-03-03");
  // Each evaluated day has its balance row; the days not evaluated none.
  EXPECT_EQ(Scalar("select count(*) from Nek320Qel where QelZtr = 1"), "8");
}

TEST_F(LoopsE2E, OneDayRunWidensToTheDayBeforeOnlyOutsideTheDefaultRange) {
  w->Base();
  w->Person("00000001", 20240101);
  w->Days("00000001", 20240301, 20240310);
  db->Exec("MANDANT1", "update Nek327Tag set TagFhl = 1 where TagTag = ?1", {test::Stamp(20240304)});
  Result r = Range("00000001", "00000001", 20240305, 20240305);
  ASSERT_EQ(r.exitCode, 0) << r.out << r.err;
  EXPECT_EQ(w->Walked(), "00000001 2024-03-04;00000001 2024-03-05;");
}

TEST_F(LoopsE2E, DefaultRangeStartsAtTheRestartDayOrTheEarlierMark) {
  w->Base();
  const int32_t t = Today();
  for (const char* p : {"00000001", "00000002", "00000003"}) {
    w->Person(p, AddDays(t, -60));
    w->Days(p, AddDays(t, -20), t);
  }
  // P1 last evaluated four days back; P3 ten days back (at most seven count);
  // P2 has a pending mark six days back.
  auto evaluated = [&](const char* p, int32_t d) {
    db->Exec("MANDANT1", "insert into Nek320Qel (QelPnr, QelZtr, QelDtm, QelSta) values (?1, 1, ?2, 1)",
             {p, test::Stamp(d)});
  };
  evaluated("00000001", AddDays(t, -4));
  evaluated("00000003", AddDays(t, -10));
  db->Exec("MANDANT1", "insert into Nek320Lbr (LbrPnr, LbrDtm) values ('00000002', ?1)", {test::Stamp(AddDays(t, -6))});

  Result r = Range("00000001", "00000003", 0, 0);
  ASSERT_EQ(r.exitCode, 0) << r.out << r.err;
  std::string expect;
  for (auto [p, back] : std::vector<std::pair<const char*, int>>{{"00000001", 3}, {"00000002", 6}, {"00000003", 7}})
    for (int i = back; i >= 0; --i) expect += std::string(p) + " " + Iso(AddDays(t, -i)) + ";";
  EXPECT_EQ(w->Walked(), expect);
}

// One case of the day loop's table of errors: a fixture that fails one step
// of the 4th, the report it gives, and how far the 4th and the 5th get.
struct ErrorCase {
  const char* name;
  std::function<void(test::TestDb&)> spoil;
  const char* reports;  // "errNr fkt" of the 4th's reports
  bool fourthBegun;     // the 4th reached its calculation
  bool fourthClosed;    // and its close
  bool fifthWalked;     // the day loop went on to the 5th
};

TEST_F(LoopsE2E, TableOfErrorsEndsTheDayOrTheDayLoopAsTheStepSays) {
  const std::string d4 = test::Stamp(20240304);
  const std::vector<ErrorCase> cases = {
      {"no day assignment",
       [&](test::TestDb& d) { d.Exec("MANDANT1", "delete from Nek329Ztg where ZtgVon = ?1", {d4}); },
       "1012 SQLReadNek329Ztg;1018 SQLReadNek150Bsd;1022 SQLUpdateNek329ZtgAzt - AzvNum = '', ZtgBsd = '', ;"
       // Without its balance row the day's values cannot be written either.
       "1023 SQLReadNek151Vr1;1024 SQLReadNek141Azp;1029 SQLInsertNek320Qel;1035 SQLUpdateNek320Qel;",
       true, true, true},
      {"two periods cover the day",
       [&](test::TestDb& d) {
         for (int i = 0; i < 2; ++i)
           d.Exec("MANDANT1",
                  "insert into Nek330Abr (AbrAkr, AbrNum, AbrVon, AbrBis, AbrSts) values ('K1', 1, ?1, ?1, 0)", {d4});
       },
       "1013 SQLReadNek330Abr;", false, false, true},
      {"no day record", [&](test::TestDb& d) { d.Exec("MANDANT1", "delete from Nek327Tag where TagTag = ?1", {d4}); },
       // The day's evaluation and the zero-point control of the close cannot
       // write the missing record either.
       "1015 SQLReadNek327Tag;1036 SQLUpdateNek327TabFhl;1036 nullPuAmpelKo: SQLUpdateNek327TagNpkAmp;", true, true,
       true},
      {"not employed",
       [&](test::TestDb& d) { d.Exec("MANDANT1", "update Nek310Bsv set BsvGvo = ?1", {test::Stamp(20240305)}); },
       "1016 SQLReadNek310Bsv;", false, false, true},
      {"employment without circle",
       [&](test::TestDb& d) {
         d.Exec("MANDANT1", "update Nek310Bsv set BsvAkr = '', BsvGbi = ?1", {d4});
         d.Exec("MANDANT1",
                "insert into Nek310Bsv (BsvPnr, BsvGvo, BsvAkr, BsvHwd, BsvPrz) values ('00000001', ?1, 'K1', 1, 100)",
                {test::Stamp(20240305)});
       },
       // Skipped without a report of the day loop; the period sums of the
       // range after the 5th find no circle for its first day.
       "1059 SQLO1001AbrKreisRead;", false, false, true},
      {"circle without period rule", [&](test::TestDb& d) { d.Exec("MANDANT1", "update Nek310Bsv set BsvAkr = 'K9'"); },
       "1066 GetAbrPeriode;", false, false, false},
      {"no accounting model",
       [&](test::TestDb& d) { d.Exec("MANDANT1", "update Nek329Ztg set ZtgBsd = 'B9' where ZtgVon = ?1", {d4}); },
       "1018 SQLReadNek150Bsd;", true, true, true},
      {"no offsetting rule",
       [&](test::TestDb& d) { d.Exec("MANDANT1", "update Nek329Ztg set ZtgVra = 'V9' where ZtgVon = ?1", {d4}); },
       "1023 SQLReadNek151Vr1;", true, true, true},
      {"no working-time rule", [&](test::TestDb& d) { d.Exec("MANDANT1", "delete from Nek141Azp"); },
       "1024 SQLReadNek141Azp;", true, true, true},
      {"no break model", [&](test::TestDb& d) { d.Exec("MANDANT1", "update Nek140Azv set AzvPsm = 'P9'"); },
       "1025 SQLReadNek142Psm;", true, true, true},
  };
  for (const ErrorCase& c : cases) {
    SCOPED_TRACE(c.name);
    std::string why;
    auto fresh = Database(why);
    ASSERT_TRUE(fresh) << why;
    fresh->AddCalendar(20240101, 20241231);
    Harness run;
    run.WriteCredentials(*fresh);
    run.SetEnv("QEL_AUSGABE", "1");
    LoopWorld world{*fresh};
    world.Base();
    world.Person("00000001", 20240101);
    world.Days("00000001", 20240301, 20240310);
    c.spoil(*fresh);
    Result r = run.Run({"cred.ini", "00000001", "00000001", "20240304", "20240305"});
    ASSERT_EQ(r.exitCode, 0) << r.out << r.err;
    std::string reports;
    for (const test::Row& row : fresh->Query("NEKBASIS",
                                             "select LogTErr, LogFkt from Nek001Log where LogTErr <> 0 and LogDtm = ?1 "
                                             "order by LogTErr",
                                             {d4}))
      reports += row[0].value_or("-") + " " + row[1].value_or("-") + ";";
    EXPECT_EQ(reports, c.reports);
    const std::string walked = world.Walked();
    EXPECT_EQ(walked.find("2024-03-04") != std::string::npos, c.fourthBegun) << walked;
    EXPECT_EQ(r.out.find("00000001 am 20240304 ... Fertig.") != std::string::npos, c.fourthClosed) << r.out;
    EXPECT_EQ(walked.find("2024-03-05") != std::string::npos, c.fifthWalked) << walked;
  }
}

TEST_F(LoopsE2E, DayOfAClosedPeriodIsReportedAndNotEvaluated) {
  w->Base();
  w->Person("00000001", 20240101);
  w->Days("00000001", 20240301, 20240310);
  db->Exec("MANDANT1", "insert into Nek330Abr (AbrAkr, AbrNum, AbrVon, AbrBis, AbrSts) values ('K1', 1, ?1, ?2, 1)",
           {test::Stamp(20240201), test::Stamp(20240304)});
  db->Exec("MANDANT1", "insert into Nek330Abr (AbrAkr, AbrNum, AbrVon, AbrBis, AbrSts) values ('K1', 2, ?1, ?2, 0)",
           {test::Stamp(20240305), test::Stamp(20240331)});
  Result r = Range("00000001", "00000001", 20240304, 20240305);
  ASSERT_EQ(r.exitCode, 0) << r.out << r.err;
  EXPECT_EQ(w->Walked(), "00000001 2024-03-05;");
  EXPECT_NE(r.out.find("Zughöriger Abrechnungskreis ist gesperrt  und kann nicht berechnet werden.  [AbrAkrCls]."),
            std::string::npos)
      << r.out;
  EXPECT_EQ(w->Errors(), "1014  00000001 2024-03-04;");
  EXPECT_EQ(Scalar("select count(*) from Nek320Qel where QelZtr = 1 and QelDtm = '" + test::Stamp(20240304) + "'"),
            "0");
}

// Runs qel with its output on a terminal (so each line arrives as it is
// printed) and kills it the moment the trace shows the given day beginning
// its shift recognition (the day before is committed by then).
int RunKilledAt(const Harness& h, const std::vector<std::string>& args, const std::string& marker, std::string& out) {
  std::vector<std::string> envText = {"PATH=/usr/bin:/bin", "QEL_REGISTRY=" + h.base() + "/registry.ini",
                                      "QEL_AUSGABE=1", "DEBUG_QEL=1"};
  std::vector<std::string> argText = {QEL_BINARY};
  argText.insert(argText.end(), args.begin(), args.end());
  std::vector<char*> envp, argv;
  for (auto& e : envText) envp.push_back(e.data());
  envp.push_back(nullptr);
  for (auto& a : argText) argv.push_back(a.data());
  argv.push_back(nullptr);
  const int master = posix_openpt(O_RDWR | O_NOCTTY);
  if (master < 0 || grantpt(master) != 0 || unlockpt(master) != 0) return -1;
  const std::string slave = ptsname(master);
  const std::string dir = h.work();
  pid_t pid = fork();
  if (pid == 0) {
    setsid();
    int in = open("/dev/null", O_RDONLY);
    int term = open(slave.c_str(), O_RDWR);
    dup2(in, 0);
    dup2(term, 1);
    if (chdir(dir.c_str()) != 0) _exit(126);
    execve(argv[0], argv.data(), envp.data());
    _exit(127);
  }
  bool killed = false;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  char buf[4096];
  while (std::chrono::steady_clock::now() < deadline) {
    pollfd p{master, POLLIN, 0};
    if (poll(&p, 1, 100) <= 0) continue;
    const ssize_t n = read(master, buf, sizeof buf);
    if (n <= 0) break;
    out.append(buf, static_cast<std::size_t>(n));
    if (out.find(marker) != std::string::npos) {
      kill(pid, SIGKILL);
      killed = true;
      break;
    }
  }
  if (!killed) kill(pid, SIGKILL);
  int status = 0;
  waitpid(pid, &status, 0);
  close(master);
  return killed ? 1 : 0;
}

TEST_F(LoopsE2E, RunKilledInTheFourthDayKeepsTheThreeBeforeAndNothingOfIt) {
  w->Base();
  w->Person("00000001", 20240101);
  w->Days("00000001", 20240301, 20240310);
  std::string out;
  ASSERT_EQ(RunKilledAt(h, {"cred.ini", "00000001", "00000001", "20240304", "20240308"},
                        "Pnr: 00000001, Datum: 20240307", out),
            1)
      << out;
  // The kill lands at the seventh's start or a little later, as the machine
  // allows: whatever day it meets, the days before it are complete and none
  // of its results is left, so the days with results are a run of days from
  // the range's start. On SQLite the log table lives in the shared file and
  // a commit in WAL mode is atomic per file: a kill between the two files'
  // commit records can leave the killed day's start row without its results,
  // never results without their day.
  const std::string walked = w->Walked();
  std::string rows;
  for (const test::Row& r : db->Query("MANDANT1", "select QelDtm from Nek320Qel where QelZtr = 1 order by QelDtm"))
    rows += "00000001 " + r[0].value_or("-").substr(0, 10) + ";";
  EXPECT_EQ(walked.rfind(rows, 0), 0u) << walked << " / " << rows;
  const long extra = std::count(walked.begin(), walked.end(), ';') - std::count(rows.begin(), rows.end(), ';');
  EXPECT_LE(extra, db->isPg() ? 0L : 1L) << walked << " / " << rows;
  EXPECT_EQ(rows.rfind("00000001 2024-03-04;00000001 2024-03-05;00000001 2024-03-06;", 0), 0u) << rows;
}

TEST_F(LoopsE2E, WeeklyModelWidensAWednesdayStartToItsWholeWeek) {
  w->Base(1);
  w->Person("00000001", 20240101);
  w->Days("00000001", 20240226, 20240317);
  Result r = Range("00000001", "00000001", 20240306, 20240308);
  ASSERT_EQ(r.exitCode, 0) << r.out << r.err;
  std::string expect;
  for (int32_t d = 20240304; d <= 20240310; ++d) expect += "00000001 " + Iso(d) + ";";
  EXPECT_EQ(w->Walked(), expect);
  EXPECT_EQ(Scalar("select LbrDtm from Nek320Lbr").substr(0, 10), "2024-03-04");
  EXPECT_EQ(Scalar("select Lb3Dtm from Nek320Lb3").substr(0, 10), "2024-03-04");
}

// A week whose Tuesday is missing and whose Wednesday and Thursday carry
// overtime: the weekly reconciliation offsets one against the other.
TEST_F(LoopsE2E, WeeklyModelWidensAMondayStartToItsWholeWeekSoARunAgainChangesNothing) {
  w->Base(1);
  auto exec = [&](const std::string& sql, const std::vector<test::Param>& p = {}) { db->Exec("MANDANT1", sql, p); };
  exec("update Nek150Bsd set BsdZkt = 'SOL'");
  exec("update Nek140Azv set AzvGlv = 420, AzvGlb = 1140, AzvKev = 540, AzvKeb = 900, AzvSol = 480, AzvAtb = 1440");
  exec("insert into Nek140Azv (AzvNum, AzvGvo, AzvSol, AzvAzp, AzvAtb) values ('S0', ?1, 0, 'A1', 1440)",
       {test::Stamp(20000101)});
  exec("update Nek141Azp set AzpZgs = 0");
  exec("insert into Nek131Fcd (FcdNum, FcdTyp, FcdZwt) values ('0', 0, 0)");
  for (const char* k : {"SOL", "ANW", "IST", "FEH", "UEW"})
    exec(std::string("insert into Nek130Zkt (ZktNum) values ('") + k + "')");
  exec("insert into Nek130Zkt (ZktNum, ZktPri) values ('MEH', 0)");
  exec("insert into Nek150Bs1 (Bs1Num, Bs1Ttp, Bs1Std, Bs1Zkm, Bs1Prz, Bs1Ztr) values ('B1', 'AT', 1440, 'MEH', 0, 6)");
  exec("insert into Nek150Bs1 (Bs1Num, Bs1Ttp, Bs1Std, Bs1Zkm, Bs1Prz, Bs1Ztr) values ('B1', 'AT', 2400, 'UEW', 0, 1)");
  w->Person("00000001", 20240101);
  w->Days("00000001", 20240226, 20240317);
  exec("update Nek329Ztg set ZtgKst = 'K1', ZtgKtr = 'T1', ZtgKrt = '0'");
  for (int32_t d : {20240302, 20240303, 20240309, 20240310, 20240316, 20240317})
    exec("update Nek329Ztg set ZtgAzt = 'S0' where ZtgVon = ?1", {test::Stamp(d)});
  // Monday 8 hours, Tuesday none, Wednesday 10, Thursday 9:30, Friday 8.
  for (auto [d, go] :
       std::vector<std::pair<int32_t, int>>{{20240304, 900}, {20240306, 1020}, {20240307, 990}, {20240308, 900}}) {
    for (auto [fkt, at] : {std::pair{21, 420}, std::pair{30, go}})
      exec(
          "insert into Nek321Bch (BchPnr, BchVon, BchUhr, BchFkt, BchFcd) values ('00000001', ?1, ?2, "
          "cast(?3 as integer), '0')",
          {test::Stamp(d), test::Stamp(d, at / 60, at % 60), N(fkt)});
  }
  auto results = [&] {
    std::string out;
    for (const char* sql : {"select ZkbZtr, ZkbDtm, ZkbZkt, ZkbStd, ZkbSto from Nek331Zkb order by 1, 2, 3",
                            "select ZkaDtm, ZkaZkm, ZkaStd, ZkaSto from Nek331Zka order by 1, 2",
                            "select QelZtr, QelDtm, QelSol, QelMab, QelFhz from Nek320Qel order by 1, 2"})
      for (const test::Row& row : db->Query("MANDANT1", sql)) out += test::RowText(row) + ";";
    return out;
  };
  // The whole week once, then its Monday and Tuesday twice: every run
  // evaluates the whole week and leaves the same rows.
  Result r = Range("00000001", "00000001", 20240304, 20240310);
  ASSERT_EQ(r.exitCode, 0) << r.out << r.err;
  const std::string once = results();
  EXPECT_NE(once.find("2024-03-06 00:00:00|MEH|0|120;2024-03-07 00:00:00|MEH|0|90;"), std::string::npos) << once;
  EXPECT_NE(once.find("1|2024-03-05 00:00:00|FEH|270|"), std::string::npos) << once;
  std::string week;
  for (int32_t d = 20240304; d <= 20240310; ++d) week += "00000001 " + Iso(d) + ";";
  for (int run = 1; run <= 2; ++run) {
    db->Exec("NEKBASIS", "delete from Nek001Log");
    r = Range("00000001", "00000001", 20240304, 20240305);
    ASSERT_EQ(r.exitCode, 0) << r.out << r.err;
    EXPECT_EQ(w->Walked(), week) << "run " << run;
    EXPECT_EQ(results(), once) << "run " << run;
    EXPECT_EQ(Scalar("select Lb2Dbi from Nek320Lb2").substr(0, 10), "2024-03-10");
  }
}

TEST_F(LoopsE2E, PeriodPassesAfterTheLastDayInTheirOrder) {
  w->Base(1);  // weekly reconciliation
  w->Person("00000001", 20240101);
  w->Days("00000001", 20240226, 20240407);
  h.WriteFile("root/htdocs/lumarvest/cgi-bin/Qel.ini", "[QELAUFRUF]\nPARM=YES\n");
  Result r = Range("00000001", "00000001", 20240304, 20240310);
  ASSERT_EQ(r.exitCode, 0) << r.out << r.err;
  const std::string log = h.ReadFile("root/htdocs/lumarvest/lumarvest_php/log/QELPARMLOG.txt");
  // After the last day: year working time, the weekly reconciliation with
  // its walks, the person's end and its mark.
  const std::vector<std::string> order = {
      "Ende Berechnung Tag Pnr: 00000001 Datum 20240310",
      "Beginn Jahresarbeitszeitvortrag: 00000001",
      "Ende Jahresarbeitszeitvortrag",
      "Beginn Wochenabgleich: 00000001",
      "Ende Wochenabgleich",
      "Ende Verarbeitung Person 00000001",
      "LB3-Satz: Pnr = 00000001, Datum = 20240304",
  };
  std::size_t at = 0;
  for (const std::string& line : order) {
    const std::size_t p = log.find(line, at);
    ASSERT_NE(p, std::string::npos) << line << "\n" << log;
    at = p + line.size();
  }
  // The walk covers the whole month of the reconciled week, week by week
  // from the Monday on or before its first day, and the month's sums.
  std::string weeks;
  for (const test::Row& row : db->Query("MANDANT1", "select QelDtm from Nek320Qel where QelZtr = 2 order by QelDtm"))
    weeks += row[0].value_or("-").substr(0, 10) + ";";
  // (the week across the period start in two parts)
  EXPECT_EQ(weeks, "2024-02-26;2024-03-01;2024-03-04;2024-03-11;2024-03-18;2024-03-25;");
  EXPECT_EQ(Scalar("select count(*) from Nek320Qel where QelZtr = 3"), "1");
  EXPECT_EQ(Scalar("select Lb2Dvo from Nek320Lb2").substr(0, 10), "2024-03-04");
  EXPECT_EQ(Scalar("select Lb2Dbi from Nek320Lb2").substr(0, 10), "2024-03-10");
}

TEST_F(LoopsE2E, MonthlyModelReconcilesTheWholePeriodsInsideTheRange) {
  w->Base(5);
  w->Person("00000001", 20240101);
  w->Days("00000001", 20240226, 20240512);
  h.WriteFile("root/htdocs/lumarvest/cgi-bin/Qel.ini", "[QELAUFRUF]\nPARM=YES\n");
  Result r = Range("00000001", "00000001", 20240304, 20240510);
  ASSERT_EQ(r.exitCode, 0) << r.out << r.err;
  const std::string log = h.ReadFile("root/htdocs/lumarvest/lumarvest_php/log/QELPARMLOG.txt");
  const std::size_t begin = log.find("Beginn Monatsabgleich: 00000001");
  ASSERT_NE(begin, std::string::npos) << log;
  EXPECT_NE(log.find("Ende Monatsabgleich", begin), std::string::npos);
  // April is the only period the range holds whole; the mark goes back to the
  // start of the first period from the mark on.
  EXPECT_EQ(Scalar("select Lb2Dvo from Nek320Lb2").substr(0, 10), "2024-04-01");
  EXPECT_EQ(Scalar("select Lb2Dbi from Nek320Lb2").substr(0, 10), "2024-04-30");
  EXPECT_EQ(Scalar("select LbrDtm from Nek320Lbr").substr(0, 10), "2024-03-01");
  EXPECT_EQ(Scalar("select Lb3Dtm from Nek320Lb3").substr(0, 10), "2024-03-01");
}

TEST_F(LoopsE2E, PayMonthCircleSumsItsPeriodOnItsLastDay) {
  struct Case {
    int tag;
    int32_t from, to;
    std::vector<std::string> sums;
  };
  // Day 15: 16 Feb to 15 Mar and 16 Mar to 15 Apr, cut to the range; day 31
  // ends February on its last day.
  const std::vector<Case> cases = {
      {15, 20240310, 20240320, {"20240310 - 20240315", "20240316 - 20240320"}},
      {31, 20240226, 20240302, {"20240226 - 20240229", "20240301 - 20240302"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tag);
    std::string why;
    auto fresh = Database(why);
    ASSERT_TRUE(fresh) << why;
    fresh->AddCalendar(20240101, 20241231);
    Harness run;
    run.WriteCredentials(*fresh);
    run.SetEnv("QEL_AUSGABE", "1");
    run.WriteFile("root/htdocs/lumarvest/cgi-bin/Qel.ini", "[QELAUFRUF]\nPARM=YES\n");
    LoopWorld world{*fresh};
    world.Base();
    fresh->Exec("MANDANT1", "update O1001ABRKREIS set AkrAzr = 1, AkrTag = cast(?1 as integer)", {N(c.tag)});
    world.Person("00000001", 20240101);
    world.Days("00000001", 20240201, 20240331);
    Result r = run.Run({"cred.ini", "00000001", "00000001", N(c.from), N(c.to)});
    ASSERT_EQ(r.exitCode, 0) << r.out << r.err;
    const std::string log = run.ReadFile("root/htdocs/lumarvest/lumarvest_php/log/QELPARMLOG.txt");
    std::vector<std::string> sums;
    const std::string head = "Beginn WochMonSumBerechnung: Pnr 00000001 Zeitraum ";
    for (std::size_t p = log.find(head); p != std::string::npos; p = log.find(head, p + 1))
      sums.push_back(log.substr(p + head.size(), 19));
    EXPECT_EQ(sums, c.sums);
  }
}

TEST_F(LoopsE2E, BalanceOnlyRowEvaluatesADayWithoutItsBookingNormally) {
  w->Base();
  w->Person("00000001", 20240101);
  w->Days("00000001", 20240301, 20240310);
  db->Exec("MANDANT1", "insert into Nek131Fcd (FcdNum) values ('**S')");
  // The 5th has a balance-only booking, the 4th none.
  db->Exec("MANDANT1",
           "insert into Nek321Bch (BchPnr, BchVon, BchUhr, BchFkt, BchFcd, BchErf) values ('00000001', ?1, ?2, 21, "
           "'**S', 'T')",
           {test::Stamp(20240305), test::Stamp(20240305, 10, 0)});
  db->Exec("NEKBASIS",
           "insert into Nek001Prm (PrmNum, PrmLfd, PrmSch, PRMUSR, PRMDAT, PrmPnr, PrmDvo, PrmDbi, PrmInh) values "
           "(7, 1, 'MANDANT1', 'X', ?1, '00000001', ?2, ?3, '*saldo')",
           {test::Stamp(20240101), test::Stamp(20240304), test::Stamp(20240305)});
  Result r = h.Run({"cred.ini", "USER:MANDANT1#X", "PARM:7"});
  ASSERT_EQ(r.exitCode, 0) << r.out << r.err;
  EXPECT_EQ(w->Walked(), "00000001 2024-03-04;00000001 2024-03-05;");
  // The 4th is evaluated normally (its day record written), the 5th
  // balance-only (its day record left as it was, no week sums on the range's
  // last day); after a balance-only last day the person's passes and its
  // mark do not run.
  std::string written;
  for (const test::Row& row :
       db->Query("MANDANT1", "select TagTag from Nek327Tag where TagErf is not null order by TagTag"))
    written += row[0].value_or("-").substr(0, 10) + ";";
  EXPECT_EQ(written, "2024-03-04;");
  EXPECT_EQ(Scalar("select count(*) from Nek320Qel where QelZtr = 2"), "0");
  EXPECT_EQ(Scalar("select count(*) from Nek320Lb3"), "0");
  EXPECT_EQ(db->Scalar("NEKBASIS", "select count(*) from Nek001Prm"), "0");
}

TEST_F(LoopsE2E, ParameterFileOneDayRecordsOfOnePersonShareOnePeriodSum) {
  w->Base();
  for (const char* p : {"00000001", "00000002"}) {
    w->Person(p, 20240101);
    w->Days(p, 20240301, 20240310);
  }
  auto rec = [](const char* pnr, int32_t day) {
    std::string line = "MANDANT1";
    line.resize(21, ' ');
    line += pnr;
    line.resize(30, ' ');
    return line + N(day) + " " + N(day) + "\n";
  };
  h.WriteFile("work/parm.txt", rec("00000001", 20240305) + rec("00000001", 20240306) + rec("00000001", 20240307) +
                                   rec("00000002", 20240307));
  h.WriteFile("root/htdocs/lumarvest/cgi-bin/Qel.ini", "[QELAUFRUF]\nFILE=YES\n");
  Result r = h.Run({"cred.ini", "parm.txt"});
  ASSERT_EQ(r.exitCode, 0) << r.out << r.err;
  EXPECT_EQ(w->Walked(), "00000001 2024-03-05;00000001 2024-03-06;00000001 2024-03-07;00000002 2024-03-07;");
  const std::string log = h.ReadFile("root/htdocs/lumarvest/lumarvest_php/log/QELFILELOG.txt");
  auto count = [&log](const std::string& text) {
    int n = 0;
    for (std::size_t p = log.find(text); p != std::string::npos; p = log.find(text, p + 1)) ++n;
    return n;
  };
  EXPECT_EQ(count("Beginn WochMonSumBerechnung: "), 2) << log;
  EXPECT_EQ(count("Beginn WochMonSumBerechnung: Pnr 00000001 Zeitraum 20240305 - 20240307"), 1) << log;
  EXPECT_EQ(count("Beginn WochMonSumBerechnung: Pnr 00000002 Zeitraum 20240307 - 20240307"), 1) << log;
  EXPECT_EQ(count("Beginn WochSumBerechnung: Pnr 00000001 Zeitraum 20240304 - 20240310"), 3) << log;
}

TEST_F(LoopsE2E, BookingPairsOnlyWalksTheDaysWithoutCloseOrCommitPerDay) {
  w->Base();
  w->Person("00000001", 20240101);
  w->Days("00000001", 20240301, 20240310);
  h.SetEnv("QEL_DO_BUPS", "YES");
  h.SetEnv("DEBUG_QEL", "1");
  Result r = Range("00000001", "00000001", 20240304, 20240305);
  ASSERT_EQ(r.exitCode, 0) << r.out << r.err;
  EXPECT_NE(r.out.find("Pnr: 00000001, Datum: 20240304\n"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("Pnr: 00000001, Datum: 20240305\n"), std::string::npos) << r.out;
  EXPECT_EQ(r.out.find("... Fertig."), std::string::npos) << r.out;
  EXPECT_EQ(w->Walked(), "");
  EXPECT_EQ(Scalar("select count(*) from Nek320Qel where QelZtr = 1"), "0");
}

TEST_F(LoopsE2E, TraceEndsWithTheStatementsPerEvaluatedDay) {
  w->Base();
  w->Person("00000001", 20240101);
  w->Days("00000001", 20240301, 20240310);
  w->Person("00000002", 20240101);
  w->Days("00000002", 20240301, 20240310);
  h.SetEnv("DEBUG_QEL", "1");
  Result r = Range("00000001", "00000002", 20240304, 20240308);
  ASSERT_EQ(r.exitCode, 0) << r.out << r.err;
  const std::size_t p = r.out.find("10 days evaluated\nday passes: ");
  ASSERT_NE(p, std::string::npos) << r.out;
  const std::string figures = r.out.substr(p, r.out.find("qel: fertig.", p) - p);
  std::printf("%s", figures.c_str());
  double perDay = 0;
  ASSERT_EQ(std::sscanf(figures.c_str() + figures.find("day passes: ") + 12, "%lf", &perDay), 1);
  EXPECT_GT(perDay, 0);
}

}  // namespace
}  // namespace qel::e2e
