#include "online/windows/photo_file.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>

namespace ruzaduvo::online {
namespace {

// Far more than any 200 x 250 JPEG needs; a larger file is not read at all.
constexpr qint64 kMaxPhotoBytes = 4 * 1024 * 1024;

}  // namespace

bool IsAccountPhoto(const QByteArray& bytes) {
  QBuffer buffer;
  buffer.setData(bytes);
  buffer.open(QIODevice::ReadOnly);
  QImageReader reader(&buffer);
  reader.setDecideFormatFromContent(true);
  if (reader.format() != "jpeg" || reader.size() != QSize(kPhotoWidth, kPhotoHeight)) return false;
  // The header alone does not make a picture.
  const QImage image = reader.read();
  return image.size() == QSize(kPhotoWidth, kPhotoHeight);
}

std::optional<QByteArray> ReadPhotoFile(const QString& file) {
  QFile in(file);
  if (!in.open(QIODevice::ReadOnly) || in.size() > kMaxPhotoBytes) return std::nullopt;
  const QByteArray bytes = in.readAll();
  if (!IsAccountPhoto(bytes)) return std::nullopt;
  return bytes;
}

QImage PhotoPicture(const std::string& bytes) {
  if (bytes.empty()) return {};
  QImage image;
  image.loadFromData(reinterpret_cast<const uchar*>(bytes.data()), int(bytes.size()));
  return image;
}

}  // namespace ruzaduvo::online
