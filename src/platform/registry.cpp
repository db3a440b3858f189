/*
 * Looks a value up through the profile reader, resolving the file's path on each call; an empty
 * QEL_REGISTRY counts as unset, and 149 characters still fit.
 */
#include "platform/registry.h"

#include <cstdlib>

#include "platform/profile.h"

namespace qel::platform {

std::string RegistryFile() {
  const char* env = std::getenv("QEL_REGISTRY");
  return (env != nullptr && *env != '\0') ? env : kRegistryDefaultFile;
}

std::optional<std::string> ReadRegistryValue(std::string_view keyPath, std::string_view valueName) {
  std::optional<std::string> v = FindProfileValue(RegistryFile().c_str(), keyPath, valueName);
  if (v && v->size() + 1 > kRegistryValueMax) return std::nullopt;
  return v;
}

}  // namespace qel::platform
