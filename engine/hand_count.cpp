#include "hand_count.h"

#include <algorithm>

namespace ruzaduvo::engine {

namespace {

// Bits set in a rank mask (ranks 1..13), without a library call on machines
// whose compiler may not assume a popcount instruction.
constexpr int RankBits(unsigned m) {
  m = m - ((m >> 1) & 0x5555u);
  m = (m & 0x3333u) + ((m >> 2) & 0x3333u);
  m = (m + (m >> 4)) & 0x0F0Fu;
  return static_cast<int>((m + (m >> 8)) & 0x1Fu);
}

// At most 7 cards are counted, so at most 2^7 subsets share one sum: a byte.
constexpr int kMaxCounted = 7;

// Flush points and the 0.01 valuation terms, by count, variant and crib.
// `longest` is the largest number of cards of one suit.
void CountFlush(int count, int longest, bool crib, int variant, int& points, Valuation& terms) {
  switch (count) {
    case 3:
      if (longest == 3) points = 3;
      break;
    case 4:
      if (longest == 4) {
        points = 4;
      } else if (longest == 3) {
        if (variant == 5) points = 3;       // a 3-card hand and the starter
        else terms += kHundredth;           // the valuation of four kept cards
      }
      break;
    case 5:
      if (longest == 5) {
        points = 5;
      } else if (!crib && variant != 5) {
        if (longest == 4) points = 4;
        else if (longest == 3 && variant == 7) terms += kHundredth;
      }
      break;
    case 6:
      if (longest >= 4) points = longest;
      break;
    default:
      break;
  }
}

// Standard flush: every card of one suit; otherwise, in a hand, every card but
// the starter. No valuation terms.
int StandardFlush(const int* suitCount, int count, bool crib, int starterSuit) {
  if (starterSuit < 0) {
    for (int s = 0; s < 4; ++s)
      if (suitCount[s] == count) return count;
    return 0;
  }
  if (suitCount[starterSuit] == count) return count;
  if (crib) return 0;
  for (int s = 0; s < 4; ++s)
    if (s != starterSuit && suitCount[s] == count - 1) return count - 1;
  return 0;
}

}  // namespace

Valuation CountSorted(const CountedCard* c, int count, bool crib, int variant,
                      ShowBreakdown* breakdown, FlushRule flushRule) {
  // How many cards hold each rank, and the set of ranks present as bits.
  std::uint8_t held[16] = {};
  unsigned ranks = 0;
  int suitCount[4] = {};
  Valuation low = 0;
  for (int i = 0; i < count; ++i) {
    ++held[c[i].rank];
    ranks |= 1u << c[i].rank;
    ++suitCount[c[i].suit & 3];
    low += (10 - c[i].value) * kLowUnit;
  }
  const bool repeats = RankBits(ranks) < count;

  // Fifteens: the number of subsets by value sum, one byte per sum 0..15 in a
  // 128-bit word; each card adds every subset so far shifted by its value.
  unsigned __int128 subsets = 1;
  for (int i = 0; i < count; ++i) subsets += subsets << (8 * c[i].value);
  const int fifteens = 2 * static_cast<int>(static_cast<std::uint8_t>(subsets >> 120));

  int pairs = 0, threes = 0, fours = 0;
  if (repeats) {
    for (unsigned m = ranks; m; m &= m - 1) {
      const int n = held[__builtin_ctz(m)];
      if (n == 2) pairs += 2;
      else if (n == 3) threes += 6;
      else if (n >= 4) fours += 12;
    }
  }

  // Runs: only the longest length scores, once per choice of cards. A stretch
  // of consecutive ranks of that length holds the product of its rank counts.
  int runs = 0;
  if (ranks & (ranks >> 1) & (ranks >> 2)) {
    int longest = 0;
    for (unsigned m = ranks; m; m &= m >> 1) ++longest;
    unsigned starts = ranks;
    for (int k = 1; k < longest; ++k) starts &= ranks >> k;
    int choices = 0;
    for (; starts; starts &= starts - 1) {
      const int first = __builtin_ctz(starts);
      int product = 1;
      for (int r = first; r < first + longest; ++r) product *= held[r];
      choices += product;
    }
    runs = longest * choices;
  }

  const int longestSuit = std::max(std::max(suitCount[0], suitCount[1]), std::max(suitCount[2], suitCount[3]));
  int flush = 0;
  Valuation terms = 0;
  if (flushRule.rules == RuleSet::Standard) flush = StandardFlush(suitCount, count, crib, flushRule.starterSuit);
  else CountFlush(count, longestSuit, crib, variant, flush, terms);

  if (count <= 5) {
    if (runs == 0) {
      // Neighbouring ranks one apart, and any two cards two ranks apart.
      terms += RankBits(ranks & (ranks >> 1)) * kHundredth;
      const unsigned twoApart = ranks & (ranks >> 2);
      if (!repeats) {
        terms += RankBits(twoApart) * kThousandth;
      } else {
        for (unsigned m = twoApart; m; m &= m - 1) {
          const int r = __builtin_ctz(m);
          terms += held[r] * held[r + 2] * kThousandth;
        }
      }
    }
    terms += low;
  }

  if (breakdown) {
    *breakdown = ShowBreakdown{};
    if (count >= 4) {
      (*breakdown)[kFifteens] = static_cast<std::uint8_t>(fifteens);
      (*breakdown)[kPairs] = static_cast<std::uint8_t>(pairs);
      (*breakdown)[kThrees] = static_cast<std::uint8_t>(threes);
      (*breakdown)[kFours] = static_cast<std::uint8_t>(fours);
      (*breakdown)[kRuns] = static_cast<std::uint8_t>(runs);
      (*breakdown)[kFlush] = static_cast<std::uint8_t>(flush);
    }
  }
  return (fifteens + pairs + threes + fours + runs + flush) * kPoint + terms;
}

Valuation CountHandUnits(int count, const CardRow& cards, const ByteRow& ranks,
                         const ByteRow& values, bool crib, int variant, ShowBreakdown* breakdown,
                         FlushRule flush) {
  // The sort by rank of a private copy (stable, so equal ranks keep slot order).
  CountedCard sorted[kSortedSlots];
  int n = 0;
  for (int slot = 1; slot <= kSortedSlots; ++slot) {
    if (cards[slot].IsEmpty() || ranks[slot] < 1 || ranks[slot] > 13) continue;
    const CountedCard card{ranks[slot], values[slot], static_cast<std::int8_t>(FastSuitIndex(cards[slot].suit))};
    int i = n++;
    while (i > 0 && sorted[i - 1].rank > card.rank) {
      sorted[i] = sorted[i - 1];
      --i;
    }
    sorted[i] = card;
  }
  if (breakdown) *breakdown = ShowBreakdown{};
  if (n < count) count = n;  // fewer real cards than asked for: count what is there
  if (count > kMaxCounted) count = kMaxCounted;
  if (count <= 0) return 0;
  return CountSorted(sorted, count, crib, variant, breakdown, flush);
}

double CountHand(int count, const CardRow& cards, const ByteRow& ranks, ShowBreakdown& breakdown,
                 bool crib, int variant, const ByteRow& values) {
  return ToDouble(CountHandUnits(count, cards, ranks, values, crib, variant, &breakdown));
}

}  // namespace ruzaduvo::engine
