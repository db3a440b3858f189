/*
 * Runs a message pipe server against real clients over a Unix socket in a scratch directory. A
 * server calls Create, then WaitForClient if it was created to wait, then Read and Write; after
 * kPipeBroken another Create on the same object takes the next client. The tests pin down message
 * boundaries, the error codes of Read, one client and one server at a time, and the refusal of
 * foreign directories and users.
 */
#include "platform/pipe.h"

#include <errno.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <thread>

#include "platform/scratch.h"

namespace qel::platform {
namespace {

using test::ScopedEnv;
using test::ScratchDir;

// PipePath keeps what follows the pipe prefix and puts it into the directory from QEL_PIPE_DIR, so
// this name becomes <pipeDir>/QEL#MANDANT1.
constexpr const char* kName = "\\\\.\\pipe\\QEL#MANDANT1";

class PipeTest : public ::testing::Test {
 protected:
  // The order of these members matters: pipeDir is built from dir, and env from pipeDir.
  // Destruction runs backwards, so the variable is restored before the directory goes. The pipes
  // folder itself is not made here.
  ScratchDir dir;
  std::string pipeDir = dir.File("pipes");
  ScopedEnv env{"QEL_PIPE_DIR", pipeDir.c_str()};
};

TEST_F(PipeTest, NonBlockingControlPipe) {
  MessagePipe pipe;
  int code = 0;
  std::string text;
  ASSERT_TRUE(pipe.Create(kName, false, &code, &text)) << text;
  struct stat st {};
  // Create has made the missing folder, open to its owner alone.
  ASSERT_EQ(::stat(pipeDir.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0700u);
  EXPECT_EQ(PipePath(kName), pipeDir + "/QEL#MANDANT1");

  char buf[16] = {};
  int err = 0;
  // Created with false, the pipe does not wait in Read: -1 comes back at once, with kPipeNoClient
  // before a client connects and kPipeNoData while a connected one is silent.
  EXPECT_EQ(pipe.Read(buf, 15, &err), -1);
  EXPECT_EQ(err, kPipeNoClient);

  // Client and server share one thread here, so Connect and Send have to succeed before the server
  // gets to its Read.
  PipeClient client;
  ASSERT_TRUE(client.Connect(kName, &text)) << text;
  ASSERT_TRUE(client.Send("*PID"));
  ASSERT_EQ(pipe.Read(buf, 15, &err), 4);
  EXPECT_EQ(std::string(buf, 4), "*PID");
  ASSERT_TRUE(pipe.Write("4711", 4, &err));
  EXPECT_EQ(client.Receive(1000), "4711");

  EXPECT_EQ(pipe.Read(buf, 15, &err), -1);
  EXPECT_EQ(err, kPipeNoData);

  // Longer than the buffer: the true length is reported, the buffer holds its start.
  ASSERT_TRUE(client.Send("12345678901234567890"));
  EXPECT_EQ(pipe.Read(buf, 15, &err), 20);
  EXPECT_EQ(std::string(buf, 15), "123456789012345");
  // An empty message is a message, not the end of the client.
  ASSERT_TRUE(client.Send(""));
  EXPECT_EQ(pipe.Read(buf, 15, &err), 0);
  EXPECT_EQ(err, 0);

  client.Close();
  EXPECT_EQ(pipe.Read(buf, 15, &err), -1);
  EXPECT_EQ(err, kPipeBroken);
}

TEST_F(PipeTest, BlockingServerWaitsForItsClientAndIsTheOnlyInstance) {
  MessagePipe pipe;
  int code = 0;
  std::string text;
  // The thread may run before the pipe exists, so it tries Connect again up to 200 times, with
  // pauses that add up to two seconds.
  std::thread client([] {
    PipeClient c;
    std::string t;
    for (int i = 0; i < 200 && !c.Connect(kName, &t); ++i) usleep(10000);
    c.Send("42");
    // Waiting for the reply keeps this client connected while the main thread tries to create the
    // second instance.
    c.Receive(2000);
  });
  ASSERT_TRUE(pipe.Create(kName, true, &code, &text)) << text;
  ASSERT_TRUE(pipe.WaitForClient(&code));
  char buf[16] = {};
  int err = 0;
  ASSERT_EQ(pipe.Read(buf, 15, &err), 2);
  EXPECT_EQ(std::string(buf, 2), "42");

  MessagePipe second;
  EXPECT_FALSE(second.Create(kName, false, &code, &text));
  // The reply ends the client's Receive, so join need not sit out its 2000 ms.
  pipe.Write("42 OK", 5, &err);
  client.join();
}

// A client that connects without waiting: 0, or the connect's errno.
int ConnectNow(int& fd) {
  // SOCK_NONBLOCK makes a connect to a full queue return with an errno instead of hanging. The
  // descriptor is handed out even when the connect fails, so the caller closes it either way.
  fd = ::socket(AF_UNIX, SOCK_SEQPACKET | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  sockaddr_un a{};
  a.sun_family = AF_UNIX;
  std::string path = PipePath(kName);
  std::memcpy(a.sun_path, path.c_str(), path.size() + 1);
  return ::connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0 ? 0 : errno;
}

TEST_F(PipeTest, EmptyMessagesInARowAreNoClose) {
  MessagePipe pipe;
  int code = 0;
  std::string text;
  ASSERT_TRUE(pipe.Create(kName, true, &code, &text)) << text;
  PipeClient client;
  ASSERT_TRUE(client.Connect(kName, &text)) << text;
  // The messages are queued and the client is gone before the server takes it. A receive of length
  // 0 on such a socket can mean an empty message or the end, and Read has to tell the two apart.
  for (const char* m : {"", "", "5", ""}) ASSERT_TRUE(client.Send(m));
  client.Close();
  ASSERT_TRUE(pipe.WaitForClient(&code));
  char buf[16] = {};
  int err = 0;
  for (int want : {0, 0, 1, 0}) {
    EXPECT_EQ(pipe.Read(buf, 15, &err), want);
    EXPECT_EQ(err, 0);
  }
  EXPECT_EQ(buf[0], '5');
  EXPECT_EQ(pipe.Read(buf, 15, &err), -1) << "the close comes after the messages queued before it";
  EXPECT_EQ(err, kPipeBroken);
}

TEST_F(PipeTest, OneClientAtATimeOthersRefusedAtOnce) {
  for (bool wait : {true, false}) {
    SCOPED_TRACE(wait ? "pipe server" : "control pipe");
    MessagePipe pipe;
    int code = 0;
    std::string text;
    ASSERT_TRUE(pipe.Create(kName, wait, &code, &text)) << text;
    PipeClient first;
    ASSERT_TRUE(first.Connect(kName, &text)) << text;
    ASSERT_TRUE(first.Send("*PID"));
    char buf[16] = {};
    int err = 0;
    if (wait) {
      ASSERT_TRUE(pipe.WaitForClient(&code));
    }
    // Reading the message first makes sure the server has really taken the first client before the
    // second one tries.
    ASSERT_EQ(pipe.Read(buf, 15, &err), 4);

    // While the first is connected (and idle) a second one is turned away.
    auto t0 = std::chrono::steady_clock::now();
    PipeClient second;
    EXPECT_FALSE(second.Connect(kName, &text));
    EXPECT_LT(std::chrono::steady_clock::now() - t0, std::chrono::seconds(1));

    // Once the first has gone, the pipe listens again for the next one.
    first.Close();
    EXPECT_EQ(pipe.Read(buf, 15, &err), -1);
    EXPECT_EQ(err, kPipeBroken);
    ASSERT_TRUE(pipe.Create(kName, wait, &code, &text)) << text;
    ASSERT_TRUE(second.Connect(kName, &text)) << text;
    ASSERT_TRUE(second.Send("42"));
    if (wait) {
      ASSERT_TRUE(pipe.WaitForClient(&code));
    }
    // A Read that does not bring the two bytes is tried again after 10 ms, up to 100 times, so a
    // slow hand-over to the new client does not fail the test.
    for (int i = 0; i < 100 && pipe.Read(buf, 15, &err) != 2; ++i) usleep(10000);
    EXPECT_EQ(std::string(buf, 2), "42");
  }
}

TEST_F(PipeTest, SecondServerEndsAtOnceWhileTheFirstIsBusy) {
  MessagePipe pipe;
  int code = 0;
  std::string text;
  ASSERT_TRUE(pipe.Create(kName, true, &code, &text)) << text;
  PipeClient busy;
  ASSERT_TRUE(busy.Connect(kName, &text));
  ASSERT_TRUE(pipe.WaitForClient(&code));
  // Further clients try their luck while the first one is being served.
  int fds[3];
  for (int& fd : fds) ConnectNow(fd);

  // The second server is a process of its own, so a Create that hangs can be ended by the alarm
  // without taking the test down.
  pid_t child = fork();
  if (child == 0) {
    alarm(5);  // a probe that waits is killed here
    MessagePipe second;
    int c = 0;
    std::string t;
    bool created = second.Create(kName, true, &c, &t);
    // Status 0 needs both the refusal and EADDRINUSE. _exit skips the destructors, so the child
    // does not remove the scratch directory it shares with the parent.
    _exit(!created && c == EADDRINUSE ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  EXPECT_TRUE(WIFEXITED(status)) << "the second server did not end by itself";
  // The exit status has a meaning only if the child ended by itself; killed by the alarm, it has
  // none.
  if (WIFEXITED(status)) {
    EXPECT_EQ(WEXITSTATUS(status), 0);
  }
  for (int fd : fds) ::close(fd);

  // The instance is free again once the first has closed its pipe.
  pipe.Close();
  MessagePipe next;
  EXPECT_TRUE(next.Create(kName, true, &code, &text)) << text;
}

TEST_F(PipeTest, DirectoryOpenToOthersIsRefused) {
  // The umask may take bits from the mode given to mkdir, so the chmod that follows sets 0770
  // exactly.
  ASSERT_EQ(::mkdir(pipeDir.c_str(), 0770), 0);
  ::chmod(pipeDir.c_str(), 0770);
  MessagePipe pipe;
  int code = 0;
  std::string text;
  EXPECT_FALSE(pipe.Create(kName, false, &code, &text));
  EXPECT_NE(code, 0);
  if (::geteuid() == 0) {
    ::chmod(pipeDir.c_str(), 0700);
    // The mode is now 0700, which leaves the foreign owner as the reason for the refusal. Giving a
    // directory away needs root.
    ASSERT_EQ(::chown(pipeDir.c_str(), 65534, 65534), 0);
    EXPECT_FALSE(pipe.Create(kName, false, &code, &text));
  }
}

TEST_F(PipeTest, ClientOfAnotherUserIsRefusedUnheard) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs root to act as another user";
  MessagePipe pipe;
  int code = 0;
  std::string text;
  ASSERT_TRUE(pipe.Create(kName, false, &code, &text)) << text;
  // Let the stranger reach the socket at all, so the peer check is what stops him.
  ::chmod(dir.File("").c_str(), 0711);
  ::chmod(pipeDir.c_str(), 0711);
  ::chmod(PipePath(kName).c_str(), 0777);
  pid_t child = fork();
  if (child == 0) {
    // The group has to change first, since after setuid the process may no longer change it. The
    // exit codes 3, 4 and 5 tell which step went wrong: the change of user, the connect, or an
    // answer that should not have come.
    if (setgid(65534) != 0 || setuid(65534) != 0) _exit(3);
    PipeClient c;
    std::string t;
    if (!c.Connect(kName, &t)) _exit(4);
    c.Send("*END");
    _exit(c.Receive(500).empty() ? 0 : 5);
  }
  int status = 0;
  char buf[16] = {};
  int err = 0;
  int got = -1;
  // The server has to keep reading while the stranger is connected, so that it has the chance to
  // take his message. The loop ends on a message, on the child's end, or after 100 rounds.
  for (int i = 0; i < 100 && got < 0; ++i) {
    got = pipe.Read(buf, 15, &err);
    if (got < 0) usleep(10000);
    if (waitpid(child, &status, WNOHANG) == child) break;
  }
  EXPECT_EQ(got, -1) << "a message of another user was taken";
  waitpid(child, &status, 0);  // reaped already when it ended inside the loop
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0) << "the stranger could not connect, or was answered";

  // The refused stranger has not used up the pipe: the next client is served without another
  // Create.
  PipeClient mine;
  ASSERT_TRUE(mine.Connect(kName, &text));
  mine.Send("*PID");
  EXPECT_EQ(pipe.Read(buf, 15, &err), 4);
}

}  // namespace
}  // namespace qel::platform
