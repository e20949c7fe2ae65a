// The settings' choices for games against the computer, handed to a game as
// it starts: the rule set and the computer of seat 1 (the computer's seat).
#pragma once

#include "engine/game_state.h"
#include "settings/settings_file.h"

namespace ruzaduvo::table {

// Sets the rules and seat 1's computer of a game against the computer from
// the settings; a network game keeps the game's rules and the plain computer.
void ApplyGameChoices(const settings::Settings& settings, engine::GameState& state);

}  // namespace ruzaduvo::table
