// Holiday pictures drawn with the painter alone, each on the 100 × 100 grid
// of Sketch.
#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <QRandomGenerator>

#include <cmath>

#include "assets/pictures/figure_kit.h"
#include "assets/pictures/paint_kit.h"
#include "calendar_art.h"

namespace ruzaduvo::assets::calendar {
namespace {

QPointF Polar(QPointF centre, double radius, double degrees) {
  const double a = degrees * M_PI / 180.0;
  return centre + QPointF(radius * std::cos(a), radius * std::sin(a));
}

// A five-pointed star with lit and shaded facets, as on an order.
void FacetedStar(QPainter& p, QPointF c, double outer, double inner, const QColor& colour) {
  for (int i = 0; i < 5; ++i) {
    const double tip = -90 + 72 * i;
    const QPointF t = Polar(c, outer, tip), left = Polar(c, inner, tip - 36), right = Polar(c, inner, tip + 36);
    p.setPen(Qt::NoPen);
    p.setBrush(colour.lighter(125));
    p.drawPolygon(QPolygonF({c, left, t}));
    p.setBrush(colour.darker(135));
    p.drawPolygon(QPolygonF({c, t, right}));
  }
  p.setPen(QPen(QColor(0xF0, 0xC0, 0x40), 1.8, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
  p.setBrush(Qt::NoBrush);
  p.drawPath(StarPath(c, outer, inner));
}

// An egg standing on its broad end, top at top, height h, width w.
QPainterPath Egg(double cx, double top, double w, double h) {
  QPainterPath egg;
  egg.moveTo(cx, top);
  egg.cubicTo(cx + 0.42 * w, top, cx + 0.5 * w, top + 0.35 * h, cx + 0.5 * w, top + 0.6 * h);
  egg.cubicTo(cx + 0.5 * w, top + 0.85 * h, cx + 0.3 * w, top + h, cx, top + h);
  egg.cubicTo(cx - 0.3 * w, top + h, cx - 0.5 * w, top + 0.85 * h, cx - 0.5 * w, top + 0.6 * h);
  egg.cubicTo(cx - 0.5 * w, top + 0.35 * h, cx - 0.42 * w, top, cx, top);
  return egg;
}

struct EggPaint {
  QColor shell, band, dots;
};

void PaintedEgg(QPainter& p, double cx, double top, double w, double h, double tilt, const EggPaint& paint) {
  p.save();
  p.translate(cx, top + h / 2);
  p.rotate(tilt);
  const QPainterPath egg = Egg(0, -h / 2, w, h);
  QRadialGradient shell(QPointF(-w * 0.18, -h * 0.12), w * 0.9);
  shell.setColorAt(0, paint.shell.lighter(140));
  shell.setColorAt(0.6, paint.shell);
  shell.setColorAt(1, paint.shell.darker(150));
  p.setPen(QPen(paint.shell.darker(200), 0.8));
  p.setBrush(shell);
  p.drawPath(egg);
  p.setClipPath(egg);
  // A zigzag band round the middle between two plain rules, and dots above
  // and below it.
  p.setPen(QPen(paint.band, 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(Qt::NoBrush);
  const double mid = h * 0.08;
  p.drawLine(QPointF(-w, mid - 6), QPointF(w, mid - 6));
  p.drawLine(QPointF(-w, mid + 6), QPointF(w, mid + 6));
  QPainterPath zigzag;
  zigzag.moveTo(-w / 2, mid - 4);
  for (int i = 0; i < 8; ++i) zigzag.lineTo(-w / 2 + (i + 0.5) * w / 8, i % 2 ? mid - 4 : mid + 4);
  p.drawPath(zigzag);
  p.setPen(Qt::NoPen);
  p.setBrush(paint.dots);
  for (int i = -2; i <= 2; ++i) {
    p.drawEllipse(QPointF(i * w * 0.18, mid - h * 0.24), 1.8, 1.8);
    p.drawEllipse(QPointF(i * w * 0.18 + w * 0.09, mid + h * 0.25), 1.8, 1.8);
  }
  p.restore();
}

void NightDisc(QPainter& p, QPointF c, double r, int seed) {
  QRadialGradient sky(c - QPointF(0, r * 0.3), r * 1.3);
  sky.setColorAt(0, QColor(0x30, 0x48, 0x96));
  sky.setColorAt(1, QColor(0x0A, 0x10, 0x38));
  p.setPen(QPen(QColor(0x06, 0x0A, 0x24), 1.2));
  p.setBrush(sky);
  p.drawEllipse(c, r, r);
  QRandomGenerator random{quint32(seed)};
  p.setPen(Qt::NoPen);
  for (int i = 0; i < 24; ++i) {
    const QPointF at = Polar(c, r * 0.9 * std::sqrt(random.bounded(1.0)), random.bounded(360.0));
    p.setBrush(QColor(255, 255, 240, 110 + int(random.bounded(140))));
    p.drawEllipse(at, 0.7, 0.7);
  }
}

void Burst(QPainter& p, QPointF c, double r, const QColor& colour, int rays) {
  QRadialGradient glow(c, r * 1.1);
  glow.setColorAt(0, QColor(colour.red(), colour.green(), colour.blue(), 120));
  glow.setColorAt(1, QColor(colour.red(), colour.green(), colour.blue(), 0));
  p.setPen(Qt::NoPen);
  p.setBrush(glow);
  p.drawEllipse(c, r * 1.1, r * 1.1);
  for (int i = 0; i < rays; ++i) {
    const double a = i * 360.0 / rays;
    const QPointF from = Polar(c, r * 0.25, a), to = Polar(c, r, a);
    QLinearGradient trail(from, to);
    trail.setColorAt(0, QColor(colour.red(), colour.green(), colour.blue(), 40));
    trail.setColorAt(1, colour);
    p.setPen(QPen(QBrush(trail), 1.8, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(from, to);
    p.setPen(Qt::NoPen);
    p.setBrush(colour.lighter(130));
    p.drawEllipse(to, 1.7, 1.7);
  }
}

}  // namespace

QImage OrderStar() {
  return Sketch([](QPainter& p) {
    // Two ribbon tails hang from behind the star, notched at the ends.
    const QColor ribbon(0xC0, 0x14, 0x1C), edge(0xF2, 0xC2, 0x3A);
    for (int side : {-1, 1}) {
      QPolygonF tail({QPointF(50 - side * 8, 50), QPointF(50 + side * 6, 54), QPointF(50 - side * 6, 97),
                      QPointF(50 - side * 14, 89), QPointF(50 - side * 23, 96)});
      p.setPen(QPen(edge, 2.2, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
      p.setBrush(ribbon.darker(side < 0 ? 100 : 120));
      p.drawPolygon(tail);
    }
    QRadialGradient glow(QPointF(50, 42), 46);
    glow.setColorAt(0.5, QColor(255, 220, 120, 110));
    glow.setColorAt(1, QColor(255, 220, 120, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(glow);
    p.drawEllipse(QPointF(50, 42), 46, 46);
    FacetedStar(p, QPointF(50, 43), 40, 16, QColor(0xD8, 0x10, 0x18));
  });
}

QImage StGeorgeRibbon() {
  return Sketch([](QPainter& p) {
    // A looped ribbon, its two halves laid one over the other; each half is
    // stroked black, then orange, then black again for five stripes.
    QPainterPath under, over;
    under.moveTo(26, 95);
    under.cubicTo(36, 72, 62, 52, 64, 32);
    under.cubicTo(65, 18, 58, 8, 50, 8);
    over.moveTo(50, 8);
    over.cubicTo(42, 8, 35, 18, 36, 32);
    over.cubicTo(38, 52, 64, 72, 74, 95);
    for (const QPainterPath& half : {under, over}) {
      p.setBrush(Qt::NoBrush);
      p.setPen(QPen(QColor(0x14, 0x10, 0x0C), 17, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin));
      p.drawPath(half);
      p.setPen(QPen(QColor(0xF2, 0x8C, 0x18), 10.2, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin));
      p.drawPath(half);
      p.setPen(QPen(QColor(0x14, 0x10, 0x0C), 3.4, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin));
      p.drawPath(half);
    }
    // The shade where the upper half crosses the lower one.
    QRadialGradient shade(QPointF(50, 54), 10);
    shade.setColorAt(0, QColor(0, 0, 0, 50));
    shade.setColorAt(1, QColor(0, 0, 0, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(shade);
    p.drawEllipse(QPointF(50, 54), 10, 10);
  });
}

QImage PaintedEggs() {
  return Sketch([](QPainter& p) {
    PaintedEgg(p, 30, 10, 36, 50, -16, {QColor(0x2A, 0x6C, 0xD8), QColor(0xFF, 0xE0, 0x60), Qt::white});
    PaintedEgg(p, 70, 10, 36, 50, 16, {QColor(0x3C, 0xA8, 0x3C), QColor(0xFF, 0xF4, 0xD0), QColor(0xE8, 0x30, 0x30)});
    PaintedEgg(p, 50, 34, 42, 58, 0, {QColor(0xD8, 0x1C, 0x24), QColor(0xFF, 0xD0, 0x40), Qt::white});
    // Young grass in front.
    p.setPen(QPen(QColor(0x4C, 0xA0, 0x30), 2.2, Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < 15; ++i) {
      const double x = 20 + i * 4.3;
      p.drawLine(QPointF(x, 97), QPointF(x + (i % 3 - 1) * 3, 86 + (i * 7) % 6));
    }
  });
}

QImage OrthodoxDome() {
  return Sketch([](QPainter& p) {
    // White drum with a window.
    QLinearGradient wall(30, 0, 70, 0);
    wall.setColorAt(0, QColor(0xD8, 0xD4, 0xCC));
    wall.setColorAt(0.4, QColor(0xFF, 0xFF, 0xFA));
    wall.setColorAt(1, QColor(0xB8, 0xB2, 0xA8));
    p.setPen(QPen(QColor(0x80, 0x78, 0x70), 0.8));
    p.setBrush(wall);
    p.drawRect(QRectF(33, 78, 34, 19));
    p.setBrush(QColor(0x40, 0x48, 0x60));
    QPainterPath window;
    window.addRoundedRect(QRectF(46, 82, 8, 13), 4, 4);
    p.drawPath(window);
    // The onion dome, blue with gold stars.
    QPainterPath dome;
    dome.moveTo(50, 38);
    dome.cubicTo(52, 48, 76, 54, 75, 66);
    dome.cubicTo(74, 75, 63, 80, 50, 80);
    dome.cubicTo(37, 80, 26, 75, 25, 66);
    dome.cubicTo(24, 54, 48, 48, 50, 38);
    QRadialGradient blue(QPointF(42, 58), 34);
    blue.setColorAt(0, QColor(0x6C, 0xA8, 0xFF));
    blue.setColorAt(0.6, QColor(0x1C, 0x4C, 0xC0));
    blue.setColorAt(1, QColor(0x0C, 0x24, 0x70));
    p.setPen(QPen(QColor(0x08, 0x18, 0x50), 0.8));
    p.setBrush(blue);
    p.drawPath(dome);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xFF, 0xD8, 0x50));
    for (QPointF at : {QPointF(40, 64), QPointF(50, 70), QPointF(60, 63), QPointF(47, 56), QPointF(55, 52)})
      p.drawPath(StarPath(at, 2.6, 1.1));
    // The eight-ended cross: plate, beam and the footrest slanting down to
    // the viewer's right.
    QPainterPath cross;
    cross.addRect(QRectF(48, 3, 4, 37));
    cross.addRect(QRectF(43, 8.5, 14, 3));
    cross.addRect(QRectF(38, 15.5, 24, 3.6));
    QPolygonF footrest({QPointF(42, 26), QPointF(58, 31), QPointF(58, 34.4), QPointF(42, 29.4)});
    cross.addPolygon(footrest);
    cross.setFillRule(Qt::WindingFill);
    p.setPen(QPen(QColor(0x8A, 0x5C, 0x08), 0.8));
    p.setBrush(GoldBrush(QRectF(38, 3, 24, 37)));
    p.drawPath(cross.simplified());
  });
}

QImage BethlehemStar() {
  return Sketch([](QPainter& p) {
    NightDisc(p, QPointF(50, 50), 46, 12);
    // Dark hills and a stable below the star.
    p.save();
    QPainterPath disc;
    disc.addEllipse(QPointF(50, 50), 45.4, 45.4);
    p.setClipPath(disc);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x10, 0x16, 0x28));
    QPainterPath hills;
    hills.moveTo(0, 100);
    hills.lineTo(0, 84);
    hills.cubicTo(20, 74, 36, 80, 50, 82);
    hills.cubicTo(66, 84, 80, 72, 100, 80);
    hills.lineTo(100, 100);
    p.drawPath(hills);
    p.drawPolygon(QPolygonF({QPointF(40, 84), QPointF(50, 73), QPointF(60, 84)}));
    p.drawRect(QRectF(42, 82, 16, 10));
    p.setBrush(QColor(0xFF, 0xC8, 0x60));
    p.drawRect(QRectF(47.5, 85, 5, 7));
    p.restore();
    // The star: a long ray pointing down to the stable.
    const QPointF c(50, 36);
    QRadialGradient glow(c, 30);
    glow.setColorAt(0, QColor(255, 250, 200, 200));
    glow.setColorAt(1, QColor(255, 230, 120, 0));
    p.setBrush(glow);
    p.drawEllipse(c, 30, 30);
    QPainterPath star;
    const double reach[4] = {22, 20, 34, 20};  // up, right, down, left
    for (int i = 0; i < 4; ++i) {
      const double a = -90 + 90 * i;
      const QPointF tip = Polar(c, reach[i], a);
      if (i == 0) star.moveTo(tip);
      else star.lineTo(tip);
      star.lineTo(Polar(c, 4.2, a + 45));
    }
    star.closeSubpath();
    p.setBrush(QColor(0xFF, 0xF6, 0xC8));
    p.setPen(QPen(QColor(0xF0, 0xC0, 0x40), 0.8));
    p.drawPath(star);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xFF, 0xE8, 0x90));
    p.drawPath(StarPath(c, 10, 2.5, 4, -45));
  });
}

QImage StarShield() {
  return Sketch([](QPainter& p) {
    QPainterPath shield;
    shield.moveTo(14, 8);
    shield.lineTo(86, 8);
    shield.lineTo(86, 50);
    shield.cubicTo(86, 74, 66, 88, 50, 96);
    shield.cubicTo(34, 88, 14, 74, 14, 50);
    shield.closeSubpath();
    // The field in the three colours of the Russian flag.
    p.save();
    p.setClipPath(shield);
    p.fillRect(QRectF(0, 0, 100, 37), QColor(0xF8, 0xF8, 0xF8));
    p.fillRect(QRectF(0, 37, 100, 29), QColor(0x00, 0x39, 0xA6));
    p.fillRect(QRectF(0, 66, 100, 34), QColor(0xD5, 0x2B, 0x1E));
    p.restore();
    Gloss(p, QRectF(16, 10, 68, 60), 8, 70);
    p.setPen(QPen(GoldBrush(QRectF(14, 8, 72, 88)), 4.5, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(shield);
    p.setPen(QPen(QColor(0x6A, 0x44, 0x04), 0.8));
    p.drawPath(shield);
    // A gold star over the middle.
    p.setPen(QPen(QColor(0x6A, 0x44, 0x04), 1.2, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.setBrush(GoldBrush(QRectF(30, 32, 40, 40)));
    p.drawPath(StarPath(QPointF(50, 52), 21, 8.5));
  });
}

QImage StarSpangledFireworks() {
  return Sketch([](QPainter& p) {
    NightDisc(p, QPointF(50, 50), 46, 4);
    Burst(p, QPointF(34, 38), 20, QColor(0xFF, 0x30, 0x40), 16);
    Burst(p, QPointF(68, 32), 17, QColor(0xF8, 0xF8, 0xFF), 14);
    Burst(p, QPointF(56, 68), 19, QColor(0x50, 0x9C, 0xFF), 16);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    for (QPointF at : {QPointF(24, 70), QPointF(80, 56), QPointF(46, 16)}) p.drawPath(StarPath(at, 3.2, 1.3));
  });
}

QImage LatinCross() {
  return Sketch([](QPainter& p) {
    const QPointF centre(50, 34);
    for (int i = 0; i < 16; ++i) {  // rays of light behind the cross
      const double a = i * 22.5;
      QPainterPath ray;
      ray.moveTo(centre);
      ray.lineTo(Polar(centre, 46, a - 4));
      ray.lineTo(Polar(centre, 46, a + 4));
      ray.closeSubpath();
      QRadialGradient light(centre, 46);
      light.setColorAt(0, QColor(255, 230, 140, 170));
      light.setColorAt(1, QColor(255, 230, 140, 0));
      p.setPen(Qt::NoPen);
      p.setBrush(light);
      p.drawPath(ray);
    }
    QPainterPath cross;
    cross.addRect(QRectF(44, 4, 12, 92));
    cross.addRect(QRectF(22, 26, 56, 12));
    cross.setFillRule(Qt::WindingFill);
    p.setPen(QPen(QColor(0x7A, 0x4E, 0x06), 1.2));
    p.setBrush(GoldBrush(QRectF(22, 4, 56, 92)));
    p.drawPath(cross.simplified());
    p.setPen(QPen(QColor(255, 250, 220, 170), 1.2));  // a bevel along the beams
    p.drawLine(QPointF(47, 7), QPointF(47, 93));
    p.drawLine(QPointF(25, 29), QPointF(75, 29));
  });
}

QImage MarchEight() {
  return Sketch([](QPainter& p) {
    QLinearGradient pink(0, 6, 0, 94);
    pink.setColorAt(0, QColor(0xFF, 0x9C, 0xD0));
    pink.setColorAt(0.5, QColor(0xF0, 0x3C, 0x9C));
    pink.setColorAt(1, QColor(0xB0, 0x10, 0x68));
    FancyText(p, QRectF(4, 0, 70, 100), "8", Face("DejaVu Sans", 104, true), pink, QColor(0x70, 0x06, 0x40), 1.4,
              QColor(0, 0, 0, 0), QPointF());
    // A sprig of mimosa across the foot of the 8.
    p.setPen(QPen(QColor(0x4A, 0x78, 0x28), 2.0, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    QPainterPath stem;
    stem.moveTo(40, 97);
    stem.cubicTo(56, 86, 72, 74, 94, 52);
    p.drawPath(stem);
    p.setPen(QPen(QColor(0x6C, 0xA0, 0x3C), 1.4, Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < 9; ++i) {  // feathery leaves along the stem
      const double t = 0.1 + i * 0.09;
      const QPointF at = stem.pointAtPercent(t);
      const double a = -stem.angleAtPercent(t);
      p.drawLine(at, Polar(at, 9, a - 60));
      p.drawLine(at, Polar(at, 9, a + 60));
    }
    QRandomGenerator random(8);
    for (int i = 0; i < 22; ++i) {  // fluffy yellow balls
      const double t = 0.3 + random.bounded(0.7);
      const QPointF at = stem.pointAtPercent(t) + QPointF(random.bounded(12.0) - 6, random.bounded(12.0) - 8);
      QRadialGradient ball(at - QPointF(1, 1), 4.4);
      ball.setColorAt(0, QColor(0xFF, 0xF8, 0x90));
      ball.setColorAt(0.6, QColor(0xFF, 0xD8, 0x10));
      ball.setColorAt(1, QColor(0xD0, 0x98, 0x00));
      p.setPen(Qt::NoPen);
      p.setBrush(ball);
      p.drawEllipse(at, 4.2, 4.2);
    }
  });
}

}  // namespace ruzaduvo::assets::calendar
