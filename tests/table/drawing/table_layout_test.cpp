#include "table/drawing/table_layout.h"

#include <gtest/gtest.h>

namespace ruzaduvo::table {
namespace {

TEST(TableScales, FixedSizesUseTheirOwnScaleNotTheSizeRatio) {
  struct Case {
    int mode;
    QSize client;
    double scale;
  };
  for (const Case& c : {Case{1, {760, 500}, 1.0}, Case{3, {990, 650}, 1.3}, Case{4, {1290, 850}, 1.7},
                        Case{5, {1520, 1000}, 2.0}, Case{9, {760, 500}, 1.0}}) {
    const TableScales s = ScalesFor(c.mode, {1920, 1080});
    EXPECT_EQ(s.client, c.client) << c.mode;
    EXPECT_DOUBLE_EQ(s.scale, c.scale) << c.mode;
    EXPECT_DOUBLE_EQ(s.scaleX, c.scale) << c.mode;
  }
}

TEST(TableScales, FullScreenPlacesByTheWindowAndSizesByTheSmallerScale) {
  TableLayout layout;
  layout.SetScales(ScalesFor(2, {1024, 600}));
  EXPECT_DOUBLE_EQ(layout.Scale(), 1.2);
  EXPECT_NEAR(layout.Scales().scaleX, 1.347, 0.001);
  // The table area (170,150) 420 x 200: sized by 1.2, centred in the box that
  // the horizontal scale gives it.
  const QRect stol = layout.PlaceArea(170, 150, 590, 350);
  EXPECT_EQ(stol.size(), QSize(504, 240));
  EXPECT_EQ(stol.left(), 229 + 31);  // round(1.347 x 170) + round((1.347 - 1.2) x 420 / 2)
  EXPECT_EQ(stol.top(), 180);
}

TEST(TableLayout, HandRowsAreOneCardHighAndButtonsFollowThePositionScales) {
  TableLayout layout;
  layout.SetScales(ScalesFor(5));
  layout.LayOutTable(198);
  EXPECT_EQ(layout.HandRect(1), QRect(400, 20, 720, 198));
  EXPECT_EQ(layout.HandRect(2).height(), 198);
  EXPECT_EQ(layout.ActionButtonRect(), QRect(1230, 620, 280, 60));
  EXPECT_EQ(layout.ExitButtonRect().top(), 680);
  // A turn timer stands 10 units right of its bubble, as high as wide.
  const QRect bubble = layout.BubbleRect(1), timer = layout.AreaRect(Area::Timer1);
  EXPECT_EQ(timer.left(), bubble.right() + 1 + 20);
  EXPECT_EQ(timer.size(), QSize(bubble.height(), bubble.height()));
}

TEST(HandRow, CardsThatFitAreCentredThreePixelsApart) {
  const RowPlaces x = LayOutHandRow(0, 560, 6, 71);
  EXPECT_EQ(x[1], 58);
  for (int i = 2; i <= 6; ++i) EXPECT_EQ(x[i] - x[i - 1], 74);
  EXPECT_EQ(x[7], 0);
}

TEST(HandRow, CardsThatDoNotFitOverlapAndEndAtTheRightEdge) {
  for (int count : {8, 12, 20, 36}) {
    const RowPlaces x = LayOutHandRow(0, 560, count, 71);
    const int d = (560 - 74) / (count - 1);
    EXPECT_EQ(x[1], 0);
    EXPECT_EQ(x[count], (count - 1) * d);
    EXPECT_LE(560 - (x[count] + 74), 3 + count) << count;
    EXPECT_GE(x[count] + 74, 560 - count) << count;
  }
}

TEST(HandRow, ACoveredCardIsHitOnItsStripTheTopCardOnItsWholeWidth) {
  const RowPlaces x = LayOutHandRow(0, 200, 4, 71);  // d = (200 - 74) / 3 = 42
  auto all = [](int) { return true; };
  EXPECT_EQ(CardAtX(x, 4, 71, 0, all), 1);
  EXPECT_EQ(CardAtX(x, 4, 71, 41, all), 1);
  EXPECT_EQ(CardAtX(x, 4, 71, 42, all), 2);
  EXPECT_EQ(CardAtX(x, 4, 71, 126 + 70, all), 4);
  EXPECT_EQ(CardAtX(x, 4, 71, 126 + 71, all), 0);
  EXPECT_EQ(CardAtX(x, 4, 71, 50, [](int j) { return j != 2; }), 0);  // an empty slot is not hit
}

}  // namespace
}  // namespace ruzaduvo::table
