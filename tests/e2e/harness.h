#pragma once
// Runs the built qel as a user runs it: in a working directory of its own,
// with a registry file, an ini file below the installation root, a
// credentials file written with the encoder and a fixture database.
//
//   <tmp>/work          working directory of the run
//   <tmp>/lumarvest_php/log   run logs of pipe and queue runs ("..\lumarvest_php\log")
//   <tmp>/root          registry "Path"; the installation root is <tmp>/root/htdocs/lumarvest
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "support/test_db.h"

namespace qel::e2e {

struct Result {
  int exitCode = -1000;  // the process's exit status; -1000 when it did not end by itself
  bool timedOut = false;
  std::string out, err;
};

class Harness {
 public:
  Harness();
  ~Harness();
  Harness(const Harness&) = delete;
  Harness& operator=(const Harness&) = delete;

  const std::string& base() const { return base_; }
  std::string work() const { return base_ + "/work"; }
  std::string root() const { return base_ + "/root/htdocs/lumarvest"; }
  std::string Path(const std::string& rel) const { return base_ + "/" + rel; }

  // Environment of the next runs: only PATH, QEL_REGISTRY, QEL_PIPE_DIR and
  // what is set here (which may replace those three).
  void SetEnv(const std::string& name, const std::string& value) { env_[name] = value; }
  void UnsetEnv(const std::string& name) { env_.erase(name); }

  // The ini file's run-log switch "[QELAUFRUF] key=value".
  void WriteIni(const std::string& key, const std::string& value);
  // Credentials file "work/cred.ini"; schemaValue is stored as it stands (one
  // character more than the schema).
  void WriteCredentials(const std::string& service, const std::string& schemaValue, const std::string& login,
                        const std::string& password);
  // Credentials of the fixture database for schema MANDANT1.
  void WriteCredentials(const test::TestDb& db, const std::string& password = "");

  void WriteFile(const std::string& rel, const std::string& bytes) const;
  std::string ReadFile(const std::string& rel) const;
  bool Exists(const std::string& rel) const;

  // Runs qel with the arguments (argv[0] is the binary's path). A pipe server
  // or queue poller is sent "*END" on its pipe as soon as it listens, unless
  // endLongRunning is false (the test then talks to it itself).
  Result Run(const std::vector<std::string>& args, int timeoutMs = 30000, bool endLongRunning = true) const;
  // Runs another program of the build (qel_cred, qel_pipe, ...) or any
  // binary given by path, in the working directory with the same
  // environment, standard input fed from input.
  Result RunTool(const std::string& program, const std::vector<std::string>& args, const std::string& input = "",
                 int timeoutMs = 30000) const;

 private:
  Result Spawn(const std::string& bin, const std::vector<std::string>& args, const std::string& input, int timeoutMs,
               const std::string& endSocket) const;
  std::string base_;
  std::map<std::string, std::string> env_;
};

// A fixture database with client schema MANDANT1 (and its client row), or a
// reason to skip.
std::unique_ptr<test::TestDb> Database(std::string& why);

}  // namespace qel::e2e
