#include "platform/rotating_log.h"

#include <cstdio>

#include "platform/held_output.h"

namespace qel::platform {

bool AppendRotatingLog(const std::string& path, const std::string& oldPath, long maxBytes, std::string_view text) {
  if (HoldRotatingAppend(path, oldPath, maxBytes, text)) return true;
  std::FILE* f = std::fopen(path.c_str(), "ab");
  if (!f) return false;
  std::fseek(f, 0, SEEK_END);
  if (std::ftell(f) > maxBytes) {
    std::fclose(f);
    // rename replaces the old file atomically: there is never a moment
    // without it, and a failed rename keeps both files as they were.
    std::rename(path.c_str(), oldPath.c_str());
    f = std::fopen(path.c_str(), "ab");
    if (!f) return false;
  }
  bool ok = std::fwrite(text.data(), 1, text.size(), f) == text.size();
  if (std::fclose(f) != 0) ok = false;
  return ok;
}

}  // namespace qel::platform
