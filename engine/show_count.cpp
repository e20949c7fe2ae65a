#include "show_count.h"

namespace ruzaduvo::engine {

ShowScore ScoreShow(const CardRow& cards, const ByteRow& ranks, const ByteRow& values, int heldCards,
                    CardCode starter, bool crib, int variant, RuleSet rules, ShowBreakdown* breakdown) {
  // The starter goes into the slot after the held cards, as the show lays it.
  CardRow counted = cards;
  ByteRow countedRanks = ranks;
  ByteRow countedValues = values;
  const int starterSlot = heldCards + 1;
  PutCard(counted, countedRanks, countedValues, starterSlot, starter);
  const FlushRule flush{rules, SuitIndex(starter.suit)};
  ShowScore score;
  score.value = CountHandUnits(starterSlot, counted, countedRanks, countedValues, crib, variant, breakdown, flush);
  score.points = RoundToPoints(score.value);
  if (crib && rules == RuleSet::Game) return score;
  for (int slot = 1; slot <= heldCards && slot <= kSortedSlots; ++slot) {
    const CardCode c = cards[slot];
    if (c.rank == kRankJack && c.suit == starter.suit) {
      score.points += 1;
      if (breakdown) (*breakdown)[kJack] = 1;
    }
  }
  return score;
}

}  // namespace ruzaduvo::engine
