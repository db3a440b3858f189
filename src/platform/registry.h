#pragma once
// Registry stand-in: a file in ini form whose sections are key paths as
// written under HKEY_LOCAL_MACHINE ("[Software\Maker\Product]") and whose
// lines are value = data. The file is $QEL_REGISTRY, else kRegistryDefaultFile.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace qel::platform {

inline constexpr const char* kRegistryDefaultFile = "/etc/lumarvest/registry.ini";

// Room the program gives a registry string, terminator included.
inline constexpr std::size_t kRegistryValueMax = 150;

// The registry file in use.
std::string RegistryFile();

// The string value of keyPath, taken as it stands (nothing expanded). Nothing
// when the file, the key or the value is missing, or when the value does not
// fit kRegistryValueMax: a value cut short would name a wrong directory.
std::optional<std::string> ReadRegistryValue(std::string_view keyPath, std::string_view valueName);

}  // namespace qel::platform
