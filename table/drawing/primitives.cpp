#include "table/drawing/primitives.h"

#include <QFontMetrics>
#include <QPainterPath>
#include <cmath>

#include "common/rounding.h"

namespace ruzaduvo::table {

using common::RoundHalfEven;

void ResizePng(QImage& picture, int width, int height) {
  if (picture.width() <= 1 || picture.height() <= 1 || width <= 1 || height <= 1) return;
  if (picture.isGrayscale() || picture.colorCount() > 0) throw PictureFormatError();
  const QImage source = picture.convertToFormat(QImage::Format_ARGB32);
  QImage target(width, height, QImage::Format_ARGB32);
  const int sw = source.width(), sh = source.height();
  for (int ty = 0; ty < height; ++ty) {
    const double fy = double(ty) * (sh - 1) / height;
    const int y0 = static_cast<int>(fy);
    const double wy = fy - y0;
    const int y1 = std::min(y0 + 1, sh - 1);
    const QRgb* row0 = reinterpret_cast<const QRgb*>(source.constScanLine(y0));
    const QRgb* row1 = reinterpret_cast<const QRgb*>(source.constScanLine(y1));
    QRgb* out = reinterpret_cast<QRgb*>(target.scanLine(ty));
    for (int tx = 0; tx < width; ++tx) {
      const double fx = double(tx) * (sw - 1) / width;
      const int x0 = static_cast<int>(fx);
      const double wx = fx - x0;
      const int x1 = std::min(x0 + 1, sw - 1);
      auto mix = [&](int shift) {
        auto channel = [shift](QRgb c) { return double((c >> shift) & 0xFF); };
        const double top = channel(row0[x0]) * (1 - wx) + channel(row0[x1]) * wx;
        const double bottom = channel(row1[x0]) * (1 - wx) + channel(row1[x1]) * wx;
        return static_cast<int>(top * (1 - wy) + bottom * wy);
      };
      out[tx] = qRgba(mix(16), mix(8), mix(0), mix(24));
    }
  }
  picture = target;
}

namespace {

// Text is placed by the top of its cell, as the drawing routines measure it.
void DrawAt(QPainter& painter, const QString& text, int x, int y) {
  painter.drawText(x, y + painter.fontMetrics().ascent(), text);
}

}  // namespace

void TextCentered(QPainter& painter, const QString& text, int x1, int x2, int y) {
  const int width = painter.fontMetrics().horizontalAdvance(text);
  DrawAt(painter, text, x1 + (x2 - x1 - width) / 2, y);
}

void TextRightAligned(QPainter& painter, const QString& text, int xRight, int y) {
  DrawAt(painter, text, xRight - painter.fontMetrics().horizontalAdvance(text), y);
}

QColor ShadowColour(const QColor& colour) {
  return QColor(RoundHalfEven(colour.red() / 2.0), RoundHalfEven(colour.green() / 2.0),
                RoundHalfEven(colour.blue() / 2.0));
}

void ShadowText(QPainter& painter, const QString& text, int x1, int x2, char alignment, const QColor& colour, int y) {
  const int width = painter.fontMetrics().horizontalAdvance(text);
  int x = x1;
  if (alignment == 'c') x = x1 + (x2 - x1 - width) / 2;
  else if (alignment == 'r') x = x2 - width;
  painter.save();
  painter.setPen(ShadowColour(colour));
  DrawAt(painter, text, x + 1, y + 1);
  painter.setPen(colour);
  DrawAt(painter, text, x, y);
  painter.restore();
}

QImage RoundedCardPicture(const QImage& picture, int width, int height, int corner) {
  if (picture.isNull() || width <= 0 || height <= 0) return {};
  if (picture.width() == width && picture.height() == height) return picture;
  QImage flat(picture.size(), QImage::Format_RGB32);
  flat.fill(Qt::black);
  {
    QPainter p(&flat);
    p.drawImage(0, 0, picture);
  }
  const QImage scaled = flat.scaled(width, height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  QImage result(width, height, QImage::Format_ARGB32_Premultiplied);
  result.fill(Qt::transparent);
  QPainter p(&result);
  p.setRenderHint(QPainter::Antialiasing);
  QPainterPath path;
  path.addRoundedRect(QRectF(0, 0, width, height), corner / 2.0, corner / 2.0);
  p.setClipPath(path);
  p.drawImage(0, 0, scaled);
  return result;
}

}  // namespace ruzaduvo::table
