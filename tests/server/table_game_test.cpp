// The game server's replay: whole games between two engine players passed
// through TableGame frame by frame, and the frames it must refuse.
#include "server/table_game.h"

#include <gtest/gtest.h>

#include <deque>

#include "online/tour_frame.h"
#include "tour_bot.h"

namespace ruzaduvo::server {
namespace {

using online::MakeFrame;
using testing::TourBot;

// Carries frames between the game and the two players until nothing moves.
struct Wire {
  TableGame game;
  TourBot one, two;
  std::optional<GameEnding> ending;
  int endings = 0, rejected = 0;
  bool finished = false;

  Wire(int table, std::uint32_t seed) : game(table, seed), one(table, 1), two(table, 2) {}

  void Run(GameOutput out) {
    std::deque<std::pair<int, std::string>> toServer;
    for (int guard = 0; guard < 100000; ++guard) {
      Take(out);
      for (auto& [seat, frame] : out.send)
        for (auto& reply : (seat == 1 ? one : two).Receive(frame)) toServer.emplace_back(seat, reply);
      out = {};
      if (toServer.empty()) return;
      auto [seat, frame] = toServer.front();
      toServer.pop_front();
      out = game.Receive(seat, frame);
    }
    FAIL() << "the game did not settle";
  }
  void Take(const GameOutput& out) {
    if (out.ending) {
      ending = out.ending;
      ++endings;
    }
    rejected += out.rejected ? 1 : 0;
    finished = finished || out.finished;
  }
};

TEST(TableGame, WholeGamesAtEveryKindOfTableEndWithTheReplaysResult) {
  for (int table : {1, 5, 8}) {
    for (std::uint32_t seed = 1; seed <= 5; ++seed) {
      Wire w(table, seed);
      w.Run(w.game.Start());
      ASSERT_TRUE(w.finished) << "table " << table << " seed " << seed;
      EXPECT_EQ(w.endings, 1);
      EXPECT_EQ(w.rejected, 0);
      ASSERT_TRUE(w.ending);
      EXPECT_EQ(w.ending->kind, "played");
      // Both players saw the same game as the server: seat 1's view is the
      // server's, and seat 2's is the mirror of it.
      EXPECT_EQ(w.ending->diff1, w.one.State().GameDiff);
      EXPECT_EQ(w.two.State().Score[2] - w.two.State().Score[1], -w.ending->diff1);
      EXPECT_EQ(w.one.Ending(), 'e');
      EXPECT_EQ(w.two.Ending(), 'e');
      EXPECT_GT(w.ending->deals, 1);
      const int target = engine::GameTarget(CardsAtTable(table));
      EXPECT_TRUE(w.game.State().Score[1] >= target || w.game.State().Score[2] >= target);
    }
  }
}

TEST(TableGame, FramesThatDoNotFitTheGameAreNotRelayed) {
  TableGame game(1, 7);
  const GameOutput deal = game.Start();
  ASSERT_EQ(deal.send.size(), 2u);
  EXPECT_EQ(deal.send[0].second.size(), online::kDealFrameLength);
  const struct {
    int seat;
    std::string frame;
  } refused[] = {
      {2, MakeFrame("hbegin", 2)},       // only seat 1 makes the opening
      {1, MakeFrame("hcri1", 1)},        // no discard before the opening
      {1, MakeFrame("hbegin", 2)},       // the seat digit is not the sender's
      {1, "hbegin"},                     // not a whole frame
      {1, MakeFrame("hxyz", 1)},         // no such move
      {1, MakeFrame("bnext", 1)},        // the deal is not over
      {1, MakeFrame("o   12  -12", 1)},  // no result before the end
      {1, std::string(20, '\0')},
  };
  for (const auto& r : refused) {
    const GameOutput out = game.Receive(r.seat, r.frame);
    EXPECT_TRUE(out.rejected) << r.frame;
    EXPECT_TRUE(out.send.empty()) << r.frame;
    EXPECT_FALSE(out.ending);
  }
  GameOutput opening = game.Receive(1, MakeFrame("hbegin", 1));
  ASSERT_FALSE(opening.rejected);
  ASSERT_EQ(opening.send.size(), 1u);
  EXPECT_EQ(opening.send[0].first, 2);
  // The first deal's pone is table seat 1, who discards first: not seat 2.
  EXPECT_TRUE(game.Receive(2, MakeFrame("hcri1", 2)).rejected);
  EXPECT_TRUE(game.Receive(1, MakeFrame("hcri9", 1)).rejected);  // no ninth card
  EXPECT_FALSE(game.Receive(1, MakeFrame("hcri1", 1)).rejected);
  // Chat passes to the other seat unchanged.
  const GameOutput chat = game.Receive(2, MakeFrame("shi", 2));
  ASSERT_EQ(chat.send.size(), 1u);
  EXPECT_EQ(chat.send[0], (std::pair<int, std::string>{1, "shi################2"}));
}

TEST(TableGame, AnAbandonedGameIsLostByTheSeatThatAbandonedIt) {
  struct Case {
    const char* frame;  // sent by seat 2, or nullptr for the move clock
    const char* kind;
    char winnerGets;
  } cases[] = {{"TOut", "timeout", 'T'}, {"disA", "left", 'a'}, {nullptr, "timeout", 'T'}};
  for (const auto& c : cases) {
    TableGame game(5, 3);
    game.Start();
    game.Receive(1, MakeFrame("hbegin", 1));
    game.Receive(1, MakeFrame("hcri1", 1));
    game.Receive(1, MakeFrame("hcri1", 1));
    ASSERT_EQ(game.SeatToAct(), 2);
    const GameOutput out = c.frame ? game.Receive(2, MakeFrame(c.frame, 2)) : game.TimeUp();
    ASSERT_TRUE(out.ending);
    EXPECT_EQ(out.ending->kind, c.kind);
    EXPECT_EQ(out.ending->diff1, 121 - game.State().Score[1]);  // seat 2 (local 1) scored nothing yet
    EXPECT_TRUE(out.finished);
    ASSERT_EQ(out.send.size(), 2u);
    EXPECT_EQ(out.send[0], (std::pair<int, std::string>{1, MakeFrame(std::string(1, c.winnerGets), 1)}));
    EXPECT_FALSE(game.Receive(1, MakeFrame("hcri1", 1)).send.size());  // over: nothing more is relayed
  }
  TableGame lost(8, 3);
  lost.Start();
  const GameOutput out = lost.Abandon(1, "lost");
  ASSERT_TRUE(out.ending);
  EXPECT_EQ(out.ending->diff1, -151);
}

}  // namespace
}  // namespace ruzaduvo::server
