/*
 * Checks the text forms of ratings and scores and the rating update: fixed-width fields with a
 * decimal comma, parsing into millionths with any one separator, and a new rating as the running
 * mean of a tenth of each game's result, rounded half to even and held within ±99.99.
 */
#include "records/formats.h"

#include <gtest/gtest.h>

namespace ruzaduvo::records {
namespace {

// Rating10 is ten wide with six decimals; Rating2's second argument is the field width, 0 meaning
// no padding; IntPad pads on the left but never cuts a longer number.
TEST(Formats, RatingFields) {
  EXPECT_EQ(Rating10(0), "  0,000000");
  EXPECT_EQ(Rating10(1.5), "  1,500000");
  EXPECT_EQ(Rating10(-0.25), " -0,250000");
  EXPECT_EQ(Rating10(-99.99), "-99,990000");
  EXPECT_EQ(Rating10(-0.0000001), "  0,000000");  // no "-0"
  EXPECT_EQ(Rating2(0, 0), "0,00");
  EXPECT_EQ(Rating2(0.05, 0), "0,05");
  EXPECT_EQ(Rating2(1.5, 6), "  1,50");
  EXPECT_EQ(Rating2(-0.25, 10), "     -0,25");
  EXPECT_EQ(Rating2(1.234567, 0), "1,23");
  EXPECT_EQ(IntPad(-15, 10), "       -15");
  EXPECT_EQ(IntPad(7, 4, '0'), "0007");
  EXPECT_EQ(IntPad(12345, 3), "12345");
}

// Rejected are: no digits, nothing on one side of the separator, two separators, more than six
// decimals, a doubled sign, letters and an inner space.
TEST(Formats, ParsesRatingsWithAnySeparator) {
  EXPECT_EQ(ParseRatingMicro("  1,500000"), 1500000);
  EXPECT_EQ(ParseRatingMicro(" -0.250000"), -250000);
  EXPECT_EQ(ParseRatingMicro("3x5"), 3500000);
  EXPECT_EQ(ParseRatingMicro("12"), 12000000);
  for (const char* bad : {"", "  ", ",5", "1,", "1,2,3", "1,0000001", "--1", "abc", "1 ,5"})
    EXPECT_FALSE(ParseRatingMicro(bad).has_value()) << bad;
}

TEST(Formats, NewRatingIsTheMeanOfATenthOfTheResults) {
  struct Case {
    int kon_no;
    int diff;
    long long before;
    long long after;
  };
  // The new value is (before × (KonNo − 1) + diff / 10) / KonNo in millionths: KonNo 21, diff 30
  // and 1.5 give 1.5714285..., stored as 1571429.
  const Case cases[] = {
      {1, 12, 0, 1200000},               // a new player's first game: d / 10
      {1, -7, 0, -700000},
      {2, 0, 1, 0},                       // t = 0.5: the half goes to even 0
      {2, 0, 3, 2},                       // t = 1.5: to even 2
      {2, 0, -3, -2},                     // t = -1.5: to even -2
      {2, 0, -1, 0},                      // t = -0.5: to even 0
      {3, 1, 0, 33333},                   // 100000 / 3 = 33333.3
      {3, 2, 0, 66667},                   // 66666.7
      {21, 30, 1500000, 1571429},         // (20 * 1.5 + 3) / 21 = 1.5714285...
      {5, 100, 99990000, 81992000},       // a win of 10.0 tenths still lowers a mean of 99.99
      {2, 900, 99000000, 94500000},
      {1, 1200, 0, 99990000},
      {1, -1200, 0, -99990000},
      {10, -5, -99990000, -90041000},     // (9 * -99.99 - 0.5) / 10
  };
  for (const Case& c : cases)
    EXPECT_EQ(NewRatingMicro(c.kon_no, c.diff, c.before), c.after)
        << "KonNo " << c.kon_no << " d " << c.diff << " r " << c.before;
  EXPECT_DOUBLE_EQ(NewRating(1, 12, 0.0), 1.2);
  EXPECT_DOUBLE_EQ(NewRating(2, 1500, 99.99), 99.99);  // held at the upper limit
}

TEST(Formats, DecimalText) {
  // Trailing zeros are dropped but one decimal is kept, so zero prints as 0.0.
  EXPECT_EQ(MicroToDecimal(1200000), "1.2");
  EXPECT_EQ(MicroToDecimal(0), "0.0");
  EXPECT_EQ(MicroToDecimal(-99990000), "-99.99");
  EXPECT_EQ(MicroToDecimal(33333), "0.033333");
}

}  // namespace
}  // namespace ruzaduvo::records
