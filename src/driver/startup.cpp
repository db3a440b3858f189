/*
 * Carries a run from the command line to its closing lines. QelMain calls StartUp, picks the
 * request loop or the single request for the run mode, and finishes with EndOfRun. The steps pass
 * their results on through the shared run state: the argument form fixes the mode, log files and
 * pipe name, then come the error file, the credentials and the log-in that uses them. The findings
 * of the credentials look-ups travel separately and are read only when the log-in fails.
 */
#include "driver/startup.h"

#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "db/runtime.h"
#include "db/session.h"
#include "driver/credentials.h"
#include "driver/request_intake.h"
#include "driver/request_loop.h"
#include "driver/run_stats.h"
#include "platform/paths.h"
#include "platform/process.h"
#include "platform/profile.h"
#include "platform/registry.h"
#include "platform/regular_file.h"
#include "shared/error_log.h"
#include "shared/luall_sql.h"
#include "shared/progress_page.h"
#include "shared/run_state.h"
#include "shared/sql_hlp.h"
#include "sql/dayeval/persons.h"

namespace qel {

namespace {

constexpr const char* kFehlerDateiStandard = "qelerrorf.err";

bool StartsWith(const char* text, const char* prefix) {
  return text && std::strncmp(text, prefix, std::strlen(prefix)) == 0;
}

// The decimal value of a text as the C library reads it, held to 32 bits.
int32_t DecimalValue(const char* text) {
  // No text counts as 0, as does text that does not start with a number. Where long has 64 bits,
  // "3000000000" becomes 2147483647 instead of wrapping.
  if (!text) return 0;
  long v = std::strtol(text, nullptr, 10);
  if (v > INT32_MAX) return INT32_MAX;
  if (v < INT32_MIN) return INT32_MIN;
  return static_cast<int32_t>(v);
}

// Unset gives 3, but a value that is set and outside 1 to 4, such as "7" or "abc", gives 2. A
// "PIPE:" or "USER:" argument later replaces either with 4.
int32_t OutputModeFromEnvironment() {
  const char* v = std::getenv("QEL_AUSGABE");
  if (!v) return 3;
  int32_t m = DecimalValue(v);
  return (m >= 1 && m <= 4) ? m : 2;
}

// A half of a "PIPE:" or "USER:" argument names a socket and files: it must be
// empty or a plain identifier that fits the run state.
bool IsValidArgumentPart(std::string_view part) {
  return part.empty() || (part.size() <= 20 && db::IsPlainIdentifier(part));
}

// Run-log switch from the ini file; the key depends on the form of the call.
void ReadLogSwitch(int n, char** argv, const std::string& iniFile) {
  // n leaves out the program name, so argv[2] is the second argument. A call with three arguments
  // matches no key and leaves the switch as it was.
  const char* key = nullptr;
  if (n >= 5)
    key = "PARM";
  else if (n == 2)
    key = (StartsWith(argv[2], "PIPE:") || StartsWith(argv[2], "USER:")) ? "USER" : "FILE";
  if (!key) return;
  char value[9] = {};
  platform::ReadProfileString("QELAUFRUF", key, "NO", value, sizeof value, iniFile.c_str());
  StrUpper(value);
  Run().bLogAufruf = std::strcmp(value, "YES") == 0 ? 1 : 0;
}

// "PIPE:" and "USER:" runs. -1 for an argument the run cannot use.
int SetArgumentSchemaUser(const char* arg) {
  RunState& r = Run();
  // Both prefixes are five characters long and the caller has matched one of them. "USER:ABC#U1"
  // gives schema ABC, user U1 and a log file named QELABCU1LOG.txt.
  std::string_view rest(arg + 5);
  std::size_t hash = rest.find('#');
  if (hash == std::string_view::npos) return -1;
  std::string_view schema = rest.substr(0, hash), user = rest.substr(hash + 1);
  if (!IsValidArgumentPart(schema) || !IsValidArgumentPart(user)) return -1;
  r.szArgSchema = schema;
  r.szArgUser = user;
  std::string su = std::string(schema) + std::string(user);
  r.szLogDatei = platform::PosixPath("..\\lumarvest_php\\log\\QEL" + su + "LOG.txt");
  r.szLogDateiAlt = platform::PosixPath("..\\lumarvest_php\\log\\QEL" + su + "OLD.txt");
  // Replaces the output mode that StartUp took from the environment, which is why StartUp must set
  // that one first.
  r.AusgabeModus = 4;
  return 0;
}

// Run mode and file names from the arguments; -1 ends the run.
int SetRunMode(int n, char** argv) {
  RunState& r = Run();
  if (StartsWith(argv[2], "PIPE:")) {
    // Comes before the first log line because it sets the log file names.
    if (SetArgumentSchemaUser(argv[2]) != 0) return -1;
    r.mode = RunMode::PipeServer;
    r.szPipeName = PipeNameOf(argv[2]);
    WriteLogF("***** QEL gestartet. Pipe: %s *****", argv[2] + 5);
    return 0;
  }
  if (StartsWith(argv[2], "USER:")) {
    if (SetArgumentSchemaUser(argv[2]) != 0) return -1;
    // Three arguments with a "PARM:" part run one key and end; any other "USER:" call goes on to
    // the poller below, even with a third argument of another form.
    if (n == 3 && StartsWith(argv[3], "PARM:")) {
      // As on the pipe: what is no key runs nothing, rather than another key.
      if (!ParseParmKey(argv[3] + 5, &r.ParmKey)) {
        WriteLogF("Ungueltiger ParmKey %.20s wird nicht bearbeitet!", argv[3] + 5);
        return -1;
      }
      r.mode = RunMode::SingleKey;
      WriteLogF("*** QEL gestartet. Schema: %s User: %s ParmKey: %ld ***", r.szArgSchema.c_str(), r.szArgUser.c_str(),
                static_cast<long>(r.ParmKey));
      return 0;
    }
    r.mode = RunMode::QueuePoller;
    r.szPipeName = PipeNameOf(argv[2]);
    WriteLogF("***** QEL gestartet. Schema: %s User: %s *****", r.szArgSchema.c_str(), r.szArgUser.c_str());
    return 0;
  }
  if (n == 2) {
    r.mode = RunMode::ParmFile;
    r.szParmFile = argv[2];
    r.szLogDatei = platform::PosixPath(r.szRoot + "\\lumarvest_php\\log\\QELFILELOG.txt");
    r.szLogDateiAlt = platform::PosixPath(r.szRoot + "\\lumarvest_php\\log\\QELFILEOLD.txt");
    WriteLogF("***** QEL gestartet. File: %s *****", argv[2]);
    return 0;
  }
  // Range run (n >= 5). A person number the run state cannot hold would
  // silently name another range.
  if (std::strlen(argv[2]) > 8 || std::strlen(argv[3]) > 8) {
    PrintUsage();
    return -1;
  }
  r.mode = RunMode::Range;
  r.szLogDatei = platform::PosixPath(r.szRoot + "\\lumarvest_php\\log\\QELPARMLOG.txt");
  r.szLogDateiAlt = platform::PosixPath(r.szRoot + "\\lumarvest_php\\log\\QELPARMOLD.txt");
  WriteLogF("***** QEL gestartet. Parm: %s %s %s %s %s *****", argv[1], argv[2], argv[3], argv[4], argv[5]);
  return 0;
}

// Error file of output mode 3 and, for a file run, the parameter file.
int PrepareErrorFile(int n, char** argv) {
  RunState& r = Run();
  if (r.mode == RunMode::ParmFile) {
    std::FILE* f = std::fopen(kFehlerDateiStandard, "ab");
    if (f) {
      // In append mode the position before the first write need not be the end, so the seek is
      // what makes ftell report the size. A file above 1000 bytes is deleted and started anew.
      std::fseek(f, 0, SEEK_END);
      if (std::ftell(f) > 1000) {
        std::fclose(f);
        std::remove(kFehlerDateiStandard);
        f = std::fopen(kFehlerDateiStandard, "ab");
      }
      if (f) {
        std::fprintf(f, "Aufruf: IniFile: %s ParmFile: %s\n", argv[1], argv[2]);
        std::fclose(f);
      }
    }
    // Stays open in the run state after this step; EndOfRun closes it when it is still set.
    r.fParmFile = platform::OpenRegularFile(r.szParmFile.c_str());
    if (!r.fParmFile) {
      std::string why = platform::SystemErrorText(errno);
      std::printf("- Angegebene Parameterdatei \"%s\" konnte nicht geöffnet werden.%s\n", r.szParmFile.c_str(),
                  why.c_str());
      WriteLogF("Parameterdatei %s konnte nicht geoeffnet werden %s!", r.szParmFile.c_str(), why.c_str());
      return -1;
    }
    r.szFehlerDatei = r.szParmFile + ".err";
    WriteLogF("Parameterdatei %s wurde geoeffnet!", r.szParmFile.c_str());
    return 0;
  }
  // Two arguments here mean a pipe server or queue poller, which get no error file name. The other
  // runs start with the old file removed.
  if (n != 2) {
    r.szFehlerDatei = kFehlerDateiStandard;
    std::remove(kFehlerDateiStandard);
  }
  return 0;
}

// What each look-up of the credentials file met, in the order NET8, SCHEMA,
// LOGIN, PASS: kept for the operator's line when the log-in fails.
struct CredentialsFindings {
  driver::CredentialsResult result[4] = {};
  int error[4] = {};
};

constexpr const char* kCredentialKeys[4] = {"NET8", "SCHEMA", "LOGIN", "PASS"};

// One credential: a value of 1 to 200 characters, else empty.
void ReadCredential(int which, Fixed<200>& out, CredentialsFindings& found) {
  driver::CredentialsEntry e;
  // Cleared so that the number stored below cannot be left over from an earlier call.
  errno = 0;
  found.result[which] = driver::ReadIniEntry("", kCredentialKeys[which], 0, Run().szCredFile, e);
  found.error[which] = errno;
  // A longer value is dropped whole, not cut: a shortened one would be a wrong credential that
  // looks like a right one.
  std::size_t len = e.value.size();
  if (len >= 1 && len <= 200)
    out = e.value;
  else
    out.clear();
  // Overwrites the whole buffer, not just the used length. A plain memset on a local that is about
  // to go out of scope may be optimised away.
  explicit_bzero(e.value.data(), sizeof e.value.s);
}

// What was wrong with the credentials file, naming it and the keys but never
// a value; empty when its look-ups gave what a log-in needs.
std::string CredentialsProblem(const CredentialsFindings& found) {
  const RunState& r = Run();
  std::string file = "credentials file " + r.szCredFile;
  // A relative name depends on where the program was started, so the message adds that directory.
  if (!r.szCredFile.empty() && r.szCredFile[0] != '/') {
    char cwd[4096];
    if (::getcwd(cwd, sizeof cwd)) file += std::string(" (in ") + cwd + ")";
  }
  using R = driver::CredentialsResult;
  // The first look-up stands for the file: if it could not be read then, messages about single
  // keys would mean nothing. A failure without an error number is reported as EIO.
  if (found.result[0] == R::Unreadable) {
    if (found.error[0] == ENOENT) return file + " does not exist";
    return file + " cannot be read: " + platform::SystemErrorText(found.error[0] ? found.error[0] : EIO);
  }
  struct stat st {};
  if (::stat(r.szCredFile.c_str(), &st) == 0 && S_ISREG(st.st_mode) && st.st_size == 0) return file + " is empty";
  db::Service service;
  const bool usable = db::ParseService(r.szNet8.view(), service);
  // A SQLite log-in takes neither user nor password.
  const int keys = usable && service.backend == db::Backend::Sqlite ? 2 : 4;
  std::string missing, bad;
  auto append = [](std::string& list, const char* key) { list += (list.empty() ? "" : ", ") + std::string(key); };
  for (int k = 0; k < keys; ++k) {
    if (found.result[k] == R::NotFound) append(missing, kCredentialKeys[k]);
    if (found.result[k] == R::BadValue) append(bad, kCredentialKeys[k]);
  }
  std::string what;
  auto add = [&what](const std::string& part) { what += (what.empty() ? "" : "; ") + part; };
  if (!missing.empty()) add("no entry for " + missing);
  if (!bad.empty())
    add("bad encoding of " + bad + " (not upper-case hex in whole 16-digit blocks, or a line too long)");
  if (found.result[0] == R::Found && r.szNet8.empty())
    add("NET8 is empty");
  else if (found.result[0] == R::Found && !usable)
    add("NET8 decodes to no service (sqlite:DIR or postgresql:HOST[:PORT]/DB); is QEL_KEY the key it was written "
        "with?");
  return what.empty() ? what : file + ": " + what;
}

// Fills the log-in fields of the run state in the order of kCredentialKeys, so that each index in
// the findings matches its key.
CredentialsFindings ReadCredentials() {
  RunState& r = Run();
  CredentialsFindings found;
  ReadCredential(0, r.szNet8, found);
  Fixed<200> schema;
  ReadCredential(1, schema, found);
  // The stored schema value carries one character more than the name.
  std::size_t len = schema.size();
  // A stored "abcX" gives the schema ABC after the upper-casing below. One character alone gives
  // an empty name, and a value of more than 21 is refused because the name may have 20 at most.
  if (len >= 1 && len <= 21)
    r.szSchema = std::string_view(schema.c_str(), len - 1);
  else
    r.szSchema.clear();
  // Done before the copy to szAktSchema, so both hold the upper-case name.
  StrUpper(r.szSchema.data());
  r.szAktSchema = r.szSchema;
  ReadCredential(2, r.szLogin, found);
  ReadCredential(3, r.szPasswort, found);
  if (r.bDebug)
    std::printf("\nBenutzer: %s, Passwort: ********, net8: %s, Schema: %s\n", r.szLogin.c_str(), r.szNet8.c_str(),
                r.szSchema.c_str());
  return found;
}

}  // namespace

// "PIPE:ABC#U1" gives \\.\pipe\QEL#ABC, where the user plays no part. After "USER:ABC#" the last
// part decides: ALLE gives \\.\pipe\ABC, KORR gives \\.\pipe\ABC! and U1 gives \\.\pipe\U1.
std::string PipeNameOf(std::string_view arg) {
  const bool pipe = arg.substr(0, 5) == "PIPE:", user = arg.substr(0, 5) == "USER:";
  const std::size_t hash = arg.find('#');
  if ((!pipe && !user) || hash == std::string_view::npos) return "";
  const std::string schema(arg.substr(5, hash - 5)), who(arg.substr(hash + 1));
  if (pipe) return "\\\\.\\pipe\\QEL#" + schema;
  // The poller's control pipe: "ALLE" listens under the schema, "KORR" under
  // the schema and "!", anyone else under the user.
  if (who == "ALLE") return "\\\\.\\pipe\\" + schema;
  if (who == "KORR") return "\\\\.\\pipe\\" + schema + (schema.empty() ? "" : "!");
  return "\\\\.\\pipe\\" + who;
}

void PrintUsage() {
  std::fputs(
      "Syntax: qel [ [ [LUMARVEST-Ini-Datei] ] && [ [[Von-Personalnummer] [Bis-Personalnummer] [Von-Datum] "
      "[Bis-Datum]] [Status-Datei] ||  [Parameter-Dateiname] [Status-Datei] ]\n\n",
      stdout);
  std::fputs("[LUMARVEST-Ini-Datei]:\n LUMARVEST-Ini-Datei", stdout);
  std::fputs("[Von-Personalnummer]:\n Start-Personalnummer ab der berechnet werden soll.\n\n", stdout);
  std::fputs("[Bis-Personalnummer]:\n Ende-Personalnummer bis zu der berechnet werden soll.\n\n", stdout);
  std::fputs("[Von-Datum]:\n\n\n", stdout);
  std::fputs("[Bis-Datum]:\n Zeitraum für den berechnet werden soll.\n Format: yyyymmdd, optional\n", stdout);
  std::fputs(" Ist ein Wert 0 (Von oder Bis) wird das aktuelle Tagesdatum verwendet.\n\n", stdout);
  std::fputs(
      "Parameter-Dateiname:\n Dateiname der Parameterdatei. Datei enthält Personalnummer und Berechnungsdatum.\n",
      stdout);
  std::fputs("Status-Datei :\n Dateiname für Status-Position, Syntax: Position;Anzahl\n", stdout);
}

int32_t GetProduktPfad(std::string* root) {
  root->clear();
  auto path = platform::ReadRegistryValue("Software\\QUORVAL\\Lumarvest", "Path");
  if (path) *root = *path + "\\htdocs\\lumarvest";
  return root->empty() ? 0 : 1;
}

void GetDoBups() {
  const char* v = std::getenv("QEL_DO_BUPS");
  // Only the exact text YES turns it on; unlike the log switch, the value is not upper-cased
  // first.
  Run().bDoBups = (v && std::strcmp(v, "YES") == 0) ? 1 : 0;
}

int StartUp(int argc, char** argv) {
  RunState& r = Run();
  db::SetOverlongHandler(ReportOverlongStatement);

  const int32_t modus = OutputModeFromEnvironment();
  r.AusgabeModus = modus;
  GetProduktPfad(&r.szRoot);
  const std::string iniFile = platform::PosixPath(r.szRoot + "\\cgi-bin\\Qel.ini");

  const int n = argc - 1;
  // Accepted are two arguments, three when the second starts with "PIPE:" or "USER:", and five or
  // more.
  if (n <= 1 || n == 4 || (n == 3 && !StartsWith(argv[2], "PIPE:") && !StartsWith(argv[2], "USER:"))) {
    PrintUsage();
    return -1;
  }
  r.szCredFile = argv[1];
  // Must precede SetRunMode, which already writes to the run log.
  ReadLogSwitch(n, argv, iniFile);
  if (SetRunMode(n, argv) != 0) return -1;

  r.bDebug = std::getenv("DEBUG_QEL") ? 1 : 0;
  GetDoBups();
  InitLogSatz(argc, argv, "QEL", &r.aktLogSatz);
  r.szPnr.clear();
  r.lDatum = 0;
  r.szAktSchema.clear();
  if (r.AusgabeModus == 2) PrintPageHead();
  if (PrepareErrorFile(n, argv) != 0) return -1;

  const CredentialsFindings found = ReadCredentials();
  if (SQLConnect(r.szLogin, r.szPasswort, r.szNet8, r.szAktSchema) != 0) {
    // A reason found in the credentials file goes to standard error for the operator; the error
    // log gets its entry either way.
    const std::string problem = CredentialsProblem(found);
    if (!problem.empty()) std::fprintf(stderr, "qel: %s\n", problem.c_str());
    WriteErrorLog(1, "DB-Anmeldung", r.szPnr, r.lDatum, 1000, "dbconnect", kLogTypDb);
  }
  r.lProzessId = platform::ProcessId();

  SQLReadProduktVersion("4817-205%", &r.dProduktVersion);
  SQLReadNek112Mnd(r.szAktSchema, &r.aktMndSatz);
  r.bKundenVariante = (r.aktMndSatz.MndSto == "48306" || r.aktMndSatz.MndSto == "07924") ? 1 : 0;
  r.aktLogSatz.LogSch = r.szAktSchema;

  if (r.mode == RunMode::Range) {
    r.szPnrVon = argv[2];
    r.szPnrBis = argv[3];
    r.lVon = DecimalValue(argv[4]);
    r.lBis = DecimalValue(argv[5]);
  }
  return 0;
}

int EndOfRun() {
  RunState& r = Run();
  if (r.mode == RunMode::PipeServer || r.mode == RunMode::QueuePoller)
    WriteLogF("***** Pipe %s wurde geschlossen! QEL beendet! *****", r.szPipeName.c_str());
  else
    WriteLog("***** QEL beendet! *****");
  if (r.AusgabeModus == 1) std::printf("bup: Fertig\n");
  if (r.AusgabeModus == 2) PrintPageClose(r.bOpenerReload);
  PrintDayStats();
  if (r.bDebug) {
    std::printf("qel: fertig.\n");
    // Flushed so that the closing lines show before the program waits for a key.
    std::fflush(stdout);
    platform::ReadKey();
  }
  if (r.fParmFile) {
    std::fclose(r.fParmFile);
    r.fParmFile = nullptr;
  }
  return 0;
}

int QelMain(int argc, char** argv) {
  int rc = StartUp(argc, argv);
  // A run that ends here, or whose pipe cannot be created below, skips EndOfRun and its closing
  // lines.
  if (rc != 0) return rc;
  RunState& r = Run();
  switch (r.mode) {
    case RunMode::PipeServer:
      // The server takes its keys from a client and so waits for one; the poller passes 0 because
      // its keys come from the queue table.
      if (!ErstellePipe(r.szPipeName.c_str(), 1)) return -1;
      RunPipeServer();
      ClosePipe();
      break;
    case RunMode::QueuePoller:
      if (!ErstellePipe(r.szPipeName.c_str(), 0)) return -1;
      RunQueuePoller();
      ClosePipe();
      break;
    case RunMode::SingleKey:
      // Must run first: the request below works on the list of rows read here.
      ReadParmKeyRows();
      RunRequest(RequestSource::List);
      break;
    case RunMode::ParmFile: RunRequest(RequestSource::ParmFile); break;
    case RunMode::Range: RunRequest(RequestSource::Range); break;
    case RunMode::None: break;
  }
  return EndOfRun();
}

}  // namespace qel
