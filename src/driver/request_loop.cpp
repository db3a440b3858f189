/*
 * Receives parameter keys and runs one request for each, in one of two endless loops.
 * RunPipeServer takes the key from a pipe message and answers when the request is done;
 * RunQueuePoller takes it from the database and uses the pipe just for the control messages *END
 * and *PID. Both put the key in Run().ParmKey and call ReadParmKeyRows before RunRequest, which
 * works on the list read there. They share one pipe, which ErstellePipe must have created
 * beforehand; *END returns to the caller, while a pipe that cannot be created again ends the
 * process.
 */
#include "driver/request_loop.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "driver/request_intake.h"
#include "platform/clock.h"
#include "platform/pipe.h"
#include "platform/process.h"
#include "shared/error_log.h"
#include "shared/run_state.h"
#include "shared/sql_hlp.h"

namespace qel {
namespace {

platform::MessagePipe g_pipe;

// Enough for the ten digits ParseParmKey accepts at most. The read buffers have one byte more for
// the terminator.
constexpr int kMessageMax = 15;

std::string ErrorText(int code) {
  // The pipe's own codes are sorted out first; the remaining ones are looked up as system errors.
  switch (code) {
    case platform::kPipeBroken: return "Client hat die Pipe geschlossen";
    case platform::kPipeNoData: return "Keine Daten in der Pipe";
    case platform::kPipeNoClient: return "Kein Client an der Pipe";
    case 0: return "No Info";
  }
  std::string t = platform::SystemErrorText(code);
  return t.empty() ? "No Info" : t;
}

// Both loops ignore the result: a failed answer is logged and the loop goes on.
bool AnswerPid() {
  char pid[24];
  int n = std::snprintf(pid, sizeof pid, "%ld", static_cast<long>(Run().lProzessId));
  int err = 0;
  if (g_pipe.Write(pid, n, &err)) return true;
  WriteLogF("In Pipe %s konnte nicht geschrieben werden! Error: %ld", Run().szPipeName.c_str(), static_cast<long>(err));
  return false;
}

}  // namespace

// Returns 1 on success and 0 on failure. With wait 1 it returns only once a client has connected
// or the wait has failed; with any other value the pipe is merely created, so the poller is not
// held up.
int32_t ErstellePipe(const char* name, int32_t wait) {
  int code = 0;
  std::string text;
  if (!g_pipe.Create(name, wait == 1, &code, &text)) {
    WriteLogF("Pipe %s konnte nicht erstellt werden! Info: %s", name, text.empty() ? "No Info" : text.c_str());
    // The run log may be off or unwritable, and the exit code alone names nothing.
    const char* dir = std::getenv("QEL_PIPE_DIR");
    std::fprintf(stderr, "qel: the socket %s of pipe %s cannot be created: %s%s\n", platform::PipePath(name).c_str(),
                 name, text.empty() ? "No Info" : text.c_str(),
                 dir && *dir ? "" : " (set QEL_PIPE_DIR to a directory of this user)");
    return 0;
  }
  if (wait != 1) return 1;
  WriteLogF("Pipe %s erstellt! Warten auf Client!", name);
  if (!g_pipe.WaitForClient(&code)) {
    WriteLogF("Clientconnect an %s fehlgeschlagen! Info: %s", name, ErrorText(code).c_str());
    return 0;
  }
  WriteLogF("Clientconnect an %s hergestellt!", name);
  return 1;
}

void ClosePipe() { g_pipe.Close(); }

void RunPipeServer() {
  RunState& r = Run();
  const char* name = r.szPipeName.c_str();
  for (;;) {
    char msg[kMessageMax + 1] = {};
    // Cleared so that the last request's key does not stand while the loop waits.
    r.ParmKey = 0;
    WriteLogF("Warten auf Input an Pipe %s!", name);
    int err = 0;
    int n = g_pipe.Read(msg, kMessageMax, &err);
    if (n < 0) {
      WriteLogF("Aus Pipe %s konnte nicht gelesen werden! Info: %s!", name, ErrorText(err).c_str());
      // The client has gone. The new pipe blocks until the next client connects; other read errors
      // simply lead to another read.
      if (err == platform::kPipeBroken) {
        WriteLogF("Pipe %s geschlossen. Neue Pipe wird erstellt!", name);
        if (!ErstellePipe(name, 1)) {
          WriteLogF("QEL-Abbruch, Pipe %s konnte nicht erstellt werden!", name);
          platform::Exit(-1);
        }
      }
      // A failed read is no request for key 0.
      continue;
    }
    // Capped so that the terminator stays inside the 16-byte buffer even if the count is larger.
    int len = n < kMessageMax ? n : kMessageMax;
    msg[len] = '\0';
    // The length is tested as well, because strcmp stops at a zero byte and would also accept a
    // longer message that has one after *END.
    if (n == 4 && std::strcmp(msg, "*END") == 0) {
      WriteLogF("Endenachricht aus Pipe %s empfangen!", name);
      return;
    }
    if (n == 4 && std::strcmp(msg, "*PID") == 0) {
      AnswerPid();
      continue;
    }
    // Only a key runs a request: an empty message, a text or a number
    // beyond the key's 32 bits (which would name another key) is logged.
    int32_t key = 0;
    // The length test comes first, so the view does not reach past the buffer. "42" gives key 42,
    // while 4294967338, which would wrap to 42 in 32 bits, is refused.
    if (n > kMessageMax || !ParseParmKey(std::string_view(msg, static_cast<std::size_t>(n)), &key)) {
      WriteLogF("Ungueltige Nachricht aus Pipe %s (%d Bytes) wird nicht bearbeitet!", name, n);
      continue;
    }
    WriteLogF("ParmKey %s aus %s gelesen!", msg, name);
    r.ParmKey = key;
    ReadParmKeyRows();
    RunRequest(RequestSource::List);
    char answer[32];
    // Sent after RunRequest has returned, so the client reads "42 OK" only when the results are
    // committed and the rows taken have been deleted.
    int an = std::snprintf(answer, sizeof answer, "%ld OK", static_cast<long>(r.ParmKey));
    if (!g_pipe.Write(answer, an, &err))
      WriteLogF("In Pipe %s konnte nicht geschrieben werden! Error: %ld", name, static_cast<long>(err));
  }
}

void RunQueuePoller() {
  RunState& r = Run();
  const char* name = r.szPipeName.c_str();
  for (;;) {
    char msg[kMessageMax + 1] = {};
    r.ParmKey = 0;
    SQLCloseNek001Prm();
    int32_t rc = SQLReadParmKey(r.szArgSchema.c_str(), r.szArgUser.c_str(), &r.ParmKey);
    if (r.bDebug) std::printf("ParmKey = %ld, lRC = %ld\n", static_cast<long>(r.ParmKey), static_cast<long>(rc));
    // 1403 just means that no key is waiting. For other errors the loop waits ten seconds, logs in
    // again and starts over without looking at the pipe.
    if (rc != 0 && rc != 1403) {
      int32_t code = 0;
      char text[257] = {};
      SQLGetError(&code, text);
      WriteLogF("Fehler beim Lesen eines Parameterschluessels!\n  - sqlcode = %ld, sqlmsg = %s",
                static_cast<long>(code), text);
      platform::SleepMs(10000);
      DBReconnect();
      continue;
    }
    int err = 0;
    int n = g_pipe.Read(msg, kMessageMax, &err);
    // Other negative results, such as no data in the pipe, are normal here and fall through to the
    // key.
    if (n < 0 && err == platform::kPipeBroken) {
      WriteLogF("Pipe %s geschlossen. Neue Pipe wird erstellt!", name);
      if (!ErstellePipe(name, 0)) {
        WriteLogF("QEL-Abbruch, Pipe %s konnte nicht erstellt werden!", name);
        platform::Exit(-1);
      }
    }
    // Tested before the key is used, so an end message wins over a key read in the same round.
    if (n == 4 && std::strncmp(msg, "*END", 4) == 0) {
      WriteLogF("Endenachricht aus Pipe %s empfangen!", name);
      return;
    }
    // There is no continue here: a key read in this round is still worked after the answer.
    if (n == 4 && std::strncmp(msg, "*PID", 4) == 0) AnswerPid();
    if (rc == 1403) {
      // With nothing to do, the table and the pipe are looked at about four times a second.
      platform::SleepMs(250);
      continue;
    }
    WriteLogF("ParmKey %d gelesen! Schema: %s User:  %s!", r.ParmKey, r.szArgSchema.c_str(), r.szArgUser.c_str());
    ReadParmKeyRows();
    RunRequest(RequestSource::List);
  }
}

}  // namespace qel
