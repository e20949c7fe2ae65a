// One tournament game as the game server sees it: it deals with the engine's
// shuffle and replays every frame through the engine's step routines, so a
// move that does not fit the game is not relayed and the result comes from
// the server's own replay. No sockets here: frames in, frames out.
#pragma once

#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/deal_cycle.h"
#include "engine/game_state.h"

namespace ruzaduvo::server {

struct GameEnding {
  int diff1 = 0;     // table seat 1's point difference
  std::string kind;  // "played", "timeout", "left", "lost"
  int deals = 0;
};

struct GameOutput {
  std::vector<std::pair<int, std::string>> send;  // (table seat, frame)
  std::optional<GameEnding> ending;               // set once, when the result is known
  bool finished = false;                          // nothing more to play: close the table
  bool rejected = false;                          // the frame did not fit the game
};

class TableGame {
 public:
  TableGame(int table, std::uint32_t seed);

  GameOutput Start();
  GameOutput Receive(int seat, std::string_view frame);
  GameOutput TimeUp();                             // the seat to act let its clock run out
  GameOutput Abandon(int seat, const char* kind);  // "left" or "lost"

  // The table seat whose move the game waits for.
  int SeatToAct() const;
  bool Started() const { return started_; }
  bool Over() const { return ended_; }
  const engine::GameState& State() const { return state_; }

 private:
  void Deal(GameOutput& out);
  bool Apply(int seat, std::string_view text);
  void EndAbandoned(int loser, const char* kind, GameOutput& out);
  void EndIfOver(GameOutput& out);
  static int Local(int tableSeat) { return tableSeat == 1 ? 2 : 1; }

  int table_;
  engine::GameState state_;
  engine::TableView silent_;
  engine::EnglishWords words_;
  engine::DealCycle cycle_;
  std::mt19937 rng_;
  bool started_ = false;
  bool ended_ = false;
};

// 5 cards at tables 1 to 4, 6 at tables 5 to 7, 7 at tables 8 to 10.
int CardsAtTable(int table);

}  // namespace ruzaduvo::server
