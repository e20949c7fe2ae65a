#include "crib_expectation.h"

#include "hand_count.h"

namespace ruzaduvo::engine {

namespace {

// Cards as numbers 0..51: rank number (n / 4) + 1, suit n % 4.
constexpr CountedCard Counted(int n) {
  const auto rank = static_cast<std::uint8_t>(n / 4 + 1);
  return CountedCard{rank, CountingValue(rank), static_cast<std::int8_t>(n % 4)};
}

}  // namespace

double ExpectedCribPoints(int rankA, int rankB, bool suited, RuleSet rules) {
  const int a = (rankA - 1) * 4;
  const int b = (rankB - 1) * 4 + (suited && rankA != rankB ? 0 : 1);
  long long points = 0, cribs = 0;
  for (int c = 0; c < 52; ++c) {
    if (c == a || c == b) continue;
    for (int d = c + 1; d < 52; ++d) {
      if (d == a || d == b) continue;
      for (int starter = 0; starter < 52; ++starter) {
        if (starter == a || starter == b || starter == c || starter == d) continue;
        const int cards[5] = {a, b, c, d, starter};
        CountedCard sorted[5];
        for (int i = 0; i < 5; ++i) {
          const CountedCard card = Counted(cards[i]);
          int k = i;
          for (; k > 0 && sorted[k - 1].rank > card.rank; --k) sorted[k] = sorted[k - 1];
          sorted[k] = card;
        }
        const int suit = starter % 4;
        points += RoundToPoints(CountSorted(sorted, 5, true, 6, nullptr, FlushRule{rules, suit}));
        if (rules == RuleSet::Standard)
          for (int i = 0; i < 4; ++i)
            if (cards[i] / 4 + 1 == 11 && cards[i] % 4 == suit) points += 1;
        ++cribs;
      }
    }
  }
  return static_cast<double>(points) / static_cast<double>(cribs);
}

}  // namespace ruzaduvo::engine
