// The radio on the menu's shelf: an old cabinet set standing on the plank
// ("GRadioA") and its lamp in three states, each a 220 x 125 layer laid over
// the shelf: "GRadioB" dark (no radio), "GRadioR" red (off), "GRadioG" green
// (on).
#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>

#include "assets/pictures/paint_kit.h"
#include "radio_art.h"

namespace ruzaduvo::assets::radio {
namespace {

// The set stands on the plank, whose top runs at y 88 to 97.
constexpr QRectF kCabinet(40, 30, 140, 62);
constexpr QPointF kLamp(141, 78);

// The set is drawn on a smaller grid and enlarged about its foot, so that
// it fills the shelf.
void StandOnShelf(QPainter& p) {
  const QPointF foot(110, 92);
  p.translate(foot);
  p.scale(1.2, 1.2);
  p.translate(-foot);
}

QImage RadioSet() {
  QImage image = Blank(kMenuWidth, kMenuHeight);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  StandOnShelf(p);

  // The aerial, behind the cabinet.
  p.setPen(QPen(QColor(0x9A, 0x9C, 0xA2), 1.6, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(160, 32), QPointF(172, 17));
  p.setBrush(QColor(0xD8, 0xDA, 0xE0));
  p.drawEllipse(QPointF(172, 17), 2, 2);

  // Feet and a soft shadow on the plank.
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0, 0, 0, 70));
  p.drawEllipse(QRectF(42, 88, 136, 6));
  p.setBrush(QColor(0x2A, 0x1A, 0x0C));
  p.drawRoundedRect(QRectF(50, 88, 12, 5), 2, 2);
  p.drawRoundedRect(QRectF(158, 88, 12, 5), 2, 2);

  // The cabinet in dark polished wood.
  QLinearGradient wood(kCabinet.topLeft(), kCabinet.bottomLeft());
  wood.setColorAt(0, QColor(0x8A, 0x4E, 0x22));
  wood.setColorAt(0.5, QColor(0x6A, 0x36, 0x14));
  wood.setColorAt(1, QColor(0x3E, 0x1E, 0x08));
  p.setPen(QPen(QColor(0x24, 0x10, 0x04), 1.2));
  p.setBrush(wood);
  p.drawRoundedRect(kCabinet, 12, 12);
  Grain(p, kCabinet.toRect().adjusted(4, 4, -4, -4), 31, 14, 3);

  // The cream front panel.
  const QRectF panel = kCabinet.adjusted(7, 7, -7, -7);
  QLinearGradient cream(panel.topLeft(), panel.bottomLeft());
  cream.setColorAt(0, QColor(0xF4, 0xE8, 0xC8));
  cream.setColorAt(1, QColor(0xD0, 0xBC, 0x8C));
  p.setPen(QPen(QColor(0x5A, 0x3A, 0x18), 1));
  p.setBrush(cream);
  p.drawRoundedRect(panel, 7, 7);

  // The speaker: a round cloth grille with slats.
  const QPointF speaker(76, 61);
  QRadialGradient cloth(speaker, 21);
  cloth.setColorAt(0, QColor(0x9A, 0x74, 0x48));
  cloth.setColorAt(1, QColor(0x5C, 0x40, 0x22));
  p.setBrush(cloth);
  p.drawEllipse(speaker, 21, 21);
  p.setPen(QPen(QColor(0xE8, 0xD4, 0xA4), 2));
  for (int slat = -3; slat <= 3; ++slat) {
    const double y = speaker.y() + slat * 5.5;
    const double half = std::sqrt(std::max(0.0, 19.0 * 19.0 - (y - speaker.y()) * (y - speaker.y())));
    p.drawLine(QPointF(speaker.x() - half, y), QPointF(speaker.x() + half, y));
  }

  // The dial: a glass window with a scale and a red needle.
  const QRectF dial(106, 42, 64, 20);
  QLinearGradient glass(dial.topLeft(), dial.bottomLeft());
  glass.setColorAt(0, QColor(0xFF, 0xF4, 0xC8));
  glass.setColorAt(1, QColor(0xE0, 0xC4, 0x78));
  p.setPen(QPen(QColor(0x4A, 0x30, 0x10), 1));
  p.setBrush(glass);
  p.drawRoundedRect(dial, 3, 3);
  p.setPen(QPen(QColor(0x4A, 0x30, 0x10), 0.8));
  for (int tick = 0; tick <= 12; ++tick) {
    const double x = dial.left() + 5 + tick * (dial.width() - 10) / 12.0;
    p.drawLine(QPointF(x, dial.bottom() - 3), QPointF(x, dial.bottom() - (tick % 3 == 0 ? 9 : 6)));
  }
  p.setPen(QPen(QColor(0xD0, 0x20, 0x18), 1.4));
  p.drawLine(QPointF(dial.left() + 36, dial.top() + 2), QPointF(dial.left() + 36, dial.bottom() - 2));

  // Two knobs with the lamp between them.
  for (const QPointF& knob : {QPointF(121, 78), QPointF(161, 78)}) {
    QRadialGradient metal(knob - QPointF(2, 2), 8);
    metal.setColorAt(0, QColor(0x5A, 0x3A, 0x1E));
    metal.setColorAt(1, QColor(0x1E, 0x10, 0x06));
    p.setPen(QPen(QColor(0x14, 0x0A, 0x02), 1));
    p.setBrush(metal);
    p.drawEllipse(knob, 7, 7);
    p.setPen(QPen(QColor(0xE8, 0xD4, 0xA4), 1.2));
    p.drawLine(knob, knob + QPointF(0, -5));
  }
  p.setPen(QPen(QColor(0x3A, 0x26, 0x10), 1.2));
  p.setBrush(QColor(0x20, 0x18, 0x10));
  p.drawEllipse(kLamp, 6.5, 6.5);
  Gloss(p, kCabinet.adjusted(3, 2, -3, -30), 10, 45);
  return image;
}

// The lamp in its socket; a lit lamp throws a little glow around it.
QImage Lamp(QColor colour, bool lit) {
  QImage image = Blank(kMenuWidth, kMenuHeight);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  StandOnShelf(p);
  p.setPen(Qt::NoPen);
  if (lit) {
    QRadialGradient glow(kLamp, 14);
    glow.setColorAt(0, QColor(colour.red(), colour.green(), colour.blue(), 150));
    glow.setColorAt(1, QColor(colour.red(), colour.green(), colour.blue(), 0));
    p.setBrush(glow);
    p.drawEllipse(kLamp, 14, 14);
  }
  QRadialGradient bulb(kLamp - QPointF(1.5, 1.5), 5);
  bulb.setColorAt(0, lit ? colour.lighter(170) : colour.lighter(120));
  bulb.setColorAt(1, lit ? colour : colour.darker(160));
  p.setBrush(bulb);
  p.drawEllipse(kLamp, 5, 5);
  p.setBrush(QColor(255, 255, 255, lit ? 200 : 90));
  p.drawEllipse(kLamp - QPointF(1.6, 1.8), 1.4, 1.2);
  return image;
}

}  // namespace

QList<Picture> RadioOwnPictures() {
  return {PngPicture("GRadioA", RadioSet()), PngPicture("GRadioB", Lamp(QColor(0x50, 0x5A, 0x6A), false)),
          PngPicture("GRadioR", Lamp(QColor(0xF0, 0x28, 0x20), true)),
          PngPicture("GRadioG", Lamp(QColor(0x30, 0xF0, 0x50), true))};
}

}  // namespace ruzaduvo::assets::radio
