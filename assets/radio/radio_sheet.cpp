#include <QPainter>

#include "assets/pictures/paint_kit.h"
#include "radio_art.h"

namespace ruzaduvo::assets::radio {
namespace {

QImage Find(const QList<Picture>& pictures, const QString& name) {
  for (const Picture& picture : pictures)
    if (picture.name == name) return picture.image;
  return {};
}

// The menu picture as the program lays it: shelf, set, lamp.
QImage OnShelf(const QImage& shelf, const QList<Picture>& own, const QString& lamp) {
  QImage out = Blank(kMenuWidth, kMenuHeight);
  QPainter p(&out);
  for (const QImage& layer : {shelf, Find(own, "GRadioA"), Find(own, lamp)})
    if (!layer.isNull()) p.drawImage(0, 0, layer);
  return out;
}

// The dialog's pictures: the switch, the volume at 35 and a logo framed.
QImage DialogPreview(const QList<Picture>& pack, const QString& logoName) {
  QImage out(380, 100, QImage::Format_RGB32);
  QLinearGradient cloth(0, 0, 0, out.height());
  cloth.setColorAt(0, QColor(0x1D, 0x6B, 0x3A));
  cloth.setColorAt(1, QColor(0x0C, 0x3D, 0x20));
  QPainter p(&out);
  p.fillRect(out.rect(), cloth);
  p.drawImage(8, 14, Find(pack, "RRADIO_MAING"));
  p.drawImage(88, 34, Find(pack, "RRADIO_VOLUME04"));
  const QImage frame = Find(pack, "RRADIO_RAMKA");
  const QImage logo = Find(pack, logoName);
  p.drawImage(250, 6, frame);
  p.drawImage(250 + (frame.width() - logo.width()) / 2, 6 + (frame.height() - logo.height()) / 2, logo);
  return out;
}

}  // namespace

QImage RadioSheet(const QList<Picture>& pack, const QList<Picture>& own, const QImage& shelf) {
  QList<Picture> all = pack;
  all << own;
  const QImage pictures = ContactSheet(all);
  const int previewHeight = 3 * kMenuHeight + 40 + 110;
  QImage sheet(pictures.width(), pictures.height() + previewHeight, QImage::Format_RGB32);
  sheet.fill(QColor(0x1E, 0x4A, 0x2E));  // about the menu's table colour
  QPainter p(&sheet);
  p.drawImage(0, 0, pictures);
  int x = 8;
  const int y = pictures.height() + 10;
  for (const char* lamp : {"GRadioB", "GRadioR", "GRadioG"}) {
    const QImage menu = OnShelf(shelf, own, lamp);
    p.drawImage(x, y, menu);
    p.drawImage(x, y + kMenuHeight + 10, menu.scaled(menu.size() * 2, Qt::KeepAspectRatio, Qt::FastTransformation));
    x += kMenuWidth * 2 + 20;
  }
  p.drawImage(8, y + 3 * kMenuHeight + 30, DialogPreview(pack, kDefaultStationLogo));
  p.drawImage(400, y + 3 * kMenuHeight + 30, DialogPreview(pack, kUnknownLogo));
  return sheet;
}

}  // namespace ruzaduvo::assets::radio
