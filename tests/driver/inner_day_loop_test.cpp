#include "driver/inner_day_loop.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dayeval/day_state.h"
#include "support/day_fixture.h"
#include "shared/run_state.h"

namespace qel::test {
namespace {

using Strings = std::vector<std::string>;

constexpr int32_t kMo = 20240304;

class InnerDayLoopTest : public DayTest {};

TEST_F(InnerDayLoopTest, Explore) {
  MasterRows(kMo);
  EXPECT_EQ(Evaluate(kMo, {{"0730", 21}, {"1630", 30}}), 0);
  for (auto& s : Pairs(kMo)) std::printf("PAIR %s\n", s.c_str());
  std::printf("TAG %s\n", DayRecord(kMo).c_str());
  for (auto& s : Accounts(kMo)) std::printf("ZKB %s\n", s.c_str());
  std::printf("QEL %s\n", Balance(kMo).c_str());
  for (auto& b : Day().vBupBer) std::printf("BER %s-%s %s %c\n", b.Von.c_str(), b.Bis.c_str(), b.Typ.c_str(), b.Kz);
}

}  // namespace
}  // namespace qel::test
