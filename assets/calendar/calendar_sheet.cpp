#include "calendar_sheet.h"

#include <QPainter>

#include "assets/pictures/paint_kit.h"
#include "calendar_names.h"

namespace ruzaduvo::assets::calendar {
namespace {

constexpr int kColumns = 4, kCellWidth = 330, kCellHeight = 200, kGap = 8, kLabel = 18;

void Checker(QPainter& p, const QRect& area) {
  for (int y = area.top(); y <= area.bottom(); y += 6)
    for (int x = area.left(); x <= area.right(); x += 6)
      p.fillRect(QRect(x, y, 6, 6).intersected(area),
                 ((x - area.left()) / 6 + (y - area.top()) / 6) % 2 ? QColor(0x90, 0x90, 0x90) : QColor(0xB8, 0xB8, 0xB8));
}

// The leaf as the program fills it: the day leaf with a date and the sign,
// any other leaf with its picture.
QImage OnLeaf(const QImage& leaf, const Picture& picture) {
  QImage out = leaf;
  QPainter p(&out);
  if (picture.name == kLeafName || ZodiacNames().contains(picture.name)) {
    p.setPen(Qt::black);
    p.setFont(Face("Comic Neue", 16));
    p.drawText(QRect(0, 22, kLeafWidth, 20), Qt::AlignHCenter | Qt::AlignTop, "23");
    p.setFont(Face("Comic Neue", 11));
    p.drawText(QRect(0, 42, kLeafWidth, 14), Qt::AlignHCenter | Qt::AlignTop, "March");
    if (picture.name != kLeafName) p.drawImage(kZodiacX, kZodiacY, picture.image);
  } else {
    p.drawImage(kRowPictureX, kRowPictureY, picture.image);
  }
  return out;
}

}  // namespace

QImage CalendarSheet(const QList<Picture>& pictures) {
  QImage leaf;
  for (const Picture& picture : pictures)
    if (picture.name == kLeafName) leaf = picture.image;
  const int rows = int((pictures.size() + kColumns - 1) / kColumns);
  QImage sheet(kColumns * kCellWidth, rows * kCellHeight, QImage::Format_RGB32);
  sheet.fill(QColor(0x1E, 0x4A, 0x2E));  // about the colour of the table under the calendar
  QPainter p(&sheet);
  p.setFont(Face("DejaVu Sans", 12));
  for (int i = 0; i < pictures.size(); ++i) {
    const Picture& picture = pictures[i];
    const QPoint cell((i % kColumns) * kCellWidth + kGap, (i / kColumns) * kCellHeight + 2);
    p.setPen(Qt::white);
    p.drawText(cell + QPoint(0, 13), picture.name);
    const QImage& image = picture.image;
    const QPoint real = cell + QPoint(0, kLabel);
    Checker(p, QRect(real, image.size()));
    p.drawImage(real, image);
    const QImage big = image.scaled(image.size() * 3, Qt::IgnoreAspectRatio, Qt::FastTransformation)
                           .scaled(std::min(image.width() * 3, 180), std::min(image.height() * 3, 180),
                                   Qt::KeepAspectRatio, Qt::FastTransformation);
    const QPoint enlarged = real + QPoint(std::max(image.width(), 60) + kGap, 0);
    Checker(p, QRect(enlarged, big.size()));
    p.drawImage(enlarged, big);
    if (!leaf.isNull()) p.drawImage(enlarged + QPoint(big.width() + kGap, 0), OnLeaf(leaf, picture));
  }
  return sheet;
}

}  // namespace ruzaduvo::assets::calendar
