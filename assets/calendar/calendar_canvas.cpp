// The common frame of the row pictures: the drawing grid and the shadow.
#include "assets/pictures/paint_kit.h"
#include "calendar_art.h"
#include "calendar_emoji.h"
#include "calendar_names.h"

namespace ruzaduvo::assets::calendar {
namespace {

constexpr int kOversample = 4;
constexpr int kEmojiSize = 50;  // leaves room for the shadow

}  // namespace

QImage Shadowed(const QImage& image) {
  return WithShadow(image, QPointF(0.8, 1.2), 1.3, QColor(0x40, 0x30, 0x20, 100));
}

QImage Sketch(const std::function<void(QPainter&)>& draw) {
  const int big = kRowPictureSize * kOversample;
  QImage canvas = Blank(big, big);
  {
    QPainter p(&canvas);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.scale(big / 100.0, big / 100.0);
    draw(p);
  }
  return Shadowed(canvas.scaled(kRowPictureSize, kRowPictureSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}

QImage EmojiPicture(const QString& glyph, QStringList* problems) {
  QImage picture = Blank(kRowPictureSize, kRowPictureSize);
  {
    QPainter p(&picture);
    const int margin = (kRowPictureSize - kEmojiSize) / 2;
    p.drawImage(margin, margin - 1, CheckedEmoji(glyph, kEmojiSize, problems));
  }
  return Shadowed(picture);
}

}  // namespace ruzaduvo::assets::calendar
