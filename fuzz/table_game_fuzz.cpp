// The tournament game server's frame handling with the engine's replay, as
// one table sees it: a table number and a shuffle seed, then frames of the
// two seats (each an action byte and 20 bytes), clocks running out and
// seats leaving. Whatever arrives, a refused frame changes nothing and sends
// nothing, every frame sent is whole, and the game stays one the engine can
// reach: scores within the game, no card in two places, a running count of
// at most 31, and a result only once.
#include "game_checks.h"
#include "online/tour_frame.h"
#include "server/table_game.h"

using namespace ruzaduvo;
using namespace ruzaduvo::engine;
using server::GameOutput;
using server::TableGame;

namespace {

void CheckState(const TableGame& game) {
  if (game.Started()) fuzz::CheckReachable(game.State());
  const int act = game.SeatToAct();
  FUZZ_CHECK(act == 1 || act == 2);
}

void CheckOutput(const GameOutput& out, bool& ended) {
  for (const auto& [seat, frame] : out.send) {
    FUZZ_CHECK(seat == 1 || seat == 2);
    FUZZ_CHECK(frame.size() == online::kFrameLength || (frame.size() == online::kDealFrameLength && frame[0] == 'b'));
  }
  if (out.ending) {
    FUZZ_CHECK(!ended);
    ended = true;
    FUZZ_CHECK(!out.ending->kind.empty() && out.ending->deals >= 0);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::InputReader in(fuzz::AsText(data, size));
  const int table = 1 + in.Byte() % 10;
  const std::uint32_t seed = in.Word();
  TableGame game(table, seed);
  bool ended = false;
  CheckOutput(game.Start(), ended);
  CheckState(game);
  while (!in.Empty()) {
    const std::uint8_t action = in.Byte();
    const int seat = 1 + (action & 1);
    GameOutput out;
    switch ((action >> 1) & 7) {
      case 7: out = game.TimeUp(); break;
      case 6: out = game.Abandon(seat, "lost"); break;
      default: {
        const std::string_view frame = in.Take(online::kFrameLength);
        const auto before = fuzz::GameSnapshot(game.State());
        const bool was_over = game.Over();
        out = game.Receive(seat, frame);
        if (out.rejected) {
          FUZZ_CHECK(out.send.empty() && !out.ending && !out.finished);
          FUZZ_CHECK(fuzz::GameSnapshot(game.State()) == before && game.Over() == was_over);
        }
        break;
      }
    }
    CheckOutput(out, ended);
    CheckState(game);
    FUZZ_CHECK(game.Over() == ended);
    if (out.finished) break;  // the table closes
  }
  return 0;
}
