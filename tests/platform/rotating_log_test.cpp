/*
 * Checks that AppendRotatingLog looks at the size before it writes: a log already past the limit
 * is first moved to the old name, replacing what was there.
 */
#include "platform/rotating_log.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "platform/scratch.h"

namespace qel::platform {
namespace {

std::string Read(const std::string& path) {
  std::ifstream f(path, std::ios::binary);
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}

TEST(RotatingLog, AppendsAsItStandsAndRotatesPastTheLimit) {
  test::ScratchDir dir;
  std::string log = dir.File("log#a.txt"), old = dir.File("log#old.txt");
  // The percent signs must arrive unchanged, as the text is no format string. It is 9 bytes long,
  // so the next call still appends.
  EXPECT_TRUE(AppendRotatingLog(log, old, 10, "100%d %s\n"));
  EXPECT_TRUE(AppendRotatingLog(log, old, 10, "ab"));
  EXPECT_EQ(Read(log), "100%d %s\nab");  // 12 bytes: past the limit
  dir.Write("log#old.txt", "previous");
  EXPECT_TRUE(AppendRotatingLog(log, old, 10, "new"));
  EXPECT_EQ(Read(old), "100%d %s\nab");
  EXPECT_EQ(Read(log), "new");
  // At the limit the file is kept.
  EXPECT_TRUE(AppendRotatingLog(log, old, 10, "4567890"));
  // 3 and 7 bytes make exactly 10, so this call does not rotate.
  EXPECT_TRUE(AppendRotatingLog(log, old, 10, "!"));
  EXPECT_EQ(Read(log), "new4567890!");
  EXPECT_FALSE(AppendRotatingLog(dir.File("missing/x.txt"), old, 10, "lost"));
}

}  // namespace
}  // namespace qel::platform
