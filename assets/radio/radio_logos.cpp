// Station logos: call letters on a coloured disc or rounded tile. Drawn
// here from the logo's name, never taken from the broadcaster.
#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>

#include "assets/pictures/paint_kit.h"
#include "radio_art.h"

namespace ruzaduvo::assets::radio {
namespace {

// Hues a golden angle apart: any two neighbours in the list differ clearly.
QColor LogoColour(int index) {
  const double hue = std::fmod(index * 137.508 + 12, 360.0);
  const int saturation = index % 3 == 0 ? 200 : 170;
  const int value = index % 2 == 0 ? 170 : 135;
  return QColor::fromHsv(int(hue), saturation, value);
}

QStringList Letters(const QString& name) {
  if (name == kDefaultStationLogo) return {QStringLiteral("AVTO"), QStringLiteral("RADIO")};
  QString rest = name.startsWith(kLogoPrefix) ? name.mid(kLogoPrefix.size()) : name;
  return rest.split('_', Qt::SkipEmptyParts);
}

void Lettering(QPainter& p, const QRectF& box, const QStringList& lines) {
  const double lineHeight = box.height() / std::max<qsizetype>(1, lines.size());
  for (int i = 0; i < lines.size(); ++i) {
    const QRectF line(box.left(), box.top() + i * lineHeight, box.width(), lineHeight);
    const QFont font = FitFont(Face("DejaVu Sans", lineHeight * 0.95, true), lines[i], line.size() * 0.98);
    FancyText(p, line, lines[i], font, Qt::white, QColor(0, 0, 0, 150), 1.2, QColor(0, 0, 0, 0), QPointF());
  }
}

// The unknown station: a mast sending waves.
void Mast(QPainter& p, const QRectF& disc) {
  const QPointF top(disc.center().x(), disc.top() + disc.height() * 0.36);
  p.setPen(QPen(Qt::white, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.drawLine(top, QPointF(top.x() - 9, disc.bottom() - 10));
  p.drawLine(top, QPointF(top.x() + 9, disc.bottom() - 10));
  p.drawLine(QPointF(top.x() - 5, top.y() + 14), QPointF(top.x() + 5, top.y() + 14));
  p.setBrush(Qt::white);
  p.drawEllipse(top, 3, 3);
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(Qt::white, 2.2, Qt::SolidLine, Qt::RoundCap));
  for (int ring = 1; ring <= 2; ++ring) {
    const double r = 7.0 * ring;
    const QRectF arc(top.x() - r, top.y() - r, 2 * r, 2 * r);
    p.drawArc(arc, 30 * 16, 120 * 16);
  }
}

}  // namespace

QImage StationLogo(const QString& name, int index) {
  QImage logo = Blank(kLogoWidth, kLogoHeight);
  QPainter p(&logo);
  p.setRenderHint(QPainter::Antialiasing);
  const QColor colour = name == kUnknownLogo ? QColor(0x5A, 0x60, 0x6A) : LogoColour(index);
  // Long words want the wider tile.
  const QStringList lines = Letters(name);
  qsizetype longest = 0;
  for (const QString& line : lines) longest = std::max(longest, line.size());
  const bool disc = index % 2 == 1 && longest <= 4;
  const QRectF shape = disc ? QRectF((kLogoWidth - 62) / 2.0, 1, 62, 62) : QRectF(3, 5, kLogoWidth - 6, kLogoHeight - 10);
  QPainterPath outline;
  if (disc) outline.addEllipse(shape);
  else outline.addRoundedRect(shape, 12, 12);

  QRadialGradient body(shape.center() - QPointF(shape.width() * 0.2, shape.height() * 0.25),
                       std::max(shape.width(), shape.height()) * 0.8);
  body.setColorAt(0, colour.lighter(145));
  body.setColorAt(0.6, colour);
  body.setColorAt(1, colour.darker(160));
  p.setPen(QPen(colour.darker(250), 1.2));
  p.setBrush(body);
  p.drawPath(outline);
  // A light inner ring, as on an enamel badge.
  p.setPen(QPen(QColor(255, 255, 255, 110), 1.5));
  p.setBrush(Qt::NoBrush);
  const double inset = 4;
  QPainterPath inner;
  if (disc) inner.addEllipse(shape.adjusted(inset, inset, -inset, -inset));
  else inner.addRoundedRect(shape.adjusted(inset, inset, -inset, -inset), 9, 9);
  p.drawPath(inner);

  if (name == kUnknownLogo) {
    Mast(p, shape);
  } else {
    const double padX = disc ? shape.width() * 0.17 : 10;
    const double padY = disc ? shape.height() * (lines.size() > 1 ? 0.2 : 0.3) : (lines.size() > 1 ? 8 : 12);
    Lettering(p, shape.adjusted(padX, padY, -padX, -padY), lines);
  }
  Gloss(p, shape.adjusted(2, 2, -2, -2), disc ? shape.width() / 2 : 10, 70);
  return logo;
}

}  // namespace ruzaduvo::assets::radio
