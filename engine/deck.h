// The shuffle of the 52-card deck and the sort routine that keeps a card list
// compact and in order.
#pragma once

#include <random>

#include "card.h"

namespace ruzaduvo::engine {

enum class SortOrder : int { ByRank = 1, BySuitThenRank = 2 };

// Fills the three deck rows (slots 1..52) with a uniformly random order of the
// 52 cards, drawing numbers 1..52 and drawing again on a repeat.
void Shuffle(CardRow& deckCards, ByteRow& deckRanks, ByteRow& deckValues, std::mt19937& rng);

// A random generator seeded from the clock, for games that are not replayed.
std::mt19937 ClockSeededGenerator();

// Rewrites slots 1..10 of the three rows in place: the non-empty cards in the
// given order, then empty slots. Order 1 sorts by rank; order 2 by suit
// (hearts, clubs, diamonds, spades; a suit character as firstSuit moves that
// suit last) and then rank. Returns the number of cards.
int SortCards(CardRow& cards, ByteRow& ranks, ByteRow& values, char firstSuit, SortOrder order);

}  // namespace ruzaduvo::engine
