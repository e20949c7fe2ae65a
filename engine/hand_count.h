// CountHand: the points of a hand or crib with the starter in the show, and the
// computer's valuation of the cards it keeps.
#pragma once

#include <array>
#include <cstdint>

#include "card.h"
#include "options.h"
#include "valuation.h"

namespace ruzaduvo::engine {

// Points by kind, entries 1..7 (entry 0 unused).
enum BreakdownEntry : int {
  kFifteens = 1,
  kPairs = 2,
  kThrees = 3,
  kFours = 4,
  kRuns = 5,
  kFlush = 6,
  kJack = 7,
};

struct ShowBreakdown {
  std::array<std::uint8_t, 8> entry{};
  constexpr std::uint8_t operator[](int i) const { return entry[i]; }
  constexpr std::uint8_t& operator[](int i) { return entry[i]; }
};

// One card of a holding being counted.
struct CountedCard {
  std::uint8_t rank;   // 1..13
  std::uint8_t value;  // counting value
  std::int8_t suit;    // 0..3, SuitIndex
};

// The flush rule a count follows. The game's own rule looks only at how many
// cards share a suit; the standard rule tells the starter from the hand, so it
// needs the starter's suit (SuitIndex; -1 when no starter is among the cards,
// and then only all cards of one suit make a flush).
struct FlushRule {
  RuleSet rules = RuleSet::Game;
  int starterSuit = -1;
};

// Counts `count` cards (3..6) already sorted by ascending rank. Fills the
// breakdown when given one and count is at least 4.
Valuation CountSorted(const CountedCard* sorted, int count, bool crib, int variant,
                      ShowBreakdown* breakdown, FlushRule flush = {});

// Counts the first `count` cards of the list after sorting a copy by rank; the
// caller's rows are not changed. Empty slots sort behind the real cards.
Valuation CountHandUnits(int count, const CardRow& cards, const ByteRow& ranks,
                         const ByteRow& values, bool crib, int variant, ShowBreakdown* breakdown,
                         FlushRule flush = {});

// The same as a real number: the integer part is the points, the fractions
// only rank otherwise equal holdings.
double CountHand(int count, const CardRow& cards, const ByteRow& ranks, ShowBreakdown& breakdown,
                 bool crib, int variant, const ByteRow& values);

}  // namespace ruzaduvo::engine
