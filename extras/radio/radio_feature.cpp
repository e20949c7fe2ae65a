#include "extras/radio/radio_feature.h"

#include <QWidget>
#include <algorithm>

#include "extras/radio/form_radio.h"
#include "extras/radio/radio_picture.h"
#include "words/dialog_kit.h"
#include "words/dialog_messages.h"

namespace ruzaduvo::radio {

namespace {

// Where the menu's buttons stand on the 760 x 500 design canvas, until the
// window tells.
constexpr QRectF kDesignButtonsArea(180, 235, 400, 230);

}  // namespace

RadioFeature::RadioFeature(const RadioSetup& setup)
    : host_(*setup.host),
      packFolders_(setup.packFolders),
      language_(setup.language),
      radio_(setup.folders, setup.packFolders, setup.listSource, setup.fetchServerList) {
  picture_ = new RadioPicture(&host_.Window());
  picture_->released = [this](Qt::MouseButton button) { Pressed(button); };
  art_ = LoadMenuArtwork(packFolders_);
  connect(&radio_, &InternetRadio::StateChanged, this, [this] { ShowRadioPicture(); });
  connect(&radio_, &InternetRadio::Started, this, [this] {
    if (onStarted) onStarted();
  });
  lastScreen_ = host_.CurrentScreen();
  ShowRadioPicture();
}

// The picture belongs to the window, unless the window went first.
RadioFeature::~RadioFeature() { delete picture_.data(); }

bool RadioFeature::LoadRadio() {
  art_ = LoadMenuArtwork(packFolders_);
  return radio_.LoadRadio();
}

bool RadioFeature::Close() { return radio_.Close(); }

RadioLamp RadioFeature::Lamp() const {
  if (!radio_.CanUse()) return RadioLamp::Unavailable;
  return radio_.State().Enabled ? RadioLamp::On : RadioLamp::Off;
}

QString RadioFeature::Hint() const {
  const int language = language_ ? language_() : 0;
  return dialogs::Word("Mox Internet-Radio", language) + QStringLiteral(": ") +
         QString::fromStdString(radio_.State().Name);
}

void RadioFeature::SetMenuAreas(const QRect& animation, const QRect& buttons) {
  animation_ = animation;
  buttons_ = buttons;
  Place();
}

void RadioFeature::Place() {
  if (!picture_) return;
  const QWidget& window = host_.Window();
  QRect buttons = buttons_;
  if (!buttons.isValid()) {
    const double sx = window.width() / 760.0, sy = window.height() / 500.0;
    buttons = QRectF(kDesignButtonsArea.x() * sx, kDesignButtonsArea.y() * sy, kDesignButtonsArea.width() * sx,
                     kDesignButtonsArea.height() * sy)
                  .toRect();
  }
  int centre = buttons.left() / 2;
  if (animation_.isValid())
    centre = animation_.center().x() < buttons.center().x() ? (animation_.right() + 1 + buttons.left()) / 2
                                                             : (buttons.right() + 1 + animation_.left()) / 2;
  const int gap = std::max(4, int(8 * host_.Scale()));
  const int x = std::clamp(centre - kMenuPictureWidth / 2, 0, std::max(0, window.width() - kMenuPictureWidth));
  // Low in the corner, over the music player's row (70 pixels from the
  // bottom), clear of the online pictures above it.
  const int y = std::clamp(window.height() - kMusicRowHeight - gap - kMenuPictureHeight, 0,
                           std::max(0, window.height() - kMenuPictureHeight));
  picture_->move(x, y);
  picture_->setVisible(host_.CurrentScreen() == features::Screen::Menu && host_.Scale() >= kPictureScale);
  if (picture_->isVisible()) picture_->raise();
}

void RadioFeature::ShowRadioPicture() {
  if (!picture_) return;
  picture_->Show(MenuPicture(art_, Lamp()));
  picture_->setToolTip(Hint());
  Place();
}

void RadioFeature::TellUnavailable() {
  const int language = language_ ? language_() : 0;
  dialogs::Tell(&host_.Window(), dialogs::Word("Can`t find ", language) + QString::fromLatin1(kDiskListFile) +
                                     QStringLiteral(" + ") + QString::fromLatin1(kRadioPackFile));
}

void RadioFeature::Pressed(Qt::MouseButton button) {
  if (!radio_.CanUse()) {
    TellUnavailable();
    return;
  }
  if (button == Qt::LeftButton) radio_.Toggle();
  else if (button == Qt::RightButton) OpenRadioDialog();
}

void RadioFeature::OpenRadioDialog() {
  if (!radio_.CanUse()) {
    TellUnavailable();
    return;
  }
  const int language = language_ ? language_() : 0;
  TFormRadio dialog(radio_, packFolders_, language, host_.WindowSizeMode(), &host_.Window());
  dialogs::RunModal(dialog);
}

void RadioFeature::ScreenChanged() {
  const features::Screen screen = host_.CurrentScreen();
  // Leaving the title screen: a radio left on plays.
  if (lastScreen_ == features::Screen::Title && screen != features::Screen::Title) radio_.StartIfOn();
  lastScreen_ = screen;
  Place();
}

void RadioFeature::LanguageChanged() {
  if (picture_) picture_->setToolTip(Hint());
}

}  // namespace ruzaduvo::radio
