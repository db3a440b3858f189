#include "platform/regular_file.h"

#include <errno.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace qel::platform {

std::FILE* OpenRegularFile(const char* path) {
  // Non-blocking only for the open itself: a FIFO would otherwise wait here
  // for a writer before it could be looked at.
  int fd = ::open(path, O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return nullptr;
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    int why = S_ISDIR(st.st_mode) ? EISDIR : EINVAL;
    ::close(fd);
    errno = why;
    return nullptr;
  }
  int flags = ::fcntl(fd, F_GETFL);
  if (flags >= 0) ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
  std::FILE* f = ::fdopen(fd, "rb");
  if (!f) {
    int why = errno;
    ::close(fd);
    errno = why;
  }
  return f;
}

bool RemoveOpenedFile(std::FILE* f, const char* path) {
  struct stat open {
  }, named{};
  if (!f || ::fstat(::fileno(f), &open) != 0 || ::stat(path, &named) != 0) return false;
  if (!S_ISREG(named.st_mode) || named.st_dev != open.st_dev || named.st_ino != open.st_ino) return false;
  return ::unlink(path) == 0;
}

}  // namespace qel::platform
