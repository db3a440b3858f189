#include "platform/secret_input.h"

#include <strings.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace qel::platform {
namespace {

// One line of fd 0 a byte at a time, so nothing past it is taken from a
// caller's further input. False on a read error.
bool ReadLine(std::string* out) {
  out->clear();
  // Room enough that the secret is not copied about by a growing buffer.
  out->reserve(1024);
  for (;;) {
    char c = 0;
    const ssize_t n = ::read(0, &c, 1);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return false;
    if (n == 0 || c == '\n') break;
    out->push_back(c);
  }
  if (!out->empty() && out->back() == '\r') out->pop_back();
  return true;
}

void Wipe(std::string& s) {
  if (!s.empty()) explicit_bzero(s.data(), s.size());
  s.clear();
}

// Echo off while the line is typed; the terminal as it was afterwards.
bool PromptedLine(const char* prompt, std::string* out) {
  termios old{};
  if (::tcgetattr(0, &old) != 0) return false;
  termios quiet = old;
  quiet.c_lflag &= ~static_cast<tcflag_t>(ECHO);
  quiet.c_lflag |= ECHONL;
  std::fputs(prompt, stderr);
  std::fflush(stderr);
  ::tcsetattr(0, TCSAFLUSH, &quiet);
  const bool ok = ReadLine(out);
  ::tcsetattr(0, TCSAFLUSH, &old);
  return ok;
}

}  // namespace

bool ReadSecret(const char* prompt, bool confirm, std::string* out, std::string* why) {
  Wipe(*out);
  if (!::isatty(0)) {
    if (ReadLine(out)) return true;
    *why = std::string("standard input: ") + std::strerror(errno);
    Wipe(*out);
    return false;
  }
  if (!PromptedLine(prompt, out)) {
    *why = std::string("terminal: ") + std::strerror(errno);
    Wipe(*out);
    return false;
  }
  if (!confirm) return true;
  std::string again;
  const bool ok = PromptedLine("Again: ", &again) && again == *out;
  Wipe(again);
  if (ok) return true;
  *why = "the two entries differ";
  Wipe(*out);
  return false;
}

}  // namespace qel::platform
