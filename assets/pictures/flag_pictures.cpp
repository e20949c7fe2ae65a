// The small flags of the country lists and the top-ten rows: one per country
// of the continent tables, drawn from the colour emoji font's flags, and a
// grey flag with a question mark for an unknown country.
#include <QGlyphRun>
#include <QLinearGradient>
#include <QTextLayout>

#include <cmath>
#include <string>

#include "paint_kit.h"
#include "window_pictures.h"
#include "words/countries.h"

namespace ruzaduvo::assets {
namespace {

constexpr int kWidth = 30, kHeight = 20;
const QRectF kCloth(1, 1, kWidth - 3, kHeight - 3);  // room for the shadow

// The flag emoji of an ISO 3166 code: its two letters as regional indicators.
QString FlagEmoji(std::string_view iso) {
  QString text;
  for (char letter : iso) text += QString::fromUcs4(std::u32string(1, char32_t(0x1F1E6 + (letter - 'A'))).c_str());
  return text;
}

// Whether the emoji font draws the pair as one flag rather than as two
// boxed letters.
bool FontHasFlag(const QString& emoji) {
  QFont font("Noto Color Emoji");
  font.setPixelSize(109);
  QTextLayout layout(emoji, font);
  layout.beginLayout();
  layout.createLine();
  layout.endLayout();
  qsizetype glyphs = 0;
  for (const QGlyphRun& run : layout.glyphRuns()) glyphs += run.glyphIndexes().size();
  return glyphs == 1;
}

QImage Finished(const QImage& cloth) { return WithShadow(cloth, QPointF(0.9, 0.9), 0.8, QColor(0, 0, 0, 120)); }

// The font's flag scaled into the cloth's box, or a null image when the
// font lacks it.
QImage Cloth(const QString& emoji) {
  if (!FontHasFlag(emoji)) return {};
  // The font draws each flag in the middle band of a square glyph.
  const QImage glyph = Emoji(emoji, 136);
  QRect band;
  for (int y = 0; y < glyph.height(); ++y)
    for (int x = 0; x < glyph.width(); ++x)
      if (qAlpha(glyph.pixel(x, y)) > 24) band |= QRect(x, y, 1, 1);
  const QImage scaled = glyph.copy(band).scaled(kCloth.size().toSize(), Qt::KeepAspectRatio, Qt::SmoothTransformation);
  QImage cloth = Blank(kWidth, kHeight);
  QPainter p(&cloth);
  p.drawImage(QPointF(kCloth.left() + (kCloth.width() - scaled.width()) / 2,
                      kCloth.top() + (kCloth.height() - scaled.height()) / 2),
              scaled);
  return cloth;
}

// A cloth of one colour with a short text in the middle, in the waving
// shape of the font's flags: the unknown flag, and any flag the font lacks.
QImage PlainFlag(const QColor& field, const QString& text, const QColor& ink) {
  static const QImage shape = Cloth(FlagEmoji("FR"));
  QImage cloth = Blank(kWidth, kHeight);
  QPainter p(&cloth);
  p.setRenderHint(QPainter::Antialiasing);
  if (shape.isNull()) {
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    p.drawRoundedRect(kCloth, 1.6, 1.6);
  } else {
    p.drawImage(0, 0, shape);
  }
  // Light and shade run across the cloth as over the font's flags.
  QLinearGradient wave(kCloth.topLeft(), kCloth.bottomRight());
  for (int i = 0; i <= 8; ++i) {
    const double t = i / 8.0;
    const double light = 0.5 + 0.5 * std::sin(t * 2 * M_PI * 1.2 + 0.8);
    wave.setColorAt(t, Mix(field.darker(125), field.lighter(122), light));
  }
  p.setCompositionMode(QPainter::CompositionMode_SourceIn);
  p.fillRect(cloth.rect(), wave);
  p.setCompositionMode(QPainter::CompositionMode_SourceOver);
  const QFont font = FitFont(Face("DejaVu Sans", 16, true), text, QSizeF(kCloth.width() * 0.72, kCloth.height() * 0.8));
  FancyText(p, kCloth, text, font, ink, QColor(0, 0, 0, 0), 0, QColor(0, 0, 0, 0), {});
  p.end();
  return Finished(cloth);
}

QImage LetterFlag(std::string_view iso) {
  // A steady colour per code, dark enough for white letters.
  const int hue = int((unsigned(iso[0]) * 71u + unsigned(iso[1]) * 37u) % 360u);
  return PlainFlag(QColor::fromHsv(hue, 170, 150), QString::fromLatin1(iso.data(), qsizetype(iso.size())), Qt::white);
}

}  // namespace

QList<Picture> CountryFlags() {
  QList<Picture> out;
  out << PngPicture("GFlagUnknown", PlainFlag(QColor(0xB8, 0xBC, 0xC2), "?", QColor(0x34, 0x38, 0x40)));
  for (int continent = 1; continent <= words::kContinentCount; ++continent) {
    for (const words::Country& country : words::Countries(continent)) {
      const QString emoji = FlagEmoji(country.iso);
      const std::string name = words::FlagPictureName(words::CountryCode(continent, country.number));
      const QImage cloth = Cloth(emoji);
      out << PngPicture(QString::fromStdString(name), cloth.isNull() ? LetterFlag(country.iso) : Finished(cloth));
    }
  }
  return out;
}

}  // namespace ruzaduvo::assets
