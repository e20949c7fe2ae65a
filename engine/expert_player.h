// The expert computer: an option for games against the computer. It discards
// by the expected show of the kept cards over every starter plus what the two
// cards are worth to the crib (added for its own crib, subtracted for the
// other's), and plays by looking ahead through the rest of the play, the
// cards it has not seen averaged. It allocates nothing and changes no state.
#pragma once

#include <array>
#include <cstdint>

#include "card.h"
#include "computer_player.h"
#include "game_state.h"
#include "options.h"

namespace ruzaduvo::engine {

// The two hand positions (first < second) of the n cards to lay away, and the
// split's expected points in `score`; the first of equal splits wins.
DiscardChoice ExpertDiscard(const CardRow& hand, const ByteRow& ranks, const ByteRow& values, int n, bool ownCrib,
                            RuleSet rules);

// What a seat knows when it is to play: its own cards, the series, and the
// ranks of the cards it has not seen (the other hand is among them).
struct PlayKnowledge {
  CardRow hand{};  // positions 1..handCount, as held
  ByteRow handRanks{}, handValues{};
  int handCount = 0;
  std::array<std::uint8_t, kSortedSlots + 1> seriesRanks{}, seriesValues{};  // 1..seriesLength
  int seriesLength = 0;
  std::array<std::uint8_t, 14> unseen{};  // by rank number 1..13
  int opponentCards = 0;
  bool opponentStuck = false;  // the other seat has passed: with a count that never falls it stays out
};

// What `seat` knows: the cards it holds, laid away and saw laid, and the starter.
PlayKnowledge SeatKnowledge(const GameState& state, int seat);

// The hand position of the card to lay, 0 for go.
int ExpertPlay(const PlayKnowledge& knowledge);

// The expected points the seat to play wins over the other in the rest of the
// play if it lays a card of this rank now (the card must fit).
double ExpertPlayValue(const PlayKnowledge& knowledge, int rank);

}  // namespace ruzaduvo::engine
