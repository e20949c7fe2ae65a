// The music player's three buttons in the bottom left corner of the main
// window: glossy round buttons with play, pause, next and a speaker. The
// volume button leaves its middle free for the number the window writes
// over it, with a faint minus and plus below it on the halves that lower and
// raise the volume.
#include <QPainterPath>
#include <QRadialGradient>

#include "figure_kit.h"
#include "paint_kit.h"
#include "window_pictures.h"

namespace ruzaduvo::assets {
namespace {

constexpr int kSize = 61;
const QPointF kCentre(30.5, 29.5);
constexpr double kRing = 27.5, kFace = 23.5;

// The silver ring, the blue glass face and its gloss; the glyph goes between
// the face and the gloss.
template <typename Glyph>
QImage RoundButton(Glyph glyph) {
  QImage image = Blank(kSize, kSize);
  {
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0x30, 0x34, 0x3C), 1));
    p.setBrush(Ramp(kCentre - QPointF(0, kRing), kCentre + QPointF(0, kRing),
                    {QColor(0xF4, 0xF6, 0xFA), QColor(0xB8, 0xBE, 0xC8), QColor(0x6C, 0x72, 0x7E)}));
    p.drawEllipse(kCentre, kRing, kRing);
    // The face sits in the ring like a gem: dark at its rim, light inside.
    QRadialGradient face(kCentre + QPointF(-4, -6), kFace * 1.25);
    face.setColorAt(0, QColor(0x6C, 0xB4, 0xFF));
    face.setColorAt(0.55, QColor(0x1E, 0x62, 0xD0));
    face.setColorAt(1, QColor(0x0A, 0x22, 0x5E));
    p.setPen(QPen(QColor(0x0A, 0x1A, 0x40), 1.2));
    p.setBrush(face);
    p.drawEllipse(kCentre, kFace, kFace);
    // Light coming back through the glass at the bottom.
    QRadialGradient glow(kCentre + QPointF(0, kFace * 0.75), kFace * 0.7);
    glow.setColorAt(0, QColor(0x9C, 0xE0, 0xFF, 120));
    glow.setColorAt(1, QColor(0x9C, 0xE0, 0xFF, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(glow);
    p.drawEllipse(kCentre, kFace - 1, kFace - 1);
    // The glyph, white with a dark edge below it.
    for (int layer = 0; layer < 2; ++layer) {
      p.save();
      if (layer == 0) p.translate(0.6, 1.2);
      const QColor colour = layer == 0 ? QColor(0, 0x10, 0x30, 150) : QColor(0xFF, 0xFF, 0xFF);
      p.setPen(QPen(colour, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
      p.setBrush(colour);
      glyph(p, colour);
      p.restore();
    }
    QLinearGradient gloss(0, kCentre.y() - kFace, 0, kCentre.y());
    gloss.setColorAt(0, QColor(255, 255, 255, 170));
    gloss.setColorAt(1, QColor(255, 255, 255, 10));
    p.setBrush(gloss);
    p.drawEllipse(QRectF(kCentre.x() - kFace * 0.72, kCentre.y() - kFace * 0.94, kFace * 1.44, kFace * 0.9));
  }
  return WithShadow(image, QPointF(0, 1.5), 1.5, QColor(0, 0, 0, 120));
}

QPainterPath Triangle(QPointF a, QPointF b, QPointF c) {
  QPainterPath path;
  path.moveTo(a);
  path.lineTo(b);
  path.lineTo(c);
  path.closeSubpath();
  return path;
}

QImage PlayButton() {
  return RoundButton([](QPainter& p, const QColor&) {
    p.drawPath(Triangle({24, 18}, {24, 41}, {43, 29.5}));
  });
}

QImage PauseButton() {
  return RoundButton([](QPainter& p, const QColor&) {
    p.drawRoundedRect(QRectF(21, 18.5, 6.5, 22), 1.5, 1.5);
    p.drawRoundedRect(QRectF(33.5, 18.5, 6.5, 22), 1.5, 1.5);
  });
}

QImage NextButton() {
  return RoundButton([](QPainter& p, const QColor&) {
    p.drawPath(Triangle({17, 20}, {17, 39}, {28.5, 29.5}));
    p.drawPath(Triangle({28.5, 20}, {28.5, 39}, {40, 29.5}));
    p.drawRoundedRect(QRectF(40.5, 20, 3.5, 19), 1, 1);
  });
}

QImage VolumeButton() {
  return RoundButton([](QPainter& p, const QColor& colour) {
    // A small speaker above the number.
    QPainterPath speaker;
    speaker.moveTo(24.5, 12.5);
    speaker.lineTo(27.5, 12.5);
    speaker.lineTo(31.5, 9);
    speaker.lineTo(31.5, 21);
    speaker.lineTo(27.5, 17.5);
    speaker.lineTo(24.5, 17.5);
    speaker.closeSubpath();
    p.drawPath(speaker);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(colour, 1.4, Qt::SolidLine, Qt::RoundCap));
    p.drawArc(QRectF(29, 11, 7, 8), -50 * 16, 100 * 16);
    p.drawArc(QRectF(29, 8.5, 11, 13), -50 * 16, 100 * 16);
    // Minus and plus on the halves that lower and raise the volume.
    QColor faint = colour;
    faint.setAlpha(colour.alpha() * 3 / 5);
    p.setPen(QPen(faint, 2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(17.5, 47), QPointF(22.5, 47));
    p.drawLine(QPointF(38.5, 47), QPointF(43.5, 47));
    p.drawLine(QPointF(41, 44.5), QPointF(41, 49.5));
  });
}

}  // namespace

QList<Picture> MusicPictures() {
  return {PngPicture("MP_Play", PlayButton()), PngPicture("MP_Pause", PauseButton()),
          PngPicture("MP_Next", NextButton()), PngPicture("MP_Volume", VolumeButton())};
}

}  // namespace ruzaduvo::assets
