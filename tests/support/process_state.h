#pragma once
// Every piece of process-wide state a test can leave behind, reset at once:
// run state, request intake, day state, clock and sleep hook, exit hook, the
// over-long statement handler and the run's database session.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace qel::test {

void ResetProcessState();

// Base of tests that touch process state but no database.
class StateTest : public ::testing::Test {
 protected:
  void SetUp() override { ResetProcessState(); }
  void TearDown() override { ResetProcessState(); }
};

// A row as one text: columns joined by sep, NULL as "-".
std::string RowText(const std::vector<std::optional<std::string>>& row, const char* sep = "|");

}  // namespace qel::test
