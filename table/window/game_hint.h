// What the expert computer would do in the bottom player's place at this
// moment of a game against the computer: the cards to lay away, the card to
// play or go, or the points of the shows still to be counted. Reads the game
// state and changes nothing.
#pragma once

#include <array>

#include "engine/game_state.h"

namespace ruzaduvo::table {

struct GameHint {
  enum class Kind { None, LayAway, Play, Go, Shows };
  Kind kind = Kind::None;
  std::array<int, 2> marked{};  // bottom-hand positions to mark, 0 where none
  int handPoints = -1;         // the bottom hand's show, -1 when it has been counted
  int cribPoints = -1;         // the crib's show, -1 when it has been counted
};

// The hint for seat 2 (the player's seat). None outside a game against the
// computer and where the player has nothing to decide or to learn.
GameHint HintFor(const engine::GameState& state);

}  // namespace ruzaduvo::table
