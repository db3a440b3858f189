/*
 * Gives a test a throwaway directory tree, puts input files into it and runs programs there as
 * child processes whose output is collected through pipes. Run and RunTool both end in Spawn; Run
 * also works out the socket of a long-running program so that Spawn can stop it while gathering
 * output. The variables in env_ reach each child and also supply the key of the credentials file,
 * so QEL_KEY has to be set before WriteCredentials. The directory goes away with the Harness.
 */
#include "e2e/harness.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "driver/credentials.h"

namespace qel::e2e {

namespace fs = std::filesystem;

Harness::Harness() {
  // mkdtemp writes the chosen name over the X characters, so the template has to be a writable
  // array.
  char tmpl[] = "/tmp/qele2e-XXXXXX";
  if (!mkdtemp(tmpl)) throw std::runtime_error("no temporary directory");
  base_ = tmpl;
  fs::create_directories(work());
  fs::create_directories(base_ + "/lumarvest_php/log");
  fs::create_directories(root() + "/cgi-bin");
  fs::create_directories(root() + "/lumarvest_php/log");
  WriteFile("registry.ini", "[Software\\QUORVAL\\Lumarvest]\nPath=" + base_ + "/root\n");
}

Harness::~Harness() {
  // The overload with an error code reports a failed removal there instead of throwing out of the
  // destructor.
  std::error_code ec;
  fs::remove_all(base_, ec);
}

// The file is written anew, so a second call replaces the earlier key instead of adding to it.
void Harness::WriteIni(const std::string& key, const std::string& value) {
  WriteFile("root/htdocs/lumarvest/cgi-bin/Qel.ini", "[QELAUFRUF]\n" + key + "=" + value + "\n");
}

void Harness::WriteCredentials(const std::string& service, const std::string& schemaValue, const std::string& login,
                               const std::string& password) {
  auto it = env_.find("QEL_KEY");
  std::string k = it != env_.end() ? it->second : driver::kDefaultCredentialsKey;
  if (!driver::WriteCredentialsFile(
          work() + "/cred.ini", {{"NET8", service}, {"SCHEMA", schemaValue}, {"LOGIN", login}, {"PASS", password}}, k))
    throw std::runtime_error("cannot write the credentials file");
}

void Harness::WriteCredentials(const test::TestDb& db, const std::string& password) {
  WriteCredentials(db.service(), "MANDANT1X", db.user(), db.isPg() ? db.password() : password);
}

// Opening creates the file but no directories, which is why the constructor lays out the tree
// first.
void Harness::WriteFile(const std::string& rel, const std::string& bytes) const {
  std::ofstream f(Path(rel), std::ios::binary | std::ios::trunc);
  f << bytes;
}

// A file that cannot be opened reads as an empty string; Exists tells the two cases apart.
std::string Harness::ReadFile(const std::string& rel) const {
  std::ifstream f(Path(rel), std::ios::binary);
  std::stringstream ss;
  ss << f.rdbuf();
  return ss.str();
}

bool Harness::Exists(const std::string& rel) const { return fs::exists(Path(rel)); }

namespace {

// The socket a pipe server or queue poller started with these arguments
// listens on; empty for the other runs.
std::string PipeSocket(const std::string& dir, const std::vector<std::string>& args) {
  // Both prefixes are five characters long, so the schema starts at position 5 and ends before the
  // '#'. "PIPE:MANDANT1#x" gives "QEL#MANDANT1", "USER:MANDANT1#ALLE" gives "MANDANT1",
  // "USER:MANDANT1#KORR" gives "MANDANT1!", and another name after the '#' is itself the socket's
  // name.
  if (args.size() < 2) return "";
  const std::string& a = args[1];
  bool pipe = a.rfind("PIPE:", 0) == 0, user = a.rfind("USER:", 0) == 0;
  std::size_t hash = a.find('#');
  if ((!pipe && !user) || hash == std::string::npos) return "";
  std::string schema = a.substr(5, hash - 5), who = a.substr(hash + 1);
  if (pipe) return dir + "/QEL#" + schema;
  if (args.size() >= 3 && args[2].rfind("PARM:", 0) == 0) return "";
  if (who == "ALLE") return dir + "/" + schema;
  if (who == "KORR") return dir + "/" + schema + (schema.empty() ? "" : "!");
  return dir + "/" + who;
}

// False also means that nobody listens yet; Spawn takes it as a reason to try again.
bool SendEnd(const std::string& path) {
  sockaddr_un addr{};
  addr.sun_family = AF_UNIX;
  if (path.size() >= sizeof addr.sun_path) return false;
  std::memcpy(addr.sun_path, path.c_str(), path.size() + 1);
  int fd = socket(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0);
  if (fd < 0) return false;
  bool ok = connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0 && send(fd, "*END", 4, MSG_NOSIGNAL) == 4;
  if (ok) {
    pollfd p{fd, POLLIN, 0};
    poll(&p, 1, 2000);  // hold the connection until the server has read the message
  }
  close(fd);
  return ok;
}

}  // namespace

Result Harness::Run(const std::vector<std::string>& args, int timeoutMs, bool endLongRunning) const {
  auto dir = env_.find("QEL_PIPE_DIR");
  const std::string pipes = dir != env_.end() ? dir->second : base_ + "/pipes";
  return Spawn(QEL_BINARY, args, "", timeoutMs, endLongRunning ? PipeSocket(pipes, args) : "");
}

Result Harness::RunTool(const std::string& program, const std::vector<std::string>& args, const std::string& input,
                        int timeoutMs) const {
  // execve does not search PATH, so a bare program name is completed with the tools directory
  // here.
  const std::string bin = program.find('/') == std::string::npos ? std::string(QEL_TOOLS_DIR) + "/" + program : program;
  return Spawn(bin, args, input, timeoutMs, "");
}

Result Harness::Spawn(const std::string& bin, const std::vector<std::string>& args, const std::string& input,
                      int timeoutMs, const std::string& endSocket) const {
  // Without a socket the end message counts as sent, and the loop below never tries to connect.
  bool endSent = endSocket.empty();
  std::map<std::string, std::string> env = {
      {"PATH", "/usr/bin:/bin"}, {"QEL_REGISTRY", base_ + "/registry.ini"}, {"QEL_PIPE_DIR", base_ + "/pipes"}};
  // Copied after the defaults, so a variable set by the test wins over them.
  for (const auto& [k, v] : env_) env[k] = v;
  std::vector<std::string> envText;
  for (const auto& [k, v] : env) envText.push_back(k + "=" + v);
  // These arrays point into envText and argText. Each text vector is filled before its pointers
  // are taken, because growth would move the strings, and both must live until execve.
  std::vector<char*> envp, argv;
  for (auto& e : envText) envp.push_back(e.data());
  envp.push_back(nullptr);
  std::vector<std::string> argText = {bin};
  argText.insert(argText.end(), args.begin(), args.end());
  for (auto& a : argText) argv.push_back(a.data());
  argv.push_back(nullptr);

  // Close-on-exec removes the child's spare pipe ends; the copies made by dup2 stay open.
  // Otherwise the program would hold the write end of its own input and never see it end.
  int outPipe[2], errPipe[2], inPipe[2];
  if (pipe2(outPipe, O_CLOEXEC) != 0 || pipe2(errPipe, O_CLOEXEC) != 0 || pipe2(inPipe, O_CLOEXEC) != 0)
    throw std::runtime_error("pipe");
  const std::string dir = work();
  pid_t pid = fork();
  if (pid < 0) throw std::runtime_error("fork");
  if (pid == 0) {
    dup2(inPipe[0], 0);
    dup2(outPipe[1], 1);
    dup2(errPipe[1], 2);
    // A failed chdir or execve shows up as exit code 126 or 127. _exit leaves the buffers and exit
    // handlers inherited from the test process alone.
    if (chdir(dir.c_str()) != 0) _exit(126);
    execve(bin.c_str(), argv.data(), envp.data());
    _exit(127);
  }
  // The parent has to drop its copies of the write ends, or reading would never reach the end of
  // the output.
  close(inPipe[0]);
  close(outPipe[1]);
  close(errPipe[1]);
  // Small inputs fit the pipe whole; what the program leaves unread is its
  // business, so a write to its closed end must not end the test.
  signal(SIGPIPE, SIG_IGN);
  [[maybe_unused]] const ssize_t written = input.empty() ? 0 : write(inPipe[1], input.data(), input.size());
  close(inPipe[1]);
  Result r;
  pollfd fds[2] = {{outPipe[0], POLLIN, 0}, {errPipe[0], POLLIN, 0}};
  std::string* sink[2] = {&r.out, &r.err};
  int open = 2;
  auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
  while (open > 0) {
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) {
      r.timedOut = true;
      kill(pid, SIGKILL);
      break;
    }
    int slice = static_cast<int>(left.count());
    if (!endSent) {
      endSent = SendEnd(endSocket);
      // While the socket is not up, poll waits at most 20 ms so that the connection is tried again
      // soon.
      if (!endSent && slice > 20) slice = 20;
    }
    if (poll(fds, 2, slice) < 0) continue;
    for (int i = 0; i < 2; ++i) {
      if (fds[i].fd < 0 || !(fds[i].revents & (POLLIN | POLLHUP | POLLERR))) continue;
      char buf[65536];
      ssize_t n = read(fds[i].fd, buf, sizeof buf);
      if (n > 0) {
        sink[i]->append(buf, static_cast<std::size_t>(n));
      } else {
        close(fds[i].fd);
        // poll skips negative descriptors, so the other stream can be read on alone until it ends
        // too.
        fds[i].fd = -1;
        --open;
      }
    }
  }
  for (auto& f : fds)
    if (f.fd >= 0) close(f.fd);
  int status = 0;
  // Reaps the child in every case; after a timeout or a death by signal exitCode keeps its initial
  // value.
  waitpid(pid, &status, 0);
  if (!r.timedOut && WIFEXITED(status)) r.exitCode = WEXITSTATUS(status);
  return r;
}

std::unique_ptr<test::TestDb> Database(std::string& why) {
  auto db = test::TestDb::Create({"MANDANT1"}, why);
  if (db) {
    db->Exec("NEKBASIS", "insert into Nek112Mnd (MndSch, MndNum, MndSto) values ('MANDANT1', '00001', '48306')");
    // Every run unit reads today's weekday from the calendar.
    std::time_t now = std::time(nullptr);
    std::tm tm{};
    localtime_r(&now, &tm);
    const int32_t year = tm.tm_year + 1900;
    // From 1 January of last year to 31 December of next year: a run in 2024 gets 20230101 to
    // 20251231.
    db->AddCalendar((year - 1) * 10000 + 101, (year + 1) * 10000 + 1231);
  }
  return db;
}

}  // namespace qel::e2e
