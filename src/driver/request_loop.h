#pragma once
// The two long-running modes: the pipe server, which takes parameter keys
// from its pipe, and the queue poller, which asks the queue table for the
// next key of its schema and user and keeps a control pipe for "*PID" and
// "*END". Both return when "*END" arrives.
#include <cstdint>

namespace qel {

// (Re)creates the run's pipe; with wait 1 it also waits for a client. 1 or 0.
int32_t ErstellePipe(const char* name, int32_t wait);
void ClosePipe();

void RunPipeServer();
void RunQueuePoller();

}  // namespace qel
