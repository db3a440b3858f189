#pragma once
// Appends to a text log that is rotated once it has grown past a size: the
// file is renamed to its old name (replacing the previous old file in one
// step) and a new one is started. The file is opened and closed per append,
// so a reader always sees whole lines.
#include <string>
#include <string_view>

namespace qel::platform {

// Writes the bytes as they stand. False when the file cannot be opened; the
// text is then lost.
bool AppendRotatingLog(const std::string& path, const std::string& oldPath, long maxBytes, std::string_view text);

}  // namespace qel::platform
