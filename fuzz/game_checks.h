// The checks that a game state is one the engine can reach, shared by the
// targets that drive a game with received frames.
#pragma once

#include <set>
#include <tuple>
#include <utility>

#include "engine/game_state.h"
#include "fuzz_check.h"

namespace ruzaduvo::fuzz {

// What a frame or word that does not fit the game must leave as it was, and
// what two machines that saw the same moves must agree on.
inline auto GameSnapshot(const engine::GameState& s) {
  return std::tuple(s.Stage, s.DealPhase, s.DiscardStep, s.Score, s.HandCount, s.PlayNext, s.DealNo, s.PlayOver,
                    s.GameOver, s.CardsPerHand, s.HandCards, s.CribCards, s.PlayCards, s.Starter);
}

// Scores within the game, hands no larger than dealt, a running count of at
// most 31, and no card in two places among the hands, the crib and (during
// the play) the cards played.
inline void CheckReachable(const engine::GameState& s) {
  using namespace engine;
  FUZZ_CHECK(s.CardsPerHand >= 5 && s.CardsPerHand <= 7);
  FUZZ_CHECK(s.PlayNext >= 1 && s.PlayNext <= kSortedSlots + 1);
  FUZZ_CHECK(s.RunningCount() <= 31);
  std::set<std::pair<char, char>> seen;
  auto add = [&](const CardCode& card) {
    if (card.IsEmpty()) return;
    FUZZ_CHECK(RankNumber(card.rank) != 0);
    FUZZ_CHECK(seen.insert({card.rank, card.suit}).second);
  };
  for (int seat = 1; seat <= 2; ++seat) {
    FUZZ_CHECK(s.Score[seat] >= 0 && s.Score[seat] < s.Target() + 30);
    FUZZ_CHECK(s.HandCount[seat] >= 0 && s.HandCount[seat] <= s.CardsPerHand);
    for (int slot = 1; slot <= kSortedSlots; ++slot) add(s.HandCards[seat][slot]);
  }
  for (int slot = 1; slot <= 4; ++slot) add(s.CribCards[slot]);
  if (s.Stage == kStageSeat1Plays || s.Stage == kStageSeat2Plays)
    for (int slot = 1; slot < s.PlayNext; ++slot) add(s.PlayCards[slot]);
}

}  // namespace ruzaduvo::fuzz
