/*
 * Finds one value in an ini file by reading it line by line from the top on every call, with
 * nothing cached between calls. ReadProfileString wraps FindProfileValue for callers that hold a
 * fixed buffer and a default.
 */
#include "platform/profile.h"

#include <cstring>
#include <fstream>

namespace qel::platform {

namespace {

// Carriage return is not a blank here, so the line loop has to drop it before trimming.
bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view Trim(std::string_view s) {
  while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
  while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
  return s;
}

// ASCII folding only: the reader must not depend on the process locale.
char Fold(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

bool SameNoCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (Fold(a[i]) != Fold(b[i])) return false;
  return true;
}

// The length test keeps a lone quote character as it is. Blanks inside the quotes survive, because
// the caller trims before unquoting.
std::string_view Unquote(std::string_view v) {
  if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
    return v.substr(1, v.size() - 2);
  return v;
}

}  // namespace

std::optional<std::string> FindProfileValue(const char* file, std::string_view section, std::string_view key) {
  if (file == nullptr || key.empty()) return std::nullopt;
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;

  bool inSection = false;
  std::string raw;
  while (std::getline(in, raw)) {
    std::string_view line(raw);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    line = Trim(line);
    if (line.empty() || line.front() == ';') continue;
    if (line.front() == '[') {
      std::size_t close = line.find(']');
      // A header without its closing bracket takes the rest of the line as its name; text after
      // the bracket is ignored.
      std::string_view name = line.substr(1, close == std::string_view::npos ? line.npos : close - 1);
      inSection = SameNoCase(Trim(name), section);
      continue;
    }
    if (!inSection) continue;
    std::size_t eq = line.find('=');
    if (eq == std::string_view::npos) continue;
    // The first equals sign splits the line, so "a=b=c" gives "b=c". "a=" is found with an empty
    // value, which differs from a missing key.
    if (SameNoCase(Trim(line.substr(0, eq)), key)) return std::string(Unquote(Trim(line.substr(eq + 1))));
  }
  return std::nullopt;
}

int32_t ReadProfileString(const char* section, const char* key, const char* defaultValue, char* buffer, int32_t size,
                          const char* file) {
  if (buffer == nullptr || size <= 0) return 0;
  std::optional<std::string> found = FindProfileValue(file, section ? section : "", key ? key : "");
  std::string_view v;
  if (found) {
    v = *found;
  } else {
    v = defaultValue ? std::string_view(defaultValue) : std::string_view();
    while (!v.empty() && IsBlank(v.back())) v.remove_suffix(1);
  }
  // With size 4 and "abcdef", n is 3: the buffer holds "abc" and the terminator, and 3 is
  // returned.
  std::size_t n = v.size() < static_cast<std::size_t>(size - 1) ? v.size() : size - 1;
  if (n > 0) std::memcpy(buffer, v.data(), n);
  buffer[n] = '\0';
  return static_cast<int32_t>(n);
}

}  // namespace qel::platform
