// The online side of the menu screen, hosted by the main window: the account
// picture with its state star, the picture that starts a game for the global
// rating, and the pictures of the world top ten and the world statistics;
// and the ways into the online windows that the menu and the game use.
#pragma once

#include <QObject>
#include <QWidget>
#include <filesystem>
#include <functional>

#include "features/window_feature.h"
#include "online/windows/online_services.h"
#include "online/windows/world_context.h"

class QLabel;
class QMovie;

namespace ruzaduvo::online {

class MenuPicture;

class OnlineMenu : public QObject, public features::WindowFeature {
  Q_OBJECT
 public:
  OnlineMenu(features::WindowFeatureHost& host, OnlineServices& services, std::filesystem::path programFolder);
  ~OnlineMenu() override;

  // The account game picture was clicked (the window starts the game).
  std::function<void()> onAccountGame;
  // The tournament picture was clicked by a logged-in player (the window
  // opens the lobby).
  std::function<void()> onTournament;
  // Whether the window is in a game, for the account window's locks.
  std::function<bool()> gameUnderWay;
  // A demonstration of account games: the account window opened for a game
  // ticks "Play global rating" by itself.
  bool demoPlaysRating = false;

  void ScreenChanged() override;
  void LanguageChanged() override;

  // The windows (each modal; they return when the player closes them).
  void OpenAccountWindow(bool forAccountGame = false);
  void OpenWorldTopTen();
  void OpenChampions(bool lanGame);
  void OpenWorldStats();
  void OpenPassport();
  void SubmitCycleResult(int scoreAll);

  // The account indicator: the star and hint of the login state.
  void RefreshIndicator();

  WorldContext& World() { return world_; }
  MenuPicture* AccountPicture() const { return account_; }
  MenuPicture* AccountGamePicture() const { return accountGame_; }
  MenuPicture* TournamentPicture() const { return tournament_; }
  MenuPicture* WorldTopTenPicture() const { return topTen_; }
  MenuPicture* StatisticsPicture() const { return stats_; }
  // The state star's picture name: "StarR0", "StarY0" or "StarG0".
  QString StarName() const;

 private:
  void Place();

  features::WindowFeatureHost& host_;
  OnlineServices& services_;
  WorldContext world_;
  MenuPicture* account_ = nullptr;
  MenuPicture* accountGame_ = nullptr;
  MenuPicture* tournament_ = nullptr;  // ImTR
  MenuPicture* topTen_ = nullptr;
  MenuPicture* stats_ = nullptr;
  QLabel* star_ = nullptr;
  QMovie* starMovie_ = nullptr;
  QString starShown_;
};

// A picture on the menu screen that acts as a button: it lights up under the
// mouse and calls `clicked`.
class MenuPicture : public QWidget {
  Q_OBJECT
 public:
  MenuPicture(const QString& picture, QWidget* parent);
  std::function<void()> clicked;
  void Click();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void enterEvent(QEnterEvent* event) override;
  void leaveEvent(QEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  QImage picture_;
  bool hover_ = false;
};

}  // namespace ruzaduvo::online
