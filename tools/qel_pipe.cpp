// Operator's client of a running pipe server or queue poller:
//   qel_pipe PIPE MESSAGE...     e.g.  qel_pipe 'QEL#MANDANT1' 42 '*PID' '*END'
// PIPE is the pipe's name, or the run's own argument ("PIPE:MANDANT1#WEB",
// "USER:MANDANT1#ALLE"), from which the pipe is named as qel names it.
// Sends each message in turn and prints the answer of keys and "*PID"
// (waiting up to QEL_PIPE_WAIT seconds, default 600, for a key's "OK").
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "driver/startup.h"
#include "platform/pipe.h"

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr,
                 "usage: qel_pipe PIPE MESSAGE...  (PIPE: a pipe's name or the run's PIPE:/USER: argument;\n"
                 "       the pipe lives in $QEL_PIPE_DIR)\n");
    return 2;
  }
  std::string pipe = qel::PipeNameOf(argv[1]);
  if (pipe.empty()) pipe = argv[1];
  qel::platform::PipeClient client;
  std::string why;
  if (!client.Connect(pipe, &why)) {
    std::fprintf(stderr, "qel_pipe: %s: %s\n", qel::platform::PipePath(pipe).c_str(), why.c_str());
    return 1;
  }
  const char* wait = std::getenv("QEL_PIPE_WAIT");
  int waitMs = (wait && *wait ? std::atoi(wait) : 600) * 1000;
  for (int i = 2; i < argc; ++i) {
    if (!client.Send(argv[i])) {
      std::fprintf(stderr, "qel_pipe: cannot send %s\n", argv[i]);
      return 1;
    }
    if (std::strcmp(argv[i], "*END") == 0) continue;
    std::string answer = client.Receive(std::strcmp(argv[i], "*PID") == 0 ? 5000 : waitMs);
    std::printf("%s\n", answer.empty() ? "(no answer)" : answer.c_str());
  }
  return 0;
}
