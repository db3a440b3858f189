#pragma once
// A secret read by an operator's tool: never from the command line, where
// every user of the machine can see it.
#include <string>

namespace qel::platform {

// Standard input a terminal: prompt on it without echo, twice when confirm is
// set (the two must agree). Otherwise the first line of standard input, its
// line end dropped; empty when there is none. False with why on failure; out
// is then empty.
bool ReadSecret(const char* prompt, bool confirm, std::string* out, std::string* why);

}  // namespace qel::platform
