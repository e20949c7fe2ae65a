// The news and chat of the menu screen, hosted by the main window: the two
// beacons that turn while something new waits ("GSirenaB" for the news,
// "GSirenaR" for the chat), their checks when the menu is entered and on the
// calendar timer's ticks, and the ways into the news page and the chat
// window.
//
// Below the window scale 1.6 a beacon stands beside the menu's buttons
// (news on the left, chat on the right) only while it turns; from 1.6 on
// both stand on a shelf beside the buttons all the time, turning while
// something waits.
#pragma once

#include <QObject>
#include <QRect>
#include <QUrl>
#include <filesystem>
#include <functional>

#include "features/window_feature.h"
#include "online/chat_news.h"
#include "online/windows/chat_artwork.h"
#include "online/windows/online_services.h"
#include "online/windows/world_context.h"

namespace ruzaduvo::online {

class SirenShelf;
class SirenView;

class ChatNewsSirens : public QObject, public features::WindowFeature {
  Q_OBJECT
 public:
  static constexpr double kShelfScale = 1.6;

  // `world` is the online menu's (its passport and message box); the
  // pictures come from the graphics pack beside `programFolder` or above it.
  ChatNewsSirens(features::WindowFeatureHost& host, OnlineServices& services, WorldContext& world,
                 std::filesystem::path programFolder);
  ~ChatNewsSirens() override;

  // Plays one of the program's sounds by name ("WOpenFo", "WToMenK").
  std::function<void(const char* name)> playSound;
  // Opens an address in the system's browser (QDesktopServices by default).
  std::function<void(const QUrl& address)> openUrl;

  // The area of the menu screen's buttons (the club list and "New Player"),
  // in the window's coordinates; the beacons and the shelf stand beside it.
  void SetMenuButtonsArea(const QRect& area);
  // How many calendar ticks apart the news and the chat are asked.
  void SetPollPeriods(const PollPeriods& periods) { periods_ = periods; }

  // The main menu was entered: both checks at once, then the beacons.
  void MenuEntered();
  // One tick of the calendar timer (counted from 1): the news every 3rd tick
  // while the menu shows and no news waits; the chat every 90th while no
  // message waits. A new message sounds, and during a game opens the chat
  // window when the player chose so.
  void CalendarTick(int tickNumber, bool gameUnderWay);

  // The news beacon: marks the news read and opens the page.
  void OpenNews();
  // The chat beacon and the main window's chat menu item: the chat window,
  // modal, unless the service directory closed the chat.
  void OpenChat();

  // Draws the beacons as the flags stand (ShowSirens).
  void ShowSirens(bool news, bool chat);
  void ShowSirens();
  // Reads the pictures from the graphics pack again.
  void ReloadPictures();

  void ScreenChanged() override;
  void LanguageChanged() override;

  const ChatNewsState& State() const { return state_; }
  bool ChatWindowOpen() const { return chatWindowOpen_; }
  SirenView* NewsSiren() const { return newsSiren_; }
  SirenView* ChatSiren() const { return chatSiren_; }
  SirenShelf* Shelf() const { return shelf_; }

 private:
  bool MenuShowing() const;
  QRect ButtonsArea() const;
  void Place();
  void Play(const char* sound) const;

  features::WindowFeatureHost& host_;
  OnlineServices& services_;
  WorldContext& world_;
  std::filesystem::path programFolder_;
  ChatArtwork art_;
  ChatNewsState state_;
  PollPeriods periods_;
  QRect area_;
  bool newsShown_ = false, chatShown_ = false;
  bool busy_ = false;  // a check or the chat window is under way
  bool chatWindowOpen_ = false;
  SirenView* newsSiren_ = nullptr;
  SirenView* chatSiren_ = nullptr;
  SirenShelf* shelf_ = nullptr;
};

}  // namespace ruzaduvo::online
