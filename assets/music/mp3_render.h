// Sound of the tunes: a MIDI file played through FluidSynth with a General
// MIDI sound font, then encoded to MP3 by lame.
#pragma once

#include <QByteArray>
#include <QList>
#include <QProcess>
#include <QString>

#include <memory>

namespace ruzaduvo::assets {

inline constexpr int kMusicRate = 44100;

// 16-bit little-endian stereo PCM of the song's `seconds`, then its reverb
// let ring out for kRingSeconds, peaks brought to just below full scale and
// the very end faded. Empty with a reason on failure.
inline constexpr double kRingSeconds = 2.5;
QByteArray RenderSong(const QByteArray& midi, double seconds, const QString& soundFont, QString* error);

inline double PcmSeconds(const QByteArray& pcm) { return double(pcm.size()) / 4.0 / kMusicRate; }

struct Mp3Tags {
  QString title, artist, album, comment;
};

// Runs lame on raw PCM files, a few at a time, while the next song renders.
class Mp3Encoder {
 public:
  Mp3Encoder(QString lame, int parallel) : lame_(std::move(lame)), parallel_(parallel) {}
  ~Mp3Encoder();
  // Encodes the PCM file into the MP3 file and removes the PCM file.
  bool Start(const QString& pcmFile, const QString& mp3File, const Mp3Tags& tags, QString* error);
  bool WaitAll(QString* error);

 private:
  struct Job {
    std::unique_ptr<QProcess> process;
    QString pcmFile, mp3File;
  };
  bool Finish(Job& job, QString* error);

  QString lame_;
  int parallel_;
  QList<std::shared_ptr<Job>> running_;
};

}  // namespace ruzaduvo::assets
