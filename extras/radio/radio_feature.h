// The internet radio on the main window: the radio picture `ImRadio` of the
// menu screen (from the window scale 1.6 on; a left click switches the
// radio, a right click opens the dialog) with its lamp and hint, the radio
// dialog for the window menu's "Radio" item, the stream started when the
// title screen gives way to the menu, and the state saved at the end.
//
// The main window calls: LoadRadio() in its start-up and when the options'
// list source changed, OpenRadioDialog() for the menu item `MRadio`,
// SetMenuAreas() when it lays out the menu, Close() when it closes; and it
// sets `onStarted`, which switches the menu melody and its option off.
#pragma once

#include <QObject>
#include <QPointer>
#include <QRect>
#include <functional>
#include <memory>

#include "extras/radio/internet_radio.h"
#include "extras/radio/radio_artwork.h"
#include "extras/radio/radio_picture.h"
#include "features/window_feature.h"

namespace ruzaduvo::radio {

struct RadioSetup {
  features::WindowFeatureHost* host = nullptr;
  RadioFolders folders;
  packs::PackFolders packFolders;
  std::function<int()> language;
  std::function<int()> listSource;  // the options' setting: 0 the server, 1 the disk
  InternetRadio::ListFetcher fetchServerList;
};

class RadioFeature : public QObject, public features::WindowFeature {
  Q_OBJECT
 public:
  static constexpr double kPictureScale = 1.6;

  explicit RadioFeature(const RadioSetup& setup);
  ~RadioFeature() override;

  // Called when a stream starts playing: the menu melody and its option go off.
  std::function<void()> onStarted;

  bool LoadRadio();
  // The dialog, modal; while the radio is unavailable the message
  // "Can`t find MoxRadio.rad + MoxRadio02.dll" instead.
  void OpenRadioDialog();
  // The end of the run. False when "MoxRadio.ini" could not be written.
  bool Close();
  // The menu's animation and buttons, in the window's coordinates: the
  // picture stands midway between them. An invalid animation area puts it
  // midway between the window's left edge and the buttons.
  void SetMenuAreas(const QRect& animation, const QRect& buttons);

  // ShowRadioPicture: the lamp and the hint as the radio stands, shown on
  // the menu screen at the scale of 1.6 and more.
  void ShowRadioPicture();

  InternetRadio& Radio() { return radio_; }
  RadioPicture* ImRadio() const { return picture_.data(); }
  QString Hint() const;
  RadioLamp Lamp() const;

  void ScreenChanged() override;
  void LanguageChanged() override;

 private:
  void Pressed(Qt::MouseButton button);
  void TellUnavailable();
  void Place();

  features::WindowFeatureHost& host_;
  packs::PackFolders packFolders_;
  std::function<int()> language_;
  InternetRadio radio_;
  MenuArtwork art_;
  QPointer<RadioPicture> picture_;
  QRect animation_, buttons_;
  features::Screen lastScreen_ = features::Screen::Title;
};

}  // namespace ruzaduvo::radio
