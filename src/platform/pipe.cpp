#include "platform/pipe.h"

#include <errno.h>
#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/uio.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>

namespace qel::platform {
namespace {

bool FillAddress(const std::string& path, sockaddr_un& addr) {
  std::memset(&addr, 0, sizeof addr);
  addr.sun_family = AF_UNIX;
  if (path.size() >= sizeof addr.sun_path) return false;
  std::memcpy(addr.sun_path, path.c_str(), path.size() + 1);
  return true;
}

void CloseFd(int& fd) {
  if (fd >= 0) ::close(fd);
  fd = -1;
}

// The directory must be ours and closed to everyone else, or a stranger could
// put a socket of his own in the pipe's place.
bool PrepareDirectory(const std::string& dir, int* code, std::string* text) {
  struct stat st {};
  if (::stat(dir.c_str(), &st) != 0) {
    if (::mkdir(dir.c_str(), 0700) != 0 && errno != EEXIST) {
      *code = errno;
      *text = std::strerror(errno);
      return false;
    }
    if (::stat(dir.c_str(), &st) != 0) {
      *code = errno;
      *text = std::strerror(errno);
      return false;
    }
  }
  if (!S_ISDIR(st.st_mode) || st.st_uid != ::geteuid() || (st.st_mode & 077) != 0) {
    *code = EACCES;
    *text = "Verzeichnis " + dir + " gehoert nicht allein diesem Benutzer";
    return false;
  }
  return true;
}

}  // namespace

std::string PipeDirectory() {
  const char* d = std::getenv("QEL_PIPE_DIR");
  return d && *d ? d : "/run/lumarvest";
}

std::string PipePath(std::string_view pipeName) {
  constexpr std::string_view prefix = "\\\\.\\pipe\\";
  if (pipeName.substr(0, prefix.size()) == prefix) pipeName.remove_prefix(prefix.size());
  return PipeDirectory() + "/" + std::string(pipeName);
}

MessagePipe::~MessagePipe() { Close(); }

void MessagePipe::Close() {
  CloseFd(clientFd_);
  CloseFd(listenFd_);
  if (lockFd_ >= 0) {
    ::unlink(path_.c_str());
    CloseFd(lockFd_);  // the lock goes with it
  }
}

bool MessagePipe::Listen(int* code, std::string* text) {
  if (listenFd_ >= 0) return true;
  sockaddr_un addr{};
  if (!FillAddress(path_, addr)) {
    *code = ENAMETOOLONG;
    *text = std::strerror(ENAMETOOLONG);
    return false;
  }
  // Whatever socket is left at the name is ours or a dead one: we hold the lock.
  struct stat st {};
  if (::lstat(path_.c_str(), &st) == 0) {
    if (!S_ISSOCK(st.st_mode)) {
      *code = EEXIST;
      *text = std::strerror(EEXIST);
      return false;
    }
    ::unlink(path_.c_str());
  }
  listenFd_ = ::socket(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC | (wait_ ? 0 : SOCK_NONBLOCK), 0);
  mode_t old = ::umask(077);
  bool ok = listenFd_ >= 0 && ::bind(listenFd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0 &&
            ::listen(listenFd_, 1) == 0;
  ::umask(old);
  if (!ok) {
    *code = errno;
    *text = std::strerror(errno);
    CloseFd(listenFd_);
    return false;
  }
  return true;
}

bool MessagePipe::Create(std::string_view pipeName, bool wait, int* code, std::string* text) {
  *code = 0;
  text->clear();
  // Anew after a client has gone: the instance stays ours, only the old
  // connection is dropped and the pipe listens again.
  if (lockFd_ >= 0 && path_ == PipePath(pipeName) && wait == wait_) {
    CloseFd(clientFd_);
    return Listen(code, text);
  }
  Close();
  wait_ = wait;
  std::string dir = PipeDirectory();
  if (!PrepareDirectory(dir, code, text)) return false;
  path_ = PipePath(pipeName);
  sockaddr_un addr{};
  if (!FillAddress(path_, addr)) {
    *code = ENAMETOOLONG;
    *text = std::strerror(ENAMETOOLONG);
    return false;
  }
  // One instance: the lock beside the socket is held for the pipe's life.
  // Taking it never waits, so a second server ends at once however busy the
  // first one is.
  std::string lockPath = path_ + ".lock";
  lockFd_ = ::open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
  if (lockFd_ < 0) {
    *code = errno;
    *text = std::strerror(errno);
    return false;
  }
  if (::flock(lockFd_, LOCK_EX | LOCK_NB) != 0) {
    *code = errno == EWOULDBLOCK ? EADDRINUSE : errno;
    *text = std::strerror(*code);
    CloseFd(lockFd_);
    return false;
  }
  if (!Listen(code, text)) {
    CloseFd(lockFd_);
    return false;
  }
  return true;
}

bool MessagePipe::WaitForClient(int* error) {
  *error = 0;
  if (lockFd_ < 0) {
    *error = EBADF;
    return false;
  }
  if (clientFd_ >= 0) return true;
  std::string text;
  if (!Listen(error, &text)) return false;
  return AcceptClient(true, error);
}

bool MessagePipe::AcceptClient(bool block, int* error) {
  for (;;) {
    int fd = ::accept4(listenFd_, nullptr, nullptr, SOCK_CLOEXEC | (block ? 0 : SOCK_NONBLOCK));
    if (fd < 0) {
      if (errno == EINTR) continue;
      *error = (errno == EAGAIN || errno == EWOULDBLOCK) ? kPipeNoClient : errno;
      return false;
    }
    ucred cred{};
    socklen_t len = sizeof cred;
    if (::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &cred, &len) != 0 || cred.uid != ::geteuid()) {
      ::close(fd);  // another user's client: refused unheard
      if (!block) {
        *error = kPipeNoClient;
        return false;
      }
      continue;
    }
    // Each message then carries its sender, so an empty message can be told
    // from the client's close.
    int on = 1;
    ::setsockopt(fd, SOL_SOCKET, SO_PASSCRED, &on, sizeof on);
    clientFd_ = fd;
    // One client at a time: while this one is connected nobody else can
    // connect; a later client is refused at once instead of waiting unheard.
    CloseFd(listenFd_);
    return true;
  }
}

int MessagePipe::Read(char* buf, int cap, int* error) {
  *error = 0;
  if (lockFd_ < 0) {
    *error = EBADF;
    return -1;
  }
  if (clientFd_ < 0) {
    int code = 0;
    std::string text;
    if (listenFd_ < 0 && !Listen(&code, &text)) {
      *error = code;
      return -1;
    }
    if (!AcceptClient(wait_, error)) return -1;
  }
  for (;;) {
    iovec iov{buf, static_cast<size_t>(cap)};
    alignas(cmsghdr) char control[CMSG_SPACE(sizeof(ucred)) + CMSG_SPACE(16 * sizeof(int))];
    msghdr m{};
    m.msg_iov = &iov;
    m.msg_iovlen = 1;
    m.msg_control = control;
    m.msg_controllen = sizeof control;
    ssize_t n = ::recvmsg(clientFd_, &m, MSG_TRUNC | MSG_CMSG_CLOEXEC | (wait_ ? 0 : MSG_DONTWAIT));
    if (n < 0) {
      if (errno == EINTR) continue;
      *error = (errno == EAGAIN || errno == EWOULDBLOCK) ? kPipeNoData : errno;
      if (errno == ECONNRESET) *error = kPipeBroken;
      return -1;
    }
    bool message = false;
    for (cmsghdr* c = CMSG_FIRSTHDR(&m); c; c = CMSG_NXTHDR(&m, c)) {
      if (c->cmsg_level != SOL_SOCKET) continue;
      if (c->cmsg_type == SCM_CREDENTIALS) message = true;
      if (c->cmsg_type == SCM_RIGHTS) {
        // Descriptors a client sends along are none of ours to keep.
        std::size_t count = (c->cmsg_len - CMSG_LEN(0)) / sizeof(int);
        for (std::size_t i = 0; i < count; ++i) {
          int fd = -1;
          std::memcpy(&fd, CMSG_DATA(c) + i * sizeof(int), sizeof fd);
          if (fd >= 0) ::close(fd);
        }
      }
    }
    // An empty message and the client's close both read as 0 bytes; only a
    // message comes with its sender.
    if (n == 0 && !message) {
      CloseFd(clientFd_);
      *error = kPipeBroken;
      return -1;
    }
    return static_cast<int>(n);
  }
}

bool MessagePipe::Write(const char* data, int n, int* error) {
  *error = 0;
  if (clientFd_ < 0) {
    *error = kPipeNoClient;
    return false;
  }
  if (::send(clientFd_, data, static_cast<size_t>(n), MSG_NOSIGNAL) != n) {
    *error = errno == EPIPE ? kPipeBroken : errno;
    return false;
  }
  return true;
}

PipeClient::~PipeClient() { Close(); }

void PipeClient::Close() { CloseFd(fd_); }

bool PipeClient::Connect(std::string_view pipeName, std::string* text) {
  Close();
  sockaddr_un addr{};
  if (!FillAddress(PipePath(pipeName), addr)) {
    *text = std::strerror(ENAMETOOLONG);
    return false;
  }
  fd_ = ::socket(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0);
  if (fd_ < 0 || ::connect(fd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0) {
    *text = std::strerror(errno);
    Close();
    return false;
  }
  return true;
}

bool PipeClient::Send(std::string_view message) {
  return fd_ >= 0 && ::send(fd_, message.data(), message.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(message.size());
}

std::string PipeClient::Receive(int timeoutMs) {
  if (fd_ < 0) return "";
  pollfd p{fd_, POLLIN, 0};
  if (::poll(&p, 1, timeoutMs) <= 0) return "";
  char buf[256];
  ssize_t n = ::recv(fd_, buf, sizeof buf, 0);
  return n > 0 ? std::string(buf, static_cast<size_t>(n)) : "";
}

}  // namespace qel::platform
