#include "figure_kit.h"

#include <QLinearGradient>
#include <QPainterPath>

#include "paint_kit.h"

namespace ruzaduvo::assets {

void Bust(QPainter& p, const QRectF& box, bool woman, const QBrush& body, const QBrush& hair) {
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  // The figure is laid out on a 100 x 100 grid.
  p.translate(box.topLeft());
  p.scale(box.width() / 100.0, box.height() / 100.0);
  p.setPen(Qt::NoPen);
  if (woman) {
    QPainterPath locks;  // the hair behind the head, down to the shoulders
    locks.moveTo(27, 40);
    locks.cubicTo(23, 10, 77, 10, 73, 40);
    locks.cubicTo(74, 52, 80, 64, 76, 72);
    locks.cubicTo(64, 78, 36, 78, 24, 72);
    locks.cubicTo(20, 64, 26, 52, 27, 40);
    p.setBrush(hair);
    p.drawPath(locks);
  }
  QPainterPath torso, neck, head;
  const double shoulder = woman ? 10 : 4;
  torso.moveTo(shoulder, 100);
  torso.cubicTo(shoulder, 78, 24, 67, 50, 67);
  torso.cubicTo(76, 67, 100 - shoulder, 78, 100 - shoulder, 100);
  torso.closeSubpath();
  neck.addRoundedRect(QRectF(42, 50, 16, 22), 6, 6);
  head.addEllipse(QPointF(50, 37), woman ? 18 : 19, woman ? 21 : 22);
  p.setBrush(body);
  p.drawPath(torso.united(neck).united(head));
  QPainterPath top;  // short hair, or a fringe swept to the side
  if (woman) {
    top.moveTo(31, 38);
    top.cubicTo(28, 12, 72, 10, 70, 38);
    top.cubicTo(64, 26, 46, 22, 31, 38);
  } else {
    top.moveTo(31, 37);
    top.cubicTo(27, 10, 73, 10, 69, 37);
    top.cubicTo(68, 29, 62, 24, 54, 25);
    top.cubicTo(44, 26, 36, 24, 31, 37);
  }
  p.setBrush(hair);
  p.drawPath(top);
  p.restore();
}

void Tile(QPainter& p, const QRectF& box, double radius, const QColor& colour) {
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  QLinearGradient g(box.topLeft(), box.bottomLeft());
  g.setColorAt(0, colour.lighter(150));
  g.setColorAt(0.55, colour);
  g.setColorAt(1, colour.darker(150));
  p.setPen(QPen(colour.darker(230), 1));
  p.setBrush(g);
  p.drawRoundedRect(box, radius, radius);
  Gloss(p, box.adjusted(1, 1, -1, 0), radius, 90);
  p.restore();
}

QLinearGradient Ramp(QPointF a, QPointF b, std::initializer_list<QColor> colours) {
  QLinearGradient g(a, b);
  const double last = std::max<double>(1, double(colours.size()) - 1);
  int i = 0;
  for (const QColor& colour : colours) g.setColorAt(i++ / last, colour);
  return g;
}

void Sheen(QPainter& p, const QRectF& screen, int alpha) {
  QLinearGradient sheen(screen.topLeft(), screen.bottomRight());
  sheen.setColorAt(0, QColor(255, 255, 255, alpha));
  sheen.setColorAt(0.47, QColor(255, 255, 255, alpha / 7));
  sheen.setColorAt(0.48, QColor(255, 255, 255, 0));
  p.save();
  p.setPen(Qt::NoPen);
  p.setBrush(sheen);
  p.drawRect(screen);
  p.restore();
}

QBrush GoldBrush(const QRectF& box) {
  QLinearGradient g(box.topLeft(), box.bottomRight());
  g.setColorAt(0, QColor(0xFF, 0xF4, 0xB8));
  g.setColorAt(0.35, QColor(0xF0, 0xC0, 0x3A));
  g.setColorAt(0.65, QColor(0xFF, 0xDE, 0x7A));
  g.setColorAt(1, QColor(0x9A, 0x68, 0x10));
  return g;
}

}  // namespace ruzaduvo::assets
