// Holiday pictures that set an emoji into a drawn scene.
#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>

#include "assets/pictures/figure_kit.h"
#include "assets/pictures/paint_kit.h"
#include "calendar_art.h"
#include "calendar_emoji.h"
#include "calendar_names.h"

namespace ruzaduvo::assets::calendar {
namespace {

// The emoji at the canvas's resolution for a square of the 100-unit grid.
QImage EmojiFor(const QString& glyph, const QRectF& square, QStringList* problems) {
  return CheckedEmoji(glyph, int(std::lround(square.width() * 4 * kRowPictureSize / 100.0)), problems);
}

void PlaceEmoji(QPainter& p, const QString& glyph, const QRectF& square, QStringList* problems) {
  p.drawImage(square, EmojiFor(glyph, square, problems));
}

}  // namespace

QImage DoveOverWater(QStringList* problems) {
  return Sketch([problems](QPainter& p) {
    // A blue sky for the white dove, light falling through it.
    QRadialGradient sky(QPointF(50, 30), 46);
    sky.setColorAt(0, QColor(0xFF, 0xF0, 0xB0));
    sky.setColorAt(0.35, QColor(0x9C, 0xCC, 0xF4));
    sky.setColorAt(1, QColor(0x3C, 0x84, 0xD4));
    p.setPen(Qt::NoPen);
    p.setBrush(sky);
    p.drawEllipse(QPointF(50, 50), 46, 46);
    // Water: three bands of waves, darker towards the front, inside the sky's
    // round frame.
    QPainterPath frame;
    frame.addEllipse(QPointF(50, 50), 46, 46);
    p.save();
    p.setClipPath(frame);
    const QColor blues[3] = {QColor(0x7C, 0xC4, 0xF0), QColor(0x38, 0x8C, 0xD8), QColor(0x18, 0x58, 0xA8)};
    for (int band = 0; band < 3; ++band) {
      const double top = 66 + band * 10;
      QPainterPath wave;
      wave.moveTo(4, 97);
      wave.lineTo(4, top + 3);
      for (int i = 0; i < 4; ++i) {
        const double x = 4 + i * 23;
        wave.cubicTo(x + 6, top - 3, x + 17, top - 3, x + 23, top + 3);
      }
      wave.lineTo(96, 97);
      wave.closeSubpath();
      p.setBrush(blues[band]);
      p.setPen(QPen(QColor(255, 255, 255, 200), 1.4));
      p.drawPath(wave);
    }
    p.restore();
    PlaceEmoji(p, QString::fromUtf8("🕊️"), QRectF(18, 2, 64, 64), problems);
  });
}

QImage ColouredNotes(QStringList* problems) {
  return Sketch([problems](QPainter& p) {
    // The font's notes are slate grey, dull on the paper: tint them.
    const QRectF square(5, 5, 90, 90);
    QImage notes = EmojiFor(QString::fromUtf8("🎶"), square, problems);
    {
      QPainter tint(&notes);
      tint.setCompositionMode(QPainter::CompositionMode_SourceAtop);
      QLinearGradient colours(0, 0, notes.width(), notes.height());
      colours.setColorAt(0, QColor(0x7B, 0x2F, 0xF7, 215));
      colours.setColorAt(0.5, QColor(0xE8, 0x28, 0x7C, 215));
      colours.setColorAt(1, QColor(0xFF, 0x8A, 0x00, 215));
      tint.fillRect(notes.rect(), colours);
    }
    p.drawImage(square, notes);
  });
}

QImage MotherWithFlowers(QStringList* problems) {
  return Sketch([problems](QPainter& p) {
    PlaceEmoji(p, QString::fromUtf8("👩"), QRectF(2, 4, 70, 70), problems);
    PlaceEmoji(p, QString::fromUtf8("💐"), QRectF(50, 46, 48, 48), problems);
  });
}

QImage CandleWithHalo(QStringList* problems) {
  return Sketch([problems](QPainter& p) {
    // A dark disc, so the white candle and its light stand out on the paper.
    QRadialGradient dusk(QPointF(50, 40), 50);
    dusk.setColorAt(0, QColor(0x6A, 0x3C, 0x8C));
    dusk.setColorAt(1, QColor(0x24, 0x10, 0x3A));
    p.setPen(QPen(QColor(0x18, 0x08, 0x28), 1.0));
    p.setBrush(dusk);
    p.drawEllipse(QPointF(50, 50), 46, 46);
    const QPointF centre(50, 30);
    QRadialGradient glow(centre, 30);
    glow.setColorAt(0, QColor(255, 240, 170, 220));
    glow.setColorAt(0.7, QColor(255, 210, 90, 90));
    glow.setColorAt(1, QColor(255, 200, 80, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(glow);
    p.drawEllipse(centre, 30, 30);
    p.setPen(QPen(GoldBrush(QRectF(24, 4, 52, 52)), 3.2));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(centre, 24, 24);
    PlaceEmoji(p, QString::fromUtf8("🕯️"), QRectF(20, 24, 66, 66), problems);
  });
}

}  // namespace ruzaduvo::assets::calendar
