// A line that describes the part of a LAN game both machines share, as the
// host sees it: the same line on both machines when they are in step.
#pragma once

#include <string>

#include "engine/game_state.h"

namespace ruzaduvo::lan {

// Deal, stage, phase, scores, hand sizes and the cards of the play, seen
// from the host's seats; the result step (each machine's own) reads as the
// game's end.
std::string SharedStateDigest(const engine::GameState& state);

}  // namespace ruzaduvo::lan
