// The speed dialog: a track bar 1..6 that sets the card flight speed at
// once, and "Ok". With dialog design 4 a small icon animation runs at a
// rate that follows the speed.
#pragma once

#include <QDialog>
#include <QImage>
#include <QList>
#include <QTimer>

#include "settings/settings_store.h"

class QLabel;
class QSlider;
class QPushButton;

namespace ruzaduvo::settings {

class OptionsListener;
class OptionsArtwork;

// Milliseconds per icon frame for speeds 1..6.
int SpeedIconDelayMs(int speed);

class TFormSpeed : public QDialog {
 public:
  TFormSpeed(SettingsStore& store, OptionsListener* listener, const OptionsArtwork* artwork,
             QWidget* parent = nullptr);

  void ApplyLanguage();
  QSlider* TrackBar() const { return trackBar_; }
  bool IconRunning() const { return iconTimer_.isActive(); }
  int IconDelayMs() const { return iconTimer_.interval(); }

 private:
  void SpeedChanged(int speed);
  void StepIcon();

  SettingsStore& store_;
  OptionsListener* listener_;
  QLabel* prompt_;
  QSlider* trackBar_;
  QPushButton* ok_;
  QLabel* icon_;
  QList<QImage> iconFrames_;
  int iconFrame_ = 0;
  QTimer iconTimer_;
};

}  // namespace ruzaduvo::settings
