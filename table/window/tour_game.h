// A game at an online tournament table, hosted by the main window as a LAN
// game is: the lobby, the connection to the table's game server, the frames
// it brings (applied only between steps), the move clock with its turn
// timers and sounds, the result frame of seat 1 and the ways a game ends
// early. The window does the screens and the records through TourHooks.
#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QThread>
#include <QTimer>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/deal_cycle.h"
#include "online/tour_client_connection.h"
#include "online/tour_client_receiver.h"
#include "online/windows/tour_lobby.h"
#include "online/windows/world_context.h"

namespace ruzaduvo::table {

class TablePainter;

struct TourHooks {
  std::function<bool()> busy;                          // a step or a flight is under way
  std::function<void(std::function<void()>)> runStep;  // runs received moves as one step
  std::function<void(int side, const std::string& line)> chat;
  // The first deal of a game is about to go on the table: the window resets
  // the game for slot 8 with these counters and leaves the menu.
  std::function<void(const online::TMoxClient& self, const std::string& opponent)> newGame;
  std::function<void()> dealArriving;                  // a deal is on its way (the table timer)
  std::function<void()> disableChat;
  std::function<void()> enableAction;                  // the server ended the game: seat 2's result step
  // The game ended before its result: the message was told; the window
  // offers only the exit (and a demo ends with a failure).
  std::function<void(const QString& text)> endedEarly;
};

// The tournament's figures of the player after a game.
struct TourStanding {
  int result = 0;  // the game's result as the tournament counts it
  double rating = 0;
};

class TourGame : public QObject, public online::TourEvents, public engine::PeerLink {
  Q_OBJECT
 public:
  TourGame(QWidget& window, engine::GameState& state, engine::DealCycle& cycle, TablePainter& painter,
           online::WorldContext& world, TourHooks hooks);
  ~TourGame() override;

  // A demo sits at this table (seat 1 when free, else seat 2) by itself.
  void SetDemoTable(int table) { demoTable_ = table; }
  // The lobby, modally; true when it closed for the first deal of a game,
  // which goes on the table from the event loop.
  bool OpenLobby();
  bool Playing() const { return receiver_ && receiver_->Dealt(); }
  // Applies what has arrived, unless a step is under way; then the moves'
  // clock moments and the result frame of seat 1.
  void Drain();
  // The chat line typed at the table (15 characters travel); the text as it
  // went, for the own strip, and the side it is shown on.
  std::optional<std::pair<int, std::string>> SendChat(const QString& text);
  // The exit button after the game: waits a moment for the server's end,
  // then reads the new standing.
  TourStanding Settle(const engine::GameState& state);
  void Close();
  int Link() const { return tourLink_; }
  // The photo file of the player on a local side (1 the opponent, 2 this
  // player) when it has been fetched; empty otherwise and outside a game.
  QString PhotoFile(int side) const;

  // engine::PeerLink: the own moves, framed for the server.
  void SendToPeer(std::string_view word) override;

  // online::TourEvents
  void ChatArrived(int side, const std::string& text) override;
  void DealArriving(bool newGame) override;
  void StepApplied(online::ClockMoment moment) override;
  void GameEnded() override;
  void OpponentLeft() override;
  void OpponentTimedOut() override;

 private:
  void SeatTaken(int table, int seat, const std::string& address, int port);
  void SeatLeft();
  void AfterStep();
  void Apply(const online::ClockActions& actions);
  void StopClock();
  void EndEarly(const char* sound, const QString& text, const QString& caption);
  void ServerLost();
  void DemoSeat();
  void FetchPhotos();
  void EnableResultStep();

  QWidget& window_;
  engine::GameState& state_;
  TablePainter& painter_;
  online::WorldContext& world_;
  TourHooks hooks_;
  engine::DealCycle& cycle_;
  std::unique_ptr<online::TourConnection> conn_;
  std::unique_ptr<online::TourReceiver> receiver_;
  std::unique_ptr<online::MoveClock> clock_;
  QPointer<online::TFTour> lobby_;
  std::optional<online::ReceivedFrame> held_;  // the first deal, waiting for the lobby to close
  std::vector<online::ClockMoment> moments_;   // of the step under way
  online::TMoxClient self_;
  online::TMoxClient opponent_;
  std::unique_ptr<QThread> photos_;  // fetches the seated players' photos
  QTimer clockTimer_;
  int table_ = 0, seat_ = 0;
  int tourLink_ = 0;  // 0 none, 1 connecting, 2 connected, 10 over for this connection
  bool serverGone_ = false;
  bool timeUp_ = false;
  bool ended_ = false;  // "e" came or the connection is over
  bool resultStepDue_ = false;  // "e" came: seat 2's result step once the game is over here
  int demoTable_ = 0;
  int demoTicks_ = 0;
};

}  // namespace ruzaduvo::table
