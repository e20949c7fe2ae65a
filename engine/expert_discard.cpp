#include <limits>

#include "crib_expectation.h"
#include "expert_player.h"
#include "hand_count.h"

namespace ruzaduvo::engine {

namespace {

struct Card {
  CountedCard counted;
  bool jack;
};

// The expected show of the kept cards (sorted by rank) over every starter the
// seat does not hold, the jack of the starter's suit included.
double ExpectedShow(const Card* kept, int k, const bool* held, int variant, RuleSet rules) {
  CountedCard counted[kSortedSlots + 1];
  int points = 0, starters = 0;
  for (int number = 0; number < kDeckSize; ++number) {
    if (held[number]) continue;
    const auto rank = static_cast<std::uint8_t>(number / 4 + 1);
    const auto suit = static_cast<std::int8_t>(number % 4);
    int i = 0, o = 0;
    for (; i < k && kept[i].counted.rank <= rank; ++i) counted[o++] = kept[i].counted;
    counted[o++] = CountedCard{rank, CountingValue(rank), suit};
    for (; i < k; ++i) counted[o++] = kept[i].counted;
    points += RoundToPoints(CountSorted(counted, k + 1, false, variant, nullptr, FlushRule{rules, suit}));
    for (int j = 0; j < k; ++j)
      if (kept[j].jack && kept[j].counted.suit == suit) ++points;
    ++starters;
  }
  return static_cast<double>(points) / starters;
}

}  // namespace

DiscardChoice ExpertDiscard(const CardRow& hand, const ByteRow& ranks, const ByteRow& values, int n, bool ownCrib,
                            RuleSet rules) {
  // The hand sorted by rank once (positions kept), and the cards it holds.
  int byRank[kSortedSlots];
  Card sorted[kSortedSlots];
  bool held[kDeckSize] = {};
  int m = 0;
  for (int rank = 1; rank <= 13; ++rank)
    for (int p = 1; p <= n && p <= kSortedSlots; ++p)
      if (ranks[p] == rank && !hand[p].IsEmpty()) {
        const int suit = FastSuitIndex(hand[p].suit);
        byRank[m] = p;
        sorted[m++] = Card{CountedCard{ranks[p], values[p], static_cast<std::int8_t>(suit & 3)}, rank == 11};
        if (suit >= 0) held[(rank - 1) * 4 + suit] = true;
      }

  DiscardChoice best;
  best.score = std::numeric_limits<Valuation>::min();
  Card kept[kSortedSlots];
  for (int i = 1; i < n; ++i) {
    for (int j = i + 1; j <= n; ++j) {
      int k = 0;
      for (int q = 0; q < m; ++q)
        if (byRank[q] != i && byRank[q] != j) kept[k++] = sorted[q];
      const double crib = CribTableValue(ranks[i], ranks[j], hand[i].suit == hand[j].suit, rules);
      const double expected = ExpectedShow(kept, k, held, n, rules) + (ownCrib ? crib : -crib);
      const auto score = static_cast<Valuation>(expected * kPoint + (expected >= 0 ? 0.5 : -0.5));
      if (score > best.score) best = DiscardChoice{i, j, score};
    }
  }
  return best;
}

}  // namespace ruzaduvo::engine
