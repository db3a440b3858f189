#include "shared/error_log.h"

#include <unistd.h>

#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <string>

#include "db/runtime.h"
#include "db/session.h"
#include "platform/clock.h"
#include "platform/held_output.h"
#include "platform/process.h"
#include "platform/rotating_log.h"
#include "shared/code_memory.h"
#include "shared/memories.h"
#include "shared/progress_page.h"
#include "shared/run_state.h"

namespace qel {

namespace {

bool HaveSession() { return db::HasDb() && db::Db().Connected(); }

// Appends the report's line to the error file; true when the file has grown
// past its limit (the overflow text is then appended too).
bool AppendFehlerDatei(const char* pnr, int32_t date, int32_t errNr) {
  const std::string& name = Run().szFehlerDatei;
  if (name.empty()) return false;
  const std::string line = std::string(pnr) + ";" + std::to_string(date) + ";" + std::to_string(errNr) + "\n";
  const long size = platform::AppendToFile(name, line);
  if (size < 0) return false;
  bool overflow = size > kFehlerDateiMax;
  if (overflow) platform::AppendToFile(name, "Abbruch wegen LogFile-Überlauf");
  return overflow;
}

// An information row (no error number, no kind) waits for the next log row
// or the next commit and goes with it in one statement: a day's two
// information rows cost one. It belongs to the open work like any write, so
// work dropped meanwhile drops it too.
struct HeldLogRow {
  bool on = true;
  bool set = false;
  LogSatz row;
  uint64_t dropped = 0;
};
HeldLogRow g_held;

bool HeldStillValid() {
  if (!g_held.set) return false;
  if (!HaveSession() || db::Db().workDropped() != g_held.dropped) g_held.set = false;
  return g_held.set;
}

void FlushHeldLogRow() {
  if (!HeldStillValid()) return;
  g_held.set = false;
  SQLInsertNek001LogRow(&g_held.row);
}

// The row with the error text of its number, which every report of the
// number shares.
int32_t InsertLog(const LogSatz* log) {
  LogSatz row = *log;
  if (row.LogTErr != 0) {
    Fixed<256> text;
    if (MemoReadNek102Whl(row.LogTErr, &text) == db::kOk) row.LogTTxt = text;
  }
  if (HeldStillValid()) {
    g_held.set = false;
    return SQLInsertNek001LogRows(&g_held.row, &row);
  }
  if (g_held.on && row.LogTErr == 0 && row.LogTyp == kLogTypNone && HaveSession() && db::Db().Connected()) {
    g_held.row = row;
    g_held.set = true;
    g_held.dropped = db::Db().workDropped();
    db::SetBeforeCommitHook(&FlushHeldLogRow);
    // As the insert would have left it.
    db::Db().SetLast(db::kOk, "");
    return db::kOk;
  }
  return SQLInsertNek001LogRow(&row);
}

// The last statement's message without the report's cut, on one line.
std::string WholeMessage(int32_t sqlcode, const char* cut) {
  if (sqlcode == 0 || !db::HasDb() || db::Db().lastStatus() != sqlcode) return cut;
  std::string m = db::Db().lastMessage();
  for (char& c : m)
    if (c == '\n' || c == '\r' || c == '\t') c = ' ';
  while (!m.empty() && m.back() == ' ') m.pop_back();
  return m;
}

}  // namespace

bool LogRowHeld() { return HeldStillValid(); }

void ResetHeldLogRow(bool holdOn) {
  g_held = HeldLogRow{};
  g_held.on = holdOn;
}

void InitLogSatz(int argc, char** argv, const char* module, LogSatz* rec) {
  *rec = LogSatz{};
  if (argc > 0 && argv[0]) {
    const char* p = argv[0];
    const char* cut = nullptr;
    for (const char* q = p; *q; ++q)
      if (*q == '\\' || *q == '/') cut = q;
    rec->LogPrg = cut ? cut + 1 : "";
  }
  std::string prm;
  for (int i = 1; i < argc; ++i) {
    if (i > 1) prm += ' ';
    prm += argv[i] ? argv[i] : "";
  }
  rec->LogPrm = prm;
  std::tm tm = platform::LocalTime();
  char stz[32];
  std::strftime(stz, sizeof stz, "%Y%m%d%H%M%S", &tm);
  rec->LogStz = stz;
  rec->LogMod = module;
}

void HoleSystemFehler(LogSatz* rec, int systemError) {
  rec->LogSErr = systemError;
  if (systemError != 0) rec->LogSTxt = platform::SystemErrorText(systemError);
}

int32_t FillLogSatz(const char* func, const char* pnr, int32_t date, int32_t errNr, const char* text, int32_t kind) {
  int systemError = errno;
  LogSatz& rec = Run().aktLogSatz;
  rec.LogFkt.clear();
  rec.LogTTxt.clear();
  rec.LogSTxt.clear();
  rec.LogMsg.clear();
  rec.LogPnr = pnr;
  rec.LogDtm = date;
  rec.LogTErr = errNr;
  rec.LogTyp = kind;
  rec.LogSErr = 0;
  rec.LogFkt = func;
  rec.LogMsg = text;
  if (kind == kLogTypDb) {
    int32_t code = 0;
    char msg[257] = {};
    SQLGetError(&code, msg);
    rec.LogSErr = code;
    rec.LogSTxt = msg;
    for (char* c = rec.LogSTxt.data(); *c; ++c)
      if (*c == '\'') *c = '"';
  } else if (kind == kLogTypSystem) {
    HoleSystemFehler(&rec, systemError);
  }
  return InsertLog(&rec);
}

void WriteErrorLog(int severity, const char* text, const char* pnr, int32_t date, int32_t errNr, const char* func,
                   int32_t kind) {
  const int systemError = errno;  // before any call can change it
  RunState& r = Run();
  if (!text) text = "";
  if (!pnr) pnr = "";
  if (!func) func = "";
  int32_t sqlcode = 0;
  char sqlmsg[257] = {};
  SQLGetError(&sqlcode, sqlmsg);

  const bool fatal = severity != 0;
  const bool session = HaveSession();
  // Taken before the log row's insert, which sets a status of its own.
  const std::string whole = fatal && !session ? WholeMessage(sqlcode, sqlmsg) : std::string();
  // The half-done work of a fatal end is dropped, the report itself kept.
  if (fatal && session) {
    db::Db().Rollback();
  }

  errno = systemError;
  FillLogSatz(func, pnr, date, errNr, text, kind);

  if (r.bDebug) {
    std::printf("\n\nError in function: %s\n", func);
    std::printf("  Pnr: %s, Datum: %ld, ErrNr: %ld\n", pnr, static_cast<long>(date), static_cast<long>(errNr));
    if (sqlcode != 0) std::printf("  sqlcode: %d, sqlmsg: %s\n\n", static_cast<int>(sqlcode), sqlmsg);
  }

  bool overflow = false;
  switch (r.AusgabeModus) {
    case 1:
      std::printf("Message:\n- Text  : %s\n- Number: %i\n- Code  : %s\n", sqlmsg, static_cast<int>(-sqlcode), text);
      break;
    case 2: PrintPageErrorRow(pnr, date, text, sqlmsg); break;
    case 3:
      if (errNr != 0) overflow = AppendFehlerDatei(pnr, date, errNr);
      break;
    case 4:
      if (errNr != 0) {
        ++r.lFehlerLfd;
        SQLInsertNek001Err(r.ParmKey, pnr, date, errNr, r.lFehlerLfd);
      }
      break;
    default: break;
  }

  r.bTagFehler = 1;
  ToggleZeilenKlasse();

  if (!fatal && !overflow) return;
  if (session) {
    if (!fatal) {
      // The overflow turned the report fatal after its row was written.
      db::Db().Rollback();
      InsertLog(&r.aktLogSatz);
    }
    db::Db().Commit();
  } else {
    // The operator's only view of the cause: the message whole, not the
    // 70 characters the report keeps.
    std::fprintf(stderr, "qel: %s, ErrNr: %ld, Funktion: %s, sqlcode: %d, sqlmsg: %s\n", text, static_cast<long>(errNr),
                 func, static_cast<int>(sqlcode), whole.c_str());
  }
  platform::Exit(1);
}

void WriteLog(const char* text) {
  RunState& r = Run();
  if (!r.bLogAufruf || r.szLogDatei.empty()) return;
  std::tm tm = platform::LocalTime();
  char day[16], time[16];
  std::strftime(day, sizeof day, "%Y%m%d", &tm);
  std::strftime(time, sizeof time, "%H:%M:%S", &tm);
  std::string line = std::string(day) + " " + time + " => " + (text ? text : "") + "\n";
  // Rotation is checked before the line, so the line that finds the file too
  // big starts the new one.
  errno = 0;
  if (platform::AppendRotatingLog(r.szLogDatei, r.szLogDateiAlt, kLogDateiMax, line) || r.bLogDateiGemeldet) return;
  // The run does not depend on its log; the operator should know it has none.
  r.bLogDateiGemeldet = true;
  const int why = errno;
  std::string where = r.szLogDatei;
  char cwd[4096];
  if (where[0] != '/' && ::getcwd(cwd, sizeof cwd)) where += std::string(" (in ") + cwd + ")";
  std::fprintf(stderr, "qel: the run log %s cannot be written: %s; the run goes on without it\n", where.c_str(),
               platform::SystemErrorText(why ? why : EIO).c_str());
}

bool LoopGuard(int32_t& counter, const char* loopName) {
  if (++counter < kSchleifenGrenze) return false;
  RunState& r = Run();
  char text[257];
  std::snprintf(text, sizeof text, "Schleifengrenze von %i bei %s erreicht. Abbruch durchgeführt.",
                static_cast<int>(kSchleifenGrenze), loopName);
  WriteErrorLog(0, text, r.szPnr, r.lDatum, 1, "SCHLEIFENBREAK", kLogTypNone);
  return true;
}

void ReportOverlongStatement(const char* routine, std::size_t length) {
  RunState& r = Run();
  char text[257];
  std::snprintf(text, sizeof text, "Laufzeit-Anweisung mit %zu Zeichen zu lang (höchstens %zu)", length,
                db::kMaxRuntimeStatement);
  WriteErrorLog(1, text, r.szPnr, r.lDatum, -1, routine, kLogTypNone);
  platform::Exit(1);  // not reached: the report is fatal
}

bool RunLogOn() { return Run().bLogAufruf != 0; }
char* LogTextBuffer() {
  static_assert(sizeof(RunState::szLogText) == kLogTextSize);
  return Run().szLogText;
}

void WriteLogF(const char* fmt, ...) {
  if (!RunLogOn()) return;
  char* text = LogTextBuffer();
  va_list ap;
  va_start(ap, fmt);
  std::vsnprintf(text, kLogTextSize, fmt, ap);
  va_end(ap);
  WriteLog(text);
}

void Trace(const char* fmt, ...) {
  if (!Run().bDebug) return;
  va_list ap;
  va_start(ap, fmt);
  std::vprintf(fmt, ap);
  va_end(ap);
}

namespace {
// A cache of the process: forgotten only by the process reset.
[[maybe_unused]] const bool kRegistered =
    RegisterMemory({"held log row", 0, [](MemoryEvent) { ResetHeldLogRow(); }, nullptr});
}  // namespace

}  // namespace qel
