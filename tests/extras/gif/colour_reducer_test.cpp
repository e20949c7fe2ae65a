#include "extras/gif/colour_reducer.h"

#include <gtest/gtest.h>

#include <QPainter>
#include <random>
#include <set>

namespace ruzaduvo::gif {
namespace {

QImage Indexed(const IndexedArea& area, int width, int height) {
  QImage out(width, height, QImage::Format_RGB32);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) out.setPixel(x, y, area.palette.at(area.indexes.at(size_t(y * width + x))));
  return out;
}

int Difference(QRgb a, QRgb b) {
  return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))});
}

// `count` different colours, spread over the whole cube, each on a few
// pixels in a shuffled order.
QImage ScatteredColours(int count) {
  QImage picture(64, 64, QImage::Format_RGB32);
  std::mt19937 random(count);
  std::vector<QRgb> colours;
  std::set<QRgb> seen;
  while (int(colours.size()) < count) {
    const QRgb c = qRgb(int(random() % 256), int(random() % 256), int(random() % 256));
    if (seen.insert(c).second) colours.push_back(c);
  }
  for (int i = 0; i < 64 * 64; ++i) picture.setPixel(i % 64, i / 64, colours[size_t(i) % colours.size()]);
  return picture;
}

TEST(ColourReducer, AnAreaOfUpTo256ColoursKeepsThemExactly) {
  ColourReducer reducer;
  for (int count : {1, 2, 255, 256}) {
    SCOPED_TRACE(count);
    const QImage picture = ScatteredColours(count);
    const IndexedArea area = reducer.Reduce(picture, picture.rect());
    EXPECT_EQ(int(area.palette.size()), count);
    EXPECT_EQ(Indexed(area, 64, 64), picture);
  }
}

TEST(ColourReducer, AReducedAreaIsThePartAsked) {
  QImage picture(40, 30, QImage::Format_RGB32);
  picture.fill(Qt::black);
  QPainter(&picture).fillRect(10, 5, 6, 4, Qt::yellow);
  ColourReducer reducer;
  const IndexedArea area = reducer.Reduce(picture, QRect(8, 4, 10, 6));
  EXPECT_EQ(Indexed(area, 10, 6), picture.copy(8, 4, 10, 6));
}

// More than 256 colours: the table's own colours, which cover most of the
// area, stay exact, and the rest come near.
TEST(ColourReducer, ARicherAreaKeepsItsMainColoursAndComesNearTheRest) {
  struct Case {
    const char* name;
    QImage picture;
    int maxError;
  };
  QImage table(200, 120, QImage::Format_RGB32);
  for (int y = 0; y < table.height(); ++y)
    for (int x = 0; x < table.width(); ++x) table.setPixel(x, y, (y / 3) % 2 ? qRgb(0, 0x96, 0) : qRgb(0, 0x64, 0));
  for (int y = 20; y < 100; ++y)  // a shaded card: 80 x 60 shades
    for (int x = 60; x < 140; ++x) table.setPixel(x, y, qRgb(255 - (x - 60), 255 - (y - 20), 200 + (x + y) % 50));
  const Case cases[] = {
      {"257 colours", ScatteredColours(257), 8},
      {"a shaded card on the table", table, 8},
  };
  ColourReducer reducer;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const IndexedArea area = reducer.Reduce(c.picture, c.picture.rect());
    EXPECT_LE(area.palette.size(), 256u);
    const QImage reduced = Indexed(area, c.picture.width(), c.picture.height());
    int worst = 0;
    for (int y = 0; y < reduced.height(); ++y)
      for (int x = 0; x < reduced.width(); ++x) worst = std::max(worst, Difference(reduced.pixel(x, y), c.picture.pixel(x, y)));
    EXPECT_LE(worst, c.maxError);
  }
  const IndexedArea area = reducer.Reduce(table, table.rect());
  const QImage reduced = Indexed(area, table.width(), table.height());
  for (const QPoint p : {QPoint(0, 0), QPoint(5, 4), QPoint(199, 119), QPoint(30, 60)})
    EXPECT_EQ(reduced.pixel(p), table.pixel(p)) << p.x() << "," << p.y();
}

}  // namespace
}  // namespace ruzaduvo::gif
