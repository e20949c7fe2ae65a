// The playlist page: each line's performer, title and address, the lines
// that are no track, and where the page and the tracks are.
#include <gtest/gtest.h>

#include "extras/music/media_playlist.h"

namespace ruzaduvo::music {
namespace {

const QString kFolder = "http://127.0.0.1:8451/musik/";

TEST(Playlist, LineGivesPerformerTitleAndAddress) {
  TMyMediaPL pl;
  ReadPlaylist("Some_Band~My_Song.mp3", kFolder, pl);
  ASSERT_EQ(pl.Max, 1);
  EXPECT_EQ(pl.Artists[0], "Some Band");
  EXPECT_EQ(pl.Songs[0], "My Song");
  EXPECT_EQ(pl.URL[0], kFolder + "Some_Band~My_Song.mp3");
}

TEST(Playlist, OddLines) {
  struct Case {
    const char* page;
    int tracks;
    const char* artist;  // of the first track
    const char* song;
  };
  const Case cases[] = {
      {"A~B.mp3\r\nC~D.mp3\r\n", 2, "A", "B"},                          // Windows line breaks
      {"\n\n  Old_Band~Tune.MP3  \n\n", 1, "Old Band", "Tune"},         // blank lines, spaces, upper case
      {"One~Two~Three.mp3", 1, "One", "Two~Three"},                     // only the first "~" divides
      {"~Nameless.mp3\nNobody~.mp3", 2, "", "Nameless"},                // empty halves still name a track
      {"<html>\nno track here\nBand~Song.ogg\nBand~Song.mp3", 1, "Band", "Song"},  // not of the form
      {"", 0, nullptr, nullptr},
  };
  for (const Case& c : cases) {
    TMyMediaPL pl;
    ReadPlaylist(QString::fromUtf8(c.page), kFolder, pl);
    ASSERT_EQ(pl.Max, c.tracks) << c.page;
    ASSERT_EQ(pl.URL.size(), c.tracks);
    if (c.tracks == 0) continue;
    EXPECT_EQ(pl.Artists[0], c.artist) << c.page;
    EXPECT_EQ(pl.Songs[0], c.song) << c.page;
  }
}

TEST(Playlist, UnicodeAndTheLimit) {
  TMyMediaPL pl;
  ReadPlaylist(QString::fromUtf8("Оркестр_Мокс~Вальс.mp3"), kFolder, pl);
  EXPECT_EQ(pl.Artists.value(0), QString::fromUtf8("Оркестр Мокс"));
  EXPECT_EQ(pl.Songs.value(0), QString::fromUtf8("Вальс"));

  QString page;
  for (int i = 0; i < kMaxTracks + 5; ++i) page += QString("Band~Song_%1.mp3\n").arg(i);
  ReadPlaylist(page, kFolder, pl);
  EXPECT_EQ(pl.Max, kMaxTracks);
  EXPECT_EQ(pl.Songs.last(), QString("Song %1").arg(kMaxTracks - 1));
}

TEST(Playlist, AddressesOnTheSite) {
  const MusicAddresses a = MusicAddressesOf("http://127.0.0.1:8451/downloads/progr/cards/");
  EXPECT_EQ(a.playlist, "http://127.0.0.1:8451/musik/_playlist.html");
  EXPECT_EQ(a.folder, "http://127.0.0.1:8451/musik/");
  EXPECT_EQ(MusicAddressesOf("https://example.org").playlist, "https://example.org/musik/_playlist.html");
}

}  // namespace
}  // namespace ruzaduvo::music
