#pragma once
// Output a day's evaluation may still have to take back: from Hold() on,
// what is printed to standard output and appended to the run log, the
// calculation logs and the error file is kept in memory, in its order, and
// written by Release() as it would have been written then; Drop() forgets it.
#include <string>
#include <string_view>

namespace qel::platform {

void HoldOutput();
void ReleaseOutput();
void DropOutput();
bool OutputHeld();

// Appends the bytes to a file (created when missing) and gives its size after
// them, or -1 when the file cannot be opened. While output is held the bytes
// wait, and the size is the one they will make.
long AppendToFile(const std::string& path, std::string_view text);

// Internal: an append to a rotating log that waits while output is held;
// false when nothing is held (the caller then writes it).
bool HoldRotatingAppend(const std::string& path, const std::string& oldPath, long maxBytes, std::string_view text);

}  // namespace qel::platform
