#include "chat_pictures.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>

#include "figure_kit.h"
#include "paint_kit.h"

namespace ruzaduvo::assets {
namespace {

constexpr int kSirenWidth = 30, kSirenHeight = 40;

// The glass dome of a beacon, its foot at y 33.
QPainterPath Dome() {
  QPainterPath dome;
  dome.moveTo(7, 33);
  dome.lineTo(7, 17);
  dome.arcTo(QRectF(7, 8, 16, 18), 180, -180);
  dome.lineTo(23, 33);
  dome.closeSubpath();
  return dome;
}

// One frame of a turning beacon: the lamp inside turns by `angle` (0 faces
// the viewer). Its beam lights the glass where it points and throws a ray
// out of the side it passes. The frames are drawn with hard edges where
// they meet the background, since a GIF pixel is either seen or not.
QImage SirenFrame(const QColor& glass, double angle) {
  QImage frame = Blank(kSirenWidth, kSirenHeight);
  QPainter p(&frame);
  p.setRenderHint(QPainter::Antialiasing);
  const double facing = std::cos(angle);  // 1 towards the viewer
  const double side = std::sin(angle);    // -1 left, 1 right
  const QPointF lamp(15 + 6 * side, 20);

  // The ray leaving the glass sideways.
  if (std::abs(side) > 0.55) {
    const double edge = side > 0 ? kSirenWidth : 0;
    QPainterPath ray;
    ray.moveTo(lamp);
    ray.lineTo(edge, 12 - 5 * std::abs(side));
    ray.lineTo(edge, 28 + 5 * std::abs(side));
    ray.closeSubpath();
    QLinearGradient light(lamp, QPointF(edge, lamp.y()));
    light.setColorAt(0, QColor(255, 255, 255, 235));
    light.setColorAt(1, QColor(glass.lighter(160).red(), glass.lighter(160).green(), glass.lighter(160).blue(), 150));
    p.setPen(Qt::NoPen);
    p.setBrush(light);
    p.drawPath(ray);
  }

  // The foot: a dark metal plinth with a lit rim.
  const QRectF foot(3, 32, 24, 7.5);
  p.setPen(QPen(QColor(0x20, 0x20, 0x24), 0.8));
  p.setBrush(Ramp(foot.topLeft(), foot.bottomLeft(), {QColor(0xB8, 0xBC, 0xC4), QColor(0x5A, 0x5E, 0x66),
                                                     QColor(0x2A, 0x2C, 0x30)}));
  p.drawRoundedRect(foot, 2, 2);
  p.setPen(QPen(QColor(255, 255, 255, 150), 0.8));
  p.drawLine(QPointF(5, 33), QPointF(25, 33));

  // The glass, dark at its sides, brightest where the lamp points.
  const QPainterPath dome = Dome();
  QLinearGradient body(7, 0, 23, 0);
  body.setColorAt(0, glass.darker(200));
  body.setColorAt(0.5, facing > 0 ? glass.lighter(100 + int(70 * facing)) : glass.darker(100 + int(70 * -facing)));
  body.setColorAt(1, glass.darker(200));
  p.setPen(Qt::NoPen);
  p.setBrush(body);
  p.drawPath(dome);
  p.save();
  p.setClipPath(dome);
  QRadialGradient spot(lamp, 9);
  const int strength = int(std::clamp(130 + 125 * facing, 40.0, 255.0));
  spot.setColorAt(0, QColor(255, 255, 255, strength));
  spot.setColorAt(0.35, QColor(glass.lighter(170).red(), glass.lighter(170).green(), glass.lighter(170).blue(),
                               strength * 3 / 4));
  spot.setColorAt(1, QColor(glass.red(), glass.green(), glass.blue(), 0));
  p.setBrush(spot);
  p.drawEllipse(lamp, 9, 9);
  // The ribs of the lens.
  p.setPen(QPen(QColor(0, 0, 0, 55), 0.8));
  for (double y : {14.0, 20.0, 26.0, 30.5}) p.drawLine(QPointF(7, y), QPointF(23, y));
  p.restore();
  p.setBrush(Qt::NoBrush);
  if (facing > 0.7) {  // facing the viewer the whole glass shines
    const QColor halo = glass.lighter(175);
    p.setPen(QPen(QColor(halo.red(), halo.green(), halo.blue(), 170), 2.4));
    p.drawPath(dome);
  }
  p.setPen(QPen(glass.darker(260), 1));
  p.drawPath(dome);
  // A glint on the glass and the cap on top.
  p.setPen(QPen(QColor(255, 255, 255, 200), 1.6, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(10, 14), QPointF(10, 23));
  p.setPen(QPen(QColor(0x20, 0x20, 0x24), 0.7));
  p.setBrush(Ramp(QPointF(12, 4), QPointF(12, 8), {QColor(0xD8, 0xDC, 0xE2), QColor(0x60, 0x64, 0x6C)}));
  p.drawRoundedRect(QRectF(12, 5, 6, 3.5), 1.5, 1.5);
  return frame;
}

QList<GifFrame> Siren(const QColor& glass) {
  constexpr int kFrames = 12;
  QList<GifFrame> frames;
  for (int i = 0; i < kFrames; ++i) frames << GifFrame{SirenFrame(glass, i * 2 * M_PI / kFrames), 70};
  return frames;
}

// Wood: a gradient with the grain running along it.
void Wood(QPainter& p, const QPainterPath& shape, const QColor& light, const QColor& dark, int seed) {
  const QRectF box = shape.boundingRect();
  p.save();
  p.setPen(Qt::NoPen);
  p.setBrush(Ramp(box.topLeft(), box.bottomLeft(), {light, Mix(light, dark, 0.5), dark}));
  p.drawPath(shape);
  p.setClipPath(shape);
  p.setPen(QPen(QColor(0x3A, 0x1E, 0x08, 60), 0.9));
  for (int line = 0; line < int(box.height() / 3) + 1; ++line) {
    QPainterPath grain;
    const double y0 = box.top() + 1.5 + line * 3;
    grain.moveTo(box.left(), y0);
    for (double x = box.left(); x <= box.right() + 6; x += 6)
      grain.lineTo(x, y0 + 0.9 * std::sin((x + seed * 37 + line * 23) / 17.0));
    p.drawPath(grain);
  }
  Grain(p, box.toAlignedRect(), seed, 18, 4);
  p.restore();
}

// The shelf the beacons stand on at the larger window sizes: a dark wooden
// back with a gold edge and a plank on two iron brackets; its top, where the
// pictures stand, is at y 92.
QImage Shelf() {
  QImage image = Blank(220, 125);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  QPainterPath back;
  back.addRoundedRect(QRectF(6, 4, 208, 92), 10, 10);
  p.setOpacity(0.78);
  Wood(p, back, QColor(0x6A, 0x44, 0x22), QColor(0x32, 0x1C, 0x0A), 3);
  p.setOpacity(1);
  p.setPen(QPen(QColor(0xE0, 0xB8, 0x60, 190), 1.5));
  p.setBrush(Qt::NoBrush);
  p.drawRoundedRect(QRectF(6.75, 4.75, 206.5, 90.5), 9.5, 9.5);

  // The brackets under the plank.
  for (double x : {30.0, 174.0}) {
    QPainterPath bracket;
    bracket.moveTo(x, 108);
    bracket.lineTo(x + 16, 108);
    bracket.lineTo(x + 16, 111);
    bracket.cubicTo(x + 9, 113, x + 5, 118, x + 4, 124);
    bracket.lineTo(x, 124);
    bracket.closeSubpath();
    p.setPen(QPen(QColor(0x18, 0x18, 0x1A), 0.8));
    p.setBrush(Ramp(QPointF(x, 108), QPointF(x + 16, 124), {QColor(0x9A, 0x9C, 0xA0), QColor(0x3A, 0x3C, 0x40)}));
    p.drawPath(bracket);
    p.setBrush(QColor(0xD0, 0xD2, 0xD6));
    p.drawEllipse(QPointF(x + 2.5, 121), 1.2, 1.2);
  }

  // The plank: its top in light wood, its front edge darker.
  QPainterPath top;
  top.moveTo(8, 88);
  top.lineTo(212, 88);
  top.lineTo(220, 97);
  top.lineTo(0, 97);
  top.closeSubpath();
  Wood(p, top, QColor(0xE0, 0xAA, 0x64), QColor(0xB0, 0x74, 0x38), 5);
  QPainterPath front;
  front.addRoundedRect(QRectF(0, 96.5, 220, 12), 2, 2);
  Wood(p, front, QColor(0xA0, 0x62, 0x2C), QColor(0x5E, 0x34, 0x12), 7);
  p.setPen(QPen(QColor(255, 236, 200, 150), 1));
  p.drawLine(QPointF(1, 97.2), QPointF(219, 97.2));
  p.setPen(QPen(QColor(0x2A, 0x14, 0x04), 1));
  p.drawLine(QPointF(1, 108.2), QPointF(219, 108.2));
  return image;
}

// A newspaper with its masthead, a picture and columns of print, drawn on
// a 72 x 72 grid.
QImage Newspaper(int size) {
  QImage image = Blank(size, size);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.scale(size / 72.0, size / 72.0);
  // The folded sheet behind.
  p.save();
  p.translate(36, 38);
  p.rotate(-9);
  p.setPen(QPen(QColor(0x80, 0x78, 0x64), 0.8));
  p.setBrush(QColor(0xE4, 0xDC, 0xC4));
  p.drawRect(QRectF(-26, -28, 50, 56));
  p.restore();
  // The front page.
  p.translate(36, 36);
  p.rotate(4);
  p.translate(-36, -36);
  const QRectF page(10, 6, 52, 60);
  p.setPen(QPen(QColor(0x6E, 0x66, 0x52), 0.9));
  p.setBrush(Ramp(page.topLeft(), page.bottomRight(), {QColor(0xFF, 0xFD, 0xF6), QColor(0xEC, 0xE6, 0xD4)}));
  p.drawRect(page);
  const QString masthead = QStringLiteral("NEWS");
  p.setPen(QColor(0x1A, 0x1A, 0x22));
  p.setFont(FitFont(Face("DejaVu Serif", 15, true), masthead, QSizeF(44, 12)));
  p.drawText(QRectF(13, 8, 46, 15), Qt::AlignCenter, masthead);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0xC8, 0x28, 0x1C));
  p.drawRect(QRectF(13, 24, 46, 2));
  // The picture: a blue sky with a sun over a green hill.
  const QRectF photo(13, 29, 20, 16);
  p.setBrush(Ramp(photo.topLeft(), photo.bottomLeft(), {QColor(0x6C, 0xB8, 0xF0), QColor(0xC8, 0xE8, 0xFF)}));
  p.drawRect(photo);
  p.setBrush(QColor(0xFF, 0xC8, 0x30));
  p.drawEllipse(QPointF(28, 33), 2.6, 2.6);
  QPainterPath hill;
  hill.moveTo(13, 45);
  hill.cubicTo(17, 37, 25, 37, 33, 42);
  hill.lineTo(33, 45);
  hill.closeSubpath();
  p.setBrush(QColor(0x4C, 0xA0, 0x3C));
  p.drawPath(hill);
  // The print.
  p.setPen(QPen(QColor(0x70, 0x70, 0x78), 1.4, Qt::SolidLine, Qt::RoundCap));
  for (double y : {31.0, 35.0, 39.0, 43.0}) p.drawLine(QPointF(36, y), QPointF(58, y));
  for (double y : {49.0, 53.0, 57.0, 61.0}) p.drawLine(QPointF(14, y), QPointF(y == 61.0 ? 44 : 58, y));
  p.end();
  return WithShadow(image, QPointF(size / 36.0, size / 24.0), size / 36.0, QColor(0, 0, 0, 120));
}

// One speech bubble with its tail.
void Bubble(QPainter& p, const QRectF& box, const QPolygonF& tail, const QColor& top, const QColor& bottom,
            const QColor& edge) {
  QPainterPath shape;
  shape.addRoundedRect(box, box.height() / 2.4, box.height() / 2.4);
  QPainterPath tip;
  tip.addPolygon(tail);
  tip.closeSubpath();
  shape = shape.united(tip);
  p.setPen(QPen(edge, 1.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(Ramp(box.topLeft(), box.bottomLeft(), {top, bottom}));
  p.drawPath(shape);
  Gloss(p, box.adjusted(2, 1.5, -2, 0), box.height() / 2.6, 90);
}

// Two speech bubbles, a blue one with three dots and an orange one in front
// with two lines of text, drawn on a 72 x 72 grid.
QImage ChatBubbles(int size) {
  QImage image = Blank(size, size);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.scale(size / 72.0, size / 72.0);
  const QRectF blue(4, 7, 46, 30);
  Bubble(p, blue, QPolygonF({QPointF(13, 33), QPointF(24, 35), QPointF(8, 46)}), QColor(0x7C, 0xC4, 0xFF),
         QColor(0x1C, 0x66, 0xD0), QColor(0x0C, 0x3C, 0x8A));
  p.setPen(Qt::NoPen);
  p.setBrush(Qt::white);
  for (double x : {17.0, 27.0, 37.0}) p.drawEllipse(QPointF(x, 22), 3.2, 3.2);
  const QRectF orange(24, 31, 44, 28);
  Bubble(p, orange, QPolygonF({QPointF(52, 55), QPointF(62, 54), QPointF(66, 67)}), QColor(0xFF, 0xDC, 0x6C),
         QColor(0xF0, 0x84, 0x14), QColor(0x94, 0x48, 0x04));
  p.setPen(QPen(QColor(255, 255, 255, 235), 3, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(33, 41), QPointF(59, 41));
  p.drawLine(QPointF(33, 49), QPointF(51, 49));
  p.end();
  return WithShadow(image, QPointF(size / 36.0, size / 24.0), size / 36.0, QColor(0, 0, 0, 120));
}

// The badge after a new message: "NEW" in white on red.
QImage NewBadge() {
  QImage image = Blank(24, 12);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  const QRectF badge(0.5, 0.5, 23, 11);
  p.setPen(QPen(QColor(0x70, 0x00, 0x00), 1));
  p.setBrush(Ramp(badge.topLeft(), badge.bottomLeft(), {QColor(0xFF, 0x6A, 0x50), QColor(0xC8, 0x10, 0x10)}));
  p.drawRoundedRect(badge, 3, 3);
  const QString text = QStringLiteral("NEW");
  p.setFont(FitFont(Face("DejaVu Sans", 9, true), text, QSizeF(20, 8)));
  p.setPen(Qt::white);
  p.drawText(QRectF(0, 0, 24, 12), Qt::AlignCenter, text);
  return image;
}

}  // namespace

QList<Picture> ChatPictures() {
  return {GifPicture("GSirenaB", Siren(QColor(0x20, 0x6A, 0xFF))),
          GifPicture("GSirenaR", Siren(QColor(0xF0, 0x1C, 0x1C))),
          PngPicture("GPolkaNw", Shelf()),
          PngPicture("GNews072", Newspaper(72)),
          PngPicture("GChat072", ChatBubbles(72)),
          PngPicture("GChat048", ChatBubbles(48)),
          PngPicture("GNew", NewBadge())};
}

}  // namespace ruzaduvo::assets
