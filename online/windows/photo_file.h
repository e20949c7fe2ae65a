// Account photos: JPEG pictures of exactly 200 x 250 pixels.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>
#include <optional>
#include <string>

namespace ruzaduvo::online {

inline constexpr int kPhotoWidth = 200, kPhotoHeight = 250;

// True when the bytes are a whole JPEG of 200 x 250 pixels, whatever the
// file was called.
bool IsAccountPhoto(const QByteArray& bytes);
// The bytes of a photo file the player chose; nothing when it cannot be read
// or is no account photo.
std::optional<QByteArray> ReadPhotoFile(const QString& file);

// A photo the service sent, as a picture; null when the bytes are none.
QImage PhotoPicture(const std::string& bytes);

}  // namespace ruzaduvo::online
