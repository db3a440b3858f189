#include "platform/pipe.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <thread>

#include "platform/scratch.h"

namespace qel::platform {
namespace {

using test::ScopedEnv;
using test::ScratchDir;

constexpr const char* kName = "\\\\.\\pipe\\QEL#MANDANT1";

class PipeTest : public ::testing::Test {
 protected:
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
  ASSERT_EQ(::stat(pipeDir.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0700u);
  EXPECT_EQ(PipePath(kName), pipeDir + "/QEL#MANDANT1");

  char buf[16] = {};
  int err = 0;
  EXPECT_EQ(pipe.Read(buf, 15, &err), -1);
  EXPECT_EQ(err, kPipeNoClient);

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
  std::thread client([] {
    PipeClient c;
    std::string t;
    for (int i = 0; i < 200 && !c.Connect(kName, &t); ++i) usleep(10000);
    c.Send("42");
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
  pipe.Write("42 OK", 5, &err);
  client.join();
}

TEST_F(PipeTest, DirectoryOpenToOthersIsRefused) {
  ASSERT_EQ(::mkdir(pipeDir.c_str(), 0770), 0);
  ::chmod(pipeDir.c_str(), 0770);
  MessagePipe pipe;
  int code = 0;
  std::string text;
  EXPECT_FALSE(pipe.Create(kName, false, &code, &text));
  EXPECT_NE(code, 0);
  if (::geteuid() == 0) {
    ::chmod(pipeDir.c_str(), 0700);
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
  for (int i = 0; i < 100 && got < 0; ++i) {
    got = pipe.Read(buf, 15, &err);
    if (got < 0) usleep(10000);
    if (waitpid(child, &status, WNOHANG) == child) break;
  }
  EXPECT_EQ(got, -1) << "a message of another user was taken";
  waitpid(child, &status, 0);  // reaped already when it ended inside the loop
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0) << "the stranger could not connect, or was answered";

  PipeClient mine;
  ASSERT_TRUE(mine.Connect(kName, &text));
  mine.Send("*PID");
  EXPECT_EQ(pipe.Read(buf, 15, &err), 4);
}

}  // namespace
}  // namespace qel::platform
