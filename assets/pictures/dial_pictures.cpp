// The main menu's information dial and clock: lit seven-segment digits in the
// colours of the seven indicators, the clock's digits and colon, and the
// dark glass panel they are drawn on.
#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>

#include "figure_kit.h"
#include "paint_kit.h"
#include "window_pictures.h"

namespace ruzaduvo::assets {
namespace {

constexpr int kCellWidth = 16, kCellHeight = 24;
constexpr double kSlant = 0.08;  // a slight forward lean, as on a real display

// Segments a..g as bits 0..6 (a top, b upper right, c lower right, d bottom,
// e lower left, f upper left, g middle).
constexpr int kDigitSegments[10] = {0x3F, 0x06, 0x5B, 0x4F, 0x66, 0x6D, 0x7D, 0x07, 0x7F, 0x6F};
constexpr int kMinusSegments = 0x40;

struct Lit {
  QColor colour;  // the segment
  QColor core;    // the bright line along its middle
  QColor glow;    // the halo around it
};

QPainterPath Segment(int index) {
  const double left = 3.5, right = 12.5, top = 2.9, middle = 12, bottom = 21.1, half = 1.35, gap = 0.4;
  const QLineF axes[7] = {{left, top, right, top},       {right, top, right, middle},  {right, middle, right, bottom},
                          {left, bottom, right, bottom}, {left, middle, left, bottom}, {left, top, left, middle},
                          {left, middle, right, middle}};
  const QPointF from = axes[index].p1(), to = axes[index].p2();
  // A long hexagon with pointed ends, so that neighbours meet in a mitre.
  const QPointF dir = (to - from) / QLineF(from, to).length();
  const QPointF across(-dir.y(), dir.x());
  const QPointF a = from + dir * gap, b = to - dir * gap;
  QPainterPath path;
  path.moveTo(a);
  path.lineTo(a + dir * half + across * half);
  path.lineTo(b - dir * half + across * half);
  path.lineTo(b);
  path.lineTo(b - dir * half - across * half);
  path.lineTo(a + dir * half - across * half);
  path.closeSubpath();
  return path;
}

// Shears about the cell's middle row, so the glyph stays centred.
QTransform Lean() { return QTransform(1, 0, -kSlant, 1, kSlant * kCellHeight / 2, 0); }

// Paints the glow, then the lit shapes with a bright core; unlit shapes
// show as a faint ghost.
QImage LitShapes(int width, const QList<QPainterPath>& lit, const QList<QPainterPath>& unlit,
                 const QList<QLineF>& cores, const Lit& look) {
  QImage glow = Blank(width, kCellHeight);
  {
    QPainter g(&glow);
    g.setRenderHint(QPainter::Antialiasing);
    g.setPen(Qt::NoPen);
    g.setBrush(look.glow);
    for (const QPainterPath& path : lit) g.drawPath(path);
  }
  QImage image = Blank(width, kCellHeight);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(Qt::NoPen);
  QColor ghost = look.colour;
  ghost.setAlpha(34);
  p.setBrush(ghost);
  for (const QPainterPath& path : unlit) p.drawPath(path);
  p.drawImage(0, 0, Blurred(glow, 2.2));
  p.setBrush(look.colour);
  for (const QPainterPath& path : lit) p.drawPath(path);
  p.setPen(QPen(look.core, 0.8, Qt::SolidLine, Qt::RoundCap));
  for (const QLineF& line : cores) p.drawLine(line);
  return image;
}

QImage Digit(int segments, const Lit& look) {
  const QTransform lean = Lean();
  QList<QPainterPath> lit, unlit;
  QList<QLineF> cores;
  for (int i = 0; i < 7; ++i) {
    const QPainterPath path = lean.map(Segment(i));
    if (segments & (1 << i)) {
      lit << path;
      // The core runs along the hexagon's long axis, short of its points.
      const QRectF r = Segment(i).boundingRect();
      const bool across = r.width() > r.height();
      const QPointF c = r.center();
      const double reach = (across ? r.width() : r.height()) / 2 - 1.6;
      const QLineF axis = across ? QLineF(c.x() - reach, c.y(), c.x() + reach, c.y())
                                 : QLineF(c.x(), c.y() - reach, c.x(), c.y() + reach);
      cores << lean.map(axis);
    } else {
      unlit << path;
    }
  }
  return LitShapes(kCellWidth, lit, unlit, cores, look);
}

QImage Colon(const Lit& look) {
  const int width = 8;
  const QTransform lean = Lean();
  QList<QPainterPath> dots;
  QList<QLineF> cores;
  for (double y : {8.4, 15.6}) {
    QPainterPath dot;
    dot.addRoundedRect(QRectF(2.5, y - 1.5, 3, 3), 0.7, 0.7);
    dots << lean.map(dot);
    cores << lean.map(QLineF(3.7, y, 4.3, y));
  }
  return LitShapes(width, dots, {}, cores, look);
}

QImage Panel() {
  const int width = 190, height = 44;
  QImage image = Blank(width, height);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  const QRectF outer(0.5, 0.5, width - 1, height - 1);
  // A metal bevel: light along the top edge, dark along the bottom.
  const QLinearGradient bevel = Ramp(outer.topLeft(), outer.bottomLeft(),
                                     {QColor(0xC8, 0xD0, 0xDA), QColor(0x6A, 0x74, 0x80), QColor(0x22, 0x28, 0x30)});
  p.setPen(QPen(QColor(0x10, 0x14, 0x18), 1));
  p.setBrush(bevel);
  p.drawRoundedRect(outer, 9, 9);
  const QRectF glass = outer.adjusted(3, 3, -3, -3);
  const QLinearGradient dark = Ramp(glass.topLeft(), glass.bottomLeft(),
                                    {QColor(0x1E, 0x2A, 0x36), QColor(0x0C, 0x12, 0x1A), QColor(0x06, 0x09, 0x0E)});
  p.setPen(QPen(QColor(0x04, 0x06, 0x08), 1));
  p.setBrush(dark);
  p.drawRoundedRect(glass, 6.5, 6.5);
  // Light caught by the lower lip of the glass, and a reflection over its top.
  p.setPen(QPen(QColor(0x80, 0x98, 0xB0, 70), 1));
  p.setBrush(Qt::NoBrush);
  p.drawLine(QPointF(glass.left() + 8, glass.bottom() - 1), QPointF(glass.right() - 8, glass.bottom() - 1));
  QPainterPath reflection;
  reflection.moveTo(glass.left() + 4, glass.top() + 1.5);
  reflection.lineTo(glass.right() - 4, glass.top() + 1.5);
  reflection.lineTo(glass.right() - 4, glass.top() + 9);
  reflection.quadTo(QPointF(glass.center().x(), glass.top() + 15), QPointF(glass.left() + 4, glass.top() + 11));
  reflection.closeSubpath();
  const QLinearGradient shine = Ramp(QPointF(0, glass.top()), QPointF(0, glass.top() + 14),
                                     {QColor(255, 255, 255, 46), QColor(255, 255, 255, 4)});
  p.setPen(Qt::NoPen);
  p.setBrush(shine);
  p.drawPath(reflection);
  return image;
}

}  // namespace

QList<Picture> DialPictures() {
  const struct {
    char letter;
    Lit look;
  } indicators[] = {
      {'R', {QColor(0xFF, 0x3A, 0x2E), QColor(0xFF, 0xC8, 0xB8), QColor(0xFF, 0x20, 0x10, 170)}},
      {'A', {QColor(0x22, 0xE4, 0xF0), QColor(0xD8, 0xFF, 0xFF), QColor(0x00, 0xC8, 0xE0, 160)}},
      {'G', {QColor(0x2E, 0xE0, 0x58), QColor(0xC8, 0xFF, 0xD4), QColor(0x00, 0xC0, 0x30, 160)}},
      {'Y', {QColor(0xFF, 0xD0, 0x1C), QColor(0xFF, 0xF6, 0xC8), QColor(0xFF, 0xA8, 0x00, 160)}},
      {'V', {QColor(0xB8, 0x6C, 0xFF), QColor(0xEC, 0xD8, 0xFF), QColor(0x90, 0x40, 0xFF, 170)}},
      {'L', {QColor(0xB4, 0xF0, 0x1E), QColor(0xF0, 0xFF, 0xC8), QColor(0x90, 0xD8, 0x00, 160)}},
      {'N', {QColor(0x46, 0x74, 0xFF), QColor(0xC8, 0xD6, 0xFF), QColor(0x20, 0x40, 0xFF, 190)}},
  };
  QList<Picture> out;
  for (const auto& indicator : indicators) {
    const QString base = QString("G%1Clock").arg(indicator.letter);
    for (int digit = 0; digit <= 9; ++digit)
      out << PngPicture(base + QString::number(digit), Digit(kDigitSegments[digit], indicator.look));
    out << PngPicture(base + "M", Digit(kMinusSegments, indicator.look));
  }
  const Lit clock{QColor(0xB8, 0xDA, 0xFF), QColor(0xFF, 0xFF, 0xFF), QColor(0x40, 0x90, 0xFF, 190)};
  for (int digit = 0; digit <= 9; ++digit)
    out << PngPicture("GBClock" + QString::number(digit), Digit(kDigitSegments[digit], clock));
  out << PngPicture("GBClockP", Colon(clock));
  out << PngPicture("GClockBG", Panel());
  return out;
}

}  // namespace ruzaduvo::assets
