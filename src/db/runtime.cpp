#include "db/runtime.h"

#include <cstdio>
#include <cstdlib>

#include "platform/clock.h"

namespace qel::db {
namespace {

// Until the driver installs its reporter the process ends here, still with a
// failure code: the length itself would be read modulo 256 by the shell.
[[noreturn]] void DefaultOverlong(const char* routine, std::size_t length) {
  std::fprintf(stderr, "%s: statement of %zu characters exceeds %zu\n", routine, length, kMaxRuntimeStatement);
  std::fflush(nullptr);
  std::_Exit(1);
}

OverlongHandler g_overlong = DefaultOverlong;

}  // namespace

void SetOverlongHandler(OverlongHandler h) { g_overlong = h ? h : DefaultOverlong; }

bool CheckRuntimeLength(const std::string& text, const char* routine) {
  if (text.size() <= kMaxRuntimeStatement) return true;
  g_overlong(routine, text.size());
  return false;
}

}  // namespace qel::db
