#pragma once
// The program names its files in Windows form; here they keep their names and
// take '/' as separator. A path built on an empty installation root therefore
// starts at "/", as it started at the drive root before.
#include <string>
#include <string_view>

namespace qel::platform {

// "..\a\b.txt" -> "../a/b.txt"; "\htdocs\x" -> "/htdocs/x".
std::string PosixPath(std::string_view windowsPath);

}  // namespace qel::platform
