// The desktop's icons as the build draws them: every hicolor size at its own
// size, round (see-through corners, opaque middle), and the scalable one
// showing the same picture as the PNGs (an SVG drops what it cannot hold,
// such as a gradient pen).
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <cstdlib>

namespace {

const QString kIcons = QStringLiteral(RUZADUVO_TEST_ICON_DIR "/hicolor/");

QImage Png(int size) {
  return QImage(kIcons + QString("%1x%1/apps/ruzaduvo.png").arg(size)).convertToFormat(QImage::Format_ARGB32);
}

// The mean difference of the colour channels, 0..255, weighted by coverage.
double MeanDifference(const QImage& a, const QImage& b) {
  double sum = 0;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x) {
      const QColor p = a.pixelColor(x, y), q = b.pixelColor(x, y);
      sum += (std::abs(p.red() * p.alphaF() - q.red() * q.alphaF()) +
              std::abs(p.green() * p.alphaF() - q.green() * q.alphaF()) +
              std::abs(p.blue() * p.alphaF() - q.blue() * q.alphaF())) / 3;
    }
  return sum / (a.width() * a.height());
}

TEST(DesktopIcons, EverySizeIsARoundLogoOfItsSize) {
  for (int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
    SCOPED_TRACE(size);
    const QImage icon = Png(size);
    ASSERT_FALSE(icon.isNull());
    EXPECT_EQ(icon.size(), QSize(size, size));
    EXPECT_EQ(qAlpha(icon.pixel(0, 0)), 0);
    EXPECT_EQ(qAlpha(icon.pixel(size - 1, size - 1)), 0);
    EXPECT_EQ(qAlpha(icon.pixel(size / 2, size / 2)), 255);
  }
}

TEST(DesktopIcons, TheScalableIconShowsThePicture) {
  QSvgRenderer svg(kIcons + "scalable/apps/ruzaduvo.svg");
  ASSERT_TRUE(svg.isValid());
  const QImage png = Png(256);
  QImage drawn(png.size(), QImage::Format_ARGB32);
  drawn.fill(Qt::transparent);
  QPainter p(&drawn);
  svg.render(&p);
  p.end();
  EXPECT_LT(MeanDifference(png, drawn), 3.0);
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");  // test discovery too
  QGuiApplication app(argc, argv);
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
