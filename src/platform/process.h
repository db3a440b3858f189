#pragma once
// Process services: id, console key, exit and the system's error texts.
#include <cstdint>
#include <functional>
#include <string>

namespace qel::platform {

// The process's own id.
int32_t ProcessId();

// Waits for one key: one character read from standard input (EOF at its end).
int ReadKey();

// Ends the process with code after flushing stdio. A test's exit hook is
// called first; a hook that must keep the process alive leaves by throwing,
// since the caller of Exit never continues.
[[noreturn]] void Exit(int code);

// An empty hook restores the plain exit. Returns the previous hook.
using ExitHook = std::function<void(int code)>;
ExitHook SetExitHook(ExitHook hook);

// The system's message text for an error number, as one line.
std::string SystemErrorText(int code);

}  // namespace qel::platform
