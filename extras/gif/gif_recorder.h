// The recording of deals as animated GIF files. While saving is on, each
// deal is recorded from its dealing to its crib count: every 100 ms
// (`TimerGIF`) a picture of the window is taken and kept when it differs
// from the one before, at most 250 a deal. The deal's file goes to the
// folder "GIFGame" beside the program, named after the moment it is saved;
// each frame is shown for the set delay and the last one for 5 seconds.
// Saving is on only at the window's design size (window size mode 1).
//
// The frames are encoded on a thread of their own as they come, so the save
// at the deal's end only writes the last frame and names the file, behind
// the banner "Creating a GIF...".
#pragma once

#include <QDateTime>
#include <QImage>
#include <QTimer>
#include <filesystem>
#include <functional>
#include <memory>

#include "extras/gif/gif_banner.h"
#include "extras/gif/window_picture.h"
#include "features/window_feature.h"

namespace ruzaduvo::gif {

class GifFileWriter;

inline constexpr int kGifCaptureMs = 100;
inline constexpr int kMaxGifFrames = 250;
inline constexpr int kLastFrameDelayMs = 5000;
inline constexpr int kMinFrameDelayMs = 10;
inline constexpr int kMaxFrameDelayMs = 5000;

// The settings of the options page "Save games".
struct GifSettings {
  bool GifSaving = false;
  int GifCaptureMode = kCaptureWindow;  // 1 the window, 2 the screen
  int GifFrameDelay = 1000;             // ms
};

struct GifRecorderSetup {
  std::filesystem::path programFolder;  // "GIFGame" is made in it
  std::function<GifSettings()> settings;
  // The banner's artwork, font and text at the moment of a save.
  std::function<GifBannerLook()> bannerLook;
  // Hides the menu screen's animation before the banner shows.
  std::function<void()> hideMenuAnimation;
  // Brings the menu screen's own background and pieces back after a game
  // that was recorded on the striped table.
  std::function<void()> restoreMenu;
  std::function<QDateTime()> clock = &QDateTime::currentDateTime;
};

class GifRecorder : public features::WindowFeature {
 public:
  GifRecorder(features::WindowFeatureHost& host, GifRecorderSetup setup);
  ~GifRecorder() override;  // a recording not saved is dropped

  // The window's moments, each a call of the routines below.
  // End of StartDeal: a new recording when saving is on.
  void DealStarted();
  // End of ShowCrib (after EndGame when the deal ended the game): the last
  // picture of the deal, then its file.
  void CribCounted();
  // "Exit to menu" confirmed, before the table is cleared: the deal so far
  // is saved.
  void TableLeft();
  // The window closes, before anything of the table is torn down: a deal
  // being recorded at the table is saved.
  void ProgramClosing();

  // Saving is on and the window is at its design size.
  bool SavingOn() const;

  void StartGifRecording();
  void CaptureGifFrame();
  void SaveGifRecording();
  // Called when the menu screen comes back after a game (by quitting or at
  // the game's end); nothing when saving is off.
  void RestoreMenuAfterGifGame();

  bool Recording() const { return recording_; }
  int FrameCount() const { return frames_; }
  QTimer& TimerGIF() { return timer_; }
  bool BannerShown() const { return bannerShown_; }
  QRect BannerRect() const { return bannerRect_; }
  // The file the last save wrote; empty when it could not be written.
  const std::filesystem::path& LastFile() const { return lastFile_; }

  // Leaving the table ends a recording that can no longer be saved.
  void ScreenChanged() override;
  void Paint(QPainter& painter, const QRect& dirty) override;

 private:
  GifSettings Settings() const;
  void Drop();
  void ShowBanner();
  void HideBanner();

  features::WindowFeatureHost& host_;
  GifRecorderSetup setup_;
  QTimer timer_;  // TimerGIF
  std::unique_ptr<GifFileWriter> writer_;
  bool recording_ = false;
  int frames_ = 0;
  QImage last_;     // the last frame taken
  QImage picture_;  // the picture of this tick, reused while it is not kept
  bool bannerShown_ = false;
  QRect bannerRect_;
  QImage banner_;
  std::filesystem::path lastFile_;
};

}  // namespace ruzaduvo::gif
