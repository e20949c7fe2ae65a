// One network audio stream: an HTTP address opened for playing, its volume,
// play and stop, its length and position. Used by the internet radio and
// the music player; it needs nothing else of the program.
//
// Opening never waits for the network and a stream that cannot be reached
// reports nothing: it stays silent, `Failed()` turns true, and stopping or
// destroying it returns at once. To change the address, destroy the stream
// and open a new one.
#pragma once

#include <QObject>
#include <QUrl>
#include <memory>

class QAudioOutput;
class QMediaPlayer;

namespace ruzaduvo::radio {

class RadioStream : public QObject {
  Q_OBJECT
 public:
  // Opens the address; nothing plays yet.
  explicit RadioStream(const QUrl& address, QObject* parent = nullptr);
  ~RadioStream() override;

  const QUrl& Address() const { return address_; }

  // Loudness in percent, 0..100 (values outside are taken as the nearer end).
  void SetVolume(int percent);
  int Volume() const { return volume_; }

  // Starts playing, or goes on from where Stop() halted it.
  void Play();
  // Halts the sound and keeps the position.
  void Stop();
  bool Playing() const;

  // Milliseconds: the length (0 while unknown and for a live station) and
  // the position reached.
  qint64 LengthMs() const;
  qint64 PositionMs() const;
  // The end of a stream of known length was played.
  bool AtEnd() const;
  // The address could not be reached or its data could not be played.
  bool Failed() const { return failed_; }

 signals:
  // Played to its end (never for a live station).
  void Ended();

 private:
  QUrl address_;
  std::unique_ptr<QAudioOutput> output_;
  std::unique_ptr<QMediaPlayer> player_;
  int volume_ = 100;
  bool failed_ = false;
};

}  // namespace ruzaduvo::radio
