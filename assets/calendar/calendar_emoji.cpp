#include "calendar_emoji.h"

#include <QFont>
#include <QFontDatabase>
#include <QGlyphRun>
#include <QRawFont>
#include <QTextLayout>

#include "assets/pictures/paint_kit.h"

namespace ruzaduvo::assets::calendar {
namespace {

const QString kEmojiFamily = QStringLiteral("Noto Color Emoji");

// The families that actually draw the text: Qt silently falls back to
// another font for a glyph the emoji font lacks.
QStringList DrawingFamilies(const QString& text) {
  QFont font(kEmojiFamily);
  font.setPixelSize(109);
  QTextLayout layout(text, font);
  layout.beginLayout();
  layout.createLine();
  layout.endLayout();
  QStringList families;
  for (const QGlyphRun& run : layout.glyphRuns()) families << run.rawFont().familyName();
  return families;
}

struct Coverage {
  double opaque = 0;    // share of pixels at least half opaque
  double coloured = 0;  // share of those that are clearly not grey
};

Coverage Measure(const QImage& picture) {
  const QImage image = picture.convertToFormat(QImage::Format_ARGB32);
  int opaque = 0, coloured = 0;
  for (int y = 0; y < image.height(); ++y) {
    const QRgb* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    for (int x = 0; x < image.width(); ++x) {
      if (qAlpha(line[x]) < 128) continue;
      ++opaque;
      const int high = std::max({qRed(line[x]), qGreen(line[x]), qBlue(line[x])});
      const int low = std::min({qRed(line[x]), qGreen(line[x]), qBlue(line[x])});
      if (high - low > 48) ++coloured;
    }
  }
  const double area = double(image.width()) * image.height();
  return {opaque / area, opaque ? double(coloured) / opaque : 0.0};
}

}  // namespace

bool EmojiFontWorks(QString* error) {
  if (!QFontDatabase::families().contains(kEmojiFamily)) {
    *error = "the font \"" + kEmojiFamily + "\" is not installed (Debian package fonts-noto-color-emoji)";
    return false;
  }
  // A red apple must come out of that font, mostly opaque and mostly red.
  const QString probe = QString::fromUtf8("🍎");
  const QStringList families = DrawingFamilies(probe);
  if (families.isEmpty() || families.first() != kEmojiFamily) {
    *error = "the font \"" + kEmojiFamily + "\" does not draw emoji (drawn by: " + families.join(", ") + ")";
    return false;
  }
  const Coverage probeCoverage = Measure(Emoji(probe, 64));
  if (probeCoverage.opaque < 0.3 || probeCoverage.coloured < 0.5) {
    *error = "the font \"" + kEmojiFamily + "\" draws emoji blank or without colour (colour bitmaps not supported?)";
    return false;
  }
  return true;
}

QImage CheckedEmoji(const QString& text, int size, QStringList* problems) {
  // The emoji presentation selector is not in the font's map and would be
  // shaped by a fallback font; the family is fixed anyway.
  QString glyph = text;
  glyph.remove(QChar(0xFE0F));
  const QStringList families = DrawingFamilies(glyph);
  for (const QString& family : families)
    if (family != kEmojiFamily) {
      *problems << "emoji " + glyph + " is drawn by \"" + family + "\", not by the emoji font";
      return Blank(size, size);
    }
  QImage image = Emoji(glyph, size);
  if (Measure(image).opaque < 0.1) {
    *problems << "emoji " + glyph + " draws (almost) nothing";
    return Blank(size, size);
  }
  return image;
}

}  // namespace ruzaduvo::assets::calendar
