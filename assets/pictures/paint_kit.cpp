#include "paint_kit.h"

#include <QDir>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QRandomGenerator>
#include <QTextLayout>

#include <cmath>

namespace ruzaduvo::assets {

QImage Blank(int width, int height) {
  QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  return image;
}

void LoadFonts() {
  // fontconfig normally knows these; adding them explicitly keeps the
  // generator independent of the user's font configuration.
  const QStringList folders = {"/usr/share/fonts/truetype/dejavu", "/usr/share/fonts/truetype/liberation",
                               "/usr/share/fonts/opentype/comic-neue", "/usr/share/fonts/truetype/noto",
                               "/usr/share/fonts/truetype/droid"};
  for (const QString& folder : folders) {
    const QStringList files = QDir(folder).entryList({"*.ttf", "*.otf"}, QDir::Files);
    for (const QString& file : files) QFontDatabase::addApplicationFont(folder + "/" + file);
  }
}

QFont Face(const QString& family, double pixelSize, bool bold, bool italic) {
  QFont font(family);
  font.setPixelSize(std::max(1, int(std::lround(pixelSize))));
  font.setBold(bold);
  font.setItalic(italic);
  font.setStyleStrategy(QFont::PreferAntialias);
  font.setHintingPreference(QFont::PreferNoHinting);
  return font;
}

QFont FitFont(QFont font, const QString& text, const QSizeF& box) {
  for (int guard = 0; guard < 200 && font.pixelSize() > 6; ++guard) {
    QPainterPath path;
    path.addText(0, 0, font, text);
    QRectF r = path.boundingRect();
    if (r.width() <= box.width() && r.height() <= box.height()) break;
    font.setPixelSize(font.pixelSize() - 1);
  }
  return font;
}

void FancyText(QPainter& p, const QRectF& box, const QString& text, const QFont& font, const QBrush& fill,
               const QColor& outline, double outlineWidth, const QColor& shadow, QPointF shadowOffset) {
  QPainterPath path;
  path.addText(0, 0, font, text);
  QRectF r = path.boundingRect();
  path.translate(box.center() - r.center());
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  if (shadow.alpha() > 0) {
    QImage soft = Blank(int(p.device()->width()), int(p.device()->height()));
    {
      QPainter sp(&soft);
      sp.setRenderHint(QPainter::Antialiasing);
      sp.translate(shadowOffset);
      sp.setPen(QPen(shadow, outlineWidth * 2 + 1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
      sp.setBrush(shadow);
      sp.drawPath(path);
    }
    p.drawImage(0, 0, Blurred(soft, std::max(1.5, font.pixelSize() / 14.0)));
  }
  if (outlineWidth > 0) {
    p.setPen(QPen(outline, outlineWidth * 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
  }
  p.setPen(Qt::NoPen);
  p.setBrush(fill);
  p.drawPath(path);
  p.restore();
}

QImage Emoji(const QString& glyph, int size) {
  // The colour emoji font is a bitmap font with 109-pixel glyphs: draw big,
  // then scale down smoothly.
  const int big = 160;
  QImage canvas = Blank(big, big);
  {
    QPainter p(&canvas);
    QFont font("Noto Color Emoji");
    font.setPixelSize(109);
    p.setFont(font);
    p.drawText(QRect(0, 0, big, big), Qt::AlignCenter, glyph);
  }
  // Crop to the drawn pixels.
  int left = big, top = big, right = -1, bottom = -1;
  for (int y = 0; y < big; ++y) {
    const QRgb* line = reinterpret_cast<const QRgb*>(canvas.constScanLine(y));
    for (int x = 0; x < big; ++x)
      if (qAlpha(line[x]) > 8) {
        left = std::min(left, x), right = std::max(right, x);
        top = std::min(top, y), bottom = std::max(bottom, y);
      }
  }
  if (right < 0) return Blank(size, size);
  QImage cropped = canvas.copy(QRect(QPoint(left, top), QPoint(right, bottom)));
  QImage scaled = cropped.scaled(size, size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
  QImage out = Blank(size, size);
  QPainter p(&out);
  p.drawImage((size - scaled.width()) / 2, (size - scaled.height()) / 2, scaled);
  return out;
}

QImage Blurred(const QImage& image, double radius) {
  // Three box blurs approximate a Gaussian; done on premultiplied pixels.
  QImage img = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  const int w = img.width(), h = img.height();
  int r = std::max(1, int(std::lround(radius / 1.7)));
  std::vector<int> acc(4 * std::max(w, h) + 8);
  for (int pass = 0; pass < 3; ++pass) {
    for (int y = 0; y < h; ++y) {  // horizontal
      QRgb* line = reinterpret_cast<QRgb*>(img.scanLine(y));
      std::vector<QRgb> src(line, line + w);
      long a = 0, rr = 0, g = 0, b = 0;
      auto at = [&](int x) { return src[std::clamp(x, 0, w - 1)]; };
      for (int x = -r; x <= r; ++x) {
        QRgb c = x < 0 || x >= w ? 0 : at(x);
        a += qAlpha(c), rr += qRed(c), g += qGreen(c), b += qBlue(c);
      }
      const int n = 2 * r + 1;
      for (int x = 0; x < w; ++x) {
        line[x] = qRgba(int(rr / n), int(g / n), int(b / n), int(a / n));
        int out = x - r, in = x + r + 1;
        QRgb co = out < 0 ? 0 : src[out];
        QRgb ci = in >= w ? 0 : src[in];
        a += qAlpha(ci) - qAlpha(co), rr += qRed(ci) - qRed(co), g += qGreen(ci) - qGreen(co),
            b += qBlue(ci) - qBlue(co);
      }
    }
    for (int x = 0; x < w; ++x) {  // vertical
      std::vector<QRgb> src(h);
      for (int y = 0; y < h; ++y) src[y] = reinterpret_cast<const QRgb*>(img.constScanLine(y))[x];
      long a = 0, rr = 0, g = 0, b = 0;
      for (int y = -r; y <= r; ++y) {
        QRgb c = y < 0 || y >= h ? 0 : src[y];
        a += qAlpha(c), rr += qRed(c), g += qGreen(c), b += qBlue(c);
      }
      const int n = 2 * r + 1;
      for (int y = 0; y < h; ++y) {
        reinterpret_cast<QRgb*>(img.scanLine(y))[x] = qRgba(int(rr / n), int(g / n), int(b / n), int(a / n));
        int out = y - r, in = y + r + 1;
        QRgb co = out < 0 ? 0 : src[out];
        QRgb ci = in >= h ? 0 : src[in];
        a += qAlpha(ci) - qAlpha(co), rr += qRed(ci) - qRed(co), g += qGreen(ci) - qGreen(co),
            b += qBlue(ci) - qBlue(co);
      }
    }
  }
  (void)acc;
  return img;
}

QImage WithShadow(const QImage& image, QPointF offset, double blur, QColor colour) {
  QImage shadow = Blank(image.width(), image.height());
  {
    QPainter p(&shadow);
    p.drawImage(offset, image);
    p.setCompositionMode(QPainter::CompositionMode_SourceIn);
    p.fillRect(shadow.rect(), colour);
  }
  QImage out = Blurred(shadow, blur);
  QPainter p(&out);
  p.drawImage(0, 0, image);
  return out;
}

QPainterPath StarPath(QPointF centre, double outer, double inner, int points, double rotation) {
  QPainterPath path;
  for (int i = 0; i < points * 2; ++i) {
    double angle = (rotation + i * 180.0 / points) * M_PI / 180.0;
    double radius = i % 2 == 0 ? outer : inner;
    QPointF pt(centre.x() + radius * std::cos(angle), centre.y() + radius * std::sin(angle));
    if (i == 0)
      path.moveTo(pt);
    else
      path.lineTo(pt);
  }
  path.closeSubpath();
  return path;
}

void Grain(QPainter& p, const QRect& area, int seed, int strength, int density) {
  QRandomGenerator random{quint32(seed)};
  p.save();
  p.setPen(Qt::NoPen);
  const int dots = area.width() * area.height() * density / 100;
  for (int i = 0; i < dots; ++i) {
    int x = area.left() + int(random.bounded(area.width()));
    int y = area.top() + int(random.bounded(area.height()));
    bool light = random.bounded(2) == 0;
    int alpha = int(random.bounded(strength + 1));
    p.setBrush(light ? QColor(255, 255, 255, alpha) : QColor(0, 0, 0, alpha));
    p.drawRect(x, y, 1, 1);
  }
  p.restore();
}

void Gloss(QPainter& p, const QRectF& box, double radius, int alpha) {
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  QRectF top(box.left() + box.height() * 0.08, box.top() + box.height() * 0.06, box.width() - box.height() * 0.16,
             box.height() * 0.46);
  QLinearGradient g(top.topLeft(), top.bottomLeft());
  g.setColorAt(0, QColor(255, 255, 255, alpha));
  g.setColorAt(1, QColor(255, 255, 255, 0));
  p.setPen(Qt::NoPen);
  p.setBrush(g);
  p.drawRoundedRect(top, std::max(0.0, radius * 0.8), std::max(0.0, radius * 0.6));
  p.restore();
}

QColor Mix(const QColor& a, const QColor& b, double t) {
  return QColor::fromRgbF(float(a.redF() + (b.redF() - a.redF()) * t), float(a.greenF() + (b.greenF() - a.greenF()) * t),
                          float(a.blueF() + (b.blueF() - a.blueF()) * t),
                          float(a.alphaF() + (b.alphaF() - a.alphaF()) * t));
}

}  // namespace ruzaduvo::assets
