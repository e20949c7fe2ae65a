// The world top ten viewer ("World Top Ten"). In the graphic dialog style it
// has seven mode buttons, the list of the chosen mode, and beside it the
// count and the rows around the player (modes 2 to 4) or the order of the
// tournament table (mode 5). In the classic styles it is a narrower window
// with three choices, Windows, Android and account (modes 3, 4 and 2). Both
// have a refresh button that hides itself for ten seconds after use,
// "Passport" and "Ok". The requests of a mode run after the window is shown.
#pragma once

#include <QDialog>
#include <array>

#include "online/windows/world_context.h"
#include "online/windows/world_rows.h"

class QAbstractButton;
class QButtonGroup;
class QLabel;
class QPushButton;
class QRadioButton;
class QStackedWidget;
class QTimer;

namespace ruzaduvo::online {

class WorldRowList;

class WorldTopTenWindow : public QDialog {
 public:
  // Opens in `mode` (the classic style knows modes 2 to 4 only; any other
  // opens mode 3).
  WorldTopTenWindow(WorldContext& ctx, int mode, QWidget* parent = nullptr);

  int Mode() const { return mode_; }
  // Shows a mode and loads it.
  void ShowMode(int mode);
  // Mode 5's order: "s", "r" or "k"; reloads when mode 5 shows.
  void SetTourOrder(char kind);
  // Loads the current mode again (the refresh button without hiding it).
  void Load();

  bool Graphic() const { return graphic_; }
  QLabel* Title() const { return title_; }
  WorldRowList* List() const { return list_; }
  WorldRowList* Around() const { return around_; }
  QLabel* Count() const { return count_; }
  QPushButton* RefreshButton() const { return refresh_; }
  QTimer* RefreshTimer() const { return refreshTimer_; }
  QPushButton* PassportButton() const { return passport_; }
  QPushButton* OkButton() const { return ok_; }
  // The button of a mode; nullptr where the style has none.
  QAbstractButton* ModeButton(int mode) const;
  QRadioButton* OrderButton(char kind) const;
  // How many times a mode was loaded.
  int Loads() const { return loads_; }

 private:
  void BuildModeButtons(QWidget* holder);
  QWidget* BuildSecondPanel();
  void ApplyLanguage();
  void Refresh();
  void Passport();
  void LoadOnce();
  void LoadRecords(int gid);
  void LoadAround(int gid);
  void LoadTournament();
  void LoadLocal();
  void ShowPanelOfMode();

  WorldContext& ctx_;
  bool graphic_;
  int mode_;
  int loads_ = 0;
  bool loading_ = false;
  bool reloadPending_ = false;
  QLabel* title_;
  WorldRowList* list_;
  WorldRowList* around_ = nullptr;
  QLabel* count_ = nullptr;
  QStackedWidget* panel_ = nullptr;
  QButtonGroup* modes_;
  std::array<QRadioButton*, 3> orders_{};
  QPushButton* refresh_;
  QTimer* refreshTimer_;
  QPushButton* passport_;
  QPushButton* ok_;
};

}  // namespace ruzaduvo::online
