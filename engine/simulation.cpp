#include "simulation.h"

namespace ruzaduvo::engine {

namespace {

void AddTally(DealTally& sum, const DealTally& deal) {
  sum.opening += deal.opening;
  sum.heels += deal.heels;
  sum.play += deal.play;
  sum.hands += deal.hands;
  sum.crib += deal.crib;
}

}  // namespace

bool PlayOneGame(DealCycle& cycle, GameState& s, SimulationResult& result) {
  cycle.StartDeal(false);
  int lastDeal = 0;
  // A game of 151 points takes a few hundred steps; the bound only guards
  // against a driver that stops making progress.
  for (int step = 0; step < 20000; ++step) {
    if (s.DealNo != lastDeal) {
      lastDeal = s.DealNo;
      ++result.deals;
    }
    if (s.Stage == kStageResultShown) {
      AddTally(result.points, cycle.Tally());
      return true;
    }
    if (s.DealPhase == 1 && !s.GameOver) {
      cycle.PressAction();
      continue;
    }
    switch (s.Stage) {
      case kStageSeat1Discards:
      case kStageSeat1Plays:
        cycle.ComputerMove(1);
        break;
      case kStageSeat2Discards:
      case kStageSeat2Plays:
        cycle.ComputerMove(2);
        break;
      case kStageDealOver:
        AddTally(result.points, cycle.Tally());  // the next deal resets the tally
        cycle.PressAction();
        break;
      default:
        cycle.PressAction();
        break;
    }
  }
  return false;
}

SimulationResult SimulateGames(int cardsPerHand, int games, std::uint32_t seed, TableView& view) {
  SimulationSetup setup;
  setup.cardsPerHand = cardsPerHand;
  return SimulateGames(setup, games, seed, view);
}

SimulationResult SimulateGames(const SimulationSetup& setup, int games, std::uint32_t seed, TableView& view) {
  SimulationResult result;
  GameState state;
  state.CardsPerHand = setup.cardsPerHand;
  state.Rules = setup.rules;
  state.Computer = setup.computer;
  state.PlayerNames[2] = "PC 2";
  EnglishWords words;
  DealCycle cycle(state, view, words);
  cycle.SeedShuffle(seed);
  for (int g = 0; g < games; ++g) {
    state.KonNo = g + 1;  // alternates the first dealer from game to game
    if (!PlayOneGame(cycle, state, result)) {
      ++result.gamesNotFinished;
      continue;
    }
    ++result.games;
    const bool win1 = state.Score[1] >= state.Target();
    const bool win2 = state.Score[2] >= state.Target();
    if (win1 == win2) ++result.gamesWithBadEnd;
    else ++result.wins[win1 ? 1 : 2];
  }
  return result;
}

}  // namespace ruzaduvo::engine
