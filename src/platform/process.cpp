#include "platform/process.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <utility>

#include "platform/held_output.h"

namespace qel::platform {

namespace {
ExitHook exitHook;
}  // namespace

int32_t ProcessId() { return static_cast<int32_t>(getpid()); }

int ReadKey() { return std::getchar(); }

void Exit(int code) {
  // Nothing printed is lost at the end.
  ReleaseOutput();
  if (exitHook) exitHook(code);
  std::fflush(nullptr);
  std::exit(code);
}

ExitHook SetExitHook(ExitHook hook) { return std::exchange(exitHook, std::move(hook)); }

std::string SystemErrorText(int code) {
  char buf[256];
  // GNU strerror_r: returns the text, which may or may not be in buf.
  return strerror_r(code, buf, sizeof buf);
}

}  // namespace qel::platform
