// Whole tournament games between two machines of this program and the game
// server's own replay, in one process: each machine reads what the server
// sends through its FrameReader, in reads cut and joined at random, applies
// it with its TourReceiver and runs its MoveClock. Both machines must stay
// in step with the server to the end, and the clock that runs must always
// be the one of the seat the server waits for.
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "online/tour_client_frames.h"
#include "online/tour_client_receiver.h"
#include "server/table_game.h"

namespace ruzaduvo::online {
namespace {

using engine::GameState;

struct Machine final : engine::TableView, engine::PeerLink, TourEvents {
  Machine(int table, int seat) : seat(seat), clock(seat, [] { return std::chrono::steady_clock::time_point{}; }),
                                 receiver(table, seat, state, cycle, *this) {}

  // What the deal cycle announces goes out framed; its moments move the clock
  // once the step is done.
  void SendToPeer(std::string_view word) override {
    outbox.push_back(WordFrame(word, seat));
    announced.emplace_back(word);
  }
  void ReportTournamentResult(int gameDiff) override { outbox.push_back(ResultFrame(gameDiff, seat)); }

  void ChatArrived(int, const std::string&) override {}
  void DealArriving(bool newGame) override {
    if (newGame) state.KonNo = 1;
    nextAsked = false;
  }
  void StepApplied(ClockMoment moment) override { clock.After(moment, state); }
  void GameEnded() override { ended = true; }
  void OpponentLeft() override { ADD_FAILURE() << "seat " << seat << ": the other player left"; }
  void OpponentTimedOut() override { ADD_FAILURE() << "seat " << seat << ": the other player's time ran out"; }

  void Receive(std::string_view bytes) {
    reader.Append(bytes);
    while (auto f = reader.Next()) EXPECT_TRUE(receiver.Apply(*f)) << "seat " << seat << ": " << f->text;
  }

  // One move of this player, as a player at the table would make it.
  void Act() {
    auto& s = state;
    if (s.DealPhase == 1 && !s.GameOver) {
      cycle.PressAction();
    } else if (s.Stage == engine::kStageSeat2Discards) {
      cycle.ClickOwnCard(1);
    } else if (s.Stage == engine::kStageSeat2Plays) {
      int slot = 0;
      for (int k = 1; k <= s.HandCount[2] && slot == 0; ++k)
        if (cycle.CardFits(s.HandValues[2][k])) slot = k;
      if (slot) cycle.ClickOwnCard(slot);
      else cycle.PressAction();
    } else if (s.Stage == engine::kStageDealOver) {
      if (!nextAsked) cycle.PressAction();
      nextAsked = true;
    } else if (s.Stage != engine::kStageResultShown) {
      cycle.PressAction();
    }
    for (const auto& word : announced)
      if (const auto moment = MomentOfWord(word)) clock.After(*moment, state);
    announced.clear();
  }

  int seat;
  GameState state;
  engine::EnglishWords words;
  engine::DealCycle cycle{state, *this, words, this};
  MoveClock clock;
  TourReceiver receiver;
  FrameReader reader;
  std::vector<std::string> outbox, announced;
  bool nextAsked = false, ended = false;
};

void PlayOneGame(int table, std::uint32_t seed) {
  SCOPED_TRACE("table " + std::to_string(table) + " seed " + std::to_string(seed));
  server::TableGame server(table, seed);
  Machine one(table, 1), two(table, 2);
  Machine* machines[] = {nullptr, &one, &two};
  std::string wire[3];  // what each machine has still to receive
  std::mt19937 rng(seed);
  auto route = [&](const server::GameOutput& out) {
    ASSERT_FALSE(out.rejected);
    for (const auto& [seat, frame] : out.send) wire[seat] += frame;
  };
  route(server.Start());

  for (int round = 0; round < 20000 && !(one.ended && two.ended); ++round) {
    for (int seat = 1; seat <= 2; ++seat) {
      Machine& m = *machines[seat];
      // Deliver some of what waits, or all of it, or nothing yet.
      const std::size_t n = rng() % 3 == 0 ? 0 : std::min<std::size_t>(wire[seat].size(), rng() % 700);
      m.Receive(std::string_view(wire[seat]).substr(0, n));
      wire[seat].erase(0, n);
      m.Act();
      for (const auto& frame : m.outbox) route(server.Receive(seat, frame));
      m.outbox.clear();
      if (::testing::Test::HasFailure()) return;
    }
    // When both machines have taken all that was sent, they agree with the
    // server, and the running clock is that of the seat it waits for.
    if (wire[1].empty() && wire[2].empty() && one.reader.Empty() && two.reader.Empty() && !server.Over()) {
      const GameState& s = server.State();  // table seat 1's view
      ASSERT_EQ(one.state.Score[2], s.Score[2]);
      ASSERT_EQ(two.state.Score[1], s.Score[2]);
      ASSERT_EQ(two.state.Score[2], s.Score[1]);
      ASSERT_EQ(one.state.Stage, s.Stage);
      const int waited = server.SeatToAct();
      ASSERT_EQ(one.clock.RunningSeat(), waited == 1 ? 2 : 1);
      ASSERT_EQ(two.clock.RunningSeat(), waited == 2 ? 2 : 1);
    }
  }
  ASSERT_TRUE(one.ended && two.ended);
  EXPECT_TRUE(server.Over());
  EXPECT_EQ(one.state.GameDiff, -two.state.GameDiff);
  EXPECT_EQ(one.clock.RunningSeat(), 0);
  EXPECT_EQ(two.clock.RunningSeat(), 0);
  EXPECT_GT(one.state.DealNo, 1);
}

TEST(TourClientGame, WholeGamesAtEachKindOfTableStayInStepWithTheServer) {
  for (int table : {1, 6, 9})
    for (std::uint32_t seed : {1u, 2u, 3u}) PlayOneGame(table, seed);
}

}  // namespace
}  // namespace ruzaduvo::online
