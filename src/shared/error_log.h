#pragma once
// The one error reporter of the run, the log-table record, the run log and
// the loop guard. Output goes where the output mode of the run says.
#include <cstddef>
#include <cstdint>
#include <cstdio>

#include "shared/run_state.h"
#include "shared/sql_hlp.h"

namespace qel {

// Kinds of detail of a report.
inline constexpr int32_t kLogTypNone = 0;
inline constexpr int32_t kLogTypDb = 1;
inline constexpr int32_t kLogTypSystem = 2;

inline constexpr long kFehlerDateiMax = 10485760;  // error file of output mode 3
inline constexpr long kLogDateiMax = 5000000;      // run log before it is rotated

void InitLogSatz(int argc, char** argv, const char* module, LogSatz* rec);
void HoleSystemFehler(LogSatz* rec, int systemError);
// Forgets a held information row; with holdOn false every log row goes out
// at once (tests compare both).
void ResetHeldLogRow(bool holdOn = true);
// An information row waits to go out.
bool LogRowHeld();
// Fills the run's log record and inserts it; the status of the insert.
int32_t FillLogSatz(const char* func, const char* pnr, int32_t date, int32_t errNr, const char* text, int32_t kind);

// Reports an error; a severity other than 0 (or an error file grown past its
// limit) rolls back the open work, commits the report's own rows and ends the
// process with exit code 1.
void WriteErrorLog(int severity, const char* text, const char* pnr, int32_t date, int32_t errNr, const char* func,
                   int32_t kind);

// A report that lets the run go on, for the person and day it concerns.
inline void ReportDb(const PersonDay& at, const char* text, int32_t errNr, const char* func, int32_t kind = kLogTypDb) {
  WriteErrorLog(0, text, at.pnr, at.date, errNr, func, kind);
}

// One line of the run log, when the run log is on.
void WriteLog(const char* text);

// A run-log line formatted into the shared szLogText first; nothing is
// formatted while the run log is off.
bool RunLogOn();
inline constexpr std::size_t kLogTextSize = 257;
char* LogTextBuffer();  // the run state's szLogText
void WriteLogF(const char* fmt, ...) __attribute__((format(printf, 1, 2)));

// A trace line on standard output while the run's trace switch is on.
void Trace(const char* fmt, ...) __attribute__((format(printf, 1, 2)));

// Counts one pass of a loop; at the limit the pass must not run: the report is
// made and true returned, and the caller leaves the loop.
inline constexpr int32_t kSchleifenGrenze = 50000;
bool LoopGuard(int32_t& counter, const char* loopName);

// Installed as the database layer's handler of an over-long run-time statement.
[[noreturn]] void ReportOverlongStatement(const char* routine, std::size_t length);

}  // namespace qel
