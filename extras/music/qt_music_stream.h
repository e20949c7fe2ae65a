// The music player's stream on Qt Multimedia.
#pragma once

#include <memory>

#include "extras/music/music_stream.h"

class QAudioOutput;
class QMediaPlayer;

namespace ruzaduvo::music {

class QtMusicStream : public MusicStream {
 public:
  QtMusicStream();
  ~QtMusicStream() override;

  void Open(const QString& url) override;
  void SetVolume(int volume) override;
  void Play() override;
  void Stop() override;
  qint64 Length() const override;
  qint64 Position() const override;

 private:
  std::unique_ptr<QAudioOutput> output_;
  std::unique_ptr<QMediaPlayer> player_;
};

}  // namespace ruzaduvo::music
