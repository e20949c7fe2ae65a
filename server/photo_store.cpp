/*
 * Maps account nicks to JPEG files in one folder and keeps uploaded photos there after checking
 * them. Save checks the path first, then the picture, and writes through QSaveFile, so a write
 * that fails leaves any earlier photo in place.
 */
#include "photo_store.h"

#include <QBuffer>
#include <QImage>
#include <QImageReader>
#include <QSaveFile>

#include "field_rules.h"

namespace ruzaduvo::server {

PhotoStore::PhotoStore(const QString& folder) : folder_(folder) { folder_.mkpath("."); }

std::optional<QString> PhotoStore::PathOf(const QString& nick) const {
  if (!IsAccountField(nick, online::kKindNick) || nick.startsWith('.')) return std::nullopt;
  const QString path = folder_.absoluteFilePath(NickKey(nick) + ".jpg");
  // The resolved file must sit directly in the folder, not beside or below it.
  if (QFileInfo(path).absolutePath() != folder_.absolutePath()) return std::nullopt;
  return path;
}

bool PhotoStore::IsAccountPhoto(const QByteArray& bytes) {
  QBuffer buffer;
  buffer.setData(bytes);
  buffer.open(QIODevice::ReadOnly);
  QImageReader reader(&buffer, "jpeg");
  reader.setDecideFormatFromContent(false);
  if (reader.format() != "jpeg" && !reader.canRead()) return false;
  // The size comes from the header before decoding, so a picture of another size is refused
  // without decoding it whole.
  if (reader.size() != QSize(200, 250)) return false;
  const QImage image = reader.read();
  return !image.isNull() && image.size() == QSize(200, 250);
}

PhotoStore::SaveResult PhotoStore::Save(const QString& nick, const QByteArray& jpeg) const {
  const auto path = PathOf(nick);
  if (!path) return SaveResult::Failed;
  if (!IsAccountPhoto(jpeg)) return SaveResult::NotAPhoto;
  QSaveFile file(*path);
  // commit replaces the old file only once every byte was written.
  if (!file.open(QIODevice::WriteOnly) || file.write(jpeg) != jpeg.size() || !file.commit()) return SaveResult::Failed;
  return SaveResult::Saved;
}

}  // namespace ruzaduvo::server
