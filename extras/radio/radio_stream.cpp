#include "extras/radio/radio_stream.h"

#include <QAudioOutput>
#include <QMediaPlayer>
#include <algorithm>

namespace ruzaduvo::radio {

RadioStream::RadioStream(const QUrl& address, QObject* parent)
    : QObject(parent),
      address_(address),
      output_(std::make_unique<QAudioOutput>()),
      player_(std::make_unique<QMediaPlayer>()) {
  player_->setAudioOutput(output_.get());
  connect(player_.get(), &QMediaPlayer::errorOccurred, this, [this] { failed_ = true; });
  connect(player_.get(), &QMediaPlayer::mediaStatusChanged, this, [this](QMediaPlayer::MediaStatus status) {
    if (status == QMediaPlayer::InvalidMedia) failed_ = true;
    if (status == QMediaPlayer::EndOfMedia) emit Ended();
  });
  SetVolume(volume_);
  player_->setSource(address_);
}

RadioStream::~RadioStream() {
  // The player goes before the output it plays into.
  player_.reset();
}

void RadioStream::SetVolume(int percent) {
  volume_ = std::clamp(percent, 0, 100);
  output_->setVolume(float(volume_) / 100.0f);
}

void RadioStream::Play() {
  if (!failed_) player_->play();
}

void RadioStream::Stop() {
  // A failed pipeline would hold the window for a second waiting for a state
  // it never reaches; it is silent anyway.
  if (!failed_) player_->pause();
}

bool RadioStream::Playing() const { return !failed_ && player_->playbackState() == QMediaPlayer::PlayingState; }

qint64 RadioStream::LengthMs() const { return player_->duration(); }

qint64 RadioStream::PositionMs() const { return player_->position(); }

bool RadioStream::AtEnd() const { return player_->mediaStatus() == QMediaPlayer::EndOfMedia; }

}  // namespace ruzaduvo::radio
