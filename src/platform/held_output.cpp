#include "platform/held_output.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <vector>

#include "platform/rotating_log.h"

namespace qel::platform {
namespace {

struct Append {
  bool rotating;
  std::string path, oldPath;
  long maxBytes;
  std::string text;
};

struct Held {
  bool on = false;
  std::FILE* realOut = nullptr;  // standard output while it is held
  std::FILE* mem = nullptr;
  char* buf = nullptr;
  std::size_t len = 0;
  std::vector<Append> appends;
};
Held g_held;

long WrittenSize(const std::string& path) {
  struct stat st {};
  if (::stat(path.c_str(), &st) == 0) return static_cast<long>(st.st_size);
  // A file still to be made: made where its folder lets it.
  const std::size_t slash = path.rfind('/');
  const std::string dir = slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
  return ::access(dir.c_str(), W_OK) == 0 ? 0 : -1;
}

long WriteNow(const std::string& path, std::string_view text) {
  std::FILE* f = std::fopen(path.c_str(), "ab");
  if (!f) return -1;
  std::fwrite(text.data(), 1, text.size(), f);
  std::fflush(f);
  const long size = std::ftell(f);
  std::fclose(f);
  return size;
}

// Standard output back to where it went before.
void EndCapture() {
  if (!g_held.mem) return;
  std::fclose(g_held.mem);
  g_held.mem = nullptr;
  stdout = g_held.realOut;
}

}  // namespace

void HoldOutput() {
  if (g_held.on) return;
  std::fflush(stdout);
  g_held = Held{};
  g_held.on = true;
  g_held.realOut = stdout;
  g_held.mem = open_memstream(&g_held.buf, &g_held.len);
  // Without the memory stream the output goes out as it comes.
  if (g_held.mem) stdout = g_held.mem;
}

void ReleaseOutput() {
  if (!g_held.on) return;
  // The memory stream writes its buffer's place into g_held: flushed and
  // closed before the state is handed on.
  if (g_held.mem) {
    std::fflush(g_held.mem);
    std::fwrite(g_held.buf, 1, g_held.len, g_held.realOut);
    EndCapture();
  }
  std::free(g_held.buf);
  std::vector<Append> appends = std::move(g_held.appends);
  g_held = Held{};
  for (const Append& a : appends) {
    if (a.rotating)
      AppendRotatingLog(a.path, a.oldPath, a.maxBytes, a.text);
    else
      WriteNow(a.path, a.text);
  }
}

void DropOutput() {
  if (!g_held.on) return;
  EndCapture();
  std::free(g_held.buf);
  g_held = Held{};
}

bool OutputHeld() { return g_held.on; }

long AppendToFile(const std::string& path, std::string_view text) {
  if (!g_held.on) return WriteNow(path, text);
  long size = WrittenSize(path);
  if (size < 0) return -1;
  for (const Append& a : g_held.appends)
    if (!a.rotating && a.path == path) size += static_cast<long>(a.text.size());
  g_held.appends.push_back({false, path, {}, 0, std::string(text)});
  return size + static_cast<long>(text.size());
}

bool HoldRotatingAppend(const std::string& path, const std::string& oldPath, long maxBytes, std::string_view text) {
  if (!g_held.on) return false;
  g_held.appends.push_back({true, path, oldPath, maxBytes, std::string(text)});
  return true;
}

}  // namespace qel::platform
