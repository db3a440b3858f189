#pragma once
// A file the run reads and then deletes, as the parameter file is: only a
// regular file qualifies, so a directory, a device or a pipe given in its
// place is neither read nor removed.
#include <cstdio>

namespace qel::platform {

// Opens path for reading as raw bytes when it names a regular file (a link to
// one included). Otherwise nullptr with errno set: the open's own error, or
// EISDIR for a directory and EINVAL for any other kind of file. Never waits
// for a writer.
std::FILE* OpenRegularFile(const char* path);

// Deletes path when it still names the regular file that f has open (a link
// is removed, never what it points to). False when it names anything else or
// nothing; f stays open either way.
bool RemoveOpenedFile(std::FILE* f, const char* path);

}  // namespace qel::platform
