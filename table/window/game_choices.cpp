#include "table/window/game_choices.h"

namespace ruzaduvo::table {

void ApplyGameChoices(const settings::Settings& settings, engine::GameState& state) {
  const bool local = !state.IsNetwork();
  state.Rules = local && settings.Rules == 1 ? engine::RuleSet::Standard : engine::RuleSet::Game;
  state.Computer[1] = local && settings.Computer == 1 ? engine::ComputerKind::Expert : engine::ComputerKind::Standard;
  state.Computer[2] = engine::ComputerKind::Standard;
}

}  // namespace ruzaduvo::table
