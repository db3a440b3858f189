// Keys of the remembered answers: two keys are equal exactly when the reader
// and every input are, whatever the inputs' boundaries, kinds and length.
#include <gtest/gtest.h>

#include <string>
#include <unordered_set>

#include "shared/master_data_memory.h"

namespace qel {
namespace {

TEST(MemoKeyTest, EqualExactlyWhenReaderAndInputsAre) {
  const std::string longText(80, 'x');
  const std::string longOther = std::string(79, 'x') + "y";
  struct Pair {
    MemoKey a, b;
    bool equal;
    const char* what;
  };
  const Pair pairs[] = {
      {MemoKey("r", "ab", "c"), MemoKey("r", "ab", "c"), true, "same texts"},
      {MemoKey("r", "ab", "c"), MemoKey("r", "a", "bc"), false, "texts split elsewhere"},
      {MemoKey("r", "", "a"), MemoKey("r", "a", ""), false, "an empty text first or last"},
      {MemoKey("r", 1, 2), MemoKey("r", 1, 2), true, "same numbers"},
      {MemoKey("r", 1, 2), MemoKey("r", 2, 1), false, "numbers swapped"},
      {MemoKey("r", 0), MemoKey("r", ""), false, "a number and a text"},
      {MemoKey("r", 20240301), MemoKey("s", 20240301), false, "another reader"},
      {MemoKey("r", longText.c_str(), 7), MemoKey("r", longText.c_str(), 7), true, "beyond the room, same"},
      {MemoKey("r", longText.c_str(), 7), MemoKey("r", longOther.c_str(), 7), false, "beyond the room, last byte"},
      {MemoKey("r", longText.c_str(), 7), MemoKey("r", longText.c_str(), 8), false, "beyond the room, the number"},
  };
  for (const Pair& p : pairs) {
    EXPECT_EQ(p.a == p.b, p.equal) << p.what;
    const MemoKey copy(p.a);
    EXPECT_TRUE(copy == p.a) << p.what;
    EXPECT_EQ(copy == p.b, p.equal) << p.what;
    if (p.equal) {
      EXPECT_EQ(MemoKeyHash{}(p.a), MemoKeyHash{}(p.b)) << p.what;
    }
  }
}

// A key that outgrows its room on the very input that crosses it keeps every byte.
TEST(MemoKeyTest, AKeyCrossingItsRoomKeepsEveryInput) {
  std::unordered_set<std::string> seen;
  for (std::size_t n = 40; n < 80; ++n) {
    const std::string text(n, 'k');
    const MemoKey a("reader", text.c_str(), static_cast<int32_t>(n));
    const MemoKey b("reader", text.c_str(), static_cast<int32_t>(n) + 1);
    EXPECT_FALSE(a == b) << n;
    EXPECT_TRUE(seen.insert(std::string(a.view())).second) << n;
  }
}

}  // namespace
}  // namespace qel
