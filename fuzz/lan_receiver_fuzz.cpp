// The LAN receive loops of host and guest: whatever the other machine's
// connection delivers, in whatever pieces, is appended and processed on a
// game in progress while the local player makes moves. The input picks the
// role, whether the machines are already paired and dealt, the cards per
// hand and the shuffle seed; then each byte below 0xF0 is the length of a
// piece of received bytes that follows it, and each byte from 0xF0 a local
// click on a card (0xF0-0xF9, slots 1-10) or on the action button.
//
// The game must stay one the engine can reach. A second machine that takes
// the same reads but processes them only before each local move (its window
// was busy) must agree with it at every move. A third that receives the same
// bytes joined into one read between the local moves must agree too, as long
// as no chat line or unknown bytes came (those take the rest of their read by
// the wire's own rule).
#include <string>
#include <vector>

#include "engine/deal_cycle.h"
#include "game_checks.h"
#include "lan/receiver.h"

using namespace ruzaduvo;
using namespace ruzaduvo::lan;

namespace {

struct Machine final : ReceiverEvents, engine::PeerLink {
  Machine(Role role, int cardsPerHand, bool paired, std::uint32_t seed) : receiver(role, state, cycle, *this) {
    state.Mode = role == Role::Host ? engine::TableMode::LanHost : engine::TableMode::LanGuest;
    state.CardsPerHand = cardsPerHand;
    state.PlayerNames[2] = "Local";
    cycle.SeedShuffle(seed);
    receiver.netState = kNetHello;
    if (!paired) return;
    if (role == Role::Host) {
      cycle.StartDeal(false);  // the host's user started the game
      receiver.netState = kNetDealt;
    } else {
      receiver.netState = kNetPaired;  // the host's reply came
      HostAnswered("Host");
    }
  }
  void ChatArrived(int, const std::string&) override { chats++; }
  void GuestGreeted(const std::string& name) override { state.PlayerNames[1] = name; }
  void HostAnswered(const std::string& name) override {
    state.PlayerNames[1] = name;
    state.GuestWaiting = true;
    cycle.StartDeal(false);
  }
  void DealArriving() override {}
  void SendToPeer(std::string_view) override {}

  void LocalMove(std::uint8_t action) {
    if (action <= 0xF9) cycle.ClickOwnCard(action - 0xEF);
    else cycle.PressAction();
  }

  engine::GameState state;
  engine::TableView view;
  engine::EnglishWords words;
  engine::DealCycle cycle{state, view, words, this};
  Receiver receiver;
  int chats = 0;
};

// The reference machine's loop, one message at a time, noting whether any
// message took a whole read.
bool ProcessNotingWholeReads(Machine& m, MessageStream& stream) {
  bool whole = false;
  while (auto message = stream.Next(m.receiver.netState == kNetHello)) {
    whole = whole || message->kind == Message::Kind::Chat || message->kind == Message::Kind::Unknown;
    m.receiver.Apply(*message);
  }
  return whole;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::InputReader in(fuzz::AsText(data, size));
  const std::uint8_t setup = in.Byte();
  const Role role = setup & 1 ? Role::Guest : Role::Host;
  const bool paired = setup & 2;
  const int cardsPerHand = 5 + (setup >> 2) % 3;
  const std::uint32_t seed = in.Word();

  Machine pieces(role, cardsPerHand, paired, seed), busy(role, cardsPerHand, paired, seed),
      joined(role, cardsPerHand, paired, seed);
  MessageStream joinedStream;
  std::string read;  // what the joined machine has still to receive
  bool wholeReads = false;

  auto compare = [&] {
    busy.receiver.Process();
    FUZZ_CHECK(fuzz::GameSnapshot(pieces.state) == fuzz::GameSnapshot(busy.state));
    joinedStream.Append(read);
    read.clear();
    wholeReads = ProcessNotingWholeReads(joined, joinedStream) || wholeReads;
    if (!wholeReads) FUZZ_CHECK(fuzz::GameSnapshot(pieces.state) == fuzz::GameSnapshot(joined.state));
  };

  while (!in.Empty()) {
    const std::uint8_t action = in.Byte();
    if (action >= 0xF0) {
      compare();
      for (Machine* m : {&pieces, &busy, &joined}) m->LocalMove(action);
    } else {
      const std::string_view piece = in.Take(action);
      pieces.receiver.Append(piece);
      pieces.receiver.Process();
      busy.receiver.Append(piece);
      read += piece;
    }
    fuzz::CheckReachable(pieces.state);
  }
  compare();
  return 0;
}
