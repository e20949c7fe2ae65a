// The lobby of the online tournament ("WORLD ONLINE TOURNAMENT"): ten tables
// of two seats, who sits where, this player's standing and the state of the
// tournament server. The player takes a free seat and waits here for the
// game server's first deal; the game itself, and its connection to the game
// server, belong to the table, which the lobby reaches through TourLobbyLink.
#pragma once

#include <QDialog>
#include <QImage>
#include <array>
#include <functional>
#include <optional>
#include <string>

#include "online/windows/tour_seats.h"
#include "online/windows/world_context.h"

class QLabel;
class QPushButton;
class QTimer;

namespace ruzaduvo::online {

class TourPlayerPanel;

// What the lobby asks of the table side, which owns the game server
// connection.
struct TourLobbyLink {
  // A seat was taken: connect to the game server at `address`:`port` and
  // greet it when connected.
  std::function<void(int table, int seat, const std::string& address, int port)> seatTaken;
  // The held seat was left: send "disA" and close the connection.
  std::function<void()> seatLeft;
};

// Plays one of the program's sounds by name ("WWrongs").
using SoundPlayer = std::function<void(const char* name)>;

class TFTour : public QDialog {
 public:
  TFTour(WorldContext& ctx, TourLobbyLink link, SoundPlayer playSound, QWidget* parent = nullptr);

  // What the lobby does each time it is shown: refresh, start the refresh
  // and the error timers, read this player's standing and address. Runs by
  // itself once the window shows.
  void Open();
  // Reads the tables and the server state again and sets every seat button.
  void Refresh();
  // A seat button pressed (the button's click handler).
  void SeatPressed(int table, int seat);
  // "Top 10": the tournament top ten, modally.
  void TopTenClick();

  // From the table side: a socket error on the game server connection. The
  // error timer reports it within a second and gives the held seat back.
  void LinkError();
  // From the table side: the first deal came; the seat is in play and the
  // lobby closes.
  void DealArrived();
  // The error timer's step (public for the table side's tests too).
  void ErrorTick();

  // The state the lobby keeps.
  const std::optional<TourSeatRef>& LobbySeat() const { return lobbySeat_; }
  const TMoxClient& TourClient() const { return tourClient_; }
  char ServerStatus() const { return serverStatus_; }
  const std::string& ServerMessage() const { return serverMessage_; }
  const std::string& GameServerAddress() const { return gameServerAddress_; }
  int GameServerBasePort() const { return gameServerBasePort_; }
  bool LinkErrorPending() const { return linkError_; }
  // The tournament is open and both reads succeeded at the last refresh.
  bool TourOpen() const { return open_; }
  // How many refreshes ran.
  int Refreshes() const { return refreshes_; }

  QPushButton* SeatButton(int table, int seat) const { return seats_[table - 1][seat - 1]; }
  const SeatButtonState& SeatState(int table, int seat) const { return seatStates_[table - 1][seat - 1]; }
  QLabel* TableLabel(int table) const { return tableLabels_[table - 1]; }
  QPushButton* RefreshButton() const { return refresh_; }
  QPushButton* CloseButton() const { return close_; }
  QPushButton* TopTenButton() const { return topTen_; }
  QLabel* StateIcon() const { return stateIcon_; }
  // "GTourOn" or "GTourOff".
  const QString& StatePicture() const { return statePicture_; }
  QLabel* WelcomeLine() const { return welcome_; }
  TourPlayerPanel* PlayerPanel() const { return panel_; }
  QTimer* RefreshTimer() const { return refreshTimer_; }
  QTimer* ErrorTimer() const { return errorTimer_; }
  bool HasBackground() const { return !background_.isNull(); }

  // The lobby cannot be closed while a seat is held.
  void reject() override;

 protected:
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  QWidget* BuildTables();
  QWidget* BuildSide();
  // Runs `action` unless another one is waiting for an answer; a refresh
  // asked for meanwhile runs after it.
  template <class Action>
  bool Exclusive(Action&& action);
  void RefreshOnce();
  void ReadStanding();
  void ShowSeats(const TMoxTables& tables);
  void ShowServerState(bool infoRead);
  void ShowButtons();
  void LeaveSeat(int table);
  void TakeSeat(int table, int seat);
  // Gives the held seat back after a failure (WriteClient action "0").
  void ReleaseSeat(char sex);
  void ForgetSeat(bool closeLink);
  void Wrong();
  TMoxClient EmptyClient(char sex) const;

  WorldContext& ctx_;
  TourLobbyLink link_;
  SoundPlayer playSound_;
  int language_;

  TMoxClient tourClient_;
  bool standingRead_ = false;
  int place_ = -1;
  std::optional<TourSeatRef> lobbySeat_;
  char serverStatus_ = 'X';
  std::string serverMessage_;
  std::string gameServerAddress_ = "0.0.0.0";
  int gameServerBasePort_ = -1;
  bool open_ = false;
  bool linkError_ = false;
  bool busy_ = false;
  bool refreshPending_ = false;
  int refreshes_ = 0;

  std::array<std::array<QPushButton*, 2>, kTourTables> seats_{};
  std::array<std::array<SeatButtonState, 2>, kTourTables> seatStates_{};
  std::array<QLabel*, kTourTables> tableLabels_{};
  QPushButton* refresh_;
  QPushButton* close_;
  QPushButton* topTen_;
  QLabel* stateIcon_;
  QString statePicture_;
  QLabel* welcome_;
  TourPlayerPanel* panel_;
  QTimer* refreshTimer_;
  QTimer* errorTimer_;
  QImage background_;
};

// The tournament icon's check before it opens the lobby: only a logged-in
// account may sit at a table; otherwise "Log in to your account!" is told.
bool TourLobbyAllowed(WorldContext& ctx, QWidget* parent);

}  // namespace ruzaduvo::online
