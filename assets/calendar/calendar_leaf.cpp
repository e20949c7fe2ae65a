// The empty leaf of a tear-off calendar: a red header band held by two
// binding rings, cream paper with a thin border and a lifted corner, all on
// a transparent ground with a soft shadow. The program writes the day and
// month on it and draws the sign or the picture below.
#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>

#include "assets/pictures/paint_kit.h"
#include "calendar_art.h"
#include "calendar_names.h"

namespace ruzaduvo::assets::calendar {
namespace {

constexpr int kOversample = 4;
const QRectF kPaper(0.5, 1.5, 57.0, 95.5);
constexpr double kBandBottom = 17.5;
constexpr double kCorner = 7.0;  // the lifted bottom-right corner

QPainterPath PaperOutline() {
  // Rounded at the top; the bottom-right corner folded up.
  QPainterPath path;
  const double l = kPaper.left(), t = kPaper.top(), r = kPaper.right(), b = kPaper.bottom();
  path.moveTo(l + 3, t);
  path.lineTo(r - 3, t);
  path.quadTo(r, t, r, t + 3);
  path.lineTo(r, b - kCorner);
  path.lineTo(r - kCorner, b);
  path.lineTo(l + 1, b);
  path.quadTo(l, b, l, b - 1);
  path.lineTo(l, t + 3);
  path.quadTo(l, t, l + 3, t);
  path.closeSubpath();
  return path;
}

void Paper(QPainter& p, const QPainterPath& outline) {
  QLinearGradient cream(0, kBandBottom, 0, kPaper.bottom());
  cream.setColorAt(0, QColor(0xFF, 0xFE, 0xF6));
  cream.setColorAt(1, QColor(0xF7, 0xF0, 0xDA));
  p.setPen(Qt::NoPen);
  p.setBrush(cream);
  p.drawPath(outline);
}

void HeaderBand(QPainter& p, const QPainterPath& outline) {
  p.save();
  p.setClipPath(outline);
  const QRectF band(kPaper.left(), kPaper.top(), kPaper.width(), kBandBottom - kPaper.top());
  QLinearGradient red(band.topLeft(), band.bottomLeft());
  red.setColorAt(0, QColor(0xE8, 0x3A, 0x34));
  red.setColorAt(0.6, QColor(0xC8, 0x1E, 0x22));
  red.setColorAt(1, QColor(0x96, 0x12, 0x16));
  p.fillRect(band, red);
  // A gold rule under the band and a row of tear-off perforations.
  p.fillRect(QRectF(band.left(), band.bottom() - 0.9, band.width(), 0.9), QColor(0xE8, 0xB8, 0x40));
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0xA0, 0x90, 0x78, 110));
  for (double x = kPaper.left() + 2.5; x < kPaper.right() - 1; x += 3.0)
    p.drawEllipse(QPointF(x, kBandBottom + 1.6), 0.55, 0.55);
  p.restore();
}

void BindingRing(QPainter& p, double x) {
  // The punched hole, and the wire loop coming out of it over the top edge.
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0x40, 0x0A, 0x0C));
  p.drawEllipse(QPointF(x, 7.0), 2.5, 1.8);
  QLinearGradient steel(x - 2, 0, x + 2, 0);
  steel.setColorAt(0, QColor(0x70, 0x70, 0x78));
  steel.setColorAt(0.45, QColor(0xF4, 0xF4, 0xF8));
  steel.setColorAt(1, QColor(0x80, 0x80, 0x88));
  p.setPen(QPen(QBrush(steel), 1.8, Qt::SolidLine, Qt::RoundCap));
  p.setBrush(Qt::NoBrush);
  QPainterPath loop;
  loop.moveTo(x + 1.4, 7.2);
  loop.cubicTo(x + 2.2, 0.6, x - 2.2, -0.4, x - 1.6, 4.0);
  p.drawPath(loop);
}

void LiftedCorner(QPainter& p) {
  const double r = kPaper.right(), b = kPaper.bottom();
  QPainterPath fold;
  fold.moveTo(r, b - kCorner);
  fold.lineTo(r - kCorner, b);
  fold.lineTo(r - kCorner + 0.6, b - kCorner + 0.6);
  fold.closeSubpath();
  QLinearGradient shade(r - kCorner, b - kCorner, r, b);
  shade.setColorAt(0, QColor(0xE2, 0xD8, 0xBC));
  shade.setColorAt(1, QColor(0xFF, 0xFC, 0xF0));
  p.setPen(QPen(QColor(0xA8, 0x98, 0x78), 0.5));
  p.setBrush(shade);
  p.drawPath(fold);
}

}  // namespace

QImage CalendarLeaf() {
  QImage big = Blank(kLeafWidth * kOversample, kLeafHeight * kOversample);
  {
    QPainter p(&big);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(kOversample, kOversample);
    const QPainterPath outline = PaperOutline();
    // The next leaf of the pad peeks out under this one.
    p.setPen(QPen(QColor(0xB0, 0xA4, 0x88), 0.5));
    p.setBrush(QColor(0xEC, 0xE4, 0xCC));
    p.drawPath(outline.translated(0.6, 1.0));
    Paper(p, outline);
    HeaderBand(p, outline);
    p.setPen(QPen(QColor(0x9C, 0x8C, 0x6C), 0.6));
    p.setBrush(Qt::NoBrush);
    p.drawPath(outline);
    BindingRing(p, 15.0);
    BindingRing(p, 43.0);
    LiftedCorner(p);
  }
  QImage leaf = big.scaled(kLeafWidth, kLeafHeight, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  {
    QPainter p(&leaf);  // a touch of paper grain below the band
    const QRect below(1, int(kBandBottom) + 3, 56, 77);
    p.setClipPath(PaperOutline());
    p.setClipRect(below, Qt::IntersectClip);
    Grain(p, below, 51, 10, 18);
  }
  return WithShadow(leaf, QPointF(1.0, 1.3), 1.4, QColor(0, 0, 0, 110));
}

}  // namespace ruzaduvo::assets::calendar
