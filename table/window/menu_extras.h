// The calendar and the news and chat beacons of the menu screen, made and
// joined here so that the main window only hosts them: the calendar's timer
// paces the beacons' checks.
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
namespace ruzaduvo::online {
class ChatNewsSirens;
class OnlineServices;
struct WorldContext;
}  // namespace ruzaduvo::online

namespace ruzaduvo::table {

struct MenuExtrasSetup {
  features::WindowFeatureHost* host = nullptr;
  online::OnlineServices* services = nullptr;
  online::WorldContext* world = nullptr;
  std::filesystem::path programFolder;
  packs::PackFolders packFolders;
  std::function<int()> language;
  std::function<bool()> gameUnderWay;
  std::function<void(const char* name)> playSound;
  // Tests: the calendar ticks every 300 ms and the chat is asked every 6th
  // tick instead of every 10 s and 90th tick.
  bool shortTimers = false;
};

class MenuExtras {
 public:
  using AddFeature = std::function<void(std::unique_ptr<features::WindowFeature>)>;
  MenuExtras(const MenuExtrasSetup& setup, const AddFeature& add);

  // The menu screen was drawn; `entered` when it was not showing before.
  // `buttons`: the area of its buttons, in the window's coordinates.
  void MenuDrawn(bool entered, const QRect& buttons);
  bool CalendarShown() const;
  // The window menu's chat item.
  void OpenChat();

  calendar::CalendarFeature* Calendar() const { return calendar_; }
  online::ChatNewsSirens* Sirens() const { return sirens_; }

 private:
  calendar::CalendarFeature* calendar_ = nullptr;
  online::ChatNewsSirens* sirens_ = nullptr;
};

}  // namespace ruzaduvo::table
