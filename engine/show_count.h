// The show: a hand or the crib counted with the starter, the jack of the
// starter's suit included, by the game's rules or the standard ones.
#pragma once

#include "card.h"
#include "hand_count.h"
#include "options.h"
#include "valuation.h"

namespace ruzaduvo::engine {

struct ShowScore {
  int points = 0;       // what the show scores
  Valuation value = 0;  // CountHand's exact value (valuation terms included), without the jack
};

// Counts the cards in slots 1..heldCards (a hand of heldCards cards, or the
// four of the crib) together with the starter; the caller's rows are not
// changed. The jack of the starter's suit scores 1 in a hand, and in the crib
// under standard rules only. Fills the breakdown, entry 7 included.
ShowScore ScoreShow(const CardRow& cards, const ByteRow& ranks, const ByteRow& values, int heldCards,
                    CardCode starter, bool crib, int variant, RuleSet rules, ShowBreakdown* breakdown);

}  // namespace ruzaduvo::engine
