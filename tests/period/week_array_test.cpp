/*
 * Checks that a write past the capacity grows the week array to the next multiple of ten (index 12
 * gives 20, index 20 gives 30), and that reads beyond it return 0.
 */
#include "period/week_array.h"

#include <gtest/gtest.h>

namespace qel {
namespace {

TEST(WeekArray, GrowsInStepsOfTenAndReadsZeroBeyond) {
  CWochenArray a;
  EXPECT_EQ(a.GetVon(0), 0);
  ASSERT_TRUE(a.SetVon(12, 20240304));
  EXPECT_EQ(a.GetCapacity(), 20);
  EXPECT_EQ(a.GetVon(12), 20240304);
  EXPECT_EQ(a.GetBis(11), 0);  // created by the growth: zero
  ASSERT_TRUE(a.SetAt(20, 1, 2, 3, 4));
  EXPECT_EQ(a.GetCapacity(), 30);
  EXPECT_EQ(a.GetWochenBeginn(20), 3);
  EXPECT_EQ(a.GetWochenEnde(20), 4);
  EXPECT_EQ(a.GetVon(30), 0);
  EXPECT_FALSE(a.SetBis(-1, 5));
  a.RemoveAll();
  EXPECT_EQ(a.GetCapacity(), 0);
  EXPECT_EQ(a.GetVon(12), 0);
}

}  // namespace
}  // namespace qel
