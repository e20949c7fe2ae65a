// ScorePlay: the points of the card just laid on the series of the play.
#pragma once

#include <cstdint>
#include <string_view>

#include "card.h"

namespace ruzaduvo::engine {

// Elements of PlayScoreSet, in the order their words are shown.
enum PlayScoreElement : int {
  kPlayFifteen = 1,
  kPlayPair = 2,
  kPlayThree = 3,
  kPlayFour = 4,
  kPlayRun = 5,
  kPlayLast = 6,
  kPlayThirtyOne = 7,
};

// A set of the elements 1..7 as a bit mask (bit e for element e).
struct PlayScoreSet {
  std::uint8_t bits = 0;
  constexpr bool Has(int e) const { return bits & (1u << e); }
  constexpr void Add(int e) { bits = static_cast<std::uint8_t>(bits | (1u << e)); }
  constexpr bool Empty() const { return bits == 0; }
  constexpr bool operator==(const PlayScoreSet&) const = default;
};

// The English word of an element, the key of its word table.
constexpr std::string_view PlayElementWord(int element) {
  constexpr std::string_view kWords[8] = {"", "15", "Pair", "Three", "Quarta", "Run", "Last", "31"};
  return element >= 1 && element <= 7 ? kWords[element] : std::string_view{};
}

struct PlayScore {
  int points = 0;
  PlayScoreSet set;
};

// Scores the series in slots 1..10 (play order; the cards are the non-empty
// slots 1..n) for its newest card. Reads only the rows it is given.
PlayScore ScorePlay(const CardRow& cards, const ByteRow& ranks, const ByteRow& values);

// The same for a series of n cards whose rank numbers and counting values are
// ranks[1..n] and values[1..n], for the computer's look-ahead.
PlayScore ScoreSeries(const std::uint8_t* ranks, const std::uint8_t* values, int n);

// The running count: the sum of the counting values of the series.
int SeriesCount(const CardRow& cards, const ByteRow& values);

// The number of cards in slots 1..10.
int SeriesLength(const CardRow& cards);

}  // namespace ruzaduvo::engine
