#include "online/windows/seat_photos.h"

#include <QDir>
#include <QImage>
#include <algorithm>

#include "online/windows/own_picture.h"
#include "online/windows/photo_file.h"
#include "records/history.h"

namespace ruzaduvo::online {

namespace {

bool PlainFileName(const std::string& nick) {
  if (nick.empty() || nick == "X" || nick.front() == '.') return false;
  return std::none_of(nick.begin(), nick.end(), [](char c) {
    const auto u = static_cast<unsigned char>(c);
    return c == '/' || c == '\\' || u < 0x20 || u == 0x7f;
  });
}

}  // namespace

QString SeatPhotoFile(const std::filesystem::path& programFolder, const std::string& nick) {
  if (!PlainFileName(nick)) return {};
  const QString folder = QString::fromStdString(records::HistoryFolder(programFolder).string());
  return folder + QLatin1Char('/') + QString::fromStdString(nick) + QStringLiteral(".bmp");
}

std::vector<QString> FetchSeatPhotos(WebApiClient& client, const std::filesystem::path& programFolder,
                                     const std::vector<TMoxClient>& seats) {
  std::vector<QString> written;
  for (const TMoxClient& seat : seats) {
    const QString file = SeatPhotoFile(programFolder, seat.Nick);
    if (file.isEmpty()) continue;
    std::string jpeg;
    QImage photo;
    if (client.ReadPhoto(seat.Nick, jpeg)) photo = PhotoPicture(jpeg);
    if (photo.isNull()) photo = OwnPicture(seat.Sex == 'M' ? "GAcNoM" : "GAcNoF");
    if (photo.isNull()) continue;
    if (!QDir().mkpath(QFileInfo(file).absolutePath())) continue;
    if (photo.convertToFormat(QImage::Format_RGB888).save(file, "BMP")) written.push_back(file);
  }
  return written;
}

}  // namespace ruzaduvo::online
