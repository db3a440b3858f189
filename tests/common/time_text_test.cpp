/*
 * Checks the conversion between minutes and HHMM text in both directions, and the rounding of a
 * minute value to a time grid. Tables of literal inputs and results cover the odd cases, while
 * loops over whole ranges check properties that must hold for each value. RundeZeit takes a
 * reference, a value, a grid step, a tolerance and a direction, where 0 rounds up and 1 rounds
 * down. A reference of -1 asks for plain multiples of the step.
 */
#include "common/time_text.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

namespace qel {
namespace {

// Hours and minutes are the quotient and remainder of a division by 60 that truncates toward zero,
// so both parts carry the sign: -65 gives -1 and -5, hence "-1-5". Hours beyond 99 widen the text,
// as 6000 does.
TEST(MinToHHMM, FormatsHoursAndMinutes) {
  struct Case {
    int minutes;
    const char* text;
  };
  const Case cases[] = {
      {0, "0000"},
      {5, "0005"},
      {450, "0730"},
      {1439, "2359"},
      {1440, "2400"},
      {1575, "2615"},
      {6000, "10000"},
      {-30, "00-30"},
      {-65, "-1-5"},
      {INT_MIN, "-35791394-8"},
      {-2147483639, "-35791393-59"},
  };
  for (const Case& c : cases) {
    // The longest text in the table, "-35791393-59", has 12 characters, so kHHMMTextSize must be
    // at least 13.
    char buf[kHHMMTextSize];
    EXPECT_EQ(MinToHHMM(c.minutes, buf), buf);
    EXPECT_STREQ(buf, c.text) << c.minutes;
  }
}

// Each pair of characters is read as a number of its own without a range check: "9999" is 99 * 60
// + 99 = 6039. Letters count as 0; null or fewer than four characters give -1.
TEST(HHMMToMin, ReadsTheFirstFourCharacters) {
  struct Case {
    const char* text;
    int minutes;
  };
  const Case cases[] = {
      {"0730", 450}, {"07301234", 450}, {"2400", 1440}, {"0000", 0}, {"9999", 6039}, {"0075", 75},
      {" 7 5", 425}, {"-1-5", -65},     {"ab12", 12},   {"073", -1}, {"", -1},       {nullptr, -1},
  };
  for (const Case& c : cases) EXPECT_EQ(HHMMToMin(c.text), c.minutes) << (c.text ? c.text : "(null)");
}

TEST(HHMMToMin, RoundTripsEveryMinuteOfTwoDays) {
  for (int m = 0; m < 2 * 1440; ++m) {
    char buf[kHHMMTextSize];
    ASSERT_EQ(HHMMToMin(MinToHHMM(m, buf)), m);
  }
}

// The tolerance works against the rounding direction. Rounding up with tolerance 3, 482 is 2 past
// 480 and falls back to it, while 484 is 4 past and goes on to 495.
TEST(RundeZeit, RoundsToTheGridWithTolerance) {
  struct Case {
    int32_t ref, value, raster, tol;
    int dir;
    int32_t result;
  };
  const Case cases[] = {
      // multiples of the raster
      {-1, 487, 15, 0, 0, 495},
      {-1, 487, 15, 0, 1, 480},
      {-1, 480, 15, 0, 1, 480},
      {-1, 480, 15, 0, 0, 480},
      {-1, 482, 15, 3, 0, 480},  // within the tolerance: down to the multiple below
      {-1, 484, 15, 3, 0, 495},
      {-1, 493, 15, 3, 1, 495},  // within the tolerance: up to the multiple above
      {-1, 491, 15, 3, 1, 480},
      {-1, 487, -15, 0, 0, 495},  // the raster's sign does not count
      {-1, 7, 15, 0, 0, 7},       // computed reference 0 is no reference
      // grid anchored at a shift start or end
      {480, 483, 15, 5, 0, 480},
      {480, 487, 15, 5, 0, 495},
      {480, 470, 15, 0, 0, 480},
      {480, 460, 15, 0, 0, 465},
      {480, 470, 15, 0, 1, 465},
      {480, 465, 15, 0, 1, 465},
      {1020, 1017, 15, 5, 1, 1020},
      {1020, 1012, 15, 5, 1, 1005},
      {1020, 1030, 15, 5, 1, 1020},
      {1020, 1040, 15, 0, 0, 1050},
      // raster 0: only the tolerance window around ref
      {480, 483, 0, 5, 0, 480},
      {480, 486, 0, 5, 0, 486},
      {480, 477, 0, 5, 0, 477},
      {1020, 1015, 0, 5, 1, 1020},
      {1020, 1014, 0, 5, 1, 1014},
      {1020, 1021, 0, 5, 1, 1021},
      {1020, 1017, 0, 5, 2, 0},
      // other directions
      {480, 487, 15, 5, 2, 0},
      {480, 480, 15, 5, 2, 480},
      {-1, 495, 15, 0, 2, 0},
      {-1, 494, 15, 0, 2, 0},
      {-1, 495, 15, 0, -1, 0},
  };
  for (const Case& c : cases)
    EXPECT_EQ(RundeZeit(c.ref, c.value, c.raster, c.tol, c.dir), c.result)
        << c.ref << " " << c.value << " " << c.raster << " " << c.tol << " " << c.dir;
}

TEST(RundeZeit, ReferenceZeroKeepsTheValue) {
  for (int32_t raster : {1, 5, 15, -15, 60})
    for (int32_t v : {-100, 0, 7, 487, 1500})
      for (int dir : {0, 1}) EXPECT_EQ(RundeZeit(0, v, raster, 3, dir), v) << raster << " " << v << " " << dir;
}

// Without tolerance the result is the nearest grid point in the rounding direction.
TEST(RundeZeit, LandsOnTheNearestGridPoint) {
  for (int32_t ref : {-1, 480, 1020})
    for (int32_t raster : {5, 15, 30})
      for (int32_t v = 300; v <= 1200; ++v) {
        // Reference -1 puts the grid's origin at 0. The values start at 300 so that the computed
        // reference is never 0, which would hand the value back unrounded.
        const int32_t base = ref == -1 ? 0 : ref;
        const int32_t up = RundeZeit(ref, v, raster, 0, 0);
        const int32_t down = RundeZeit(ref, v, raster, 0, 1);
        ASSERT_EQ((up - base) % raster, 0) << ref << " " << v;
        ASSERT_EQ((down - base) % raster, 0) << ref << " " << v;
        ASSERT_TRUE(up >= v && up - v < raster) << ref << " " << v << " " << up;
        ASSERT_TRUE(down <= v && v - down < raster) << ref << " " << v << " " << down;
      }
}

// INT32_MAX plus a tolerance of INT32_MAX and the magnitude of a raster of INT32_MIN both leave
// the range of int32_t.
TEST(RundeZeit, ExtremeArgumentsDoNotOverflow) {
  EXPECT_EQ(RundeZeit(INT32_MAX, INT32_MAX, 15, INT32_MAX, 0), INT32_MAX);
  EXPECT_EQ(RundeZeit(INT32_MIN, 0, INT32_MIN, INT32_MAX, 1), 0);
  EXPECT_EQ(RundeZeit(INT32_MAX, 5, 0, INT32_MAX, 0), 5);
  EXPECT_EQ(RundeZeit(INT32_MIN, -5, 0, INT32_MAX, 1), -5);
}

}  // namespace
}  // namespace qel
