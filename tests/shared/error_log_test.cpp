/*
 * Checks what an error report leaves on standard output, in the error file and in the tables
 * Nek001Log and Nek001Err, and when it ends the process. AusgabeModus in the shared run state
 * picks the form: 1 a text block, 2 a page row, 3 a file line, 4 a Nek001Err row; the log row is
 * written beside them. The fixture resets that state, fixes the clock and turns process exit into
 * an exception, so a test goes on after a fatal report. A test sets the mode and the session's
 * last status before it reports, since the report takes its database text from there.
 */
#include "shared/error_log.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "db/runtime.h"
#include "db/session.h"
#include "platform/clock.h"
#include "platform/process.h"
#include "shared/progress_page.h"
#include "shared/run_state.h"
#include "support/test_db.h"

namespace qel {
namespace {

namespace fs = std::filesystem;
using test::Stamp;

// Thrown by the exit hook in place of ending the process, so the stack unwinds to the test with
// the exit code the run would have returned.
struct Exited {
  int code;
};

// Reads in binary mode so that sizes and line ends compare byte for byte. A file that cannot be
// opened gives an empty string.
std::string Slurp(const std::string& path) {
  std::ifstream f(path, std::ios::binary);
  std::stringstream ss;
  ss << f.rdbuf();
  return ss.str();
}

class ErrorLogTest : public test::DbTest {
 protected:
  void SetUp() override {
    // The run state is global, so modes, counters and flags left by an earlier test have to go
    // before this one sets its own.
    ResetRunState();
    DbTest::SetUp();
    if (IsSkipped()) return;
    // 5 March 2024, 07:08:09 local time: tm_year counts from 1900 and tm_mon from 0, so 2 is
    // March. With tm_isdst at -1, mktime works out daylight saving itself. The tests find this
    // time again as LogStz 20240305070809 and at the head of the run log lines.
    std::tm tm{};
    tm.tm_year = 2024 - 1900;
    tm.tm_mon = 2;
    tm.tm_mday = 5;
    tm.tm_hour = 7;
    tm.tm_min = 8;
    tm.tm_sec = 9;
    tm.tm_isdst = -1;
    platform::SetFixedTime(std::mktime(&tm));
    platform::SetExitHook([](int code) { throw Exited{code}; });
    // The log row keeps the program's base name, "qel", as LogPrg and joins the remaining
    // arguments to "cred.ini 1" as LogPrm.
    char arg0[] = "/opt/lumarvest/qel", arg1[] = "cred.ini", arg2[] = "1";
    char* argv[] = {arg0, arg1, arg2};
    InitLogSatz(3, argv, "QEL", &qel::Run().aktLogSatz);
    qel::Run().aktLogSatz.LogSch = "MANDANT1";
  }
  // Standard output of one report; the exit code when it ended the process.
  std::string Report(int severity, const char* text, const char* pnr, int32_t date, int32_t errNr, const char* func,
                     int32_t kind, int* exitCode = nullptr) {
    // The exception is caught before the capture is closed, so the output of a fatal report is
    // returned too. exitCode is written only when the process would have ended; a value the caller
    // put there beforehand shows that it did not.
    testing::internal::CaptureStdout();
    try {
      WriteErrorLog(severity, text, pnr, date, errNr, func, kind);
    } catch (const Exited& e) {
      if (exitCode) *exitCode = e.code;
    }
    return testing::internal::GetCapturedStdout();
  }

  std::vector<test::Row> LogRows() {
    // The commit writes out a held information row and makes the session's open rows final before
    // the table is read.
    db::Db().Commit();
    return tdb->Query("NEKBASIS",
                      "select LogPrg, LogStz, LogPrm, LogSch, LogMod, LogPnr, LogDtm, LogFkt, LogTErr, LogSErr, "
                      "LogSTxt, LogMsg, LogTyp from Nek001Log order by LogDat, LogFkt");
  }
};

TEST_F(ErrorLogTest, TextBlockAndLogRowOfEveryReport) {
  qel::Run().AusgabeModus = 1;
  // The status is negative, but the text block shows it without its sign, 904, while LogSErr keeps
  // -904. The single quotes appear unchanged in the block and as double quotes in LogSTxt.
  s->SetLast(-904, "ORA-00904: 'TAGXYZ': invalid identifier");
  EXPECT_EQ(Report(0, "Tagessatz", "00000007", 20240304, 1010, "SQLReadNek327Tag", kLogTypDb),
            "Message:\n- Text  : ORA-00904: 'TAGXYZ': invalid identifier\n- Number: 904\n"
            "- Code  : Tagessatz\n");
  auto rows = LogRows();
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0], (test::Row{"qel", "20240305070809", "cred.ini 1", "MANDANT1", "QEL", "00000007", Stamp(20240304),
                                "SQLReadNek327Tag", "1010", "-904", "ORA-00904: \"TAGXYZ\": invalid identifier",
                                "Tagessatz", "1"}));
  EXPECT_EQ(qel::Run().bTagFehler, 1);
  // The row class flips with a report even when no page row is printed: here from 1004 to 1005.
  EXPECT_EQ(qel::Run().iZeilenKlasse, 1005);
}

TEST_F(ErrorLogTest, ProgressPageRowsAlternateAndEscapeOutsideTexts) {
  RunState& r = qel::Run();
  r.AusgabeModus = 2;
  // Holds the characters that matter in HTML. The page escapes the angle brackets, the double
  // quotes and the ampersand, and leaves the single quotes as they are.
  s->SetLast(-1, "unique <constraint> \"A\" & 'B'");
  std::string out = Report(0, "Buchung <neu>", "0000&01", 20240304, 1005, "SQLInsertNek321Bch", kLogTypDb);
  s->SetLast(0, "");
  // Date 0 is printed as a plain 0 instead of a formatted day, and an empty database text leaves
  // its cell empty.
  out += Report(0, "Info", "00000002", 0, 0, "x", kLogTypNone);
  const std::string row1 =
      "<TR STYLE=\"width:100%;height:22px;vertical-align:top\" CLASS=lu1004>"
      "<TD STYLE=\"vertical-align:middle\">0000&amp;01</TD>"
      "<TD STYLE=\"vertical-align:middle\">04.03.2024</TD>"
      "<TD STYLE=\"text-align:center\"><IMG SRC=\"/lumarvest/images/Zeit/LU_Abwesend.gif\" TITLE=\"Fehler\"></TD>"
      "<TD STYLE=\"vertical-align:middle\">Buchung &lt;neu&gt;</TD>"
      "<TD STYLE=\"vertical-align:middle\">unique &lt;constraint&gt; &quot;A&quot; &amp; 'B'</TD></TR>\n";
  const std::string row2 =
      "<TR STYLE=\"width:100%;height:22px;vertical-align:top\" CLASS=lu1005>"
      "<TD STYLE=\"vertical-align:middle\">00000002</TD>"
      "<TD STYLE=\"vertical-align:middle\">0</TD>"
      "<TD STYLE=\"text-align:center\"><IMG SRC=\"/lumarvest/images/Zeit/LU_Abwesend.gif\" TITLE=\"Fehler\"></TD>"
      "<TD STYLE=\"vertical-align:middle\">Info</TD>"
      "<TD STYLE=\"vertical-align:middle\"></TD></TR>\n";
  EXPECT_EQ(out, row1 + row2);
  // The class is used first and switched afterwards: 1004 for the first row, 1005 for the second,
  // so 1004 is ready for the day row below.
  EXPECT_EQ(r.iZeilenKlasse, 1004);
  // The stored text has the quote replaced; the page showed it as it came.
  EXPECT_EQ(*LogRows()[0][10], "unique <constraint> \"A\" & \"B\"");

  testing::internal::CaptureStdout();
  // A day row ends without a line break, unlike a report's row, so the closing script follows
  // directly on the same line.
  PrintPageDayRow("00000003", 20240229);
  PrintPageClose(1);
  EXPECT_EQ(testing::internal::GetCapturedStdout(),
            "<TR STYLE=\"width:100%;height:22px;vertical-align:top\" CLASS=lu1004>"
            "<TD STYLE=\"vertical-align:middle\">00000003</TD>"
            "<TD STYLE=\"vertical-align:middle\">29.02.2024</TD>"
            "<TD STYLE=\"text-align:center\"><IMG SRC=\"/lumarvest/images/Zeit/LU_Anwesend.gif\" TITLE=\"Fertig\"></TD>"
            "<TD STYLE=\"vertical-align:middle\"></TD><TD STYLE=\"vertical-align:middle\"></TD></TR>"
            "<script language=javascript>openerReload(1);</script></TABLE></DIV></BODY></HTML info=\"Fertig\">\n");
}

TEST_F(ErrorLogTest, ErrorFileLinesAndErrorRowsOnlyForNonZeroNumbers) {
  RunState& r = qel::Run();
  r.AusgabeModus = 3;
  r.szFehlerDatei = tdb->dir() + "/qelerrorf.err";
  EXPECT_EQ(Report(0, "a", "00000007", 20240304, 1009, "f", kLogTypNone), "");
  // Error number 0 marks information: it adds no line in mode 3 and no Nek001Err row in mode 4.
  Report(0, "b", "00000007", 20240304, 0, "f", kLogTypNone);
  EXPECT_EQ(Slurp(r.szFehlerDatei), "00000007;20240304;1009\n");

  r.AusgabeModus = 4;
  r.ParmKey = 42;
  Report(0, "c", "00000008", 20240305, 2001, "f", kLogTypNone);
  Report(0, "d", "00000008", 20240305, 0, "f", kLogTypNone);
  Report(0, "e", "00000009", 0, 1001, "f", kLogTypNone);
  db::Db().Commit();
  auto rows = tdb->Query("NEKBASIS", "select ErrPrm, ErrLfd, ErrDat, ErrPnr, ErrKey from Nek001Err order by ErrLfd");
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0], (test::Row{"42", "1", Stamp(20240305), "00000008", "2001"}));
  // ErrLfd counts only the rows written, so the report with number 0 between the two leaves no
  // gap. Date 0 is stored as NULL.
  EXPECT_EQ(rows[1], (test::Row{"42", "2", std::nullopt, "00000009", "1001"}));
  EXPECT_EQ(LogRows().size(), 5u);  // a log row for every report
}

TEST_F(ErrorLogTest, ErrorFileOverflowEndsTheRunEvenForSeverityZero) {
  RunState& r = qel::Run();
  r.AusgabeModus = 3;
  r.szFehlerDatei = tdb->dir() + "/qelerrorf.err";
  const std::string line = "00000007;20240304;1009\n";
  // A line that ends exactly at the limit is fine; one byte more is not.
  std::ofstream(r.szFehlerDatei).close();
  // The line is 23 bytes long, so a file cut to the limit less 23 ends exactly at the limit after
  // one more report.
  fs::resize_file(r.szFehlerDatei, kFehlerDateiMax - line.size());
  int code = -7;
  Report(0, "a", "00000007", 20240304, 1009, "f", kLogTypNone, &code);
  // Still the starting value, so the report returned without ending the run.
  EXPECT_EQ(code, -7);
  EXPECT_EQ(fs::file_size(r.szFehlerDatei), static_cast<uintmax_t>(kFehlerDateiMax));

  // Open work of the day is dropped; the report's own row stays.
  ASSERT_EQ(s->Commit(), 0);
  // Removes the first report's log row, so that the single row expected at the end can only come
  // from the report that ends the run.
  tdb->Exec("NEKBASIS", "delete from Nek001Log");
  EXPECT_EQ(SQLInsertNek001Err(1, "x", 0, 1, 99), 0);  // stands for the day's open work
  Report(0, "zu viel", "00000007", 20240304, 1009, "f", kLogTypNone, &code);
  EXPECT_EQ(code, 1);
  const std::string tail = line + "Abbruch wegen LogFile-Überlauf";
  std::string all = Slurp(r.szFehlerDatei);
  // The line that passes the limit is still written, followed by the abort text, so the file ends
  // up longer than the limit by both.
  EXPECT_EQ(all.size(), static_cast<std::size_t>(kFehlerDateiMax) + tail.size());
  EXPECT_EQ(all.substr(all.size() - tail.size()), tail);
  EXPECT_EQ(tdb->Scalar("NEKBASIS", "select count(*) from Nek001Err"), "0");
  auto rows = tdb->Query("NEKBASIS", "select LogMsg from Nek001Log");
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(*rows[0][0], "zu viel");
}

TEST_F(ErrorLogTest, FatalReportRollsBackTheOpenWorkAndCommitsItsOwnRows) {
  RunState& r = qel::Run();
  r.AusgabeModus = 4;
  r.ParmKey = 7;
  EXPECT_EQ(SQLInsertNek001Err(1, "open", 0, 1, 99), 0);
  int code = 0;
  Report(1, "out of memory: vNek328Bup malloc", "00000007", 20240304, 2, "malloc", kLogTypSystem, &code);
  EXPECT_EQ(code, 1);
  // Read without a commit, unlike in LogRows: a report that ends the run has to commit its own
  // rows. The open row with key 99 is gone, and the numbering starts at 1.
  auto errs = tdb->Query("NEKBASIS", "select ErrPrm, ErrLfd, ErrKey from Nek001Err");
  ASSERT_EQ(errs.size(), 1u);
  EXPECT_EQ(errs[0], (test::Row{"7", "1", "2"}));
  auto logs = tdb->Query("NEKBASIS", "select LogFkt, LogTyp from Nek001Log");
  ASSERT_EQ(logs.size(), 1u);
  EXPECT_EQ(logs[0], (test::Row{"malloc", "2"}));
}

// A day's information rows wait for the next log row or the commit and go
// with it in one statement; dropped work drops a held row as it would an
// inserted one; without holding, each row is a statement of its own.
TEST_F(ErrorLogTest, InformationRowsGoWithTheNextRowOrTheCommit) {
  // The insert statements expected once the commit is done. Held rows need two: the second row
  // takes the first along, the third is dropped by the rollback, and the commit writes the fourth.
  struct Case {
    bool hold;
    uint64_t inserts;
  };
  for (Case c : {Case{true, 2}, Case{false, 4}}) {
    ResetHeldLogRow(c.hold);
    tdb->Exec("NEKBASIS", "delete from Nek001Log");
    s->ResetStats();
    EXPECT_EQ(FillLogSatz("Info: Beginn Berechnung", "00000007", 20240304, 0, "", kLogTypNone), 0);
    // A row that is only held still leaves status 0, as a successful insert would.
    EXPECT_EQ(s->lastStatus(), 0);
    FillLogSatz("Info: Vor SQLUpdateNek327TagFhl", "00000007", 20240304, 0, "", kLogTypNone);
    FillLogSatz("Info: Beginn Berechnung", "00000007", 20240305, 0, "", kLogTypNone);
    s->Rollback();
    FillLogSatz("Info: Beginn Berechnung", "00000007", 20240306, 0, "", kLogTypNone);
    // Before the commit, holding has sent just the statement that carried the first two rows; the
    // fourth row is still waiting.
    EXPECT_EQ(s->stats().insert, c.hold ? 1u : 4u) << c.hold;
    db::Db().Commit();
    EXPECT_EQ(s->stats().insert, c.inserts) << c.hold;
    std::string days;
    // With an empty function name, the information text itself is found in LogFkt.
    for (const test::Row& r : tdb->Query("NEKBASIS", "select LogDtm, LogFkt from Nek001Log order by LogDtm, LogFkt"))
      days += r[0].value_or("-").substr(0, 10) + " " + r[1].value_or("-") + ";";
    // The rows of the rolled-back work are gone, held or not.
    EXPECT_EQ(days, "2024-03-06 Info: Beginn Berechnung;") << c.hold;
  }
}

TEST_F(ErrorLogTest, SystemDetailAndTraceLines) {
  RunState& r = qel::Run();
  r.AusgabeModus = 3;
  r.bDebug = 1;
  s->SetLast(1403, "no data found");
  // For a system report, LogSErr and LogSTxt come from errno and not from the session status,
  // which appears only in the trace. It is set last, as a call in between could change it.
  errno = ENOENT;
  std::string out = Report(0, "Datei", "00000007", 20240304, 0, "fopen", kLogTypSystem);
  EXPECT_EQ(out,
            "\n\nError in function: fopen\n  Pnr: 00000007, Datum: 20240304, ErrNr: 0\n"
            "  sqlcode: 1403, sqlmsg: no data found\n\n");
  db::Db().Commit();
  auto rows = tdb->Query("NEKBASIS", "select LogSErr, LogSTxt from Nek001Log");
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0], (test::Row{std::to_string(ENOENT), platform::SystemErrorText(ENOENT)}));
}

TEST_F(ErrorLogTest, LoopGuardReportsAtTheLimitAndStopsThePass) {
  RunState& r = qel::Run();
  r.AusgabeModus = 1;
  r.szPnr = "00000007";
  r.lDatum = 20240304;
  // Each call raises the counter by one: from two below the limit, the first call reaches 49999
  // and passes, the second reaches 50000 and reports. The report does not end the process; the
  // caller has to leave its loop on true.
  int32_t counter = kSchleifenGrenze - 2;
  EXPECT_FALSE(LoopGuard(counter, "curDtm"));
  testing::internal::CaptureStdout();
  EXPECT_TRUE(LoopGuard(counter, "curDtm"));
  std::string out = testing::internal::GetCapturedStdout();
  EXPECT_NE(out.find("- Code  : Schleifengrenze von 50000 bei curDtm erreicht. Abbruch durchgeführt.\n"),
            std::string::npos);
  db::Db().Commit();
  auto rows = tdb->Query("NEKBASIS", "select LogFkt, LogTErr, LogPnr, LogTyp from Nek001Log");
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0], (test::Row{"SCHLEIFENBREAK", "1", "00000007", "0"}));
}

TEST_F(ErrorLogTest, OverlongStatementEndsThroughAFatalReport) {
  RunState& r = qel::Run();
  r.AusgabeModus = 1;
  db::SetOverlongHandler(ReportOverlongStatement);
  // Exactly 400 characters still pass; the limit itself is allowed.
  EXPECT_TRUE(db::CheckRuntimeLength(std::string(400, 'x'), "SQLDeleteNek331ZkbNull"));
  int code = 0;
  testing::internal::CaptureStdout();
  try {
    // An exit status keeps only its low eight bits, and 512 is twice 256, so this length returned
    // as the code would look like success.
    db::CheckRuntimeLength(std::string(512, 'x'), "SQLDeleteNek331ZkbNull");
  } catch (const Exited& e) {
    code = e.code;
  }
  std::string out = testing::internal::GetCapturedStdout();
  EXPECT_EQ(code, 1);  // never the length, which the shell would read as 0
  EXPECT_NE(out.find("- Code  : Laufzeit-Anweisung mit 512 Zeichen zu lang (höchstens 400)\n"), std::string::npos);
  auto rows = tdb->Query("NEKBASIS", "select LogFkt, LogMsg from Nek001Log");
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(*rows[0][0], "SQLDeleteNek331ZkbNull");
}

TEST_F(ErrorLogTest, RunLogLinesAndRotation) {
  RunState& r = qel::Run();
  r.szLogDatei = tdb->dir() + "/QELPARMLOG.txt";
  r.szLogDateiAlt = tdb->dir() + "/QELPARMOLD.txt";
  WriteLog("aus");  // run log off: no file
  EXPECT_FALSE(fs::exists(r.szLogDatei));
  r.bLogAufruf = 1;
  // WriteLog adds its own line break, so a text that already ends in one leaves an empty line.
  WriteLog("eins\n");
  EXPECT_EQ(Slurp(r.szLogDatei), "20240305 07:08:09 => eins\n\n");

  // At the limit the file is kept; past it, it replaces the OLD file.
  fs::resize_file(r.szLogDatei, kLogDateiMax);
  std::ofstream(r.szLogDateiAlt) << "old";
  WriteLog("zwei");
  // The size is checked before writing, so a file exactly at the limit still takes this line: 17
  // characters of time, 4 of arrow and blanks, "zwei" and the line break make 26.
  EXPECT_EQ(fs::file_size(r.szLogDatei), static_cast<uintmax_t>(kLogDateiMax) + 26);
  EXPECT_EQ(Slurp(r.szLogDateiAlt), "old");
  // Now the file is past the limit, so it is moved over the old one first and this line opens a
  // new file.
  WriteLog("drei");
  EXPECT_EQ(Slurp(r.szLogDatei), "20240305 07:08:09 => drei\n");
  EXPECT_EQ(fs::file_size(r.szLogDateiAlt), static_cast<uintmax_t>(kLogDateiMax) + 26);
}

}  // namespace
}  // namespace qel
