#include "computer_player.h"
#include "hand_count.h"

namespace ruzaduvo::engine {

namespace {

// What giving these two cards away costs: suited pairs and jacks, fives,
// pairs and near runs handed to the crib.
Valuation DiscardTerms(const CardRow& hand, const ByteRow& ranks, int i, int j) {
  Valuation terms = 0;
  if (hand[i].suit == hand[j].suit) terms -= kThousandth;
  if (ranks[i] == 11) terms -= kHundredth;
  if (ranks[j] == 11) terms -= kHundredth;
  if (ranks[i] == 5) terms -= kPoint;
  if (ranks[j] == 5) terms -= kPoint;
  const int gap = ranks[i] > ranks[j] ? ranks[i] - ranks[j] : ranks[j] - ranks[i];
  if (gap == 0) terms -= 2 * kPoint;
  else if (gap == 1) terms -= kHundredth;
  else if (gap == 2) terms -= kThousandth;
  return terms;
}

}  // namespace

DiscardChoice ChooseDiscard(const CardRow& hand, const ByteRow& ranks, const ByteRow& values, int n) {
  // Positions in ascending rank order (hand order among equal ranks), once; every
  // split then keeps the others already sorted, as CountHand's own sort would.
  int byRank[kSortedSlots];
  CountedCard sorted[kSortedSlots];
  int m = 0;
  for (int rank = 1; rank <= 13; ++rank)
    for (int p = 1; p <= n; ++p)
      if (ranks[p] == rank) {
        byRank[m] = p;
        sorted[m++] = CountedCard{ranks[p], values[p], static_cast<std::int8_t>(FastSuitIndex(hand[p].suit))};
      }

  DiscardChoice best;  // (1, 2) with score -1
  CountedCard kept[kSortedSlots];
  for (int i = 1; i < n; ++i) {
    for (int j = i + 1; j <= n; ++j) {
      int k = 0;
      for (int q = 0; q < m; ++q)
        if (byRank[q] != i && byRank[q] != j) kept[k++] = sorted[q];
      const Valuation score = CountSorted(kept, k, false, n, nullptr) + DiscardTerms(hand, ranks, i, j);
      if (score > best.score) best = DiscardChoice{i, j, score};
    }
  }
  return best;
}

}  // namespace ruzaduvo::engine
