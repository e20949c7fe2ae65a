#include "extras/gif/gif_banner.h"

#include <QFontMetrics>
#include <QPainter>
#include <cmath>

#include "common/rounding.h"

namespace ruzaduvo::gif {

QRect GifBannerRect(const QSize& client) {
  return QRect(common::RoundHalfEven(client.width() / 2.0 - kBannerWidth / 2.0),
               common::RoundHalfEven(client.height() / 2.0 - kBannerHeight / 2.0), kBannerWidth, kBannerHeight);
}

QImage ComposeGifBanner(const GifBannerLook& look, const QRect& place) {
  QImage banner(kBannerWidth, kBannerHeight, QImage::Format_RGB32);
  banner.fill(Qt::black);
  QPainter painter(&banner);
  painter.drawImage(QPoint(0, 0), look.tableBackground, place);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  painter.drawImage(banner.rect(), look.bar);
  QFont font = look.font;
  font.setBold(false);
  font.setItalic(false);
  painter.setFont(font);
  painter.setPen(QColor(0xFF, 0x00, 0x00));
  const QFontMetrics metrics(font);
  const int x = static_cast<int>(std::trunc((kBannerWidth - metrics.horizontalAdvance(look.text)) / 2.0));
  painter.drawText(x, 10 + metrics.ascent(), look.text);
  return banner;
}

}  // namespace ruzaduvo::gif
