/*
 * Checks how Exit ends the process, how a hook can get in before that, and the text given for
 * system errors. Exits that really happen run in a child process through EXPECT_EXIT.
 */
#include "platform/process.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "platform/scratch.h"

namespace qel::platform {
namespace {

struct ExitCaught {
  int code;
};

TEST(PlatformProcessTest, ExitHookSeesCodeAndProcessGoesOn) {
  // Throwing is what brings control back out of Exit; the hook gets -1 as passed, not cut to the 8
  // bits of an exit status.
  SetExitHook([](int code) { throw ExitCaught{code}; });
  int seen = 0;
  try {
    Exit(-1);
  } catch (const ExitCaught& e) {
    seen = e.code;
  }
  SetExitHook(nullptr);
  EXPECT_EQ(seen, -1);
}

TEST(PlatformProcessDeathTest, ExitFlushesAndEndsWithCode) {
  test::ScratchDir dir;
  std::string file = dir.File("pending.txt");
  // The file is never closed, so its text arrives only if Exit flushes the stdio buffers.
  EXPECT_EXIT(
      {
        std::FILE* f = std::fopen(file.c_str(), "w");
        std::fputs("pending", f);
        Exit(7);
      },
      ::testing::ExitedWithCode(7), "");
  std::stringstream content;
  content << std::ifstream(file).rdbuf();
  EXPECT_EQ(content.str(), "pending");

  // A hook that returns does not keep the process alive.
  EXPECT_EXIT(
      {
        SetExitHook([](int) {});
        Exit(1);
      },
      ::testing::ExitedWithCode(1), "");
}

TEST(PlatformProcessTest, SystemErrorTextIsOneLine) {
  EXPECT_EQ(SystemErrorText(ENOENT), "No such file or directory");
  std::string unknown = SystemErrorText(99999);
  EXPECT_FALSE(unknown.empty());
  EXPECT_EQ(unknown.find('\n'), std::string::npos);
}

}  // namespace
}  // namespace qel::platform
