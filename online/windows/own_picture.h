// The program's own pictures by name (":/own/<name>"). A picture that is not
// there comes back null; every window copes with that.
#pragma once

#include <QImage>
#include <QPixmap>
#include <QString>
#include <string_view>

namespace ruzaduvo::online {

inline QString OwnPicturePath(std::string_view name) {
  return QStringLiteral(":/own/") + QString::fromUtf8(name.data(), qsizetype(name.size()));
}

inline QImage OwnPicture(std::string_view name) { return QImage(OwnPicturePath(name)); }

}  // namespace ruzaduvo::online
