/*
 * Answers the time and waits for the process from shared state: a mode, one value whose meaning
 * depends on it, and a sleep hook. The setters write mode and value together, and Now combines
 * them at each call.
 */
#include "platform/clock.h"

#include <cerrno>
#include <utility>

namespace qel::platform {

namespace {

enum class ClockMode { System, Fixed, Offset };

ClockMode clockMode = ClockMode::System;
// An absolute time under Fixed, seconds to add under Offset.
std::time_t clockValue = 0;
SleepHook sleepHook;

}  // namespace

std::time_t Now() {
  switch (clockMode) {
    case ClockMode::Fixed: return clockValue;
    case ClockMode::Offset: return std::time(nullptr) + clockValue;
    case ClockMode::System: break;
  }
  return std::time(nullptr);
}

std::tm LocalTime(std::time_t t) {
  std::tm tm{};
  localtime_r(&t, &tm);
  return tm;
}

std::tm LocalTime() { return LocalTime(Now()); }

void SetFixedTime(std::time_t t) {
  clockMode = ClockMode::Fixed;
  clockValue = t;
}

void SetTimeOffset(std::time_t seconds) {
  clockMode = ClockMode::Offset;
  clockValue = seconds;
}

void ResetClock() {
  clockMode = ClockMode::System;
  clockValue = 0;
}

void SleepMs(int32_t ms) {
  if (sleepHook) {
    sleepHook(ms);
    return;
  }
  if (ms <= 0) return;
  // 1500 ms becomes 1 s and 500000000 ns; nanosleep writes back what is left, so a retry waits
  // only for the rest.
  timespec left{ms / 1000, static_cast<long>(ms % 1000) * 1000000L};
  // A signal must not cut the wait short.
  while (nanosleep(&left, &left) != 0 && errno == EINTR) {
  }
}

SleepHook SetSleepHook(SleepHook hook) { return std::exchange(sleepHook, std::move(hook)); }

}  // namespace qel::platform
