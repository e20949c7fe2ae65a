// The extras the main window hosts, made and joined here so that the window
// only calls them: the calendar and the news and chat beacons of the menu
// (the calendar's timer paces the beacons' checks), the internet radio and
// the music player.
#pragma once

#include <QRect>
#include <filesystem>
#include <functional>
#include <memory>

#include "features/window_feature.h"
#include "packs/pack_files.h"

namespace ruzaduvo::calendar {
class CalendarFeature;
}
namespace ruzaduvo::music {
class MusicPlayer;
}
namespace ruzaduvo::online {
class ChatNewsSirens;
class OnlineServices;
struct WorldContext;
}  // namespace ruzaduvo::online
namespace ruzaduvo::radio {
class RadioFeature;
}

namespace ruzaduvo::table {

struct WindowExtrasSetup {
  features::WindowFeatureHost* host = nullptr;
  online::OnlineServices* services = nullptr;
  online::WorldContext* world = nullptr;
  std::filesystem::path programFolder;
  packs::PackFolders packFolders;
  std::function<int()> language;
  std::function<int()> radioListSource;  // the options' setting: 0 the server, 1 the disk
  std::function<bool()> gameUnderWay;
  std::function<void(const char* name)> playSound;
  std::function<void()> radioStarted;  // the menu melody gives way to the radio
  // Tests: the calendar ticks every 300 ms and the chat is asked every 6th
  // tick instead of every 10 s and 90th tick.
  bool shortTimers = false;
};

class WindowExtras {
 public:
  using AddFeature = std::function<void(std::unique_ptr<features::WindowFeature>)>;
  WindowExtras(const WindowExtrasSetup& setup, const AddFeature& add);

  // The menu screen was drawn; `entered` when it was not showing before.
  // `buttons`: the area of the menu's buttons, in the window's coordinates.
  void MenuDrawn(bool entered, const QRect& buttons);
  bool CalendarShown() const;
  // The window menu's items.
  void OpenChat();
  void OpenRadio();
  // The options changed where the radio's station list comes from.
  void RadioSourceChanged();
  // The window closes: the music stops and the radio stores its state.
  void Closing();

  calendar::CalendarFeature* Calendar() const { return calendar_; }
  online::ChatNewsSirens* Sirens() const { return sirens_; }
  radio::RadioFeature* Radio() const { return radio_; }
  music::MusicPlayer* Music() const { return music_; }

 private:
  calendar::CalendarFeature* calendar_ = nullptr;
  online::ChatNewsSirens* sirens_ = nullptr;
  radio::RadioFeature* radio_ = nullptr;
  music::MusicPlayer* music_ = nullptr;
};

}  // namespace ruzaduvo::table
