// The music player's record and its playlist page: one track per line,
// performer "~" title ".mp3", underscores for spaces, each track found in the
// site's "/musik/" folder under the whole line.
#pragma once

#include <QString>
#include <QStringList>

#include <string>
#include <string_view>

namespace ruzaduvo::music {

inline constexpr int kMaxTracks = 1000;    // what the record holds; later lines are left out
inline constexpr int kFewestTracks = 5;    // fewer and the player never shows
inline constexpr int kStartVolume = 50;

// The player's state; the arrays are 0-based, `N` counts from 1.
struct TMyMediaPL {
  bool Create = false;
  QStringList URL, Songs, Artists;
  bool Play = false;
  int Volume = kStartVolume;
  int Max = 0;
  int N = 0;
};

// Where the playlist page and the tracks are, on the site of `siteAddress`
// (any address on it: scheme, host and port are kept, the path replaced).
struct MusicAddresses {
  std::string playlist;  // ".../musik/_playlist.html"
  QString folder;        // ".../musik/"
};
MusicAddresses MusicAddressesOf(std::string_view siteAddress);

// Fills URL, Songs, Artists and Max from the page's text (UTF-8). A line not
// of the track form (no "~", not ending in ".mp3") is no track.
void ReadPlaylist(const QString& page, const QString& folder, TMyMediaPL& player);

}  // namespace ruzaduvo::music
