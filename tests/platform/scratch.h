/*
 * Both helpers work by scope: the constructor makes the change and the destructor takes it back,
 * so copying is ruled out.
 */
#pragma once
// Test helpers: a scratch directory under /tmp and an environment variable
// set for one test, both undone on destruction.
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

namespace qel::platform::test {

class ScratchDir {
 public:
  ScratchDir() {
    char tmpl[] = "/tmp/qel_platform_XXXXXX";
    if (mkdtemp(tmpl) != nullptr) path_ = tmpl;
  }
  ~ScratchDir() {
    // With an error code, remove_all reports a failure without throwing out of the destructor. An
    // empty path_ means that no directory was made.
    std::error_code ec;
    if (!path_.empty()) std::filesystem::remove_all(path_, ec);
  }
  ScratchDir(const ScratchDir&) = delete;
  ScratchDir& operator=(const ScratchDir&) = delete;

  std::string File(const std::string& name) const { return path_ + "/" + name; }
  std::string Write(const std::string& name, const std::string& bytes) const {
    std::string p = File(name);
    // The temporary stream closes at the end of this statement, so the bytes are written before
    // the path is returned.
    std::ofstream(p, std::ios::binary) << bytes;
    return p;
  }

 private:
  std::string path_;
};

class ScopedEnv {
 public:
  ScopedEnv(const char* name, const char* value) : name_(name) {
    // Copied, because setenv may invalidate the pointer from getenv.
    if (const char* old = getenv(name)) old_ = old;
    if (value != nullptr)
      setenv(name, value, 1);
    else
      unsetenv(name);
  }
  ~ScopedEnv() {
    if (old_)
      setenv(name_.c_str(), old_->c_str(), 1);
    else
      unsetenv(name_.c_str());
  }
  ScopedEnv(const ScopedEnv&) = delete;
  ScopedEnv& operator=(const ScopedEnv&) = delete;

 private:
  std::string name_;
  // Empty if the variable was not set before; it is then removed again.
  std::optional<std::string> old_;
};

}  // namespace qel::platform::test
