// Output held back for a day that may be evaluated again: it goes out as it
// would have gone, in its order, or not at all.
#include "platform/held_output.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/rotating_log.h"
#include "platform/scratch.h"

namespace qel::platform {
namespace {

std::string Read(const std::string& path) {
  std::ifstream f(path, std::ios::binary);
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}

TEST(HeldOutput, ReleasedAsItWouldHaveGoneOrDropped) {
  test::ScratchDir dir;
  const std::string log = dir.File("run.log"), old = dir.File("run.old"), err = dir.File("errors.err");
  dir.Write("run.log", "123456789");
  for (bool release : {true, false}) {
    SCOPED_TRACE(release ? "released" : "dropped");
    testing::internal::CaptureStdout();
    std::printf("before;");
    const std::string logBefore = Read(log), errBefore = Read(err);
    HoldOutput();
    EXPECT_TRUE(OutputHeld());
    std::printf("held %d;", 1);
    // The log is past its limit of 5: the held line rotates it when it goes.
    EXPECT_TRUE(AppendRotatingLog(log, old, 5, "line\n"));
    EXPECT_EQ(AppendToFile(err, "ab"), static_cast<long>(errBefore.size()) + 2);
    EXPECT_EQ(AppendToFile(err, "cd"), static_cast<long>(errBefore.size()) + 4) << "the size the held bytes make";
    EXPECT_EQ(Read(log), logBefore);
    EXPECT_EQ(Read(err), errBefore);
    if (release)
      ReleaseOutput();
    else
      DropOutput();
    EXPECT_FALSE(OutputHeld());
    std::printf("after");
    EXPECT_EQ(testing::internal::GetCapturedStdout(), release ? "before;held 1;after" : "before;after");
    EXPECT_EQ(Read(log), release ? "line\n" : logBefore);
    if (release) EXPECT_EQ(Read(old), "123456789");
    EXPECT_EQ(Read(err), release ? errBefore + "abcd" : errBefore);
  }
  EXPECT_EQ(AppendToFile(dir.File("no/such/folder/file"), "x"), -1);
  HoldOutput();
  EXPECT_EQ(AppendToFile(dir.File("no/such/folder/file"), "x"), -1) << "held or not";
  DropOutput();
}

}  // namespace
}  // namespace qel::platform
