// The receive side of a tournament game on one machine: deals and the other
// seat's moves put on the game in the order they came, frames that do not
// fit the game refused without a change.
#include "online/tour_client_receiver.h"

#include <gtest/gtest.h>

#include <vector>

#include "online/tour_client_deal.h"
#include "online/tour_frame.h"
#include "tour_test_deal.h"

namespace ruzaduvo::online {
namespace {

struct Recorder final : TourEvents {
  void ChatArrived(int side, const std::string& text) override {
    log.push_back("chat " + std::to_string(side) + " " + text);
  }
  void DealArriving(bool newGame) override { log.push_back(newGame ? "new game" : "next deal"); }
  void StepApplied(ClockMoment moment) override { moments.push_back(moment); }
  void GameEnded() override { log.push_back("end"); }
  void OpponentLeft() override { log.push_back("left"); }
  void OpponentTimedOut() override { log.push_back("time up"); }
  std::vector<std::string> log;
  std::vector<ClockMoment> moments;
};

struct Table {
  Table(int table, int seat) : receiver(table, seat, state, cycle, events) {}
  // One read of the connection, applied frame by frame.
  void Receive(const std::string& bytes) {
    reader.Append(bytes);
    while (auto f = reader.Next()) receiver.Apply(*f);
  }
  engine::GameState state;
  engine::TableView view;
  engine::EnglishWords words;
  engine::DealCycle cycle{state, view, words};
  Recorder events;
  TourReceiver receiver;
  FrameReader reader;
};

const lan::Deal kDeck = testing::ShuffledDeck(11);

// On table seat 2 the other player (table seat 1) is the pone of the first
// deal: the opening and both its discards may come with the deal.
TEST(TourReceiver, ADealAndTheMovesBehindItInOneReadAreAllApplied) {
  Table t(5, 2);  // 6 cards
  t.Receive(testing::DealFrame(kDeck) + MakeFrame("hbegin", 1) + MakeFrame("hcri1", 1) + MakeFrame("hcri1", 1));
  const auto& s = t.state;
  EXPECT_EQ(t.events.log, std::vector<std::string>{"new game"});
  EXPECT_EQ(t.events.moments, (std::vector<ClockMoment>{ClockMoment::Deal, ClockMoment::OpeningPress,
                                                        ClockMoment::Discard, ClockMoment::Discard}));
  EXPECT_EQ(s.Mode, engine::TableMode::TourSeat2);
  EXPECT_EQ(s.DealNo, 1);
  EXPECT_EQ(s.DealPhase, 2);
  EXPECT_EQ(s.DiscardStep, 3);
  EXPECT_EQ(s.Stage, engine::kStageSeat2Discards);  // this player's turn
  EXPECT_EQ(s.HandCount[1], 4);
  EXPECT_EQ(s.HandCount[2], 6);
  EXPECT_FALSE(s.CribCards[1].IsEmpty());
  EXPECT_FALSE(s.CribCards[2].IsEmpty());
}

TEST(TourReceiver, FramesThatDoNotFitTheGameChangeNothing) {
  Table t(1, 1);  // 5 cards; this player is table seat 1 and makes the shared steps
  EXPECT_FALSE(t.receiver.Apply({ReceivedFrame::Kind::Move, "hcri1", 2}));  // a move before any deal
  std::string bad = testing::DealFrame(kDeck);
  bad[3] = bad[1];
  bad[4] = bad[2];
  t.Receive(bad);
  EXPECT_FALSE(t.receiver.Dealt());
  EXPECT_TRUE(t.events.log.empty());

  t.Receive(testing::DealFrame(kDeck));
  ASSERT_TRUE(t.receiver.Dealt());
  const auto hands = t.state.HandCards;
  // The opening is table seat 1's to make, so it cannot come from seat 2; a
  // second deal in the middle of this one would overwrite the hands.
  EXPECT_FALSE(t.receiver.Apply({ReceivedFrame::Kind::Move, "hbegin", 2}));
  EXPECT_FALSE(t.receiver.Apply({ReceivedFrame::Kind::Deal, testing::DealFrame(testing::ShuffledDeck(12)), 0}));
  EXPECT_FALSE(t.receiver.Apply({ReceivedFrame::Kind::Move, "hzzz", 2}));
  EXPECT_EQ(t.state.DealPhase, 1);
  EXPECT_EQ(t.state.HandCards, hands);
  EXPECT_EQ(t.events.moments, std::vector<ClockMoment>{ClockMoment::Deal});
}

TEST(TourReceiver, ChatAndTheEndsOfAGameGoToTheWindow) {
  Table t(8, 1);
  t.Receive(MakeFrame("shello", 2) + MakeFrame("e", 1) + MakeFrame("a", 1) + MakeFrame("T", 1));
  EXPECT_EQ(t.events.log, (std::vector<std::string>{"chat 2 hello", "end", "left", "time up"}));
}

}  // namespace
}  // namespace ruzaduvo::online
