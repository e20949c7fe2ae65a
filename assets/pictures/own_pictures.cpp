// The program's own pictures: table pieces, bubbles, stars, timers, button
// skins, menu screen pictures, language banners, flags, cursors and the
// end-of-series pictures.
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QRandomGenerator>
#include <QTransform>

#include <cmath>

#include "paint_kit.h"
#include "picture_set.h"
#include "window_pictures.h"

namespace ruzaduvo::assets {
namespace {

const QStringList kLanguageCodes = {"Eng", "Rus", "Deu", "Fra", "Spa", "Chi", "Ita", "Cze"};

// ---- materials -------------------------------------------------------------

void Parchment(QPainter& p, const QRectF& box, double radius, int seed) {
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  QPainterPath clip;
  clip.addRoundedRect(box, radius, radius);
  p.setClipPath(clip);
  QRadialGradient g(box.center(), std::max(box.width(), box.height()) * 0.7);
  g.setColorAt(0, QColor(0xFF, 0xF8, 0xE4));
  g.setColorAt(0.7, QColor(0xF6, 0xE7, 0xC1));
  g.setColorAt(1, QColor(0xE2, 0xC9, 0x92));
  p.fillRect(box, g);
  Grain(p, box.toRect(), seed, 14, 18);
  p.restore();
}

void Wood(QPainter& p, const QRectF& box, double radius, int seed) {
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  QPainterPath clip;
  clip.addRoundedRect(box, radius, radius);
  p.setClipPath(clip);
  QLinearGradient g(box.topLeft(), box.bottomLeft());
  g.setColorAt(0, QColor(0x9A, 0x5B, 0x2E));
  g.setColorAt(0.5, QColor(0x7A, 0x40, 0x1C));
  g.setColorAt(1, QColor(0x55, 0x2A, 0x10));
  p.fillRect(box, g);
  QRandomGenerator random{quint32(seed)};
  for (int i = 0; i < int(box.height() / 2); ++i) {  // grain lines
    double y = box.top() + random.bounded(box.height());
    QPainterPath line;
    line.moveTo(box.left(), y);
    double phase = random.bounded(6.28);
    for (double x = box.left(); x <= box.right(); x += 6)
      line.lineTo(x, y + 1.6 * std::sin(phase + x / 37.0) + 0.8 * std::sin(x / 11.0));
    p.setPen(QPen(QColor(random.bounded(2) ? 40 : 200, 20, 0, 18 + int(random.bounded(30))), 0.8 + random.bounded(1.2)));
    p.drawPath(line);
  }
  p.restore();
}

void InnerShadow(QPainter& p, const QRectF& box, double radius, int strength) {
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  QPainterPath clip;
  clip.addRoundedRect(box, radius, radius);
  p.setClipPath(clip);
  for (int i = 0; i < 6; ++i) {
    p.setPen(QPen(QColor(0, 0, 0, strength * (6 - i) / 6), 1.2));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(box.adjusted(i, i, -i * 0.3, -i * 0.3), radius, radius);
  }
  p.restore();
}

QLinearGradient Gold(const QRectF& box) {
  QLinearGradient g(box.topLeft(), box.bottomRight());
  g.setColorAt(0, QColor(0xFF, 0xF1, 0xA8));
  g.setColorAt(0.35, QColor(0xD4, 0xA5, 0x3A));
  g.setColorAt(0.6, QColor(0xFF, 0xE0, 0x82));
  g.setColorAt(1, QColor(0x8C, 0x62, 0x12));
  return g;
}

void GoldRim(QPainter& p, const QRectF& box, double radius, double width) {
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(QBrush(Gold(box)), width));
  p.setBrush(Qt::NoBrush);
  p.drawRoundedRect(box.adjusted(width / 2, width / 2, -width / 2, -width / 2), radius, radius);
  p.restore();
}

// ---- table pieces ----------------------------------------------------------

QImage CribShow() {
  QImage image = Blank(420, 310);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  QImage shadowed = Blank(420, 310);
  {
    QPainter s(&shadowed);
    s.setRenderHint(QPainter::Antialiasing);
    s.setBrush(Qt::black);
    s.setPen(Qt::NoPen);
    s.drawRoundedRect(QRectF(6, 6, 408, 298), 24, 24);
  }
  p.drawImage(4, 5, Blurred(shadowed, 5));
  QRectF outer(4, 3, 408, 298);
  Wood(p, outer, 24, 7);
  GoldRim(p, outer, 24, 3);
  QRectF inner = outer.adjusted(20, 20, -20, -20);
  Parchment(p, inner, 12, 8);
  InnerShadow(p, inner, 12, 70);
  // Faint suit watermarks in the corners of the sheet.
  QFont suits = Face("DejaVu Sans", 34, true);
  p.setFont(suits);
  const QString glyphs[4] = {QString::fromUtf8("♥"), QString::fromUtf8("♦"), QString::fromUtf8("♣"),
                             QString::fromUtf8("♠")};
  const QColor tints[4] = {QColor(200, 0, 0, 34), QColor(200, 0, 0, 34), QColor(0, 0, 0, 30), QColor(0, 0, 0, 30)};
  const QPointF corners[4] = {inner.topLeft() + QPointF(8, 40), inner.topRight() + QPointF(-36, 40),
                              inner.bottomLeft() + QPointF(8, -8), inner.bottomRight() + QPointF(-36, -8)};
  for (int i = 0; i < 4; ++i) {
    p.setPen(tints[i]);
    p.drawText(corners[i], glyphs[i]);
  }
  // A row of peg holes along the top and bottom rails, as on a board.
  for (int row = 0; row < 2; ++row) {
    double y = row == 0 ? outer.top() + 10 : outer.bottom() - 10;
    for (int i = 0; i < 30; ++i) {
      double x = outer.left() + 40 + i * (outer.width() - 80) / 29.0;
      p.setPen(Qt::NoPen);
      p.setBrush(QColor(30, 12, 0, 200));
      p.drawEllipse(QPointF(x, y), 2.2, 2.2);
      p.setBrush(QColor(255, 220, 160, 60));
      p.drawEllipse(QPointF(x + 0.6, y + 0.8), 1.2, 1.2);
    }
  }
  // Two pegs in the holes.
  for (int k = 0; k < 2; ++k) {
    double x = outer.left() + 40 + (k == 0 ? 9 : 17) * (outer.width() - 80) / 29.0;
    double y = k == 0 ? outer.top() + 10 : outer.bottom() - 10;
    QRadialGradient g(QPointF(x - 1.5, y - 1.5), 5);
    g.setColorAt(0, k == 0 ? QColor(255, 160, 160) : QColor(170, 200, 255));
    g.setColorAt(1, k == 0 ? QColor(160, 0, 0) : QColor(0, 40, 160));
    p.setBrush(g);
    p.drawEllipse(QPointF(x, y), 4.5, 4.5);
  }
  // A thin rule under the heading line.
  p.setPen(QPen(QColor(150, 40, 30, 120), 1.4));
  p.drawLine(QPointF(inner.left() + 24, inner.bottom() - 54), QPointF(inner.right() - 24, inner.bottom() - 54));
  return image;
}

QImage Ramka(int width, int height, QColor accent, int seed) {
  QImage image = Blank(width, height);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  const double s = height / 60.0;
  QRectF outer(1 * s, 1 * s, width - 2 * s, height - 2.5 * s);
  double radius = 12 * s;
  QLinearGradient rim(outer.topLeft(), outer.bottomLeft());
  rim.setColorAt(0, accent.lighter(160));
  rim.setColorAt(0.45, accent);
  rim.setColorAt(1, accent.darker(190));
  p.setPen(QPen(accent.darker(250), 1.0 * s));
  p.setBrush(rim);
  p.drawRoundedRect(outer, radius, radius);
  QRectF inner = outer.adjusted(5 * s, 5 * s, -5 * s, -5 * s);
  Parchment(p, inner, radius * 0.6, seed);
  InnerShadow(p, inner, radius * 0.6, 60);
  GoldRim(p, inner.adjusted(-1.5 * s, -1.5 * s, 1.5 * s, 1.5 * s), radius * 0.65, 1.6 * s);
  // Diamonds at the four corners of the rim.
  const QPointF corners[4] = {outer.topLeft() + QPointF(6, 6) * s, outer.topRight() + QPointF(-6, 6) * s,
                              outer.bottomLeft() + QPointF(6, -6) * s, outer.bottomRight() + QPointF(-6, -6) * s};
  for (const QPointF& c : corners) {
    QPainterPath d;
    d.moveTo(c + QPointF(0, -3.2 * s));
    d.lineTo(c + QPointF(3.2 * s, 0));
    d.lineTo(c + QPointF(0, 3.2 * s));
    d.lineTo(c + QPointF(-3.2 * s, 0));
    d.closeSubpath();
    QRadialGradient g(c - QPointF(1, 1) * s, 4 * s);
    g.setColorAt(0, QColor(255, 250, 210));
    g.setColorAt(1, QColor(190, 140, 40));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawPath(d);
  }
  Gloss(p, outer, radius, 50);
  return image;
}

QImage Tablo(int width, int height) {
  QImage image = Blank(width, height);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  const double s = width / 155.0;
  QRectF outer(0.5 * s, 0.5 * s, width - 1 * s, height - 1.5 * s);
  double radius = 10 * s;
  QLinearGradient felt(outer.topLeft(), outer.bottomLeft());
  felt.setColorAt(0, QColor(0x1F, 0x6B, 0x3A));
  felt.setColorAt(1, QColor(0x0B, 0x3B, 0x1E));
  p.setPen(Qt::NoPen);
  p.setBrush(felt);
  p.drawRoundedRect(outer, radius, radius);
  Grain(p, outer.toRect(), 11, 12, 20);
  GoldRim(p, outer, radius, 2.6 * s);
  Gloss(p, outer.adjusted(2 * s, 2 * s, -2 * s, -2 * s), radius, 40);
  // The four fields the scores are written into.
  const QRectF fields[4] = {QRectF(15, 15, 125, 31), QRectF(15, 50, 35, 31), QRectF(55, 50, 45, 31),
                            QRectF(105, 50, 35, 31)};
  for (const QRectF& f : fields) {
    QRectF r(f.left() * s, f.top() * s, f.width() * s, f.height() * s);
    QLinearGradient well(r.topLeft(), r.bottomLeft());
    well.setColorAt(0, QColor(0xF3, 0xEC, 0xD6));
    well.setColorAt(1, QColor(0xFF, 0xFD, 0xF5));
    p.setPen(QPen(QColor(0x07, 0x26, 0x12), 1.0 * s));
    p.setBrush(well);
    p.drawRoundedRect(r, 5 * s, 5 * s);
    InnerShadow(p, r, 5 * s, 50);
  }
  return image;
}

QImage Star(int size, bool red) {
  QImage image = Blank(size, size);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  QPointF c(size / 2.0, size / 2.0 + size * 0.04);
  QPainterPath star = StarPath(c, size * 0.48, size * 0.2);
  QRadialGradient g(c - QPointF(size * 0.12, size * 0.15), size * 0.55);
  if (red) {
    g.setColorAt(0, QColor(0xFF, 0xB0, 0xA0));
    g.setColorAt(0.45, QColor(0xF0, 0x30, 0x20));
    g.setColorAt(1, QColor(0x90, 0x08, 0x08));
  } else {
    g.setColorAt(0, QColor(0xFF, 0xFF, 0xD0));
    g.setColorAt(0.45, QColor(0xFF, 0xD5, 0x20));
    g.setColorAt(1, QColor(0xC0, 0x78, 0x00));
  }
  p.setPen(QPen(red ? QColor(0x60, 0, 0) : QColor(0x80, 0x4A, 0), std::max(0.8, size / 30.0),
                Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(g);
  p.drawPath(star);
  // Bevel: lighter facets towards the top-left.
  p.setPen(Qt::NoPen);
  for (int i = 0; i < 5; ++i) {
    double a = (-90 + i * 72) * M_PI / 180.0, b = (-90 + i * 72 + 36) * M_PI / 180.0;
    QPainterPath facet;
    facet.moveTo(c);
    facet.lineTo(c + QPointF(std::cos(a), std::sin(a)) * size * 0.46);
    facet.lineTo(c + QPointF(std::cos(b), std::sin(b)) * size * 0.19);
    facet.closeSubpath();
    p.setBrush(QColor(255, 255, 255, i == 4 || i == 0 ? 70 : 25));
    p.drawPath(facet);
  }
  return WithShadow(image, QPointF(size / 25.0 + 0.5, size / 20.0 + 0.5), size / 25.0 + 0.8, QColor(0, 0, 0, 110));
}

QImage Bubble(int width, int height, QColor colour) {
  QImage image = Blank(width, height);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  QRectF box(0.5, 0.5, width - 1.0, height - 1.0);
  double radius = height / 2.0 - 0.5;
  QLinearGradient g(box.topLeft(), box.bottomLeft());
  g.setColorAt(0, colour.lighter(145));
  g.setColorAt(0.5, colour);
  g.setColorAt(1, colour.darker(150));
  p.setPen(QPen(colour.darker(220), std::max(1.0, height / 20.0)));
  p.setBrush(g);
  p.drawRoundedRect(box, radius, radius);
  Gloss(p, box, radius, 120);
  return image;
}

QImage TimerFace(bool red) {
  const int size = 50;
  QImage image = Blank(size, size);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  QPointF c(25, 26.5);
  QColor base = red ? QColor(0xE5, 0x1C, 0x1C) : QColor(0xF5, 0xC0, 0x10);
  // Crown of the stopwatch.
  p.setPen(Qt::NoPen);
  p.setBrush(base.darker(140));
  p.drawRoundedRect(QRectF(21.5, 0.5, 7, 5), 1.5, 1.5);
  QRadialGradient ring(c - QPointF(6, 6), 30);
  ring.setColorAt(0, base.lighter(150));
  ring.setColorAt(0.6, base);
  ring.setColorAt(1, base.darker(180));
  p.setBrush(ring);
  p.drawEllipse(c, 22.5, 22.5);
  QRadialGradient face(c - QPointF(4, 5), 22);
  face.setColorAt(0, QColor(255, 255, 255));
  face.setColorAt(1, QColor(0xE6, 0xE6, 0xE0));
  p.setBrush(face);
  p.drawEllipse(c, 17.5, 17.5);
  p.setPen(QPen(QColor(60, 60, 60), 1.2, Qt::SolidLine, Qt::RoundCap));
  for (int i = 0; i < 12; ++i) {
    double a = i * M_PI / 6;
    double r1 = i % 3 == 0 ? 13.0 : 14.5;
    p.drawLine(c + QPointF(std::cos(a), std::sin(a)) * r1, c + QPointF(std::cos(a), std::sin(a)) * 16.5);
  }
  Gloss(p, QRectF(c.x() - 17, c.y() - 17, 34, 34), 17, 70);
  return image;
}

// ---- button skins ----------------------------------------------------------

QImage ButtonWhole(int height, bool nata) {
  const int width = height * 5;
  QImage image = Blank(width, height);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  const double s = height / 30.0;
  QRectF box(0.5, 0.5, width - 1.0, height - 1.0);
  if (!nata) {
    double radius = 7 * s;
    QLinearGradient g(box.topLeft(), box.bottomLeft());
    g.setColorAt(0, QColor(0xFF, 0x70, 0x60));
    g.setColorAt(0.48, QColor(0xE0, 0x10, 0x08));
    g.setColorAt(0.52, QColor(0xC8, 0x00, 0x00));
    g.setColorAt(1, QColor(0x80, 0x00, 0x00));
    p.setPen(QPen(QColor(0x50, 0, 0), 1.2 * s));
    p.setBrush(g);
    p.drawRoundedRect(box, radius, radius);
    Gloss(p, box.adjusted(1.5 * s, 1 * s, -1.5 * s, 0), radius, 120);
    p.setPen(QPen(QColor(255, 150, 140, 120), 1.0 * s));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(box.adjusted(1.5 * s, 1.5 * s, -1.5 * s, -1.5 * s), radius - s, radius - s);
  } else {
    double radius = box.height() / 2;
    QLinearGradient rim(box.topLeft(), box.bottomLeft());
    rim.setColorAt(0, QColor(0xFF, 0xF0, 0xB0));
    rim.setColorAt(0.5, QColor(0xC8, 0x96, 0x30));
    rim.setColorAt(1, QColor(0x7A, 0x55, 0x10));
    p.setPen(Qt::NoPen);
    p.setBrush(rim);
    p.drawRoundedRect(box, radius, radius);
    QRectF inner = box.adjusted(2.6 * s, 2.6 * s, -2.6 * s, -2.6 * s);
    QLinearGradient g(inner.topLeft(), inner.bottomLeft());
    g.setColorAt(0, QColor(0xFF, 0x40, 0x30));
    g.setColorAt(0.5, QColor(0xE8, 0x00, 0x00));
    g.setColorAt(1, QColor(0xA0, 0x00, 0x00));
    p.setBrush(g);
    p.drawRoundedRect(inner, inner.height() / 2, inner.height() / 2);
    Gloss(p, inner, inner.height() / 2, 140);
  }
  return image;
}

QList<Picture> ButtonSkins() {
  QList<Picture> out;
  for (bool nata : {false, true}) {
    for (int height : {30, 45, 60}) {
      QImage whole = ButtonWhole(height, nata);
      const int cap = nata ? height / 2 + 1 : int(std::lround(height * 0.4));
      const QString base = QString(nata ? "Q" : "R") + QString::number(height - 1);
      out << PngPicture(base + "_L", whole.copy(0, 0, cap, height));
      out << PngPicture(base + "_R", whole.copy(whole.width() - cap, 0, cap, height));
      out << PngPicture(base + "_2", whole.copy(whole.width() / 2 - 4, 0, 8, height));
    }
  }
  return out;
}

// ---- little cards for the menu pictures ------------------------------------

void MiniCard(QPainter& p, const QRectF& box, const QString& rank, int suit, bool back = false) {
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  double radius = box.width() * 0.1;
  p.setPen(QPen(QColor(60, 60, 60), 0.8));
  if (back) {
    QLinearGradient g(box.topLeft(), box.bottomRight());
    g.setColorAt(0, QColor(0x2A, 0x4F, 0xB8));
    g.setColorAt(1, QColor(0x10, 0x22, 0x6A));
    p.setBrush(Qt::white);
    p.drawRoundedRect(box, radius, radius);
    QRectF inner = box.adjusted(box.width() * 0.08, box.width() * 0.08, -box.width() * 0.08, -box.width() * 0.08);
    p.setBrush(g);
    p.setPen(Qt::NoPen);
    p.drawRoundedRect(inner, radius * 0.6, radius * 0.6);
    p.setClipRect(inner);
    p.setPen(QPen(QColor(255, 255, 255, 60), 1.0));
    for (double d = -inner.height(); d < inner.width(); d += inner.width() / 6) {
      p.drawLine(QPointF(inner.left() + d, inner.top()), QPointF(inner.left() + d + inner.height(), inner.bottom()));
      p.drawLine(QPointF(inner.right() - d, inner.top()), QPointF(inner.right() - d - inner.height(), inner.bottom()));
    }
    p.restore();
    return;
  }
  QLinearGradient g(box.topLeft(), box.bottomLeft());
  g.setColorAt(0, QColor(255, 255, 255));
  g.setColorAt(1, QColor(0xEE, 0xEE, 0xE6));
  p.setBrush(g);
  p.drawRoundedRect(box, radius, radius);
  const QString glyphs[4] = {QString::fromUtf8("♥"), QString::fromUtf8("♦"), QString::fromUtf8("♣"),
                             QString::fromUtf8("♠")};
  QColor ink = suit < 2 ? QColor(0xD0, 0x10, 0x10) : QColor(0x10, 0x10, 0x10);
  p.setPen(ink);
  p.setFont(Face("DejaVu Serif", box.width() * 0.26, true));
  p.drawText(QRectF(box.left() + box.width() * 0.06, box.top() + box.width() * 0.04, box.width() * 0.4,
                    box.width() * 0.3),
             Qt::AlignCenter, rank);
  p.setFont(Face("DejaVu Sans", box.width() * 0.22));
  p.drawText(QRectF(box.left() + box.width() * 0.06, box.top() + box.width() * 0.3, box.width() * 0.4,
                    box.width() * 0.26),
             Qt::AlignCenter, glyphs[suit]);
  p.setFont(Face("DejaVu Sans", box.width() * 0.6));
  p.drawText(box.adjusted(0, box.height() * 0.12, 0, 0), Qt::AlignCenter, glyphs[suit]);
  p.restore();
}

QImage CardFan(int width, int height, double spread) {
  QImage image = Blank(width, height);
  {
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    const QString ranks[5] = {"10", "J", "Q", "K", "A"};
    const int suits[5] = {0, 3, 1, 2, 0};
    QPointF pivot(width / 2.0, height * 0.86);
    for (int i = 0; i < 5; ++i) {
      p.save();
      p.translate(pivot);
      p.rotate((i - 2) * 15 * spread);
      MiniCard(p, QRectF(-33, -132, 66, 94), ranks[i], suits[i]);
      p.restore();
    }
  }
  return WithShadow(image, QPointF(3, 4), 4, QColor(0, 0, 0, 120));
}

QImage Board(int width, int height, int pegStep) {
  QImage image = Blank(width, height);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  QRectF box(width * 0.22, 6, width * 0.56, height - 14);
  QImage shape = Blank(width, height);
  {
    QPainter s(&shape);
    s.setRenderHint(QPainter::Antialiasing);
    s.setBrush(Qt::black);
    s.setPen(Qt::NoPen);
    s.drawRoundedRect(box, 14, 14);
  }
  p.drawImage(3, 4, Blurred(shape, 4));
  Wood(p, box, 14, 21);
  GoldRim(p, box, 14, 2);
  // Three tracks of holes in groups of five.
  const QColor pegColours[3] = {QColor(0xE0, 0x20, 0x20), QColor(0x20, 0x60, 0xE0), QColor(0x20, 0xA0, 0x30)};
  for (int track = 0; track < 3; ++track) {
    double x = box.left() + box.width() * (0.25 + track * 0.25);
    for (int hole = 0; hole < 30; ++hole) {
      double y = box.bottom() - 14 - hole * (box.height() - 28) / 29.0 - (hole / 5) * 0.0;
      p.setPen(Qt::NoPen);
      p.setBrush(QColor(20, 8, 0, 220));
      p.drawEllipse(QPointF(x, y), 1.9, 1.9);
      bool peg = (hole == (pegStep + track * 7) % 30) || (hole == (pegStep + track * 7 + 26) % 30);
      if (peg) {
        QRadialGradient g(QPointF(x - 1.2, y - 1.5), 5);
        g.setColorAt(0, pegColours[track].lighter(180));
        g.setColorAt(1, pegColours[track].darker(130));
        p.setBrush(g);
        p.drawEllipse(QPointF(x, y - 1), 3.6, 3.6);
      }
    }
  }
  return image;
}

QImage Logo() {
  QImage image = Blank(kLogoSize, kLogoSize);
  QPainter p(&image);
  PaintLogo(p);
  return image;
}

QImage TitlePlaque() {
  const int width = 600, height = 180;
  QImage image = Blank(width, height);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  QRectF box(6, 6, width - 12, height - 12);
  QImage shape = Blank(width, height);
  {
    QPainter s(&shape);
    s.setRenderHint(QPainter::Antialiasing);
    s.setBrush(Qt::black);
    s.drawRoundedRect(box, 26, 26);
  }
  p.drawImage(3, 4, Blurred(shape, 5));
  QLinearGradient velvet(box.topLeft(), box.bottomLeft());
  velvet.setColorAt(0, QColor(0x2B, 0x1A, 0x6E));
  velvet.setColorAt(1, QColor(0x0E, 0x07, 0x30));
  p.setPen(Qt::NoPen);
  p.setBrush(velvet);
  p.drawRoundedRect(box, 26, 26);
  Grain(p, box.toRect(), 31, 10, 15);
  GoldRim(p, box, 26, 5);
  GoldRim(p, box.adjusted(10, 10, -10, -10), 18, 1.5);
  // Laurel branches at both ends.
  for (int side = 0; side < 2; ++side) {
    p.save();
    p.translate(side == 0 ? 50 : width - 50, height / 2.0);
    if (side == 1) p.scale(-1, 1);
    for (int i = 0; i < 7; ++i) {
      double t = i / 6.0;
      QPointF at(-6 + 18 * std::sin(t * 2.6), 50 - 100 * t);
      for (int leaf = -1; leaf <= 1; leaf += 2) {
        p.save();
        p.translate(at);
        p.rotate(leaf * 40 - 10);
        QLinearGradient g(QPointF(0, -6), QPointF(0, 6));
        g.setColorAt(0, QColor(0xFF, 0xE8, 0x90));
        g.setColorAt(1, QColor(0xB0, 0x80, 0x20));
        p.setBrush(g);
        p.drawEllipse(QRectF(0, -3.5, 17, 7));
        p.restore();
      }
    }
    p.restore();
  }
  QImage crown = Emoji(QString::fromUtf8("👑"), 44);
  p.drawImage(QPointF(width / 2.0 - 22, 12), crown);
  Gloss(p, box.adjusted(4, 4, -4, -4), 22, 45);
  return image;
}

QImage LanguageTitle(const QString& text) {
  QImage image = Blank(800, 140);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  QFont font = FitFont(Face("DejaVu Serif", 110, true, true), text, QSizeF(640, 112));
  QLinearGradient gold(0, 20, 0, 120);
  gold.setColorAt(0, QColor(0xFF, 0xFB, 0xC8));
  gold.setColorAt(0.45, QColor(0xFF, 0xCC, 0x33));
  gold.setColorAt(0.55, QColor(0xE0, 0x98, 0x10));
  gold.setColorAt(1, QColor(0xFF, 0xE0, 0x70));
  FancyText(p, QRectF(0, 0, 800, 140), text, font, gold, QColor(0x5A, 0x22, 0x00), 3, QColor(0, 0, 0, 190),
            QPointF(4, 5));
  // Suit symbols on both sides.
  QPainterPath path;
  path.addText(0, 0, font, text);
  double half = path.boundingRect().width() / 2;
  const QString suits[2] = {QString::fromUtf8("♠"), QString::fromUtf8("♥")};
  for (int side = 0; side < 2; ++side) {
    double x = side == 0 ? 400 - half - 62 : 400 + half + 18;
    FancyText(p, QRectF(x, 30, 44, 80), suits[side], Face("DejaVu Sans", 56, true),
              side == 0 ? QBrush(QColor(20, 20, 30)) : QBrush(QColor(0xD8, 0x10, 0x10)), QColor(0xFF, 0xE0, 0x80), 1.5,
              QColor(0, 0, 0, 150), QPointF(3, 3));
  }
  return image;
}

QImage Ribbon(const QString& text, QColor colour) {
  const int width = 600, height = 90;
  QImage image = Blank(width, height);
  {
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // Folded tails behind the band.
    for (int side = 0; side < 2; ++side) {
      QPainterPath tail;
      double x0 = side == 0 ? 8 : width - 8, dir = side == 0 ? 1 : -1;
      tail.moveTo(x0, 30);
      tail.lineTo(x0 + dir * 70, 30);
      tail.lineTo(x0 + dir * 70, 82);
      tail.lineTo(x0, 82);
      tail.lineTo(x0 + dir * 22, 56);
      tail.closeSubpath();
      p.setPen(QPen(colour.darker(260), 1.5));
      p.setBrush(colour.darker(160));
      p.drawPath(tail);
      QPainterPath fold;
      fold.moveTo(x0 + dir * 50, 72);
      fold.lineTo(x0 + dir * 70, 82);
      fold.lineTo(x0 + dir * 70, 72);
      fold.closeSubpath();
      p.setBrush(colour.darker(300));
      p.drawPath(fold);
    }
    QRectF band(50, 8, width - 100, 64);
    QLinearGradient g(band.topLeft(), band.bottomLeft());
    g.setColorAt(0, colour.lighter(150));
    g.setColorAt(0.5, colour);
    g.setColorAt(1, colour.darker(170));
    QPainterPath bandPath;
    bandPath.moveTo(band.topLeft());
    bandPath.quadTo(QPointF(width / 2.0, band.top() - 8), band.topRight());
    bandPath.lineTo(band.bottomRight());
    bandPath.quadTo(QPointF(width / 2.0, band.bottom() - 8), band.bottomLeft());
    bandPath.closeSubpath();
    p.setPen(QPen(colour.darker(260), 1.5));
    p.setBrush(g);
    p.drawPath(bandPath);
    // Stitching along the band edges.
    QPen stitch(QColor(0xFF, 0xE4, 0x9A, 190), 1.4, Qt::DashLine);
    p.setPen(stitch);
    QPainterPath top, bottom;
    top.moveTo(band.left() + 6, band.top() + 6);
    top.quadTo(QPointF(width / 2.0, band.top() - 2), QPointF(band.right() - 6, band.top() + 6));
    bottom.moveTo(band.left() + 6, band.bottom() - 6);
    bottom.quadTo(QPointF(width / 2.0, band.bottom() - 14), QPointF(band.right() - 6, band.bottom() - 6));
    p.drawPath(top);
    p.drawPath(bottom);
    QFont font = FitFont(Face("DejaVu Serif", 40, true), text, QSizeF(band.width() - 50, 44));
    QLinearGradient gold(0, 20, 0, 64);
    gold.setColorAt(0, QColor(0xFF, 0xF6, 0xC0));
    gold.setColorAt(1, QColor(0xF0, 0xB0, 0x30));
    FancyText(p, band.adjusted(0, -4, 0, -4), text, font, gold, colour.darker(300), 1.6, QColor(0, 0, 0, 150),
              QPointF(2, 3));
  }
  return WithShadow(image, QPointF(2, 3), 3, QColor(0, 0, 0, 110));
}

QImage Flag(const QString& emoji) {
  QImage glyph = Emoji(emoji, 96);
  QImage image = Blank(100, 68);
  QPainter p(&image);
  p.setRenderHint(QPainter::SmoothPixmapTransform);
  // The emoji flags are square canvases with the flag in the middle band.
  QImage flag = glyph.copy(QRect(0, 0, 96, 96));
  int top = 96, bottom = -1;
  for (int y = 0; y < 96; ++y)
    for (int x = 0; x < 96; ++x)
      if (qAlpha(flag.pixel(x, y)) > 20) top = std::min(top, y), bottom = std::max(bottom, y);
  if (bottom > top) flag = flag.copy(0, top, 96, bottom - top + 1);
  QImage scaled = flag.scaled(92, 62, Qt::KeepAspectRatio, Qt::SmoothTransformation);
  p.drawImage((100 - scaled.width()) / 2, (68 - scaled.height()) / 2 - 1, scaled);
  p.end();
  return WithShadow(image, QPointF(2, 2), 2, QColor(0, 0, 0, 110));
}

// ---- cursors ---------------------------------------------------------------

QImage ArrowCursor() {
  QImage image = Blank(32, 32);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  QPainterPath arrow;
  arrow.moveTo(2, 1);
  arrow.lineTo(2, 24);
  arrow.lineTo(8, 18.5);
  arrow.lineTo(12.5, 28);
  arrow.lineTo(16.5, 26);
  arrow.lineTo(12, 17);
  arrow.lineTo(19.5, 17);
  arrow.closeSubpath();
  QLinearGradient g(QPointF(2, 1), QPointF(16, 26));
  g.setColorAt(0, QColor(0xFF, 0x80, 0x70));
  g.setColorAt(1, QColor(0xB0, 0x00, 0x00));
  p.setPen(QPen(Qt::white, 1.3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(g);
  p.drawPath(arrow);
  p.end();
  return WithShadow(image, QPointF(1.5, 1.5), 1.2, QColor(0, 0, 0, 120));
}

QImage Strip(const QList<QImage>& frames) {
  QImage strip = Blank(32 * int(frames.size()), 32);
  QPainter p(&strip);
  for (int i = 0; i < frames.size(); ++i) p.drawImage(32 * i, 0, frames[i]);
  return strip;
}

QImage HandCursorStrip() {
  QImage hand = Emoji(QString::fromUtf8("👆"), 26);
  // Tint the hand red, keeping its shading.
  QImage red = hand.convertToFormat(QImage::Format_ARGB32);
  for (int y = 0; y < red.height(); ++y)
    for (int x = 0; x < red.width(); ++x) {
      QRgb c = red.pixel(x, y);
      int l = qGray(c);
      red.setPixel(x, y, qRgba(std::min(255, 90 + l), l / 4, l / 5, qAlpha(c)));
    }
  QList<QImage> frames;
  for (int i = 0; i < 8; ++i) {
    QImage frame = Blank(32, 32);
    QPainter p(&frame);
    double bob = 2.0 * std::sin(i * M_PI / 4);
    p.drawImage(QPointF(3, 4 + bob), red);
    p.end();
    frames << WithShadow(frame, QPointF(1, 1), 1, QColor(0, 0, 0, 110));
  }
  return Strip(frames);
}

QImage WaitCursorStrip() {
  QList<QImage> frames;
  for (int i = 0; i < 8; ++i) {
    QImage frame = Blank(32, 32);
    QPainter p(&frame);
    p.setRenderHint(QPainter::Antialiasing);
    for (int k = 0; k < 8; ++k) {
      double a = k * M_PI / 4 - M_PI / 2;
      int age = (i - k + 8) % 8;
      QColor c(0xE0, 0x10, 0x10, 255 - age * 28);
      p.setPen(Qt::NoPen);
      p.setBrush(c);
      p.drawEllipse(QPointF(16 + 10 * std::cos(a), 16 + 10 * std::sin(a)), 3.2 - age * 0.2, 3.2 - age * 0.2);
    }
    p.end();
    frames << WithShadow(frame, QPointF(1, 1), 1, QColor(0, 0, 0, 90));
  }
  return Strip(frames);
}

QImage EditCursorStrip() {
  QList<QImage> frames;
  for (int i = 0; i < 6; ++i) {
    QImage frame = Blank(32, 32);
    QPainter p(&frame);
    p.setRenderHint(QPainter::Antialiasing);
    int alpha = i < 3 ? 255 : 90;
    QPen pen(QColor(0xD0, 0x00, 0x00, alpha), 2, Qt::SolidLine, Qt::RoundCap);
    p.setPen(QPen(QColor(255, 255, 255, alpha), 4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(16, 5, 16, 27);
    p.drawLine(11, 4, 21, 4);
    p.drawLine(11, 28, 21, 28);
    p.setPen(pen);
    p.drawLine(16, 5, 16, 27);
    p.drawLine(11, 4, 21, 4);
    p.drawLine(11, 28, 21, 28);
    frames << frame;
  }
  return Strip(frames);
}

Picture Cursor(const QString& name, const QImage& image, const QString& hotSpot, int frames, int delayMs) {
  Picture picture = PngPicture(name, image);
  picture.hotSpot = hotSpot;
  picture.cursorFrames = frames;
  picture.cursorDelayMs = delayMs;
  return picture;
}

// ---- animations ------------------------------------------------------------

QList<GifFrame> CardFlip() {
  QList<GifFrame> frames;
  const int n = 24;
  for (int i = 0; i < n; ++i) {
    QImage frame = Blank(160, 200);
    QPainter p(&frame);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    double angle = i * 2 * M_PI / n;
    double squash = std::cos(angle);
    bool front = squash >= 0;
    p.translate(80, 100 + 6 * std::sin(angle));
    p.scale(std::max(0.04, std::abs(squash)), 1.0);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 60));
    p.drawRoundedRect(QRectF(-52, -70, 110, 150), 10, 10);
    MiniCard(p, QRectF(-55, -76, 110, 150), "A", 0, !front);
    p.end();
    frames << GifFrame{frame, i == 0 || i == n / 2 ? 600 : 60};
  }
  return frames;
}

QList<GifFrame> FanBreath() {
  QList<GifFrame> frames;
  const int n = 20;
  for (int i = 0; i < n; ++i) {
    double spread = 0.2 + 0.8 * (0.5 - 0.5 * std::cos(i * 2 * M_PI / n));
    frames << GifFrame{CardFan(160, 200, spread), i == n / 2 ? 700 : 70};
  }
  return frames;
}

QList<GifFrame> Sparkles(const QString& emoji, int seed, bool rain) {
  QList<GifFrame> frames;
  const int n = 16;
  QImage glyph = Emoji(emoji, 80);
  for (int i = 0; i < n; ++i) {
    QImage frame = Blank(160, 120);
    QPainter p(&frame);
    p.setRenderHint(QPainter::Antialiasing);
    QRandomGenerator random{quint32(seed)};
    if (rain) {
      p.drawImage(40, 2 + int(2 * std::sin(i * M_PI / 8)), glyph);
      p.setPen(QPen(QColor(0x50, 0x90, 0xFF, 220), 2, Qt::SolidLine, Qt::RoundCap));
      for (int d = 0; d < 9; ++d) {
        double x = 48 + random.bounded(64);
        double y = 70 + std::fmod(random.bounded(50.0) + i * 50.0 / n * 2, 50.0);
        p.drawLine(QPointF(x, y), QPointF(x - 1.5, y + 6));
      }
    } else {
      double bounce = std::abs(std::sin(i * M_PI / n * 2)) * 8;
      p.drawImage(40, 30 - int(bounce), glyph);
      for (int s = 0; s < 10; ++s) {
        QPointF at(8 + random.bounded(144.0), 6 + random.bounded(100.0));
        double phase = random.bounded(2 * M_PI);
        double size = 3 + 5 * std::max(0.0, std::sin(phase + i * 2 * M_PI / n));
        QRadialGradient g(at, size);
        g.setColorAt(0, QColor(255, 255, 220));
        g.setColorAt(1, QColor(255, 200, 40, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0xFF, 0xD8, 0x40));
        p.drawPath(StarPath(at, size, size * 0.35, 4, 0));
      }
    }
    p.end();
    frames << GifFrame{frame, 90};
  }
  return frames;
}

QList<GifFrame> Fireworks() {
  QList<GifFrame> frames;
  const int n = 18;
  QImage trophy = Emoji(QString::fromUtf8("🏆"), 72);
  const QColor colours[3] = {QColor(0xFF, 0x50, 0x50), QColor(0x50, 0xC0, 0xFF), QColor(0xFF, 0xE0, 0x40)};
  const QPointF centres[3] = {QPointF(30, 30), QPointF(130, 26), QPointF(80, 16)};
  for (int i = 0; i < n; ++i) {
    QImage frame = Blank(160, 120);
    QPainter p(&frame);
    p.setRenderHint(QPainter::Antialiasing);
    for (int b = 0; b < 3; ++b) {
      int age = (i + b * 6) % n;
      if (age > 10) continue;
      double r = 4 + age * 2.4;
      QColor c = colours[b];
      c.setAlpha(255 - age * 20);
      p.setPen(QPen(c, 2, Qt::SolidLine, Qt::RoundCap));
      for (int k = 0; k < 12; ++k) {
        double a = k * M_PI / 6;
        p.drawLine(centres[b] + QPointF(std::cos(a), std::sin(a)) * r * 0.6,
                   centres[b] + QPointF(std::cos(a), std::sin(a)) * r);
      }
    }
    p.drawImage(44, 44, trophy);
    p.end();
    frames << GifFrame{frame, 80};
  }
  return frames;
}

QList<GifFrame> Stripes() {
  QImage image(760, 500, QImage::Format_RGB32);
  for (int y = 0; y < 500; ++y) {
    QRgb colour = (y / 3) % 2 == 0 ? qRgb(0x00, 0x64, 0x00) : qRgb(0x00, 0x96, 0x00);
    QRgb* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    std::fill(line, line + 760, colour);
  }
  return {GifFrame{image, 0}};
}

QImage AdvBar() {
  QImage image = Blank(350, 80);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  QRectF box(3, 3, 342, 72);
  QLinearGradient g(box.topLeft(), box.bottomLeft());
  g.setColorAt(0, QColor(0xFF, 0xFB, 0xE8));
  g.setColorAt(0.5, QColor(0xFF, 0xE9, 0xA8));
  g.setColorAt(1, QColor(0xE8, 0xC0, 0x60));
  p.setPen(Qt::NoPen);
  p.setBrush(g);
  p.drawRoundedRect(box, 36, 36);
  GoldRim(p, box, 36, 3);
  Gloss(p, box.adjusted(4, 3, -4, 0), 32, 150);
  p.end();
  return WithShadow(image, QPointF(1.5, 2), 2, QColor(0, 0, 0, 120));
}

QImage MedalBase() {
  QImage image = Blank(128, 160);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  // Ribbon.
  for (int side = 0; side < 2; ++side) {
    QPainterPath band;
    double dir = side == 0 ? -1 : 1;
    band.moveTo(64 + dir * 6, 0);
    band.lineTo(64 + dir * 40, 0);
    band.lineTo(64 + dir * 14, 78);
    band.lineTo(64 - dir * 10, 78);
    band.closeSubpath();
    QLinearGradient g(QPointF(64 + dir * 40, 0), QPointF(64, 0));
    g.setColorAt(0, side == 0 ? QColor(0xC0, 0x10, 0x20) : QColor(0x10, 0x30, 0xB0));
    g.setColorAt(1, side == 0 ? QColor(0xFF, 0x50, 0x50) : QColor(0x50, 0x80, 0xFF));
    p.setPen(QPen(QColor(0, 0, 0, 90), 1));
    p.setBrush(g);
    p.drawPath(band);
  }
  QPointF c(64, 110);
  QRadialGradient disc(c - QPointF(14, 16), 64);
  disc.setColorAt(0, QColor(0xFF, 0xF8, 0xC0));
  disc.setColorAt(0.5, QColor(0xF2, 0xC0, 0x30));
  disc.setColorAt(1, QColor(0x9A, 0x68, 0x08));
  p.setPen(QPen(QColor(0x70, 0x48, 0x00), 1.5));
  p.setBrush(disc);
  p.drawEllipse(c, 46, 46);
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(QColor(0xFF, 0xF0, 0xA0, 200), 2));
  p.drawEllipse(c, 38, 38);
  p.setPen(QPen(QColor(0x80, 0x58, 0x00, 160), 1.2));
  for (int i = 0; i < 36; ++i) {
    double a = i * M_PI / 18;
    p.drawLine(c + QPointF(std::cos(a), std::sin(a)) * 40, c + QPointF(std::cos(a), std::sin(a)) * 44);
  }
  Gloss(p, QRectF(c.x() - 44, c.y() - 44, 88, 88), 44, 70);
  p.end();
  return WithShadow(image, QPointF(3, 3), 3, QColor(0, 0, 0, 110));
}

QImage PlaceNumber(int place) {
  QImage image = Blank(64, 64);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  QString text = QString::number(place);
  QLinearGradient g(0, 8, 0, 56);
  g.setColorAt(0, QColor(0xB0, 0x20, 0x10));
  g.setColorAt(1, QColor(0x60, 0x08, 0x00));
  FancyText(p, QRectF(0, 0, 64, 64), text, FitFont(Face("DejaVu Serif", 46, true), text, QSizeF(56, 48)), g,
            QColor(0xFF, 0xF0, 0xB0), 1.6, QColor(0, 0, 0, 120), QPointF(1.5, 2));
  return image;
}

}  // namespace

// Drawn in vectors, so the desktop's icons of every size and the scalable one
// come from the same drawing as the window's own logo.
void PaintLogo(QPainter& p) {
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  QPointF c(64, 64);
  QRadialGradient felt(c - QPointF(18, 22), 80);
  felt.setColorAt(0, QColor(0x3A, 0xA8, 0x5A));
  felt.setColorAt(1, QColor(0x0A, 0x45, 0x20));
  p.setPen(Qt::NoPen);
  p.setBrush(felt);
  p.drawEllipse(c, 60, 60);
  // The rim as a filled ring rather than a stroke: an SVG keeps a gradient
  // fill but not a gradient pen.
  QPainterPath rim;
  rim.addEllipse(c, 62, 62);
  rim.addEllipse(c, 57, 57);
  p.setBrush(Gold(QRectF(2, 2, 124, 124)));
  p.drawPath(rim);
  p.save();
  p.translate(64, 92);
  p.rotate(-14);
  MiniCard(p, QRectF(-44, -78, 50, 72), "A", 0);
  p.rotate(28);
  MiniCard(p, QRectF(-6, -78, 50, 72), "J", 3);
  p.restore();
  // A peg across the cards.
  QLinearGradient peg(QPointF(40, 100), QPointF(88, 100));
  peg.setColorAt(0, QColor(0xFF, 0xE2, 0x7A));
  peg.setColorAt(1, QColor(0xA0, 0x70, 0x10));
  p.setBrush(peg);
  p.drawRoundedRect(QRectF(38, 100, 52, 9), 4.5, 4.5);
  Gloss(p, QRectF(6, 6, 116, 116), 58, 60);
  p.restore();
}

QList<Picture> OwnPictures() {
  QList<Picture> out;
  out << PngPicture("CribShow", CribShow());
  out << PngPicture("RamkaCRSm", Ramka(130, 60, QColor(0xB0, 0x18, 0x18), 41));
  out << PngPicture("RamkaCRBg", Ramka(260, 120, QColor(0xB0, 0x18, 0x18), 41));
  out << PngPicture("RamkaCBSm", Ramka(130, 60, QColor(0x1C, 0x48, 0xB8), 42));
  out << PngPicture("RamkaCBBg", Ramka(260, 120, QColor(0x1C, 0x48, 0xB8), 42));
  out << PngPicture("RamkaERSm", Ramka(130, 75, QColor(0x2E, 0x7D, 0x32), 43));
  out << PngPicture("RamkaERBg", Ramka(260, 150, QColor(0x2E, 0x7D, 0x32), 43));
  out << PngPicture("TabloSm", Tablo(155, 95));
  out << PngPicture("TabloBg", Tablo(310, 190));
  out << PngPicture("ZvezdaYSm", Star(25, false)) << PngPicture("ZvezdaY", Star(50, false));
  out << PngPicture("ZvezdaRSm", Star(25, true)) << PngPicture("ZvezdaR", Star(50, true));
  const struct {
    const char* name;
    QColor colour;
  } bubbles[] = {{"SPBlue", QColor(0x1E, 0x5F, 0xD0)},   {"SPGreen", QColor(0x22, 0x96, 0x36)},
                 {"SPRed", QColor(0xD4, 0x22, 0x22)},    {"SPYellow", QColor(0xD6, 0xA2, 0x00)},
                 {"SPFiolet", QColor(0x8A, 0x30, 0xC8)}};
  for (const auto& b : bubbles) {
    out << PngPicture(b.name, Bubble(160, 20, b.colour));
    out << PngPicture(QString(b.name) + "B", Bubble(320, 40, b.colour));
  }
  out << PngPicture("GTimerR", TimerFace(true)) << PngPicture("GTimerY", TimerFace(false));
  out << PngPicture("GFree", Blank(4, 4));
  out << ButtonSkins();
  out << PngPicture("GTitle", TitlePlaque()) << PngPicture("Logo", Logo());
  out << PngPicture("PngMenu1", CardFan(160, 200, 1.0)) << PngPicture("PngMenu2", Board(160, 200, 3));
  out << GifPicture("GifMenu1", CardFlip()) << GifPicture("GifMenu2", FanBreath());

  const QStringList titles = {"Ruzaduvo", QString::fromUtf8("Криббедж"), "Cribbage", "Cribbage", "Cribbage",
                              QString::fromUtf8("克里比奇"), "Cribbage", "Cribbage"};
  const QStringList elite = {"Club of the Best",
                             QString::fromUtf8("Клуб лучших игроков"),
                             "Klub der Besten",
                             "Club des meilleurs",
                             "Club de los mejores",
                             QString::fromUtf8("精英俱乐部"),
                             "Club dei migliori",
                             QString::fromUtf8("Klub nejlepších")};
  const QStringList net = {"Network Game",
                           QString::fromUtf8("Сетевая игра"),
                           "Netzwerkspiel",
                           QString::fromUtf8("Partie en réseau"),
                           "Partida en red",
                           QString::fromUtf8("网络对战"),
                           "Partita in rete",
                           QString::fromUtf8("Síťová hra")};
  for (int i = 0; i < kLanguageCodes.size(); ++i) {
    out << PngPicture("Cap" + kLanguageCodes[i], LanguageTitle(titles[i]));
    out << PngPicture("Elite" + kLanguageCodes[i], Ribbon(elite[i], QColor(0x9A, 0x12, 0x20)));
    out << PngPicture("Net__" + kLanguageCodes[i], Ribbon(net[i], QColor(0x15, 0x4A, 0x9A)));
  }
  const QStringList medals = {QString::fromUtf8("🥇"), QString::fromUtf8("🥈"), QString::fromUtf8("🥉")};
  for (int i = 0; i < 3; ++i) out << PngPicture(QString("GMEDAL0%1").arg(i + 1), Emoji(medals[i], 40));
  out << PngPicture("GMedal", MedalBase());
  for (int place = 1; place <= 10; ++place)
    out << PngPicture(QString("GPlace%1").arg(place, 2, 10, QChar('0')), PlaceNumber(place));
  out << GifPicture("GEndBest", Fireworks());
  out << GifPicture("GEndGood", Sparkles(QString::fromUtf8("👍"), 5, false));
  out << GifPicture("GEndBads", Sparkles(QString::fromUtf8("🌧"), 6, true));

  const QStringList flagCodes = {"Eng", "Rus", "Deu", "Fra", "Spa", "Chi", "Ita", "Cze", "Jap", "Kor"};
  const QStringList flags = {"🇬🇧", "🇷🇺", "🇩🇪", "🇫🇷", "🇪🇸", "🇨🇳", "🇮🇹", "🇨🇿", "🇯🇵", "🇰🇷"};
  for (int i = 0; i < flagCodes.size(); ++i) out << PngPicture("FlagO" + flagCodes[i], Flag(flags[i]));

  out << Cursor("CURARROW", ArrowCursor(), "2,1", 1, 0);
  out << Cursor("CURHAND", HandCursorStrip(), "12,5", 8, 90);
  out << Cursor("CURWAIT", WaitCursorStrip(), "16,16", 8, 80);
  out << Cursor("CUREDIT", EditCursorStrip(), "16,16", 6, 150);
  out << GifPicture("GIFBackGr", Stripes());
  out << PngPicture("AdvBar3", AdvBar());
  out << AccountPictures() << ServiceIcons() << DialPictures() << CountryFlags() << TourPictures();
  out << MusicPictures();
  return out;
}

}  // namespace ruzaduvo::assets
