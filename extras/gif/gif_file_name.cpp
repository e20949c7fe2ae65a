#include "extras/gif/gif_file_name.h"

#include <QLocale>

namespace ruzaduvo::gif {

QString GifFileName(const QDateTime& moment) {
  // The C locale of this call only: the program's default locale and its
  // formats stay as they are.
  return QLocale::c().toString(moment, QStringLiteral("yyyy.MM.dd-HH.mm.ss")) + QStringLiteral(".gif");
}

}  // namespace ruzaduvo::gif
