// The music player of the main window: three buttons in the bottom left
// corner (play/pause, next, volume) that play the site's own MP3 tracks in
// random order. The playlist page is fetched once at start-up, off the
// window's thread; a page that cannot be had, or that lists fewer than five
// tracks, leaves the buttons hidden for the run. Every 500 ms the player
// looks whether the track has ended and then starts another one.
#pragma once

#include <QImage>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <functional>
#include <memory>
#include <optional>

#include "extras/music/media_playlist.h"
#include "extras/music/music_stream.h"
#include "extras/music/player_button.h"
#include "features/window_feature.h"

namespace ruzaduvo::music {

class PageFetch;

inline constexpr int kTimerMPMs = 500;
inline constexpr double kSmallestScale = 1.5;   // below it the buttons are hidden
inline constexpr int kVolumeStep = 5;
inline constexpr int kVolumeDownUpTo = 25;      // release x on the volume button: lower when at most this,
inline constexpr int kVolumeUpFrom = 35;        // raise when at least this

class MusicPlayer : public QObject, public features::WindowFeature {
  Q_OBJECT
 public:
  // A whole number from 1 to max.
  using Random = std::function<int(int max)>;

  MusicPlayer(features::WindowFeatureHost& host, MusicAddresses addresses, std::unique_ptr<MusicStream> stream,
              Random random = {});
  ~MusicPlayer() override;

  // Start-up: asks for the playlist page; the player appears when it comes.
  void SetUpMusicPlayer();
  // The page arrived (nothing: it could not be fetched).
  void PlaylistArrived(const std::optional<QString>& page);
  // The window closes: the music stops.
  void Stop();

  const TMyMediaPL& MediaPL() const { return pl_; }
  PlayerButton* ImagePlay() const { return play_; }
  PlayerButton* ImageNext() const { return next_; }
  PlayerButton* ImageVol() const { return volume_; }
  QTimer& TimerMP() { return timer_; }
  // The hint of the play button: the track's performer and title.
  QString PlayHint() const;

  void DrawPlayerButton(PlayerButton* button, bool pressed);
  // One tick of the 500 ms timer: the end-of-track check.
  void TimerMPTimer();

  void ScreenChanged() override;

 signals:
  // The playlist page was answered or failed; MediaPL().Create tells which.
  void PlaylistRead();

 private:
  void PlayPauseUp();
  void NextUp();
  void VolumeUp(int x);
  void StartRandomTrack();
  void ShowBalloon();
  int RandomTrack() const;
  void Place();
  QString Track() const { return pl_.URL[pl_.N - 1]; }

  features::WindowFeatureHost& host_;
  MusicAddresses addresses_;
  std::unique_ptr<MusicStream> stream_;
  Random random_;
  TMyMediaPL pl_;
  PageFetch* fetch_ = nullptr;
  // Children of the window, which may delete them first.
  QPointer<PlayerButton> play_, next_, volume_;
  QTimer timer_;
};

}  // namespace ruzaduvo::music
