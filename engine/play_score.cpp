#include "play_score.h"

namespace ruzaduvo::engine {

int SeriesLength(const CardRow& cards) {
  int n = 0;
  for (int slot = 1; slot <= kSortedSlots; ++slot)
    if (!cards[slot].IsEmpty()) ++n;
  return n;
}

int SeriesCount(const CardRow& cards, const ByteRow& values) {
  int count = 0;
  for (int slot = 1; slot <= kSortedSlots; ++slot)
    if (!cards[slot].IsEmpty()) count += values[slot];
  return count;
}

PlayScore ScorePlay(const CardRow& cards, const ByteRow& ranks, const ByteRow& values) {
  return ScoreSeries(ranks.data(), values.data(), SeriesLength(cards));
}

PlayScore ScoreSeries(const std::uint8_t* ranks, const std::uint8_t* values, int n) {
  PlayScore score;
  if (n <= 1) return score;

  // Pairs, threes and fours of the last cards.
  const std::uint8_t last = ranks[n];
  if (n >= 4 && ranks[n - 1] == last && ranks[n - 2] == last && ranks[n - 3] == last) {
    score.points += 12;
    score.set.Add(kPlayFour);
  } else if (n >= 3 && ranks[n - 1] == last && ranks[n - 2] == last) {
    score.points += 6;
    score.set.Add(kPlayThree);
  } else if (ranks[n - 1] == last) {
    score.points += 2;
    score.set.Add(kPlayPair);
  }

  // Fifteen on a tail of two or more cards; the tail sums only grow.
  int tail = values[n];
  for (int k = 2; k <= n && tail < 15; ++k) {
    tail += values[n - k + 1];
    if (tail == 15) {
      score.points += 2;
      score.set.Add(kPlayFifteen);
    }
  }

  int total = 0;
  for (int i = 1; i <= n; ++i) total += values[i];
  if (total == 31) {
    score.points += 2;
    score.set.Add(kPlayThirtyOne);
  }

  // The longest run among the last k cards, k >= 3: k distinct ranks spanning
  // exactly k numbers.
  int runLength = 0;
  unsigned seen = 0;
  int low = 14, high = 0;
  for (int k = 1; k <= n; ++k) {
    const int r = ranks[n - k + 1];
    if (seen & (1u << r)) break;  // a repeated rank spoils every longer tail too
    seen |= 1u << r;
    low = r < low ? r : low;
    high = r > high ? r : high;
    if (k >= 3 && high - low == k - 1) runLength = k;
  }
  if (runLength) {
    score.points += runLength;
    score.set.Add(kPlayRun);
  }
  return score;
}

}  // namespace ruzaduvo::engine
