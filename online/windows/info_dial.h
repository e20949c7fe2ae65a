// The information dial and the clock of the menu screen, at the larger
// window sizes: two small glass panels at the foot of the menu. The dial
// steps through its seven indicators with the minutes and reads each one's
// figure from the services on a thread of its own, so the menu never waits
// for it; the clock shows the time with a blinking colon.
#pragma once

#include <QDateTime>
#include <QImage>
#include <QObject>
#include <QWidget>
#include <functional>
#include <memory>
#include <string>

#include "features/window_feature.h"
#include "online/service_addresses.h"
#include "online/windows/info_dial_values.h"

class QThread;

namespace ruzaduvo::online {

// What the dial needs to know when it asks the services.
struct DialContext {
  ServiceAddresses addresses;
  bool loggedIn = false;
  std::string nick;
  words::Language language;
};

class DialPanel;
class ClockPanel;

class InfoDial : public QObject, public features::WindowFeature {
  Q_OBJECT
 public:
  InfoDial(features::WindowFeatureHost& host, std::function<DialContext()> context,
           std::function<QDateTime()> clock = &QDateTime::currentDateTime);
  ~InfoDial() override;

  void ScreenChanged() override;
  void Tick() override;
  void LanguageChanged() override;

  // ShowInfoDial: shows an indicator ("00" until its answer comes).
  void ShowInfoDial(int indicator);
  // Whether the window is large enough for the panels.
  static bool Fits(int windowSizeMode, double scale, QSize screen);

  bool Showing() const;
  const DialReading& Reading() const { return reading_; }
  // True while a request of the dial is on its way.
  bool Asking() const { return asking_ != nullptr; }

 private:
  void Place();
  void Ask(int indicator);
  void Answered(int generation, int indicator, const DialAnswer& answer);

  features::WindowFeatureHost& host_;
  std::function<DialContext()> context_;
  std::function<QDateTime()> clock_;
  DialPanel* dial_ = nullptr;
  ClockPanel* clockPanel_ = nullptr;
  DialReading reading_;
  int shownMinute_ = -1;
  int generation_ = 0;
  QThread* asking_ = nullptr;
  int queued_ = 0;  // an indicator asked for while a request was running
};

}  // namespace ruzaduvo::online
