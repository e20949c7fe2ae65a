#include "lan/receiver.h"

#include <gtest/gtest.h>

#include <deque>
#include <random>
#include <sstream>

#include "engine/computer_player.h"
#include "engine/deck.h"

namespace ruzaduvo::lan {
namespace {

using engine::GameState;
using engine::TableMode;

// The parts of a game state both machines must agree on, seen from one side.
std::string Snapshot(const GameState& s, bool mirrored) {
  const int me = mirrored ? 1 : 2, other = mirrored ? 2 : 1;
  auto stage = [&](int st) {
    if (!mirrored) return st;
    if (st == 1 || st == 2) return 3 - st;
    if (st == 11 || st == 12) return 23 - st;
    return st;
  };
  // The result step is each machine's own: 8 and 9 count as one.
  std::ostringstream out;
  out << "stage " << (s.Stage == engine::kStageResultShown ? 8 : stage(s.Stage)) << " phase " << s.DealPhase << " deal " << s.DealNo << " score " << s.Score[me]
      << ":" << s.Score[other] << " hands " << s.HandCount[me] << ":" << s.HandCount[other] << " next " << s.PlayNext
      << " over " << s.GameOver;
  for (int k = 1; k < s.PlayNext; ++k) out << " " << int(s.PlayRanks[k]);
  return out.str();
}

// One machine: its game, its receive loop and the bytes it has still to read.
struct Machine : ReceiverEvents {
  Machine(Role role, const std::string& name) : name(name), receiver(role, state, cycle, *this) {
    state.Mode = role == Role::Host ? TableMode::LanHost : TableMode::LanGuest;
    state.CardsPerHand = 6;
    state.PlayerNames[2] = name;
  }
  void ChatArrived(int side, const std::string& line) override { chats.push_back(std::to_string(side) + line); }
  void GuestGreeted(const std::string& guest) override {
    state.PlayerNames[1] = guest;
    link.SendToPeer(HostReply(name));
  }
  void HostAnswered(const std::string& host) override {
    state.PlayerNames[1] = host;
    state.GuestWaiting = true;
    cycle.StartDeal(false);
  }
  void DealArriving() override {}

  struct Link : engine::PeerLink {
    std::string* to = nullptr;
    void SendToPeer(std::string_view word) override { to->append(word); }
  };

  std::string name;
  GameState state;
  engine::TableView view;
  engine::EnglishWords words;
  engine::DealCycle cycle{state, view, words, &link};
  Receiver receiver;
  Link link;
  std::string inbox;
  std::vector<std::string> chats;
  engine::CardCode savedDiscard;
};

// Delivers what a machine has to read in chunks of random size.
void Deliver(Machine& m, std::mt19937& rng) {
  while (!m.inbox.empty()) {
    const std::size_t n = std::min<std::size_t>(1 + rng() % 12, m.inbox.size());
    m.receiver.Append(std::string_view(m.inbox).substr(0, n));
    m.inbox.erase(0, n);
    m.receiver.Process();
  }
}

// The bottom seat's move of one machine, as a player makes it; false when
// it is not this machine's move.
bool Move(Machine& m) {
  const GameState& s = m.state;
  if (!s.TableActive || s.Stage == engine::kStageResultShown) return false;
  if (s.DealPhase == 1) {
    if (!s.LeadsSharedSteps()) return false;
    m.cycle.PressAction();
    return true;
  }
  if (s.Stage == engine::kStageSeat2Discards) {
    int slot = 1;
    if (s.DiscardStep == 1 || s.DiscardStep == 3) {
      const auto c = engine::ChooseDiscard(s.HandCards[2], s.HandRanks[2], s.HandValues[2], s.HandCount[2]);
      m.savedDiscard = s.HandCards[2][c.second];
      slot = c.first;
    } else {
      for (int p = 1; p <= s.HandCount[2]; ++p)
        if (s.HandCards[2][p] == m.savedDiscard) slot = p;
    }
    m.cycle.ClickOwnCard(slot);
    return true;
  }
  if (s.Stage == engine::kStageSeat2Plays) {
    const int slot =
        engine::ChoosePlay(s.HandCards[2], s.HandRanks[2], s.HandValues[2], s.PlayCards, s.PlayRanks, s.PlayValues);
    if (slot > 0) m.cycle.ClickOwnCard(slot);
    else m.cycle.PressAction();
    return true;
  }
  if (s.Stage == engine::kStageSeat1Discards || s.Stage == engine::kStageSeat1Plays) return false;
  if (!s.LeadsSharedSteps() && s.Stage != engine::kStageGameOver) return false;
  m.cycle.PressAction();
  return true;
}

class TwoMachines : public ::testing::TestWithParam<int> {
 protected:
  void Pair() {
    host.link.to = &guest.inbox;
    guest.link.to = &host.inbox;
    host.receiver.netState = guest.receiver.netState = kNetHello;
    guest.link.SendToPeer(GuestHello(guest.name));
    Deliver(host, rng);
    Deliver(guest, rng);
    host.state.CardsPerHand = GetParam();
    host.cycle.StartDeal(false);  // the host's user pressed OK
    host.receiver.netState = kNetDealt;
    Deliver(guest, rng);
  }
  void Exchange() {
    Deliver(host, rng);
    Deliver(guest, rng);
  }
  Machine host{Role::Host, "Hostess"}, guest{Role::Guest, "Guest"};
  std::mt19937 rng{static_cast<unsigned>(GetParam()) * 77};
};

TEST_P(TwoMachines, PlayAWholeGameAndAgreeAtEveryStep) {
  Pair();
  ASSERT_TRUE(guest.state.TableActive);
  EXPECT_EQ(guest.state.PlayerNames[1], "Hostess" + std::string(13, ' '));
  EXPECT_EQ(host.state.PlayerNames[1], "Guest" + std::string(15, ' '));
  for (int step = 0; step < 20000; ++step) {
    const bool moved = Move(host) || Move(guest);
    Exchange();
    ASSERT_EQ(Snapshot(host.state, false), Snapshot(guest.state, true)) << "after step " << step;
    if (!moved) break;
  }
  EXPECT_EQ(host.state.Stage, engine::kStageResultShown);
  EXPECT_EQ(guest.state.Stage, engine::kStageResultShown);
  EXPECT_EQ(host.state.GameDiff, -guest.state.GameDiff);
  EXPECT_NE(host.state.GameDiff, 0);
}

INSTANTIATE_TEST_SUITE_P(Variants, TwoMachines, ::testing::Values(5, 6, 7));

class HostReceiving : public TwoMachines {};

TEST_P(HostReceiving, TwoDiscardsInOneReadAreAppliedInOrder) {
  Pair();
  host.cycle.PressAction();  // the opening; in the first deal the host discards first
  ASSERT_EQ(host.state.Stage, engine::kStageSeat2Discards);
  Move(host);
  Move(host);
  ASSERT_EQ(host.state.Stage, engine::kStageSeat1Discards);
  const engine::CardCode second = host.state.HandCards[1][2];
  const engine::CardCode fifth = host.state.HandCards[1][5];
  host.receiver.Append("hcri22hcri42");
  host.receiver.Process();
  EXPECT_EQ(host.state.HandCount[1], GetParam() - 2);
  EXPECT_EQ(host.state.CribCards[1], second);  // slot 2 first,
  EXPECT_EQ(host.state.CribCards[2], fifth);   // then slot 4 of the cards left
}

TEST_P(HostReceiving, WordsThatDoNotFitTheGameChangeNothing) {
  Pair();
  host.cycle.PressAction();
  const std::string before = Snapshot(host.state, false);
  const std::string garbage[] = {
      "hbegin", "hbhod2", "hhva12", "hocri2",   // the host's own steps, sent by the guest
      "hcri02", "hcri92", "hcriX2",             // no such slot
      "hhd1\xEB" "2",                           // a play during the discards
      "hhd0\xE8" "2",                           // a pass during the discards
      "b" + std::string(313, '1'),              // a deal sent to the host
      "zzzzzz", "\x01\x02\x03",
  };
  for (const std::string& g : garbage) {
    host.receiver.Append(g);
    host.receiver.Process();
    EXPECT_EQ(Snapshot(host.state, false), before) << g;
  }
}

INSTANTIATE_TEST_SUITE_P(Variants, HostReceiving, ::testing::Values(5, 6, 7));

TEST(GuestReceiving, ADealIsTakenOnlyWhenTheGuestWaitsForOne) {
  Machine guest(Role::Guest, "Guest");
  engine::TableView silent;
  Deal deal;
  std::mt19937 rng(1);
  engine::Shuffle(deal.cards, deal.ranks, deal.values, rng);
  deal.cardsPerHand = 5;
  guest.receiver.netState = kNetPaired;
  guest.receiver.Append(DealMessage(deal));
  guest.receiver.Process();
  EXPECT_FALSE(guest.state.TableActive);  // not waiting: refused
  guest.state.GuestWaiting = true;
  guest.receiver.Append(DealMessage(deal));
  guest.receiver.Process();
  ASSERT_TRUE(guest.state.TableActive);
  EXPECT_EQ(guest.state.CardsPerHand, 5);
  EXPECT_EQ(guest.state.HandCount[2], 5);
  bool dealt = false;  // the first card of the deck is the guest's, wherever sorting put it
  for (int slot = 1; slot <= 5; ++slot) dealt = dealt || guest.state.HandCards[2][slot] == deal.cards[1];
  EXPECT_TRUE(dealt);
  const std::string before = Snapshot(guest.state, false);
  guest.receiver.Append(DealMessage(deal));  // mid-deal: refused
  guest.receiver.Process();
  EXPECT_EQ(Snapshot(guest.state, false), before);
}

TEST(ChatLines, ComeWithTheSideThatTypedThem) {
  Machine host(Role::Host, "H"), guest(Role::Guest, "G");
  host.receiver.Append("shello there");
  host.receiver.Process();
  guest.receiver.Append("sfrom host");
  guest.receiver.Process();
  EXPECT_EQ(host.chats, std::vector<std::string>{"2shello there"});
  EXPECT_EQ(guest.chats, std::vector<std::string>{"1sfrom host"});
}

}  // namespace
}  // namespace ruzaduvo::lan
