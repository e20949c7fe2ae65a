#include "table/window/title_screen.h"

#include <QPainterPath>
#include <cmath>

#include "table/drawing/font_roles.h"
#include "table/drawing/own_picture.h"

namespace ruzaduvo::table {

void TitleScreen::Paint(QPainter& p, const QRect& area, const QString& title) const {
  p.save();
  p.fillRect(area, Qt::black);
  p.translate(area.topLeft());
  p.scale(area.width() / 760.0, area.height() / 500.0);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::SmoothPixmapTransform);

  // Two nested frames, the inner one shimmering slowly.
  p.setPen(QPen(QColor(0xC8, 0xAF, 0x32), 4));
  p.drawRect(QRectF(12, 12, 736, 476));
  const int glow = 120 + int(60 * std::sin(tick_ / 25.0));
  p.setPen(QPen(QColor(glow, 20, 40), 2));
  p.drawRect(QRectF(24, 24, 712, 452));

  // The logo at both sides, gently rocking.
  const QImage& logo = OwnPicture(QStringLiteral("Logo"));
  if (!logo.isNull()) {
    for (int side = 0; side < 2; ++side) {
      p.save();
      const QPointF centre(side == 0 ? 130 : 630, 250);
      p.translate(centre);
      p.rotate((side == 0 ? 1 : -1) * 6 * std::sin(tick_ / 18.0));
      p.drawImage(QRectF(-logo.width() / 2.0, -logo.height() / 2.0, logo.width(), logo.height()), logo);
      p.restore();
    }
  }

  // The name, one colour per letter, the colours running along the word.
  static const QColor kColours[] = {{0xFF, 0x40, 0x40}, {0xFF, 0xA0, 0x20}, {0xFF, 0xE0, 0x30}, {0x50, 0xE0, 0x50},
                                    {0x40, 0xC0, 0xFF}, {0x90, 0x70, 0xFF}, {0xFF, 0x60, 0xD0}};
  QFont font = FontWithCellHeight(QStringLiteral("Comic Sans MS"), 92, true);
  p.setFont(font);
  const QFontMetrics metrics(font);
  const int width = metrics.horizontalAdvance(title);
  double x = (760 - width) / 2.0;
  for (int i = 0; i < title.size(); ++i) {
    const QString letter = title.mid(i, 1);
    const double y = 270 + 10 * std::sin(tick_ / 8.0 + i * 0.7);
    const QColor colour = kColours[(i + tick_ / 12) % 7];
    QPainterPath path;
    path.addText(QPointF(x, y), font, letter);
    p.setPen(QPen(colour.darker(250), 3));
    p.setBrush(colour);
    p.drawPath(path);
    x += metrics.horizontalAdvance(letter);
  }

  p.setFont(FontWithCellHeight(QStringLiteral("Comic Sans MS"), 22));
  p.setPen(QColor(0xC0, 0xC0, 0xC0));
  p.drawText(QRectF(0, 400, 760, 40), Qt::AlignCenter, QString::fromLatin1(kVersionText));
  p.restore();
}

}  // namespace ruzaduvo::table
