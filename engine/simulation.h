// Whole games between two computer players through the real deal cycle, for
// the command-line simulator and the benchmarks.
#pragma once

#include <array>
#include <cstdint>

#include "deal_cycle.h"

namespace ruzaduvo::engine {

struct SimulationResult {
  int games = 0;
  long long deals = 0;
  std::array<int, 3> wins{};         // by seat, 1 and 2
  DealTally points;                  // summed over every deal dealt
  int gamesNotFinished = 0;          // games the driver had to abandon (never expected)
  int gamesWithBadEnd = 0;           // games not ending with exactly one seat at the target
};

// The game the simulator plays: the variant, the counting rules and the
// computer on each seat.
struct SimulationSetup {
  int cardsPerHand = 6;
  RuleSet rules = RuleSet::Game;
  std::array<ComputerKind, 3> computer{};  // by seat, 1 and 2
};

// Plays `games` games of the variant (5, 6 or 7 cards) with the computer's
// choices on both seats. The same seed gives the same games.
SimulationResult SimulateGames(int cardsPerHand, int games, std::uint32_t seed, TableView& view);
SimulationResult SimulateGames(const SimulationSetup& setup, int games, std::uint32_t seed, TableView& view);

// Plays one game to its result step; returns false if it did not finish.
bool PlayOneGame(DealCycle& cycle, GameState& state, SimulationResult& result);

}  // namespace ruzaduvo::engine
