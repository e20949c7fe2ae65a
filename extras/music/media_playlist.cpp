#include "extras/music/media_playlist.h"

#include <QRegularExpression>

namespace ruzaduvo::music {

MusicAddresses MusicAddressesOf(std::string_view siteAddress) {
  const std::size_t scheme = siteAddress.find("://");
  const std::size_t path = siteAddress.find('/', scheme == std::string_view::npos ? 0 : scheme + 3);
  const std::string site(siteAddress.substr(0, path));
  return {site + "/musik/_playlist.html", QString::fromStdString(site + "/musik/")};
}

void ReadPlaylist(const QString& page, const QString& folder, TMyMediaPL& player) {
  player.URL.clear();
  player.Songs.clear();
  player.Artists.clear();
  static const QRegularExpression lineBreak("\r\n|\n|\r");
  for (const QString& raw : page.split(lineBreak)) {
    const QString line = raw.trimmed();
    const qsizetype tilde = line.indexOf('~');
    if (tilde < 0 || !line.endsWith(".mp3", Qt::CaseInsensitive)) continue;
    if (player.URL.size() == kMaxTracks) break;
    const QString title = line.mid(tilde + 1, line.size() - tilde - 1 - 4);
    player.URL << folder + line;
    player.Artists << QString(line.left(tilde)).replace('_', ' ');
    player.Songs << QString(title).replace('_', ' ');
  }
  player.Max = int(player.URL.size());
}

}  // namespace ruzaduvo::music
