// The name of a recorded deal's file: the moment of saving as
// "yyyy.MM.dd-HH.mm.ss.gif" (2025.03.14-21.05.09.gif), always in ASCII
// digits, whatever the program's locale.
#pragma once

#include <QDateTime>
#include <QString>

namespace ruzaduvo::gif {

inline constexpr char kGifFolderName[] = "GIFGame";

QString GifFileName(const QDateTime& moment);

}  // namespace ruzaduvo::gif
