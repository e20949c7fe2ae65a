// A tournament player made of the engine: it reads the game server's frames
// as the program's table does, replays the other seat's moves, and makes its
// own with the computer's choices, announcing each as a frame. No sockets:
// bytes in, frames out.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/deal_cycle.h"

namespace ruzaduvo::testing {

class TourBot final : engine::TableView, engine::PeerLink {
 public:
  TourBot(int table, int seat);

  // The hello frame sent when the connection is ready.
  std::string Hello() const;
  // Takes received bytes (frames may be split or joined) and returns the
  // frames to send.
  std::vector<std::string> Receive(std::string_view bytes);
  // The frames to send when this player leaves or lets its clock run out.
  std::string Leave() const;
  std::string TimeOut() const;

  bool Finished() const { return finished_; }
  char Ending() const { return ending_; }  // 'e' end, 'a' the other left, 'T' the other's time ran out
  const engine::GameState& State() const { return state_; }
  int Deals() const { return deals_; }

  // Stop answering (to let the clock run out).
  void Freeze() { frozen_ = true; }

 private:
  void SendToPeer(std::string_view word) override;
  void ReportTournamentResult(int gameDiff) override;
  void Deal(std::string_view frame);
  void Replay(std::string_view text);
  void Act();
  int seat_, table_;
  engine::GameState state_;
  engine::EnglishWords words_;
  engine::DealCycle cycle_;
  std::string buffer_;
  std::vector<std::string> out_;
  engine::CardCode secondDiscard_;
  bool finished_ = false, frozen_ = false, nextAsked_ = false;
  char ending_ = 0;
  int deals_ = 0;
};

}  // namespace ruzaduvo::testing
