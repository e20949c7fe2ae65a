// The receive side of a tournament game: each frame from the game server is
// put on this machine's game through the same step routines a local move
// uses, with the announce flag clear. The other player is always seat 1 on
// this machine; a move that does not fit the game where it stands changes
// nothing. What needs the window (the lobby, the chat strip, the messages
// of a game that ends early) goes to TourEvents.
#pragma once

#include <string>

#include "engine/deal_cycle.h"
#include "online/tour_client_clock.h"
#include "online/tour_client_reader.h"

namespace ruzaduvo::online {

class TourEvents {
 public:
  virtual ~TourEvents() = default;
  // A chat line (Windows-1251, without the "s") typed at table seat `side`.
  virtual void ChatArrived(int side, const std::string& text) = 0;
  // A deal is about to be started: the first of a new game, or the next one.
  virtual void DealArriving(bool newGame) = 0;
  // A deal or a move of the other seat is on the table: the move clock moves on.
  virtual void StepApplied(ClockMoment moment) = 0;
  virtual void GameEnded() = 0;         // "e": the server ended the game
  virtual void OpponentLeft() = 0;      // "a"
  virtual void OpponentTimedOut() = 0;  // "T"
};

class TourReceiver {
 public:
  // `table` 1..10 and the player's table seat 1 or 2. Sets the table mode of
  // the seat on `state`.
  TourReceiver(int table, int seat, engine::GameState& state, engine::DealCycle& cycle, TourEvents& events);

  // Applies one frame; false when it was refused (a deal that is not one or
  // comes in the middle of a deal, a move that does not fit).
  bool Apply(const ReceivedFrame& frame);
  // Whether a deal has been taken on this connection.
  bool Dealt() const { return dealt_; }

 private:
  bool ApplyDeal(const std::string& frame);
  bool ApplyMove(const std::string& word);

  int table_, seat_;
  engine::GameState& state_;
  engine::DealCycle& cycle_;
  TourEvents& events_;
  bool dealt_ = false;
};

}  // namespace ruzaduvo::online
