#include "table/drawing/own_picture.h"

#include <QHash>

#include "assets/pictures/own_pictures.h"
#include "table/drawing/primitives.h"

namespace ruzaduvo::table {

const QImage& OwnPicture(const QString& name) {
  static QHash<QString, QImage> cache;
  auto it = cache.find(name);
  if (it == cache.end()) {
    assets::InitOwnPictures();
    QImage picture(QStringLiteral(":/own/") + name);
    if (!picture.isNull() && picture.format() != QImage::Format_ARGB32)
      picture = picture.convertToFormat(picture.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    it = cache.insert(name, picture);
  }
  return *it;
}

QImage OwnPictureAt(const QString& name, int width, int height) {
  QImage picture = OwnPicture(name);
  if (picture.isNull() || (picture.width() == width && picture.height() == height)) return picture;
  ResizePng(picture, width, height);
  return picture;
}

}  // namespace ruzaduvo::table
