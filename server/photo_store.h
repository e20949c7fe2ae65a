// The players' photos: JPEG pictures of 200 by 250 pixels in the photo
// folder, one per account, named after the nick.
#pragma once

#include <QByteArray>
#include <QDir>
#include <QString>
#include <optional>

namespace ruzaduvo::server {

class PhotoStore {
 public:
  explicit PhotoStore(const QString& folder);

  // The file of a nick, or nothing when the nick is not an account nick
  // (so the name can never leave the folder).
  std::optional<QString> PathOf(const QString& nick) const;

  enum class SaveResult { Saved, NotAPhoto, Failed };
  // Keeps the bytes only when they decode as a JPEG of 200 by 250.
  SaveResult Save(const QString& nick, const QByteArray& jpeg) const;

  static bool IsAccountPhoto(const QByteArray& bytes);

 private:
  QDir folder_;
};

}  // namespace ruzaduvo::server
