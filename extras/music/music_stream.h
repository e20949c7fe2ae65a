// What the music player needs of a network audio stream. One stream plays
// one track at a time; opening another address replaces it.
#pragma once

#include <QString>
#include <QtGlobal>

namespace ruzaduvo::music {

class MusicStream {
 public:
  virtual ~MusicStream() = default;
  // Opens the track at `url`, stopped; a track that cannot be opened is
  // not reported (it then counts as played to its end).
  virtual void Open(const QString& url) = 0;
  // 0 (silent) to 100 (full).
  virtual void SetVolume(int volume) = 0;
  // Plays on from where Stop left off.
  virtual void Play() = 0;
  virtual void Stop() = 0;
  // Length and position in milliseconds; they are equal once the track has
  // played to its end, or when it could not be opened.
  virtual qint64 Length() const = 0;
  virtual qint64 Position() const = 0;
};

}  // namespace ruzaduvo::music
