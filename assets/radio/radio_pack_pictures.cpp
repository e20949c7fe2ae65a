// The radio pack's own pictures: the on and off switch of the dialog, the
// volume scale in eleven steps and the frame the logo sits in.
#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>

#include "assets/pictures/paint_kit.h"
#include "radio_art.h"

namespace ruzaduvo::assets::radio {
namespace {

// A round power switch: lit green when on, a dim red when off.
QImage Switch(bool on) {
  QImage image = Blank(kSwitchSize, kSwitchSize);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  const QPointF c(kSwitchSize / 2.0, kSwitchSize / 2.0);
  const QColor light = on ? QColor(0x3C, 0xF0, 0x6A) : QColor(0xE8, 0x30, 0x28);
  // Metal rim.
  QLinearGradient rim(0, 0, kSwitchSize, kSwitchSize);
  rim.setColorAt(0, QColor(0xF2, 0xF2, 0xF4));
  rim.setColorAt(0.5, QColor(0x9A, 0x9C, 0xA2));
  rim.setColorAt(1, QColor(0x4A, 0x4C, 0x52));
  p.setPen(QPen(QColor(0x30, 0x30, 0x34), 1));
  p.setBrush(rim);
  p.drawEllipse(c, 34, 34);
  // The button face, glowing from inside when on.
  QRadialGradient face(c - QPointF(6, 8), 34);
  face.setColorAt(0, on ? QColor(0x2A, 0x5A, 0x34) : QColor(0x4A, 0x28, 0x26));
  face.setColorAt(1, QColor(0x12, 0x14, 0x16));
  p.setBrush(face);
  p.drawEllipse(c, 27, 27);
  if (on) {
    QRadialGradient glow(c, 27);
    glow.setColorAt(0, QColor(light.red(), light.green(), light.blue(), 110));
    glow.setColorAt(1, QColor(light.red(), light.green(), light.blue(), 0));
    p.setPen(Qt::NoPen);
    p.setBrush(glow);
    p.drawEllipse(c, 27, 27);
  }
  // The power sign.
  const QColor sign = on ? light : light.darker(170);
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(sign, 5, Qt::SolidLine, Qt::RoundCap));
  p.drawArc(QRectF(c.x() - 14, c.y() - 12, 28, 28), 120 * 16, 300 * 16);
  p.drawLine(QPointF(c.x(), c.y() - 18), QPointF(c.x(), c.y() - 2));
  Gloss(p, QRectF(c.x() - 27, c.y() - 27, 54, 54), 27, 60);
  return image;
}

// Ten bars rising left to right; `lit` of them light up green, yellow, red.
QImage Volume(int lit) {
  QImage image = Blank(kVolumeWidth, kVolumeHeight);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(QColor(0x10, 0x10, 0x12), 1));
  p.setBrush(QColor(0x1C, 0x1E, 0x22, 220));
  p.drawRoundedRect(QRectF(0.5, 0.5, kVolumeWidth - 1, kVolumeHeight - 1), 6, 6);
  constexpr double barWidth = 11, gap = 3, left = 6;
  for (int bar = 0; bar < 10; ++bar) {
    const double height = 6 + bar * 2.2;
    const QRectF box(left + bar * (barWidth + gap), kVolumeHeight - 4 - height, barWidth, height);
    const double t = bar / 9.0;
    QColor colour = t < 0.6 ? Mix(QColor(0x30, 0xD0, 0x50), QColor(0xF0, 0xE0, 0x30), t / 0.6)
                            : Mix(QColor(0xF0, 0xE0, 0x30), QColor(0xF0, 0x38, 0x20), (t - 0.6) / 0.4);
    if (bar >= lit) colour = QColor(0x3A, 0x3E, 0x44);
    QLinearGradient g(box.topLeft(), box.bottomLeft());
    g.setColorAt(0, colour.lighter(bar < lit ? 135 : 110));
    g.setColorAt(1, colour.darker(130));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawRoundedRect(box, 2, 2);
  }
  return image;
}

// A chrome frame around a dark glass where the logo goes.
QImage Frame() {
  QImage image = Blank(kFrameWidth, kFrameHeight);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  const QRectF outer(0.5, 0.5, kFrameWidth - 1, kFrameHeight - 1);
  QLinearGradient chrome(outer.topLeft(), outer.bottomRight());
  chrome.setColorAt(0, QColor(0xFA, 0xFA, 0xFC));
  chrome.setColorAt(0.35, QColor(0xA8, 0xAC, 0xB4));
  chrome.setColorAt(0.5, QColor(0xE4, 0xE6, 0xEA));
  chrome.setColorAt(1, QColor(0x5A, 0x5E, 0x66));
  p.setPen(QPen(QColor(0x2A, 0x2C, 0x30), 1));
  p.setBrush(chrome);
  p.drawRoundedRect(outer, 12, 12);
  const QRectF glass((kFrameWidth - 104) / 2.0, (kFrameHeight - 72) / 2.0, 104, 72);
  QLinearGradient dark(glass.topLeft(), glass.bottomLeft());
  dark.setColorAt(0, QColor(0x24, 0x2A, 0x36));
  dark.setColorAt(1, QColor(0x0C, 0x0E, 0x14));
  p.setPen(QPen(QColor(0x18, 0x1A, 0x1E), 1.5));
  p.setBrush(dark);
  p.drawRoundedRect(glass, 7, 7);
  // Four screws in the corners.
  for (const QPointF& at : {QPointF(6, 6), QPointF(kFrameWidth - 6, 6), QPointF(6, kFrameHeight - 6),
                            QPointF(kFrameWidth - 6, kFrameHeight - 6)}) {
    p.setPen(QPen(QColor(0x40, 0x42, 0x48), 0.8));
    p.setBrush(QColor(0xC8, 0xCA, 0xD0));
    p.drawEllipse(at, 2.4, 2.4);
    p.drawLine(at - QPointF(1.5, 1.5), at + QPointF(1.5, 1.5));
  }
  return image;
}

}  // namespace

QList<Picture> RadioPackPictures(const QStringList& logoNames) {
  QList<Picture> pictures = {PngPicture("RRADIO_MAING", Switch(true)), PngPicture("RRADIO_MAINR", Switch(false))};
  for (int step = 0; step <= 10; ++step)
    pictures << PngPicture(QStringLiteral("RRADIO_VOLUME%1").arg(step, 2, 10, QLatin1Char('0')), Volume(step));
  pictures << PngPicture("RRADIO_RAMKA", Frame());
  for (int i = 0; i < logoNames.size(); ++i) pictures << PngPicture(logoNames[i], StationLogo(logoNames[i], i));
  return pictures;
}

}  // namespace ruzaduvo::assets::radio
