#include "extras/gif/gif_recorder.h"

#include <QPainter>
#include <algorithm>
#include <utility>

#include "extras/gif/gif_file_name.h"
#include "extras/gif/gif_file_writer.h"

namespace ruzaduvo::gif {

GifRecorder::GifRecorder(features::WindowFeatureHost& host, GifRecorderSetup setup)
    : host_(host), setup_(std::move(setup)) {
  timer_.setInterval(kGifCaptureMs);
  QObject::connect(&timer_, &QTimer::timeout, &timer_, [this] { CaptureGifFrame(); });
}

GifRecorder::~GifRecorder() = default;

GifSettings GifRecorder::Settings() const { return setup_.settings ? setup_.settings() : GifSettings{}; }

bool GifRecorder::SavingOn() const { return Settings().GifSaving && host_.WindowSizeMode() == 1; }

void GifRecorder::DealStarted() {
  if (SavingOn()) StartGifRecording();
}

void GifRecorder::CribCounted() {
  if (!recording_) return;
  // A picture of the window's own drawing shows the table as it stands; the
  // screen shows it only once the window has painted.
  if (Settings().GifCaptureMode == kCaptureScreen) host_.Window().repaint();
  CaptureGifFrame();
  SaveGifRecording();
}

void GifRecorder::TableLeft() {
  if (recording_ && host_.CurrentScreen() == features::Screen::Table) SaveGifRecording();
}

void GifRecorder::ProgramClosing() { TableLeft(); }

void GifRecorder::StartGifRecording() {
  Drop();  // a recording of an earlier deal that was never saved
  writer_ = std::make_unique<GifFileWriter>(setup_.programFolder / kGifFolderName);
  recording_ = true;
  frames_ = 0;
  timer_.start(kGifCaptureMs);
  CaptureGifFrame();  // the dealt table
}

void GifRecorder::CaptureGifFrame() {
  if (!recording_ || frames_ >= kMaxGifFrames) return;
  const GifSettings settings = Settings();
  if (!settings.GifSaving) return;
  if (!TakeWindowPicture(host_.Window(), settings.GifCaptureMode, picture_)) return;
  if (frames_ > 0 && SamePicture(picture_, last_)) return;
  std::swap(picture_, last_);
  writer_->AddFrame(last_, std::clamp(settings.GifFrameDelay, kMinFrameDelayMs, kMaxFrameDelayMs));
  ++frames_;
}

void GifRecorder::SaveGifRecording() {
  if (!recording_ || !SavingOn()) return;
  if (setup_.hideMenuAnimation) setup_.hideMenuAnimation();
  ShowBanner();
  timer_.stop();
  const QDateTime now = setup_.clock ? setup_.clock() : QDateTime::currentDateTime();
  const std::filesystem::path name = GifFileName(now).toStdString();
  const bool written = writer_->Finish(name, kLastFrameDelayMs);
  lastFile_ = written ? writer_->Written() : std::filesystem::path();
  writer_.reset();
  recording_ = false;
  frames_ = 0;
  last_ = QImage();
  HideBanner();
}

void GifRecorder::RestoreMenuAfterGifGame() {
  if (SavingOn() && setup_.restoreMenu) setup_.restoreMenu();
}

void GifRecorder::Drop() {
  timer_.stop();
  writer_.reset();  // removes what it wrote
  recording_ = false;
  frames_ = 0;
  last_ = QImage();
}

void GifRecorder::ScreenChanged() {
  // Away from the table a recording is never saved: the next deal drops it.
  if (recording_ && host_.CurrentScreen() != features::Screen::Table) Drop();
}

void GifRecorder::ShowBanner() {
  bannerRect_ = GifBannerRect(host_.Window().size());
  banner_ = ComposeGifBanner(setup_.bannerLook ? setup_.bannerLook() : GifBannerLook{}, bannerRect_);
  bannerShown_ = true;
  host_.Window().repaint(bannerRect_);
}

void GifRecorder::HideBanner() {
  bannerShown_ = false;
  banner_ = QImage();
  host_.Window().repaint(bannerRect_);
}

void GifRecorder::Paint(QPainter& painter, const QRect& dirty) {
  if (bannerShown_ && dirty.intersects(bannerRect_)) painter.drawImage(bannerRect_.topLeft(), banner_);
}

}  // namespace ruzaduvo::gif
