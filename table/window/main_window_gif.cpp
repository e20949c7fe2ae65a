// The main window's deal recorder: each deal saved as an animated picture
// while the options say so, recorded on the striped table.
#include "extras/gif/gif_recorder.h"
#include "table/drawing/own_picture.h"
#include "table/window/main_window.h"
#include "table/window/ui_words.h"

namespace ruzaduvo::table {

void TForm1::StartGifRecorder() {
  gif::GifRecorderSetup setup;
  setup.programFolder = folder_;
  setup.settings = [this] {
    return gif::GifSettings{settings_.SaveGif, settings_.GifWhat, settings_.GifDelay};
  };
  setup.bannerLook = [this] {
    const FontRoles& fonts = painter_.Fonts();
    return gif::GifBannerLook{art_.TableBackground(), OwnPicture(QStringLiteral("AdvBar3")),
                              Word("Creating a GIF..."),
                              fonts.Font(FontRole::Decor, fonts.ScaledFontSize(20, FontRole::Serif))};
  };
  setup.restoreMenu = [this] {
    // The striped table gives way to the menu's own background.
    art_.LoadBackground(settings_.MenuDesign + 1);
    DrawMenu();
  };
  auto recorder = std::make_unique<gif::GifRecorder>(*this, std::move(setup));
  gif_ = recorder.get();
  AddFeature(std::move(recorder));
  adapter_->onStartRecording = [this] { gif_->DealStarted(); };
  adapter_->onSaveRecording = [this] { gif_->CribCounted(); };
}

// A deal that will be recorded is played on the striped table.
void TForm1::UseRecordingTable() {
  if (gif_ && gif_->SavingOn()) art_.UseBackground(OwnPicture(QStringLiteral("GIFBackGr")));
}

}  // namespace ruzaduvo::table
