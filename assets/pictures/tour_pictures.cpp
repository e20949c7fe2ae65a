// The tournament lobby's server sign: a trophy on a server plate with its
// status lamp, lit while the tournament server is open ("GTourOn") and dark
// and grey while it is not ("GTourOff").
#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>

#include "figure_kit.h"
#include "paint_kit.h"
#include "window_pictures.h"

namespace ruzaduvo::assets {
namespace {

// A cup with two handles on a stem and a plinth, filling box (designed in
// 16 x 20 units).
void SmallTrophy(QPainter& p, const QRectF& box, const QBrush& metal, const QColor& edge, const QColor& plinth) {
  p.save();
  p.translate(box.topLeft());
  p.scale(box.width() / 16.0, box.height() / 20.0);
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(edge, 2.4, Qt::SolidLine, Qt::RoundCap));
  p.drawArc(QRectF(0.2, 1.5, 6, 6.5), 90 * 16, 180 * 16);
  p.drawArc(QRectF(9.8, 1.5, 6, 6.5), -90 * 16, 180 * 16);
  p.setPen(QPen(metal, 1.2, Qt::SolidLine, Qt::RoundCap));
  p.drawArc(QRectF(0.2, 1.5, 6, 6.5), 90 * 16, 180 * 16);
  p.drawArc(QRectF(9.8, 1.5, 6, 6.5), -90 * 16, 180 * 16);
  QPainterPath cup;
  cup.moveTo(2.5, 0.5);
  cup.lineTo(13.5, 0.5);
  cup.cubicTo(13.5, 7.5, 11, 10.5, 9, 11.2);
  cup.lineTo(9, 14);
  cup.lineTo(7, 14);
  cup.lineTo(7, 11.2);
  cup.cubicTo(5, 10.5, 2.5, 7.5, 2.5, 0.5);
  cup.closeSubpath();
  p.setPen(QPen(edge, 0.7, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(metal);
  p.drawPath(cup);
  p.drawRoundedRect(QRectF(4.5, 14, 7, 1.8), 0.6, 0.6);
  p.setBrush(plinth);
  p.drawRoundedRect(QRectF(3, 15.8, 10, 3.8), 0.8, 0.8);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(255, 255, 255, 110));
  p.drawRoundedRect(QRectF(4.3, 1.6, 1.6, 6), 0.8, 0.8);
  p.restore();
}

QImage ServerSign(bool on) {
  QImage image = Blank(32, 32);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  // The server plate, with its two drive slots.
  const QRectF plate(1.5, 1.5, 29, 29);
  const QLinearGradient face =
      on ? Ramp(plate.topLeft(), plate.bottomLeft(), {QColor(0x3A, 0x84, 0xE8), QColor(0x0E, 0x2C, 0x6A)})
         : Ramp(plate.topLeft(), plate.bottomLeft(), {QColor(0x9A, 0x9C, 0xA0), QColor(0x48, 0x4A, 0x4E)});
  p.setPen(QPen(on ? QColor(0x08, 0x1C, 0x48) : QColor(0x30, 0x32, 0x36), 1));
  p.setBrush(face);
  p.drawRoundedRect(plate, 5.5, 5.5);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0, 0, 0, on ? 90 : 70));
  for (double y : {22.5, 25.5}) p.drawRoundedRect(QRectF(4.5, y, 9, 1.6), 0.8, 0.8);
  Gloss(p, plate, 5.5, on ? 80 : 45);

  // The trophy: gold while open, pewter while closed.
  QLinearGradient pewter(QPointF(8, 5), QPointF(22, 25));
  pewter.setColorAt(0, QColor(0xE4, 0xE6, 0xE8));
  pewter.setColorAt(0.5, QColor(0xA8, 0xAC, 0xB0));
  pewter.setColorAt(1, QColor(0x6A, 0x6E, 0x72));
  const QRectF cup(8.5, 5, 14.5, 18.5);
  SmallTrophy(p, cup, on ? GoldBrush(cup) : QBrush(pewter), on ? QColor(0x6A, 0x44, 0x00) : QColor(0x3A, 0x3C, 0x40),
              on ? QColor(0x5A, 0x2E, 0x14) : QColor(0x3A, 0x3A, 0x3A));

  // The status lamp at the top right: green with a glow, or dark.
  const QPointF lamp(25, 6.5);
  if (on) {
    QRadialGradient glow(lamp, 6.5);
    glow.setColorAt(0, QColor(0x9C, 0xFF, 0x8A, 230));
    glow.setColorAt(1, QColor(0x40, 0xFF, 0x40, 0));
    p.setBrush(glow);
    p.drawEllipse(lamp, 6.5, 6.5);
  }
  QRadialGradient bulb(lamp - QPointF(1, 1), 3.6);
  bulb.setColorAt(0, on ? QColor(0xE8, 0xFF, 0xD8) : QColor(0x9A, 0x70, 0x70));
  bulb.setColorAt(1, on ? QColor(0x22, 0xC0, 0x22) : QColor(0x4A, 0x20, 0x20));
  p.setPen(QPen(on ? QColor(0x10, 0x60, 0x10) : QColor(0x20, 0x10, 0x10), 0.8));
  p.setBrush(bulb);
  p.drawEllipse(lamp, 3, 3);
  p.end();
  return image;
}

}  // namespace

QList<Picture> TourPictures() {
  return {PngPicture("GTourOn", ServerSign(true)), PngPicture("GTourOff", ServerSign(false))};
}

}  // namespace ruzaduvo::assets
