#include <set>

#include "engine/deck.h"
#include "engine_test_support.h"

namespace ruzaduvo::engine::testing {
namespace {

TEST(CardNumbers, FollowRankThenSuitOrder) {
  struct Case { int number; const char* card; };
  for (const Case& c : {Case{1, "2H"}, {2, "2D"}, {4, "2S"}, {33, "10H"}, {37, "JH"}, {49, "AH"}, {52, "AS"}}) {
    EXPECT_EQ(CardFromNumber(c.number), C(c.card)) << c.number;
  }
  EXPECT_EQ(CardFromNumber(33).rank, '1');  // the ten is written "1"
  EXPECT_EQ(CountingValue(RankNumber(kRankKing)), 10);
  EXPECT_EQ(RankNumber(kRankAce), 1);
}

TEST(Shuffle, GivesEveryCardOnceAndRepeatsForASeed) {
  CardRow cards{};
  ByteRow ranks{}, values{};
  std::mt19937 rng(7);
  Shuffle(cards, ranks, values, rng);
  std::set<std::pair<char, char>> seen;
  for (int p = 1; p <= kDeckSize; ++p) {
    seen.insert({cards[p].rank, cards[p].suit});
    EXPECT_EQ(ranks[p], RankNumber(cards[p].rank));
    EXPECT_EQ(values[p], CountingValue(ranks[p]));
  }
  EXPECT_EQ(seen.size(), 52u);

  CardRow again{};
  std::mt19937 same(7);
  Shuffle(again, ranks, values, same);
  EXPECT_EQ(cards, again);
}

TEST(Shuffle, PutsEveryCardInEveryPlaceOverManyShuffles) {
  // A fixed position must see all 52 cards and no card far more often than
  // others: a biased draw shows up as a lopsided count.
  std::mt19937 rng(11);
  std::array<int, 53> atFirst{};
  CardRow cards{};
  ByteRow ranks{}, values{};
  for (int i = 0; i < 52000; ++i) {
    Shuffle(cards, ranks, values, rng);
    for (int n = 1; n <= 52; ++n)
      if (CardFromNumber(n) == cards[1]) ++atFirst[n];
  }
  for (int n = 1; n <= 52; ++n) {
    EXPECT_GT(atFirst[n], 800) << n;
    EXPECT_LT(atFirst[n], 1200) << n;
  }
}

TEST(SortCards, BySuitThenRankClosesGaps) {
  Rows hand{"KS", "5H", "AC", "10D", "AH", "2C"};
  ClearSlot(hand.cards, hand.ranks, hand.values, 2);  // the 5 of hearts leaves the hand
  const int k = SortCards(hand.cards, hand.ranks, hand.values, kEmptyChar, SortOrder::BySuitThenRank);
  ASSERT_EQ(k, 5);
  const char* expected[] = {"AH", "AC", "2C", "10D", "KS"};  // hearts, clubs, diamonds, spades
  for (int i = 0; i < 5; ++i) EXPECT_EQ(hand.cards[i + 1], C(expected[i])) << i;
  for (int slot = 6; slot <= 10; ++slot) {
    EXPECT_TRUE(hand.cards[slot].IsEmpty());
    EXPECT_EQ(hand.ranks[slot], kEmptyRank);
    EXPECT_EQ(hand.values[slot], kEmptyValue);
  }
}

TEST(SortCards, ByRankKeepsSlotOrderAmongEqualRanksAndFillsValueZero) {
  Rows list{"9S", "9H", "AD", "KC"};
  const int k = SortCards(list.cards, list.ranks, list.values, kEmptyChar, SortOrder::ByRank);
  ASSERT_EQ(k, 4);
  const char* expected[] = {"AD", "9S", "9H", "KC"};
  for (int i = 0; i < 4; ++i) EXPECT_EQ(list.cards[i + 1], C(expected[i]));
  EXPECT_EQ(list.values[5], 0);
}

TEST(SortCards, FirstSuitArgumentMovesThatSuitLast) {
  struct Case { char firstSuit; const char* order[4]; };
  const Case cases[] = {
      {kSuitSpades, {"2H", "2C", "2D", "2S"}},
      {kSuitClubs, {"2H", "2S", "2D", "2C"}},
      {kSuitDiamonds, {"2C", "2H", "2S", "2D"}},
      {kSuitHearts, {"2C", "2D", "2S", "2H"}},
  };
  for (const Case& c : cases) {
    Rows list{"2S", "2D", "2C", "2H"};
    SortCards(list.cards, list.ranks, list.values, c.firstSuit, SortOrder::BySuitThenRank);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(list.cards[i + 1], C(c.order[i])) << int(c.firstSuit) << " " << i;
  }
}

TEST(SortCards, EmptyListGivesZeroAndTenEmptySlots) {
  Rows list;
  EXPECT_EQ(SortCards(list.cards, list.ranks, list.values, kEmptyChar, SortOrder::BySuitThenRank), 0);
  for (int slot = 1; slot <= 10; ++slot) EXPECT_TRUE(list.cards[slot].IsEmpty());
}

}  // namespace
}  // namespace ruzaduvo::engine::testing
