#pragma once
// The message pipe of the pipe server and of the poller's control channel: a
// Unix socket of type SOCK_SEQPACKET (one message per send, both directions)
// named after the pipe, in $QEL_PIPE_DIR. One instance (a lock file beside the
// socket) and one client at a time: while a client is connected others are
// refused at once; a client of another user is refused before any of its
// messages is taken.
#include <cstdint>
#include <string>
#include <string_view>

namespace qel::platform {

// Error codes of a failed read or write, as the request loop knows them.
inline constexpr int kPipeBroken = 109;    // the client closed its end
inline constexpr int kPipeNoData = 232;    // nothing waiting (non-blocking pipe)
inline constexpr int kPipeNoClient = 536;  // no client connected yet (non-blocking pipe)

// "\\.\pipe\QEL#X" -> "<dir>/QEL#X"; the directory is $QEL_PIPE_DIR, default /run/lumarvest.
std::string PipeDirectory();
std::string PipePath(std::string_view pipeName);

class MessagePipe {
 public:
  MessagePipe() = default;
  ~MessagePipe();
  MessagePipe(const MessagePipe&) = delete;
  MessagePipe& operator=(const MessagePipe&) = delete;

  // Creates the pipe, closing an open one first. wait: reads block and a
  // client is waited for with WaitForClient; otherwise reads return at once
  // and clients are taken as they come. False with errorCode/errorText on
  // failure (directory of another user, another live instance, socket errors).
  bool Create(std::string_view pipeName, bool wait, int* errorCode, std::string* errorText);
  // Blocks until a client of this user has connected.
  bool WaitForClient(int* errorCode);

  // One message: its length (the true length even when longer than cap,
  // of which cap bytes are stored), or -1 with *error set.
  int Read(char* buf, int cap, int* error);
  bool Write(const char* data, int n, int* error);
  void Close();
  bool IsOpen() const { return lockFd_ >= 0; }

 private:
  bool Listen(int* errorCode, std::string* errorText);
  bool AcceptClient(bool block, int* error);

  int lockFd_ = -1;    // held while the pipe is ours: the one instance
  int listenFd_ = -1;  // closed while a client is connected
  int clientFd_ = -1;
  bool wait_ = true;
  std::string path_;
};

// Client side, for operators and tests: connects to the pipe of that name.
class PipeClient {
 public:
  ~PipeClient();
  bool Connect(std::string_view pipeName, std::string* errorText);
  bool Send(std::string_view message);
  // The next answer, waiting at most timeoutMs; empty on time-out or close.
  std::string Receive(int timeoutMs);
  void Close();

 private:
  int fd_ = -1;
};

}  // namespace qel::platform
