/*
 * Copies a path and turns each backslash in it into a slash.
 */
#include "platform/paths.h"

namespace qel::platform {

std::string PosixPath(std::string_view windowsPath) {
  std::string p(windowsPath);
  for (char& c : p)
    if (c == '\\') c = '/';
  return p;
}

}  // namespace qel::platform
