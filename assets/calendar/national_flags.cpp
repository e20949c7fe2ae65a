// National flags drawn stripe by stripe (the emoji font's flags are letter
// pairs that may come out as two boxed letters), then hung on a short pole
// and waved a little.
#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>

#include "assets/pictures/paint_kit.h"
#include "calendar_art.h"
#include "calendar_names.h"

namespace ruzaduvo::assets::calendar {
namespace {

constexpr int kOversample = 4;
constexpr int kCanvas = kRowPictureSize * kOversample;
constexpr double kPoleLeft = 12, kPoleRight = 21, kClothLeft = 21, kClothRight = 210, kClothTop = 30;
constexpr double kWave = 5.0;  // largest vertical swing of the cloth, in canvas pixels

// Height / width of each flag.
double Proportion(Nation nation) {
  switch (nation) {
    case Nation::Usa: return 10.0 / 19.0;
    case Nation::Germany: return 3.0 / 5.0;
    case Nation::Britain: return 1.0 / 2.0;
    default: return 2.0 / 3.0;
  }
}

void Stripes(QPainter& p, const QRectF& r, std::initializer_list<QColor> colours, bool vertical) {
  const int n = int(colours.size());
  int i = 0;
  for (const QColor& colour : colours) {
    QRectF stripe = vertical ? QRectF(r.left() + r.width() * i / n, r.top(), r.width() / n, r.height())
                             : QRectF(r.left(), r.top() + r.height() * i / n, r.width(), r.height() / n);
    p.fillRect(stripe.adjusted(0, 0, vertical ? 0.5 : 0, vertical ? 0 : 0.5), colour);
    ++i;
  }
}

void UnitedStates(QPainter& p, const QRectF& r) {
  const double stripe = r.height() / 13;
  for (int i = 0; i < 13; ++i)
    p.fillRect(QRectF(r.left(), r.top() + i * stripe, r.width(), stripe + 0.5),
               i % 2 ? QColor(Qt::white) : QColor(0xB2, 0x22, 0x34));
  const QRectF canton(r.left(), r.top(), r.width() * 0.76 / 1.9, stripe * 7);
  p.fillRect(canton, QColor(0x3C, 0x3B, 0x6E));
  p.setPen(Qt::NoPen);
  p.setBrush(Qt::white);
  const double radius = r.height() * 0.0616 / 2;
  for (int row = 0; row < 9; ++row)
    for (int column = row % 2; column < 11; column += 2)
      p.drawPath(StarPath(QPointF(canton.left() + canton.width() * (column + 1) / 12,
                                  canton.top() + canton.height() * (row + 1) / 10),
                          radius, radius * 0.38));
}

// The Union flag on a 60 × 30 grid: St Andrew's white saltire with St
// Patrick's red one counterchanged (the broad white uppermost at the hoist),
// under St George's cross fimbriated white.
void UnitedKingdom(QPainter& p, const QRectF& r) {
  const QColor blue(0x01, 0x21, 0x69), red(0xC8, 0x10, 0x2E);
  p.save();
  p.setClipRect(r);
  p.translate(r.topLeft());
  p.scale(r.width() / 60.0, r.height() / 30.0);
  p.fillRect(QRectF(0, 0, 60, 30), blue);
  p.setPen(QPen(Qt::white, 6, Qt::SolidLine, Qt::FlatCap));
  p.drawLine(QPointF(-3, -1.5), QPointF(63, 31.5));
  p.drawLine(QPointF(-3, 31.5), QPointF(63, -1.5));
  // Each quarter's red band lies along the diagonal, on the side of the ray
  // centre → corner that faces the hoist in the upper hoist quarter, the top
  // in the upper fly, the fly in the lower fly and the foot in the lower hoist.
  const QPointF centre(30, 15);
  const QPointF corners[4] = {{0, 0}, {60, 0}, {60, 30}, {0, 30}};
  const QRectF quarters[4] = {{0, 0, 30, 15}, {30, 0, 30, 15}, {30, 15, 30, 15}, {0, 15, 30, 15}};
  p.setPen(Qt::NoPen);
  p.setBrush(red);
  for (int q = 0; q < 4; ++q) {
    const QPointF ray = corners[q] - centre;
    const double length = std::hypot(ray.x(), ray.y());
    const QPointF side(ray.y() / length * 2, -ray.x() / length * 2);  // 2 units across the ray
    const QPointF far = centre + ray * 1.2;
    QPolygonF band({centre, far, far + side, centre + side});
    p.save();
    p.setClipRect(quarters[q]);
    p.drawPolygon(band);
    p.restore();
  }
  p.fillRect(QRectF(25, 0, 10, 30), Qt::white);
  p.fillRect(QRectF(0, 10, 60, 10), Qt::white);
  p.fillRect(QRectF(27, 0, 6, 30), red);
  p.fillRect(QRectF(0, 12, 60, 6), red);
  p.restore();
}

// Red, double yellow, red, with a small coat of arms (two pillars, a
// crowned shield) towards the hoist.
void Spain(QPainter& p, const QRectF& r) {
  const QColor red(0xAA, 0x15, 0x1B), yellow(0xF1, 0xBF, 0x00);
  p.fillRect(r, red);
  p.fillRect(QRectF(r.left(), r.top() + r.height() / 4, r.width(), r.height() / 2), yellow);
  const double h = r.height() * 0.4;  // height of the arms
  const QPointF c(r.left() + r.width() / 3, r.center().y() + h * 0.06);
  p.setPen(Qt::NoPen);
  for (double dx : {-0.42, 0.42}) {  // the pillars of Hercules
    p.setBrush(QColor(0xC8, 0xC8, 0xC8));
    p.drawRect(QRectF(c.x() + dx * h - h * 0.06, c.y() - h * 0.32, h * 0.12, h * 0.72));
    p.setBrush(QColor(0xD0, 0x9A, 0x10));
    p.drawRect(QRectF(c.x() + dx * h - h * 0.09, c.y() - h * 0.4, h * 0.18, h * 0.09));
  }
  QPainterPath shield;
  const QRectF s(c.x() - h * 0.27, c.y() - h * 0.3, h * 0.54, h * 0.62);
  shield.moveTo(s.topLeft());
  shield.lineTo(s.topRight());
  shield.lineTo(s.right(), s.top() + s.height() * 0.6);
  shield.quadTo(s.right(), s.bottom(), s.center().x(), s.bottom());
  shield.quadTo(s.left(), s.bottom(), s.left(), s.top() + s.height() * 0.6);
  shield.closeSubpath();
  p.setBrush(red.darker(110));
  p.drawPath(shield);
  p.save();
  p.setClipPath(shield);
  p.fillRect(QRectF(s.center().x(), s.top(), s.width() / 2, s.height() / 2), Qt::white);
  p.fillRect(QRectF(s.left(), s.center().y(), s.width() / 2, s.height() / 2), QColor(0xF4, 0xE0, 0x70));
  p.restore();
  p.setBrush(QColor(0xD0, 0x9A, 0x10));  // the crown
  QPainterPath crown;
  const double top = s.top() - h * 0.26;
  crown.moveTo(s.left() + h * 0.02, s.top() - h * 0.02);
  crown.lineTo(s.left(), top + h * 0.06);
  crown.lineTo(s.center().x() - h * 0.12, top + h * 0.12);
  crown.lineTo(s.center().x(), top);
  crown.lineTo(s.center().x() + h * 0.12, top + h * 0.12);
  crown.lineTo(s.right(), top + h * 0.06);
  crown.lineTo(s.right() - h * 0.02, s.top() - h * 0.02);
  crown.closeSubpath();
  p.drawPath(crown);
}

void Cloth(QPainter& p, Nation nation, const QRectF& r) {
  switch (nation) {
    case Nation::Russia:
      Stripes(p, r, {Qt::white, QColor(0x00, 0x39, 0xA6), QColor(0xD5, 0x2B, 0x1E)}, false);
      break;
    case Nation::France:
      Stripes(p, r, {QColor(0x00, 0x26, 0x54), Qt::white, QColor(0xCE, 0x11, 0x26)}, true);
      break;
    case Nation::Germany:
      Stripes(p, r, {QColor(0x10, 0x10, 0x10), QColor(0xDD, 0x00, 0x00), QColor(0xFF, 0xCE, 0x00)}, false);
      break;
    case Nation::Spain: Spain(p, r); break;
    case Nation::Usa: UnitedStates(p, r); break;
    case Nation::Britain: UnitedKingdom(p, r); break;
  }
}

// Shifts each column of the flat cloth up or down along a travelling wave
// (still at the pole, freer towards the fly) and shades the folds.
QImage Waved(const QImage& picture) {
  const QImage flat = picture.convertToFormat(QImage::Format_ARGB32);
  const int w = flat.width(), h = flat.height(), pad = int(std::ceil(kWave)) + 1;
  QImage out(w, h + 2 * pad, QImage::Format_ARGB32);
  out.fill(Qt::transparent);
  for (int x = 0; x < w; ++x) {
    const double t = double(x) / w;
    const double phase = t * 2 * M_PI * 1.15 + 0.4;
    const int dy = int(std::lround(kWave * std::sin(phase) * (0.25 + 0.75 * t)));
    const double light = 1.0 + 0.13 * std::cos(phase) * (0.4 + 0.6 * t);
    auto shade = [light](int v) { return std::clamp(int(v * light), 0, 255); };
    for (int y = 0; y < h; ++y) {
      const QRgb c = reinterpret_cast<const QRgb*>(flat.constScanLine(y))[x];
      reinterpret_cast<QRgb*>(out.scanLine(y + pad + dy))[x] =
          qRgba(shade(qRed(c)), shade(qGreen(c)), shade(qBlue(c)), qAlpha(c));
    }
  }
  return out;
}

void Pole(QPainter& p) {
  QLinearGradient wood(kPoleLeft, 0, kPoleRight, 0);
  wood.setColorAt(0, QColor(0x6A, 0x44, 0x1C));
  wood.setColorAt(0.4, QColor(0xC8, 0x94, 0x50));
  wood.setColorAt(1, QColor(0x5A, 0x38, 0x14));
  p.setPen(Qt::NoPen);
  p.setBrush(wood);
  p.drawRoundedRect(QRectF(kPoleLeft, 22, kPoleRight - kPoleLeft, 186), 3, 3);
  const QPointF knob((kPoleLeft + kPoleRight) / 2, 17);
  QRadialGradient gold(knob - QPointF(2.5, 2.5), 9);
  gold.setColorAt(0, QColor(0xFF, 0xF4, 0xB0));
  gold.setColorAt(0.6, QColor(0xE0, 0xA8, 0x28));
  gold.setColorAt(1, QColor(0x8A, 0x5C, 0x08));
  p.setBrush(gold);
  p.drawEllipse(knob, 8, 8);
}

}  // namespace

QImage FlagPicture(Nation nation) {
  const int width = int(kClothRight - kClothLeft);
  const int height = int(std::lround(width * Proportion(nation)));
  QImage flat = Blank(width, height);
  {
    QPainter p(&flat);
    p.setRenderHint(QPainter::Antialiasing);
    Cloth(p, nation, QRectF(0, 0, width, height));
    p.setPen(QPen(QColor(0, 0, 0, 80), 3));  // a fine edge, so white stripes show on the paper
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(1.5, 1.5, width - 3, height - 3));
  }
  const QImage cloth = Waved(flat);
  QImage canvas = Blank(kCanvas, kCanvas);
  {
    QPainter p(&canvas);
    p.setRenderHint(QPainter::Antialiasing);
    Pole(p);
    // Short flags hang a little lower, so every flag sits near the middle.
    const double top = std::max(kClothTop, (kCanvas - cloth.height()) / 2.0 - 14);
    p.drawImage(QPointF(kClothLeft, top), cloth);
  }
  return Shadowed(canvas.scaled(kRowPictureSize, kRowPictureSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}

}  // namespace ruzaduvo::assets::calendar
