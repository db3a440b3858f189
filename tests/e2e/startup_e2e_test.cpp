// The command line, the environment switches, the run-log names of each run
// mode and the error-file rules, through the built program.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <vector>

#include "e2e/harness.h"

namespace qel::e2e {
namespace {

namespace fs = std::filesystem;

// Compared byte for byte with the program's output, so the blanks, the empty lines and the umlauts
// count. A change to the usage text has to be made here as well.
const std::string kUsage =
    "Syntax: qel [ [ [LUMARVEST-Ini-Datei] ] && [ [[Von-Personalnummer] [Bis-Personalnummer] [Von-Datum] "
    "[Bis-Datum]] [Status-Datei] ||  [Parameter-Dateiname] [Status-Datei] ]\n\n"
    "[LUMARVEST-Ini-Datei]:\n LUMARVEST-Ini-Datei"
    "[Von-Personalnummer]:\n Start-Personalnummer ab der berechnet werden soll.\n\n"
    "[Bis-Personalnummer]:\n Ende-Personalnummer bis zu der berechnet werden soll.\n\n"
    "[Von-Datum]:\n\n\n"
    "[Bis-Datum]:\n Zeitraum für den berechnet werden soll.\n Format: yyyymmdd, optional\n"
    " Ist ein Wert 0 (Von oder Bis) wird das aktuelle Tagesdatum verwendet.\n\n"
    "Parameter-Dateiname:\n Dateiname der Parameterdatei. Datei enthält Personalnummer und Berechnungsdatum.\n"
    "Status-Datei :\n Dateiname für Status-Position, Syntax: Position;Anzahl\n";

// The page from its doctype to the row of five column headings. Error rows follow it in a run that
// has reports; without any, kPageClose comes directly after it, which is what the output mode test
// compares.
const std::string kPageHead =
    "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.0 Transitional//EN\"><HTML info=\"bup: start\"><HEAD>"
    "<TITLE>LUMARVEST - Tagesbewertung</TITLE><LINK REL=\"stylesheet\" HREF=\"/lumarvest/styles/Lucss.css\">"
    "<SCRIPT LANGUAGE=\"JAVASCRIPT\" SRC=\"/lumarvest/js/lu_reload.js\"></SCRIPT></HEAD>"
    "<BODY STYLE=\"background-color:#FDFDF1\">"
    "<DIV STYLE=\"position:absolute;left:0;top:0;width:100%; height:100%\">"
    "<TABLE CELLSPACING=\"0\" CELLPADDING=\"0\" HEIGHT=\"*\" WIDTH=\"100%\">"
    "<TR STYLE=\"width:100%;height:22px;vertical-align:top\">"
    "<TD STYLE=\"width:10%\"><BUTTON STYLE=\"width:100%\" CLASS=\"lu2020\">Personalnummer</BUTTON></TD>"
    "<TD STYLE=\"width:15%\"><BUTTON STYLE=\"width:100%\" CLASS=\"lu2020\">Datum</BUTTON></TD>"
    "<TD STYLE=\"width:5%\"><BUTTON STYLE=\"width:100%\" CLASS=\"lu2020\">Status</BUTTON></TD>"
    "<TD STYLE=\"width:20%\"><BUTTON STYLE=\"width:100%\" CLASS=\"lu2020\">Code</BUTTON></TD>"
    "<TD STYLE=\"width:*\"><BUTTON STYLE=\"width:100%\" CLASS=\"lu2020\">Nachricht</BUTTON></TD></TR>\n";

// Ends the page and calls openerReload, with 0 in a run that reported nothing.
const std::string kPageClose =
    "<script language=javascript>openerReload(0);</script></TABLE></DIV></BODY></HTML info=\"Fertig\">\n";

// The login is written with a password of its own, so that a test can search the output for it. No
// Qel.ini is written here; tests that need a run log switch on its key themselves.
class StartupE2E : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string why;
    db = Database(why);
    if (!db) GTEST_SKIP() << why;
    h.WriteCredentials(*db, "geheim-99");
  }
  Harness h;
  std::unique_ptr<test::TestDb> db;
};

TEST_F(StartupE2E, WrongFormsPrintTheUsageTextAndEndWithMinusOne) {
  // Serves as a marker. A run with more or fewer than two arguments would delete this file once it
  // starts, so the unchanged text at the end shows that the refusal comes earlier.
  h.WriteFile("work/qelerrorf.err", "kept");
  const std::vector<std::vector<std::string>> forms = {
      {},
      {"cred.ini"},
      {"cred.ini", "1", "2", "20240101"},
      {"cred.ini", "parm.txt", "x"},
      {"cred.ini", "123456789", "2", "0", "0"},  // person number longer than the run can hold
      {"cred.ini", "1", "123456789", "0", "0"},
  };
  for (const auto& args : forms) {
    Result r = h.Run(args);
    // The program ends with -1, of which the system passes on the low eight bits: 255.
    EXPECT_EQ(r.exitCode, 255) << args.size();
    EXPECT_EQ(r.out, kUsage) << args.size();
    EXPECT_EQ(r.err, "");
  }
  // Pipe and queue arguments that cannot name a socket or file: nothing printed.
  for (const char* arg : {"PIPE:ABC", "USER:ABC", "PIPE:A B#X", "USER:ABC#../x", "PIPE:ABCDEFGHIJKLMNOPQRSTU#X",
                          "USER:ABC#X'Y", "PIPE:1ABC#X"}) {
    // The arguments fail for different reasons: no "#" after the schema, a blank, a path in the
    // user, a schema of 21 letters, a quote, and a schema that begins with a digit.
    Result r = h.Run({"cred.ini", arg});
    EXPECT_EQ(r.exitCode, 255) << arg;
    EXPECT_EQ(r.out, "") << arg;
  }
  EXPECT_EQ(h.ReadFile("work/qelerrorf.err"), "kept");  // refused before any file is touched
}

TEST_F(StartupE2E, OutputModeFromTheEnvironment) {
  // Without the variable nothing is printed, 1 gives the closing line and 2 the page. Values such
  // as 7 and "abc" are treated like 2, while 4 prints nothing. The last three cases show that
  // pipe, queue and single-key runs stay silent even when a mode is set.
  struct Case {
    std::optional<std::string> ausgabe;
    std::vector<std::string> args;
    std::string out;
  } cases[] = {
      {std::nullopt, {"cred.ini", "1", "2", "0", "0"}, ""},
      {"1", {"cred.ini", "1", "2", "0", "0"}, "bup: Fertig\n"},
      {"2", {"cred.ini", "1", "2", "0", "0"}, kPageHead + kPageClose},
      {"7", {"cred.ini", "1", "2", "0", "0"}, kPageHead + kPageClose},
      {"abc", {"cred.ini", "1", "2", "0", "0"}, kPageHead + kPageClose},
      {"4", {"cred.ini", "1", "2", "0", "0"}, ""},
      {"1", {"cred.ini", "PIPE:MANDANT1#X"}, ""},  // pipe and queue runs report to the error table
      {"2", {"cred.ini", "USER:MANDANT1#ALLE"}, ""},
      {"1", {"cred.ini", "USER:MANDANT1#X", "PARM:42"}, ""},
  };
  for (const auto& c : cases) {
    // The harness keeps its environment from one case to the next, so a case without a value has
    // to remove the variable instead of just not setting it.
    if (c.ausgabe)
      h.SetEnv("QEL_AUSGABE", *c.ausgabe);
    else
      h.UnsetEnv("QEL_AUSGABE");
    Result r = h.Run(c.args);
    EXPECT_EQ(r.exitCode, 0) << c.ausgabe.value_or("unset") << " " << c.args[1] << r.err;
    EXPECT_EQ(r.out, c.out) << c.ausgabe.value_or("unset") << " " << c.args[1];
  }
}

TEST_F(StartupE2E, TraceSwitchWithAnEmptyValueShowsTheLogInButNeverThePassword) {
  h.SetEnv("QEL_AUSGABE", "1");
  // The presence of the variable switches the trace on, not its content.
  h.SetEnv("DEBUG_QEL", "");
  Result r = h.Run({"cred.ini", "1", "2", "0", "0"});
  EXPECT_EQ(r.exitCode, 0);
  // The mask has eight stars while the password has nine characters, so it does not give away the
  // length either.
  EXPECT_EQ(r.out, "\nBenutzer: " + db->user() + ", Passwort: ********, net8: " + db->service() +
                       ", Schema: MANDANT1\nbup: Fertig\nqel: fertig.\n");
  // Searches for the first part of the password only, which also finds a shortened or partly
  // masked one.
  EXPECT_EQ(r.out.find("geheim"), std::string::npos);
}

TEST_F(StartupE2E, RunLogNamesOfEachMode) {
  // The mixed case shows that the value is compared without regard to case.
  h.WriteIni("PARM", "yEs");
  // The sixth argument is accepted but appears neither in the start line of the log nor in its
  // effect on the exit code.
  Result r = h.Run({"cred.ini", "00000001", "00000009", "20240101", "20240131", "ignored"});
  ASSERT_EQ(r.exitCode, 0) << r.err;
  std::string log = h.ReadFile("root/htdocs/lumarvest/lumarvest_php/log/QELPARMLOG.txt");
  EXPECT_NE(log.find(" => ***** QEL gestartet. Parm: cred.ini 00000001 00000009 20240101 20240131 *****\n"),
            std::string::npos)
      << log;
  EXPECT_NE(log.find(" => ***** QEL beendet! *****\n"), std::string::npos);
  // Each line: "yyyymmdd hh:mm:ss => text".
  EXPECT_EQ(log.substr(8, 1), " ");
  // The date takes positions 0 to 7, the time 9 to 16 and the arrow 17 to 20, so the text begins
  // at 21. The size check of the log limit test counts on these 21 characters per line.
  EXPECT_EQ(log.substr(17, 4), " => ");

  h.WriteIni("USER", "YES");
  // The log is named after schema and user, but the pipe follows the kind of run. PIPE: gives
  // "QEL#" and the schema, KORR the schema and "!", ALLE the schema alone, and another user such
  // as MEIER just the user name. The end line names the pipe, so it proves which rule was used.
  struct Case {
    std::string arg, file, start, end;
  } cases[] = {
      {"PIPE:MANDANT1#", "QELMANDANT1LOG.txt", "***** QEL gestartet. Pipe: MANDANT1# *****",
       "***** Pipe \\\\.\\pipe\\QEL#MANDANT1 wurde geschlossen! QEL beendet! *****"},
      {"USER:MANDANT1#KORR", "QELMANDANT1KORRLOG.txt", "***** QEL gestartet. Schema: MANDANT1 User: KORR *****",
       "***** Pipe \\\\.\\pipe\\MANDANT1! wurde geschlossen! QEL beendet! *****"},
      {"USER:MANDANT1#ALLE", "QELMANDANT1ALLELOG.txt", "***** QEL gestartet. Schema: MANDANT1 User: ALLE *****",
       "***** Pipe \\\\.\\pipe\\MANDANT1 wurde geschlossen! QEL beendet! *****"},
      {"USER:MANDANT1#MEIER", "QELMANDANT1MEIERLOG.txt", "***** QEL gestartet. Schema: MANDANT1 User: MEIER *****",
       "***** Pipe \\\\.\\pipe\\MEIER wurde geschlossen! QEL beendet! *****"},
      // No schema and "KORR": the pipe has no name and cannot be created.
      {"USER:#KORR", "QELKORRLOG.txt", "***** QEL gestartet. Schema:  User: KORR *****",
       "Pipe \\\\.\\pipe\\ konnte nicht erstellt werden!"},
  };
  for (const auto& c : cases) {
    r = h.Run({"cred.ini", c.arg});
    // Without a schema the KORR run has no pipe to wait on and ends with 255, yet it must have
    // opened its log before that, since both lines are looked for there too.
    ASSERT_EQ(r.exitCode, c.arg == "USER:#KORR" ? 255 : 0) << c.arg << r.err;
    log = h.ReadFile("lumarvest_php/log/" + c.file);
    EXPECT_NE(log.find(" => " + c.start + "\n"), std::string::npos) << c.arg << "\n" << log;
    EXPECT_NE(log.find(" => " + c.end), std::string::npos) << c.arg << "\n" << log;
  }

  // A single-key run looks up no ini key, so its run log stays off.
  r = h.Run({"cred.ini", "USER:MANDANT1#SOLO", "PARM:42"});
  ASSERT_EQ(r.exitCode, 0);
  EXPECT_FALSE(h.Exists("lumarvest_php/log/QELMANDANT1SOLOLOG.txt"));

  h.WriteIni("FILE", "Yes");
  // An empty parameter file is a valid one: the run opens it, finds nothing to do and ends with 0.
  h.WriteFile("work/parm.txt", "");
  r = h.Run({"cred.ini", "parm.txt"});
  ASSERT_EQ(r.exitCode, 0) << r.err;
  log = h.ReadFile("root/htdocs/lumarvest/lumarvest_php/log/QELFILELOG.txt");
  EXPECT_NE(log.find(" => ***** QEL gestartet. File: parm.txt *****\n"), std::string::npos) << log;
  EXPECT_NE(log.find(" => Parameterdatei parm.txt wurde geoeffnet!\n"), std::string::npos) << log;
}

TEST_F(StartupE2E, RunLogOverTheLimitMovesToItsOldFile) {
  h.WriteIni("PARM", "YES");
  const std::string dir = h.Path("root/htdocs/lumarvest/lumarvest_php/log/");
  h.WriteFile("root/htdocs/lumarvest/lumarvest_php/log/QELPARMLOG.txt", "");
  // Creates a file of the wanted size without writing five million bytes. One more than 5000000 is
  // enough to have it moved.
  fs::resize_file(dir + "QELPARMLOG.txt", 5000001);
  h.WriteFile("root/htdocs/lumarvest/lumarvest_php/log/QELPARMOLD.txt", "older");
  Result r = h.Run({"cred.ini", "1", "2", "0", "0"});
  ASSERT_EQ(r.exitCode, 0);
  // Exactly the size of the moved log. Had it been appended to the old file, the five bytes of
  // "older" would make it 5000006.
  EXPECT_EQ(fs::file_size(dir + "QELPARMOLD.txt"), 5000001u);
  std::string log = h.ReadFile("root/htdocs/lumarvest/lumarvest_php/log/QELPARMLOG.txt");
  // The new log holds just the start and the end line of this run, each with its prefix of 21
  // characters.
  EXPECT_EQ(log.size(), 2 * 21u + std::string("***** QEL gestartet. Parm: cred.ini 1 2 0 0 *****\n").size() +
                            std::string("***** QEL beendet! *****\n").size());
}

TEST_F(StartupE2E, ErrorFileRules) {
  // Runs with other than two arguments delete the error file at start.
  for (std::vector<std::string> args : {std::vector<std::string>{"cred.ini", "1", "2", "0", "0"},
                                        {"cred.ini", "USER:MANDANT1#X", "PARM:1"},
                                        {"cred.ini", "PIPE:MANDANT1#X", "more"}}) {
    // Written anew for each case, because the run before has deleted it. The third case also shows
    // that a further argument does not keep a pipe run from working.
    h.WriteFile("work/qelerrorf.err", "old");
    EXPECT_EQ(h.Run(args).exitCode, 0);
    EXPECT_FALSE(h.Exists("work/qelerrorf.err")) << args[1];
  }
  h.WriteFile("work/qelerrorf.err", "old");
  // The same pipe run with exactly two arguments leaves the file alone.
  EXPECT_EQ(h.Run({"cred.ini", "PIPE:MANDANT1#X"}).exitCode, 0);
  EXPECT_EQ(h.ReadFile("work/qelerrorf.err"), "old");

  // A file run appends its call to an error file of up to 1000 bytes and
  // starts a bigger one anew.
  h.WriteFile("work/parm.txt", "");
  const std::string call = "Aufruf: IniFile: cred.ini ParmFile: parm.txt\n";
  // 1000 bytes is the largest size that is still appended to; the 1001 bytes further down are the
  // first to be replaced.
  h.WriteFile("work/qelerrorf.err", std::string(1000, 'x'));
  EXPECT_EQ(h.Run({"cred.ini", "parm.txt"}).exitCode, 0);
  EXPECT_EQ(h.ReadFile("work/qelerrorf.err"), std::string(1000, 'x') + call);
  h.WriteFile("work/qelerrorf.err", std::string(1001, 'x'));
  h.WriteFile("work/parm.txt", "");  // the run before deleted it at its end
  EXPECT_EQ(h.Run({"cred.ini", "parm.txt"}).exitCode, 0);
  EXPECT_EQ(h.ReadFile("work/qelerrorf.err"), call);

  // A parameter file that cannot be opened ends the run.
  h.WriteIni("FILE", "YES");
  Result r = h.Run({"cred.ini", "fehlt.txt"});
  EXPECT_EQ(r.exitCode, 255);
  // The system's error text follows the full stop without a blank. The output spells the message
  // with an umlaut, the log below with "oe".
  EXPECT_EQ(r.out,
            "- Angegebene Parameterdatei \"fehlt.txt\" konnte nicht geöffnet werden.No such file or directory\n");
  std::string log = h.ReadFile("root/htdocs/lumarvest/lumarvest_php/log/QELFILELOG.txt");
  EXPECT_NE(log.find(" => Parameterdatei fehlt.txt konnte nicht geoeffnet werden No such file or directory!\n"),
            std::string::npos)
      << log;
}

TEST_F(StartupE2E, ParameterFileMustBeARegularFile) {
  // A directory or a FIFO given as the parameter file ends the run as a file
  // that cannot be opened does, and is left where it is.
  fs::create_directory(h.Path("work/leer"));
  // A plain open for reading on a FIFO without a writer would block, so this case also shows that
  // the run comes back at all.
  ASSERT_EQ(::mkfifo(h.Path("work/fifo").c_str(), 0600), 0);
  struct Case {
    const char* name;
    const char* why;
  } cases[] = {{"leer", "Is a directory"}, {"fifo", "Invalid argument"}};
  for (const auto& c : cases) {
    Result r = h.Run({"cred.ini", c.name}, 10000);
    EXPECT_EQ(r.exitCode, 255) << c.name;
    EXPECT_EQ(r.out, std::string("- Angegebene Parameterdatei \"") + c.name + "\" konnte nicht geöffnet werden." +
                         c.why + "\n");
    EXPECT_TRUE(h.Exists(std::string("work/") + c.name)) << c.name;
  }
}

TEST_F(StartupE2E, OverlongArgumentsGiveAClearResult) {
  const std::string big(5000, '9');
  h.SetEnv("QEL_AUSGABE", "1");
  // Exit code 1 marks a failure with the credentials file, 255 a refused argument. For code 1 the
  // output is not compared, so the empty string in that case has no meaning.
  struct Case {
    std::vector<std::string> args;
    int exitCode;
    std::string out;
  } cases[] = {
      {{"cred.ini", "1", "2", big, big}, 0, "bup: Fertig\n"},            // dates beyond 32 bits are held there
      {{"cred.ini", "USER:MANDANT1#X", "PARM:" + big}, 255, ""},         // no key: nothing runs
      {{"cred.ini", "PIPE:MANDANT1#" + big}, 255, ""},                   // user too long for the run
      {{"cred.ini", "1", "2", "0", "0", big, big}, 0, "bup: Fertig\n"},  // further arguments ignored
      {{big, "1", "2", "0", "0"}, 1, ""},                                // no such credentials file
  };
  for (const auto& c : cases) {
    Result r = h.Run(c.args);
    // Only the first 20 characters go into the message, since an argument can have 5000.
    EXPECT_EQ(r.exitCode, c.exitCode) << c.args[1].substr(0, 20);
    if (c.exitCode != 1) {
      EXPECT_EQ(r.out, c.out) << c.args[1].substr(0, 20);
    }
  }
  Result r = h.Run({"cred.ini", std::string(5000, 'p')});
  EXPECT_EQ(r.exitCode, 255);
  // rfind with position 0 tests whether the text begins this way. The rest of the output, with its
  // long name and system error, is left open.
  EXPECT_EQ(r.out.rfind("- Angegebene Parameterdatei \"ppp", 0), 0u);
}

}  // namespace
}  // namespace qel::e2e
