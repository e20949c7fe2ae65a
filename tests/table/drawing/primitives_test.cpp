#include "table/drawing/primitives.h"

#include <gtest/gtest.h>

namespace ruzaduvo::table {
namespace {

TEST(ResizePng, MixesTheFourNeighboursOfEachTargetPixel) {
  // Two pixels, black and white: the target pixel at 1 of 4 samples the source
  // at 1 x (2 - 1) / 4 = 0.25, a quarter of the way to white.
  QImage picture(2, 2, QImage::Format_ARGB32);
  for (int y = 0; y < 2; ++y) {
    picture.setPixel(0, y, qRgba(0, 0, 0, 255));
    picture.setPixel(1, y, qRgba(200, 100, 40, 0));
  }
  ResizePng(picture, 4, 4);
  ASSERT_EQ(picture.size(), QSize(4, 4));
  const QRgb p = picture.pixel(1, 0);
  EXPECT_EQ(qRed(p), 50);
  EXPECT_EQ(qGreen(p), 25);
  EXPECT_EQ(qBlue(p), 10);
  EXPECT_EQ(qAlpha(p), 191);  // 255 x 0.75, truncated
}

TEST(ResizePng, SizesOfOneOrLessLeaveThePictureAsItIs) {
  QImage picture(10, 10, QImage::Format_ARGB32);
  picture.fill(Qt::red);
  for (QSize to : {QSize(1, 5), QSize(5, 0), QSize(-3, 4)}) {
    QImage copy = picture;
    ResizePng(copy, to.width(), to.height());
    EXPECT_EQ(copy.size(), QSize(10, 10));
  }
  QImage tiny(1, 8, QImage::Format_ARGB32);
  ResizePng(tiny, 20, 20);
  EXPECT_EQ(tiny.size(), QSize(1, 8));
}

TEST(ResizePng, RefusesPaletteAndGreyPictures) {
  QImage palette(4, 4, QImage::Format_Indexed8);
  palette.setColorCount(2);
  EXPECT_THROW(ResizePng(palette, 8, 8), PictureFormatError);
  QImage grey(4, 4, QImage::Format_Grayscale8);
  EXPECT_THROW(ResizePng(grey, 8, 8), PictureFormatError);
}

TEST(ShadowText, TheShadowIsHalfTheColourRoundedToEven) {
  EXPECT_EQ(ShadowColour(QColor(255, 0, 255)), QColor(128, 0, 128));  // 127.5 rounds to 128
  EXPECT_EQ(ShadowColour(QColor(1, 3, 5)), QColor(0, 2, 2));           // halves go to the even number
}

TEST(RoundedCard, ATargetSizedPictureIsUsedAsItIsAndOthersGetTransparentCorners) {
  QImage card(69, 94, QImage::Format_ARGB32);
  card.fill(qRgba(10, 20, 30, 128));
  EXPECT_EQ(RoundedCardPicture(card, 69, 94, 8), card);
  const QImage big = RoundedCardPicture(card, 142, 192, 16);
  ASSERT_EQ(big.size(), QSize(142, 192));
  EXPECT_EQ(qAlpha(big.pixel(0, 0)), 0);
  EXPECT_EQ(qAlpha(big.pixel(71, 96)), 255);  // composed over black: opaque inside
}

}  // namespace
}  // namespace ruzaduvo::table
