// The tournament client's receive side: whatever the game server's
// connection delivers, in whatever pieces, is cut into frames and applied to
// a game in progress while the local player makes moves. The first byte
// picks the table seat (bit 0) and the table (the rest, 1 to 10); then each
// byte below 0xF0 is the length of a piece of received bytes that follows
// it, and each byte from 0xF0 a local click on a card (0xF0-0xF9, slots
// 1-10) or on the action button.
//
// Every frame handed over must be well formed and the game one the engine
// can reach. A second machine that takes the same reads but processes them
// only before each local move (its window was busy) must agree with it at
// every move. A third that receives the same bytes joined into one read
// between the local moves must agree too, as long as neither dropped bytes
// as garbage (garbage ends with the read it came in).
#include <string>

#include "common/cp1251.h"
#include "engine/deal_cycle.h"
#include "game_checks.h"
#include "online/tour_client_receiver.h"
#include "online/tour_frame.h"

using namespace ruzaduvo;
using namespace ruzaduvo::online;

namespace {

void CheckFrame(const ReceivedFrame& f) {
  using Kind = ReceivedFrame::Kind;
  if (f.kind == Kind::Deal) {
    FUZZ_CHECK(f.text.size() == kDealFrameLength && f.text[0] == 'b');
    return;
  }
  FUZZ_CHECK(f.side == 1 || f.side == 2);
  FUZZ_CHECK(f.text.size() < kFrameLength && f.text.find('#') == std::string::npos);
  if (f.kind == Kind::Move) FUZZ_CHECK(!f.text.empty() && f.text[0] == 'h');
  else if (f.kind == Kind::Chat) FUZZ_CHECK(common::IsCp1251Text(f.text));
  else FUZZ_CHECK(f.text.empty());
}

struct Machine final : TourEvents {
  Machine(int table, int seat) : receiver(table, seat, state, cycle, *this) { state.PlayerNames[2] = "Local"; }
  void ChatArrived(int, const std::string&) override {}
  void DealArriving(bool newGame) override {
    if (newGame) state.KonNo = 1;
  }
  void StepApplied(ClockMoment) override {}
  void GameEnded() override {}
  void OpponentLeft() override {}
  void OpponentTimedOut() override {}

  void Process() {
    while (auto f = reader.Next()) {
      CheckFrame(*f);
      receiver.Apply(*f);
    }
    FUZZ_CHECK(reader.Pending() <= 64 * 1024);
  }
  void LocalMove(std::uint8_t action) {
    if (action <= 0xF9) cycle.ClickOwnCard(action - 0xEF);
    else cycle.PressAction();
  }

  engine::GameState state;
  engine::TableView view;
  engine::EnglishWords words;
  engine::DealCycle cycle{state, view, words};
  TourReceiver receiver;
  FrameReader reader;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::InputReader in(fuzz::AsText(data, size));
  const std::uint8_t setup = in.Byte();
  const int seat = 1 + (setup & 1);
  const int table = 1 + (setup >> 1) % 10;

  Machine pieces(table, seat), busy(table, seat), joined(table, seat);
  std::string read;  // what the joined machine has still to receive

  auto compare = [&] {
    busy.Process();
    // Only a flood of more than the reader keeps can part them.
    if (busy.reader.Dropped() == pieces.reader.Dropped())
      FUZZ_CHECK(fuzz::GameSnapshot(pieces.state) == fuzz::GameSnapshot(busy.state));
    joined.reader.Append(read);
    read.clear();
    joined.Process();
    if (pieces.reader.Dropped() == 0 && joined.reader.Dropped() == 0)
      FUZZ_CHECK(fuzz::GameSnapshot(pieces.state) == fuzz::GameSnapshot(joined.state));
  };

  while (!in.Empty()) {
    const std::uint8_t action = in.Byte();
    if (action >= 0xF0) {
      compare();
      for (Machine* m : {&pieces, &busy, &joined}) m->LocalMove(action);
    } else {
      const std::string_view piece = in.Take(action);
      pieces.reader.Append(piece);
      pieces.Process();
      busy.reader.Append(piece);
      read += piece;
    }
    fuzz::CheckReachable(pieces.state);
  }
  compare();
  return 0;
}
