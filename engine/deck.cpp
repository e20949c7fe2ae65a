#include "deck.h"

#include <chrono>
#include <string_view>

namespace ruzaduvo::engine {

namespace {

// The 52 cards by shuffle number, with their rank numbers and values.
struct NumberedCard {
  CardCode card;
  std::uint8_t rank, value;
};
constexpr std::array<NumberedCard, kDeckSize + 1> kNumberedCards = [] {
  std::array<NumberedCard, kDeckSize + 1> cards{};
  for (int n = 1; n <= kDeckSize; ++n) {
    const CardCode card = CardFromNumber(n);
    cards[n] = NumberedCard{card, RankNumber(card.rank), CountingValue(RankNumber(card.rank))};
  }
  return cards;
}();

}  // namespace

void Shuffle(CardRow& deckCards, ByteRow& deckRanks, ByteRow& deckValues, std::mt19937& rng) {
  // A uniform number 1..range from 32 random bits by multiply and shift,
  // rejecting the few low products that would favour some numbers.
  auto draw = [&rng](int range) {
    const std::uint32_t bound = static_cast<std::uint32_t>(range);
    const std::uint32_t threshold = (0u - bound) % bound;
    while (true) {
      const std::uint64_t product = static_cast<std::uint64_t>(rng()) * bound;
      if (static_cast<std::uint32_t>(product) >= threshold) return static_cast<int>(product >> 32) + 1;
    }
  };
  // Drawing 1..52 again until a number not yet drawn comes up picks each
  // remaining number with equal chance; this draws that choice directly.
  std::array<int, kDeckSize> remaining;
  for (int i = 0; i < kDeckSize; ++i) remaining[i] = i + 1;
  for (int position = 1; position <= kDeckSize; ++position) {
    const int left = kDeckSize - position + 1;
    const int pick = left == 1 ? 0 : draw(left) - 1;
    const int n = remaining[pick];
    remaining[pick] = remaining[left - 1];
    deckCards[position] = kNumberedCards[n].card;
    deckRanks[position] = kNumberedCards[n].rank;
    deckValues[position] = kNumberedCards[n].value;
  }
}

std::mt19937 ClockSeededGenerator() {
  auto ticks = std::chrono::steady_clock::now().time_since_epoch().count();
  std::seed_seq seed{static_cast<unsigned>(ticks), static_cast<unsigned>(ticks >> 32)};
  return std::mt19937(seed);
}

namespace {

// The suit order of order 2 for each first-suit argument, as the position of
// each suit (by SuitIndex: hearts, diamonds, clubs, spades) in that order.
using SuitPositions = std::array<int, 4>;
SuitPositions SuitOrder(char firstSuit) {
  switch (firstSuit) {
    case kSuitClubs: return {0, 2, 3, 1};     // ч п б к
    case kSuitDiamonds: return {1, 3, 0, 2};  // к ч п б
    case kSuitHearts: return {3, 1, 0, 2};    // к б п ч
    default: return {0, 2, 1, 3};             // ч к б п ("#" and "п")
  }
}

}  // namespace

int SortCards(CardRow& cards, ByteRow& ranks, ByteRow& values, char firstSuit, SortOrder order) {
  // A key per card (suit position, then rank) and a stable insertion sort:
  // the same order as taking ranks, or suits and ranks, in turn and the cards
  // of each in slot order.
  const SuitPositions suitPosition = SuitOrder(firstSuit);
  std::array<int, kSortedSlots> key;
  std::array<CardCode, kSortedSlots> outCards;
  std::array<std::uint8_t, kSortedSlots> outRanks, outValues;
  int k = 0;
  for (int slot = 1; slot <= kSortedSlots; ++slot) {
    if (cards[slot].IsEmpty() || ranks[slot] < 1 || ranks[slot] > 13) continue;
    int cardKey = ranks[slot];
    if (order == SortOrder::BySuitThenRank) {
      const int suit = FastSuitIndex(cards[slot].suit);
      if (suit < 0) continue;
      cardKey += suitPosition[suit] * 16;
    }
    int i = k++;
    while (i > 0 && key[i - 1] > cardKey) {
      key[i] = key[i - 1];
      outCards[i] = outCards[i - 1];
      outRanks[i] = outRanks[i - 1];
      outValues[i] = outValues[i - 1];
      --i;
    }
    key[i] = cardKey;
    outCards[i] = cards[slot];
    outRanks[i] = ranks[slot];
    outValues[i] = values[slot];
  }

  for (int i = 0; i < k; ++i) {
    cards[i + 1] = outCards[i];
    ranks[i + 1] = outRanks[i];
    values[i + 1] = outValues[i];
  }
  // Order 1 fills the tail with value 0, order 2 with 99; callers only read
  // slots 1..k, but the stored rows keep exactly what the sort writes.
  const std::uint8_t tailValue = order == SortOrder::ByRank ? 0 : kEmptyValue;
  for (int slot = k + 1; slot <= kSortedSlots; ++slot) {
    cards[slot] = kEmptyCard;
    ranks[slot] = kEmptyRank;
    values[slot] = tailValue;
  }
  return k;
}

}  // namespace ruzaduvo::engine
