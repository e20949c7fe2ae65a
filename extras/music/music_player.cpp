#include "extras/music/music_player.h"

#include <QRandomGenerator>
#include <QWidget>

#include "extras/music/page_fetch.h"
#include "extras/music/player_button.h"

namespace ruzaduvo::music {

namespace {

QImage Own(const QString& name) { return QImage(QStringLiteral(":/own/") + name); }

constexpr int kButtonLeft[] = {10, 75, 140};
constexpr int kFromBottom = 70;

}  // namespace

MusicPlayer::MusicPlayer(features::WindowFeatureHost& host, MusicAddresses addresses,
                         std::unique_ptr<MusicStream> stream, Random random)
    : host_(host), addresses_(std::move(addresses)), stream_(std::move(stream)), random_(std::move(random)) {
  if (!random_) random_ = [](int max) { return int(QRandomGenerator::global()->bounded(max)) + 1; };
  fetch_ = new PageFetch(this);
  connect(fetch_, &PageFetch::Fetched, this, &MusicPlayer::PlaylistArrived);
  play_ = new PlayerButton(&host_.Window());
  next_ = new PlayerButton(&host_.Window());
  volume_ = new PlayerButton(&host_.Window());
  for (PlayerButton* button : {play_.data(), next_.data(), volume_.data()})
    connect(button, &PlayerButton::Pressed, this, [this, button] { DrawPlayerButton(button, true); });
  connect(play_, &PlayerButton::Released, this, &MusicPlayer::PlayPauseUp);
  connect(next_, &PlayerButton::Released, this, &MusicPlayer::NextUp);
  connect(volume_, &PlayerButton::Released, this, [this](QPoint at) { VolumeUp(at.x()); });
  connect(&timer_, &QTimer::timeout, this, &MusicPlayer::TimerMPTimer);
  Place();
}

MusicPlayer::~MusicPlayer() {
  Stop();
  delete play_;
  delete next_;
  delete volume_;
}

void MusicPlayer::SetUpMusicPlayer() {
  pl_.Create = false;
  fetch_->Start(addresses_.playlist);
}

void MusicPlayer::PlaylistArrived(const std::optional<QString>& page) {
  if (page) ReadPlaylist(*page, addresses_.folder, pl_);
  pl_.Create = pl_.Max >= kFewestTracks && play_ && next_ && volume_;
  pl_.Volume = kStartVolume;
  pl_.Play = false;
  if (pl_.Create) {
    pl_.N = RandomTrack();
    stream_->Open(Track());
    stream_->SetVolume(pl_.Volume);
    ShowBalloon();
  }
  Place();
  timer_.start(kTimerMPMs);
  for (PlayerButton* button : {play_.data(), next_.data(), volume_.data()}) DrawPlayerButton(button, false);
  emit PlaylistRead();
}

void MusicPlayer::Stop() {
  timer_.stop();
  if (pl_.Play) stream_->Stop();
  pl_.Play = false;
}

QString MusicPlayer::PlayHint() const { return play_ ? play_->toolTip() : QString(); }

void MusicPlayer::Place() {
  if (!play_ || !next_ || !volume_) return;
  const int top = host_.Window().height() - kFromBottom;
  play_->move(kButtonLeft[0], top);
  next_->move(kButtonLeft[1], top);
  volume_->move(kButtonLeft[2], top);
}

void MusicPlayer::DrawPlayerButton(PlayerButton* button, bool pressed) {
  if (!pl_.Create || !button) return;
  if (host_.Scale() < kSmallestScale || host_.CurrentScreen() == features::Screen::Title) {
    button->hide();
    return;
  }
  if (button == play_) button->Draw(Own(pl_.Play ? "MP_Pause" : "MP_Play"), pressed);
  else if (button == next_) button->Draw(Own("MP_Next"), pressed);
  else button->Draw(Own("MP_Volume"), pressed, QString::number(pl_.Volume));
  button->show();
  button->raise();
}

void MusicPlayer::PlayPauseUp() {
  if (!pl_.Create) return;
  if (pl_.Play) stream_->Stop();
  else stream_->Play();
  pl_.Play = !pl_.Play;
  DrawPlayerButton(play_, false);
}

void MusicPlayer::NextUp() {
  if (!pl_.Create) return;
  StartRandomTrack();
}

void MusicPlayer::StartRandomTrack() {
  stream_->Stop();
  pl_.N = RandomTrack();  // the same track may come again
  stream_->Open(Track());
  stream_->SetVolume(pl_.Volume);
  stream_->Play();
  pl_.Play = true;
  const QString artist = pl_.Artists[pl_.N - 1], song = pl_.Songs[pl_.N - 1];
  if (play_) play_->setToolTip(artist + "  :  " + song);
  ShowBalloon();
  DrawPlayerButton(play_, false);
  DrawPlayerButton(next_, false);
}

void MusicPlayer::VolumeUp(int x) {
  if (!pl_.Create) return;
  if (x >= kVolumeUpFrom && pl_.Volume < 100) pl_.Volume += kVolumeStep;
  else if (x <= kVolumeDownUpTo && pl_.Volume > 0) pl_.Volume -= kVolumeStep;
  pl_.Volume = qBound(0, pl_.Volume, 100);
  stream_->SetVolume(pl_.Volume);
  DrawPlayerButton(volume_, false);
}

int MusicPlayer::RandomTrack() const { return qBound(1, random_(pl_.Max), pl_.Max); }

// Hovering over play/pause names the track.
void MusicPlayer::ShowBalloon() {
  if (play_) play_->SetBalloon(pl_.Artists[pl_.N - 1], pl_.Songs[pl_.N - 1]);
}

void MusicPlayer::TimerMPTimer() {
  if (pl_.Play && stream_->Length() == stream_->Position()) StartRandomTrack();
}

void MusicPlayer::ScreenChanged() {
  Place();
  for (PlayerButton* button : {play_.data(), next_.data(), volume_.data()}) DrawPlayerButton(button, false);
}

}  // namespace ruzaduvo::music
