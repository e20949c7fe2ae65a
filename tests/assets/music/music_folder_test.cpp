// The built music folder: the playlist page names at least eight tracks,
// each an MP3 file whose frames run from its first to its last byte and
// that plays for longer than 45 s.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QStringList>

#include <cstdint>
#include <optional>

namespace {

const QString kMusicDir = RUZADUVO_TEST_MUSIC_DIR;

struct Mp3Reading {
  int frames = 0;
  double seconds = 0;
  int sampleRate = 0;
};

// Walks the MPEG-1 Layer III frames after an ID3v2 tag; an ID3v1 tag may
// close the file. Nothing when the chain of frames breaks anywhere.
std::optional<Mp3Reading> ReadMp3(const QByteArray& bytes) {
  const auto* b = reinterpret_cast<const uint8_t*>(bytes.constData());
  const qsizetype size = bytes.size();
  qsizetype at = 0;
  if (size >= 10 && bytes.startsWith("ID3"))
    at = 10 + ((b[6] & 0x7F) << 21 | (b[7] & 0x7F) << 14 | (b[8] & 0x7F) << 7 | (b[9] & 0x7F));
  static const int kBitrates[] = {0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 0};
  static const int kRates[] = {44100, 48000, 32000, 0};
  Mp3Reading reading;
  while (at < size) {
    if (size - at == 128 && bytes.mid(at, 3) == "TAG") break;
    if (size - at < 4) return std::nullopt;
    const uint8_t* h = b + at;
    const bool sync = h[0] == 0xFF && (h[1] & 0xFE) == 0xFA;  // MPEG-1, Layer III
    const int bitrate = kBitrates[h[2] >> 4], rate = kRates[(h[2] >> 2) & 3];
    if (!sync || bitrate == 0 || rate == 0) return std::nullopt;
    if (reading.sampleRate != 0 && rate != reading.sampleRate) return std::nullopt;
    reading.sampleRate = rate;
    at += 144 * bitrate * 1000 / rate + ((h[2] >> 1) & 1);
    ++reading.frames;
  }
  if (at != size && size - at != 128) return std::nullopt;
  reading.seconds = reading.frames * 1152.0 / reading.sampleRate;
  return reading;
}

TEST(MusicFolder, PlaylistNamesEightPlayableTracks) {
  QFile page(kMusicDir + "/_playlist.html");
  ASSERT_TRUE(page.open(QIODevice::ReadOnly)) << page.fileName().toStdString();
  const QStringList lines = QString::fromUtf8(page.readAll()).split('\n', Qt::SkipEmptyParts);
  EXPECT_GE(lines.size(), 8);
  for (const QString& line : lines) {
    SCOPED_TRACE(line.toStdString());
    // performer "~" title ".mp3", underscores for spaces
    EXPECT_TRUE(line.endsWith(".mp3"));
    EXPECT_EQ(line.count('~'), 1);
    EXPECT_FALSE(line.contains(' '));
    QFile track(kMusicDir + "/" + line);
    ASSERT_TRUE(track.open(QIODevice::ReadOnly));
    const std::optional<Mp3Reading> mp3 = ReadMp3(track.readAll());
    ASSERT_TRUE(mp3.has_value()) << "not a whole MP3 stream";
    EXPECT_EQ(mp3->sampleRate, 44100);
    EXPECT_GT(mp3->seconds, 45.0);
    EXPECT_LT(mp3->seconds, 125.0);
  }
  // Nothing in the folder the page leaves out.
  EXPECT_EQ(QDir(kMusicDir).entryList({"*.mp3"}, QDir::Files).size(), lines.size());
}

TEST(MusicFolder, ReaderRefusesDamagedFiles) {
  QFile track(kMusicDir + "/" + QDir(kMusicDir).entryList({"*.mp3"}, QDir::Files).value(0));
  ASSERT_TRUE(track.open(QIODevice::ReadOnly));
  const QByteArray whole = track.readAll();
  ASSERT_TRUE(ReadMp3(whole).has_value());
  EXPECT_FALSE(ReadMp3(whole.left(whole.size() - 1000)).has_value()) << "cut short";
  EXPECT_FALSE(ReadMp3(QByteArray(whole).insert(whole.size() / 2, 'x')).has_value()) << "a byte too many";
  EXPECT_FALSE(ReadMp3("RIFF....WAVEfmt ").has_value());
}

}  // namespace
