#pragma once
// The process's clock and its waits. Everything that asks for the time of day
// (also the database's sysdate) or waits goes through here, so a test can fix
// the time and need not wait.
#include <cstdint>
#include <ctime>
#include <functional>

namespace qel::platform {

// Seconds since the epoch: the system clock, unless a test fixed or shifted it.
std::time_t Now();

// Local broken-down time of t, or of Now().
std::tm LocalTime(std::time_t t);
std::tm LocalTime();

// Test controls. A fixed time stands still; an offset moves with the system
// clock. Each replaces the other; ResetClock returns to the system clock.
void SetFixedTime(std::time_t t);
void SetTimeOffset(std::time_t seconds);
void ResetClock();

// Waits ms milliseconds (nothing for ms <= 0), or hands ms to the sleep hook.
void SleepMs(int32_t ms);

// An empty hook restores the real wait. Returns the previous hook.
using SleepHook = std::function<void(int32_t ms)>;
SleepHook SetSleepHook(SleepHook hook);

}  // namespace qel::platform
