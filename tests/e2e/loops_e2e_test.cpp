// The person and day loops as a range, parameter-file or default-range run
// walks them: which days of each person are evaluated, what the day's errors
// end, the closed period, the commit per day and the period passes.
#include <gtest/gtest.h>

#include <string>

#include "e2e/harness.h"
#include "e2e/loop_fixture.h"

namespace qel::e2e {
namespace {

class LoopsE2E : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string why;
    db = Database(why);
    if (!db) GTEST_SKIP() << why;
    h.WriteCredentials(*db);
    h.SetEnv("QEL_AUSGABE", "1");
    w = std::make_unique<LoopWorld>(LoopWorld{*db});
    db->AddCalendar(20240101, 20241231);
    w->Base();
  }
  Result Range(const char* p1, const char* p2, int32_t from, int32_t to) {
    return h.Run({"cred.ini", p1, p2, N(from), N(to)});
  }

  Harness h;
  std::unique_ptr<test::TestDb> db;
  std::unique_ptr<LoopWorld> w;
};

TEST_F(LoopsE2E, Scratch) {
  w->Person("00000001", 20240101);
  w->Days("00000001", 20240301, 20240310);
  Result r = Range("00000001", "00000001", 20240304, 20240305);
  EXPECT_EQ(r.exitCode, 0);
  std::cout << r.out << "\n" << r.err << "\n" << w->Walked() << "\n" << w->Errors() << "\n";
}

}  // namespace
}  // namespace qel::e2e
