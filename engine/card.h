// Card codes, card lists and the 52-card deck numbering.
//
// A card is two Windows-1251 bytes: a rank character and a suit character.
// Card lists are 1-based: slot 0 of every row is unused so that slot numbers
// read the same here, in the stored files and on the wire.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace ruzaduvo::engine {

// Rank characters (Windows-1251).
inline constexpr char kRankAce = '\xD2';    // "Т"
inline constexpr char kRankTen = '1';
inline constexpr char kRankJack = '\xC2';   // "В"
inline constexpr char kRankQueen = '\xC4';  // "Д"
inline constexpr char kRankKing = '\xCA';   // "К"

// Suit characters (Windows-1251).
inline constexpr char kSuitHearts = '\xF7';    // "ч"
inline constexpr char kSuitDiamonds = '\xE1';  // "б"
inline constexpr char kSuitClubs = '\xEA';     // "к"
inline constexpr char kSuitSpades = '\xEF';    // "п"

// The empty slot "##" and the no-suit argument of SortCards.
inline constexpr char kEmptyChar = '#';
inline constexpr std::uint8_t kEmptyRank = 99;
inline constexpr std::uint8_t kEmptyValue = 99;

inline constexpr int kListSlots = 64;   // card lists are [1..64]
inline constexpr int kSortedSlots = 10; // SortCards looks at slots 1..10 only
inline constexpr int kDeckSize = 52;
inline constexpr int kSeats = 4;        // the table has room for four seats; cribbage uses 1 and 2

struct CardCode {
  char rank = kEmptyChar;
  char suit = kEmptyChar;

  constexpr bool IsEmpty() const { return rank == kEmptyChar; }
  constexpr bool operator==(const CardCode&) const = default;
};

inline constexpr CardCode kEmptyCard{};

using CardRow = std::array<CardCode, kListSlots + 1>;
using ByteRow = std::array<std::uint8_t, kListSlots + 1>;

// Rank number (ace 1 .. king 13) of a rank character, 0 when unknown.
constexpr std::uint8_t RankNumber(char rank) {
  switch (rank) {
    case kRankAce: return 1;
    case kRankTen: return 10;
    case kRankJack: return 11;
    case kRankQueen: return 12;
    case kRankKing: return 13;
    default:
      return (rank >= '2' && rank <= '9') ? static_cast<std::uint8_t>(rank - '0') : 0;
  }
}

// Counting value of a rank number: ace 1, two to ten face value, court cards 10.
constexpr std::uint8_t CountingValue(std::uint8_t rankNumber) {
  return rankNumber >= 10 ? 10 : rankNumber;
}

// Rank character of a rank number 1..13.
constexpr char RankChar(std::uint8_t rankNumber) {
  constexpr std::string_view kChars = "\xD2" "23456789" "1" "\xC2\xC4\xCA";
  return kChars[rankNumber - 1];
}

// Card number 1..52 of the shuffle: (n-1) div 4 picks the rank in the order
// 2..10, J, Q, K, A; (n-1) mod 4 picks the suit in the order hearts, diamonds,
// clubs, spades.
constexpr CardCode CardFromNumber(int n) {
  constexpr std::string_view kSuits = "\xF7\xE1\xEA\xEF";
  int rankIndex = (n - 1) / 4;                 // 0 = two .. 12 = ace
  std::uint8_t rank = rankIndex == 12 ? 1 : static_cast<std::uint8_t>(rankIndex + 2);
  return CardCode{RankChar(rank), kSuits[(n - 1) % 4]};
}

// Index 0..3 of a suit character in the order hearts, diamonds, clubs, spades;
// -1 for anything else.
constexpr int SuitIndex(char suit) {
  switch (suit) {
    case kSuitHearts: return 0;
    case kSuitDiamonds: return 1;
    case kSuitClubs: return 2;
    case kSuitSpades: return 3;
    default: return -1;
  }
}

// The same by table lookup, for the hot loops of sorting and counting.
inline constexpr std::array<std::int8_t, 256> kSuitIndexTable = [] {
  std::array<std::int8_t, 256> table{};
  for (int c = 0; c < 256; ++c) table[c] = static_cast<std::int8_t>(SuitIndex(static_cast<char>(c)));
  return table;
}();
constexpr int FastSuitIndex(char suit) { return kSuitIndexTable[static_cast<unsigned char>(suit)]; }

// Puts a card with its rank number and counting value into slot `slot` of a
// list of three parallel rows.
inline void PutCard(CardRow& cards, ByteRow& ranks, ByteRow& values, int slot, CardCode card) {
  cards[slot] = card;
  ranks[slot] = RankNumber(card.rank);
  values[slot] = CountingValue(ranks[slot]);
}

inline void ClearSlot(CardRow& cards, ByteRow& ranks, ByteRow& values, int slot) {
  cards[slot] = kEmptyCard;
  ranks[slot] = kEmptyRank;
  values[slot] = kEmptyValue;
}

}  // namespace ruzaduvo::engine
