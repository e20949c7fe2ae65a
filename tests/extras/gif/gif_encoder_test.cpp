#include "extras/gif/gif_encoder.h"

#include <gtest/gtest.h>

#include <QPainter>

#include "gif_decoding.h"

namespace ruzaduvo::gif {
namespace {

QByteArray Encode(const QList<QImage>& pictures, const QList<int>& delays) {
  QByteArray bytes;
  GifEncoder encoder([&](const char* data, std::size_t size) {
    bytes.append(data, qsizetype(size));
    return true;
  });
  for (int i = 0; i < pictures.size(); ++i) EXPECT_TRUE(encoder.AddFrame(pictures[i], delays[i])) << encoder.Error().toStdString();
  EXPECT_TRUE(encoder.Finish()) << encoder.Error().toStdString();
  return bytes;
}

QImage Stripes(int width, int height) {
  QImage picture(width, height, QImage::Format_RGB32);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) picture.setPixel(x, y, (y / 3) % 2 ? qRgb(0, 0x96, 0) : qRgb(0, 0x64, 0));
  return picture;
}

QImage Shaded(int width, int height) {
  QImage picture(width, height, QImage::Format_RGB32);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) picture.setPixel(x, y, qRgb(x % 256, (y * 2) % 256, (x + y) % 256));
  return picture;
}

QImage With(const QImage& picture, const QRect& area, const QColor& colour) {
  QImage out = picture.copy();
  QPainter(&out).fillRect(area, colour);
  return out;
}

// Each frame after the first stores only what changed, laid over the frame
// before; a viewer shows every picture whole, each for its own delay.
TEST(GifEncoder, FramesStoreTheChangedRectangleAndShowWhole) {
  struct Case {
    const char* name;
    QImage first;
    int tolerance;
  };
  const Case cases[] = {
      {"the striped table", Stripes(160, 100), 0},
      {"a picture of many colours", Shaded(160, 100), 16},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const QImage second = With(c.first, QRect(10, 20, 30, 15), Qt::white);
    const QImage third = With(second, QRect(100, 60, 8, 8), Qt::red);
    const QList<QImage> pictures{c.first, second, third, third};
    const DecodedGif gif = DecodeGif(Encode(pictures, {100, 250, 1000, 5000}));

    EXPECT_TRUE(gif.bytes.startsWith("GIF89a"));
    EXPECT_FALSE(gif.bytes.contains("NETSCAPE")) << "the file must not loop";
    ASSERT_EQ(gif.frames.size(), 4);
    for (int i = 0; i < 4; ++i) EXPECT_LE(MaxChannelDifference(gif.frames[i], pictures[i]), c.tolerance) << "frame " << i;
    EXPECT_EQ(gif.delaysMs, (QList<int>{100, 250, 1000, 5000}));
    ASSERT_TRUE(gif.read);
    EXPECT_EQ(gif.areas, (QList<QRect>{QRect(0, 0, 160, 100), QRect(10, 20, 30, 15), QRect(100, 60, 8, 8),
                                       QRect(0, 0, 1, 1)}));
    EXPECT_EQ(gif.disposals, (QList<int>{1, 1, 1, 1}));
  }
}

// The delay in ms divided by 10. (Viewers show the shortest delays longer.)
TEST(GifEncoder, DelaysAreStoredInHundredths) {
  const QImage a = Stripes(20, 20), b = With(a, QRect(0, 0, 2, 2), Qt::white);
  const DecodedGif gif = DecodeGif(Encode({a, b, a}, {19, 1000, 5000}));
  EXPECT_EQ(gif.storedDelaysMs, (QList<int>{10, 1000, 5000}));
}

TEST(GifEncoder, APictureOfAnotherSizeIsLaidOverTheTopLeft) {
  const QImage first = Stripes(60, 40);
  QImage smaller(20, 10, QImage::Format_RGB32);
  smaller.fill(Qt::blue);
  QImage larger(80, 50, QImage::Format_RGB32);
  larger.fill(Qt::yellow);
  const DecodedGif gif = DecodeGif(Encode({first, smaller, larger}, {100, 100, 100}));
  ASSERT_EQ(gif.frames.size(), 3);
  EXPECT_EQ(gif.frames[1], With(first, QRect(0, 0, 20, 10), Qt::blue));
  EXPECT_EQ(gif.frames[2], With(first, first.rect(), Qt::yellow));
}

TEST(GifEncoder, AFailingSinkStopsTheFile) {
  int writes = 0;
  GifEncoder encoder([&](const char*, std::size_t) { return ++writes < 3; });
  const QImage picture = Stripes(50, 50);
  bool added = true;
  for (int i = 0; i < 3 && added; ++i) added = encoder.AddFrame(With(picture, QRect(i, i, 5, 5), Qt::white), 100);
  EXPECT_FALSE(added);
  EXPECT_FALSE(encoder.Error().isEmpty());
  EXPECT_FALSE(encoder.AddFrame(picture, 100));
  EXPECT_FALSE(encoder.Finish());
}

TEST(GifEncoder, AFileNeedsAFrame) {
  GifEncoder empty([](const char*, std::size_t) { return true; });
  EXPECT_FALSE(empty.Finish());
  GifEncoder nothingShown([](const char*, std::size_t) { return true; });
  EXPECT_FALSE(nothingShown.AddFrame(QImage(), 100));
}

}  // namespace
}  // namespace ruzaduvo::gif
