// The computer's choices: two cards for the crib and the card for the play.
// Both are deterministic one-ply evaluations that change no game state.
#pragma once

#include "card.h"
#include "valuation.h"

namespace ruzaduvo::engine {

struct DiscardChoice {
  int first = 1;   // hand positions, first < second
  int second = 2;
  Valuation score = -kPoint;
};

// Splits the n cards of the hand (positions 1..n, as held) every way into two
// for the crib and n - 2 kept, and returns the best split; the first of equal
// splits in lexicographic order of positions wins.
DiscardChoice ChooseDiscard(const CardRow& hand, const ByteRow& ranks, const ByteRow& values, int n);

// The hand position (1..7) of the legal card that scores most when laid on the
// series, the first of equals in hand order; 0 for go.
int ChoosePlay(const CardRow& hand, const ByteRow& handRanks, const ByteRow& handValues,
               const CardRow& seriesCards, const ByteRow& seriesRanks, const ByteRow& seriesValues);

}  // namespace ruzaduvo::engine
