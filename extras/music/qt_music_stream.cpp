#include "extras/music/qt_music_stream.h"

#include <QAudioOutput>
#include <QMediaPlayer>
#include <QUrl>

namespace ruzaduvo::music {

QtMusicStream::QtMusicStream()
    : output_(std::make_unique<QAudioOutput>()), player_(std::make_unique<QMediaPlayer>()) {
  player_->setAudioOutput(output_.get());
}

QtMusicStream::~QtMusicStream() {
  player_->stop();
  player_->setAudioOutput(nullptr);
}

void QtMusicStream::Open(const QString& url) { player_->setSource(QUrl(url)); }

void QtMusicStream::SetVolume(int volume) { output_->setVolume(float(qBound(0, volume, 100)) / 100.0f); }

void QtMusicStream::Play() { player_->play(); }

// Pausing keeps the place, so that Play goes on from it.
void QtMusicStream::Stop() { player_->pause(); }

qint64 QtMusicStream::Length() const {
  if (player_->source().isEmpty() || player_->error() != QMediaPlayer::NoError ||
      player_->mediaStatus() == QMediaPlayer::InvalidMedia)
    return -1;
  if (player_->mediaStatus() == QMediaPlayer::EndOfMedia) return std::max<qint64>(player_->duration(), 0);
  // Still loading: a length the position cannot reach yet.
  return player_->duration() > 0 ? player_->duration() : -2;
}

qint64 QtMusicStream::Position() const {
  if (player_->source().isEmpty() || player_->error() != QMediaPlayer::NoError ||
      player_->mediaStatus() == QMediaPlayer::InvalidMedia)
    return -1;
  if (player_->mediaStatus() == QMediaPlayer::EndOfMedia) return std::max<qint64>(player_->duration(), 0);
  return player_->position();
}

}  // namespace ruzaduvo::music
