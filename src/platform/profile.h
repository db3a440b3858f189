#pragma once
// Private-profile (ini) file: one value by section and key, read the way the
// Windows profile reader reads it, since the ini files were written for it.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace qel::platform {

// The value of key in section of file, or nothing when the file, the section
// or the key is missing. Section and key match without regard to case; the
// value loses its surrounding blanks, then one pair of enclosing quotes
// ('...' or "..."). An empty key is never found. Lines starting with ';' are
// comments. The first matching key wins.
std::optional<std::string> FindProfileValue(const char* file, std::string_view section, std::string_view key);

// Copies the value (or defaultValue, less its trailing blanks, when there is
// none; a null default is empty) into buffer of size characters, truncated to
// size - 1 and always terminated. Returns the count copied, terminator
// excluded; 0 without writing when buffer is null or size is not positive.
int32_t ReadProfileString(const char* section, const char* key, const char* defaultValue, char* buffer, int32_t size,
                          const char* file);

}  // namespace qel::platform
