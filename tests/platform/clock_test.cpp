/*
 * Checks the replaceable clock and sleep functions: a fixed time, an offset from the real time,
 * local time under different zones, and a hook that is handed the wait instead of the thread
 * sleeping. These settings are process-wide state and outlive a test, so the fixture takes them
 * back after each one.
 */
#include "platform/clock.h"

#include <gtest/gtest.h>

#include <chrono>
#include <vector>

#include "platform/scratch.h"

namespace qel::platform {
namespace {

class PlatformClockTest : public ::testing::Test {
 protected:
  void TearDown() override {
    ResetClock();
    SetSleepHook(nullptr);
  }
};

TEST_F(PlatformClockTest, FixedOffsetAndReset) {
  SetFixedTime(1700000000);
  EXPECT_EQ(Now(), 1700000000);

  SetTimeOffset(-86400);
  // The offset replaces the fixed time set before: Now() runs a day behind, so the difference is
  // 86400. One second either way is allowed because the two clocks are read one after the other.
  std::time_t diff = std::time(nullptr) - Now();
  EXPECT_GE(diff, 86400 - 1);
  EXPECT_LE(diff, 86400 + 1);

  ResetClock();
  diff = std::time(nullptr) - Now();
  EXPECT_GE(diff, -1);
  EXPECT_LE(diff, 1);
}

TEST_F(PlatformClockTest, LocalTimeFollowsTimeZone) {
  SetFixedTime(1700000000);  // 2023-11-14 22:13:20 UTC
  struct Case {
    const char* tz;
    int year, mon, mday, hour, min, wday;
  } cases[] = {
      {"UTC0", 123, 10, 14, 22, 13, 2},
      {"CET-1CEST,M3.5.0,M10.5.0/3", 123, 10, 14, 23, 13, 2},
      {"EST5", 123, 10, 14, 17, 13, 2},
  };
  // The instant stays the same and the zone moves: 22:13 UTC is 23:13 under CET-1 and 17:13 under
  // EST5, as POSIX counts offsets west of Greenwich as positive.
  for (const Case& c : cases) {
    test::ScopedEnv env("TZ", c.tz);
    tzset();
    std::tm tm = LocalTime();
    EXPECT_EQ(tm.tm_year, c.year) << c.tz;
    EXPECT_EQ(tm.tm_mon, c.mon) << c.tz;
    EXPECT_EQ(tm.tm_mday, c.mday) << c.tz;
    EXPECT_EQ(tm.tm_hour, c.hour) << c.tz;
    EXPECT_EQ(tm.tm_min, c.min) << c.tz;
    EXPECT_EQ(tm.tm_wday, c.wday) << c.tz;
  }
  // ScopedEnv has put TZ back by now, but the C library keeps the last zone until tzset reads the
  // variable again.
  tzset();
}

TEST_F(PlatformClockTest, SleepHookTakesTheWait) {
  std::vector<int32_t> waits;
  SetSleepHook([&](int32_t ms) { waits.push_back(ms); });
  auto start = std::chrono::steady_clock::now();
  SleepMs(10000);
  SleepMs(250);
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
  EXPECT_EQ(waits, (std::vector<int32_t>{10000, 250}));
}

TEST_F(PlatformClockTest, RealSleepWaits) {
  auto start = std::chrono::steady_clock::now();
  SleepMs(30);
  EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(30));
  start = std::chrono::steady_clock::now();
  SleepMs(0);
  SleepMs(-5);
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(20));
}

}  // namespace
}  // namespace qel::platform
