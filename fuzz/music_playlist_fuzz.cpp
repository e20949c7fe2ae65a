// The music player's playlist page as a site may answer it: every track
// read from it has an address in the folder, the three lists stay in step,
// the record holds no more than it can, and no name keeps an underscore.
#include "extras/music/media_playlist.h"
#include "fuzz_check.h"

using namespace ruzaduvo;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const QString folder = "http://127.0.0.1:8451/musik/";
  music::TMyMediaPL pl;
  music::ReadPlaylist(QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size)), folder, pl);
  FUZZ_CHECK(pl.Max == pl.URL.size() && pl.Max == pl.Songs.size() && pl.Max == pl.Artists.size());
  FUZZ_CHECK(pl.Max <= music::kMaxTracks);
  for (int i = 0; i < pl.Max; ++i) {
    FUZZ_CHECK(pl.URL[i].startsWith(folder) && pl.URL[i].endsWith(".mp3", Qt::CaseInsensitive));
    FUZZ_CHECK(!pl.Artists[i].contains('~') && !pl.Artists[i].contains('_') && !pl.Songs[i].contains('_'));
  }
  return 0;
}
