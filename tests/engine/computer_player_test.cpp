#include "engine/computer_player.h"
#include "engine/deck.h"
#include "engine_test_support.h"

namespace ruzaduvo::engine::testing {
namespace {

struct DiscardCase {
  const char* name;
  int variant;
  std::initializer_list<const char*> hand;
  const char* first;
  const char* second;
  Valuation score;
};

TEST(ChooseDiscard, PicksTheBestSplitAndTheFirstOfEquals) {
  const DiscardCase cases[] = {
      // Keeping 5 5 J Q makes 10.0101; giving Q and K away keeps as much but
      // hands the crib neighbouring ranks (10.0001).
      {"gives away no neighbours", 6, {"5H", "QH", "5C", "KC", "10D", "JS"}, "KC", "10D", 10 * kPoint + 1000 + 10},
      // 2H-4H and 2C-4C score the same 8.00828; the earlier positions win.
      {"first of equal splits", 6, {"2H", "3H", "4H", "2C", "3C", "4C"}, "2H", "4H", 8 * kPoint + 828},
      // Any court card kept with three fives scores 14; giving the jack away
      // costs 0.01 more than giving the queen and king.
      {"keeps the jack", 6, {"5H", "5C", "5S", "JD", "QC", "KH"}, "KH", "QC", 14 * kPoint + 15 - 1000},
      // A pair to the crib costs 2, a five 1: the 5-card game keeps 5 5 10.
      {"no fives or pairs away", 5, {"5H", "5C", "10S", "4D", "9H"}, "9H", "4D", 0},
  };
  for (const DiscardCase& c : cases) {
    Rows hand = Held(c.hand);
    const DiscardChoice choice = ChooseDiscard(hand.cards, hand.ranks, hand.values, c.variant);
    EXPECT_LT(choice.first, choice.second) << c.name;
    EXPECT_EQ(hand.cards[choice.first], C(c.first)) << c.name;
    EXPECT_EQ(hand.cards[choice.second], C(c.second)) << c.name;
    if (c.score) {
      EXPECT_EQ(choice.score, c.score) << c.name;
    }
  }
}

TEST(ChooseDiscard, SevenCardHandsLeaveFiveAndNeverTouchTheHand) {
  Rows hand = Held({"AH", "2C", "3D", "4S", "5H", "6C", "7D"});
  const Rows before = hand;
  const DiscardChoice choice = ChooseDiscard(hand.cards, hand.ranks, hand.values, 7);
  EXPECT_EQ(hand.cards, before.cards);
  EXPECT_GE(choice.first, 1);
  EXPECT_LE(choice.second, 7);
}

struct PlayCase {
  const char* name;
  std::initializer_list<const char*> hand;
  std::initializer_list<const char*> series;
  const char* expected;  // nullptr for go
};

TEST(ChoosePlay, LaysTheLegalCardThatScoresMost) {
  const PlayCase cases[] = {
      {"fifteen", {"3H", "5C", "9D"}, {"10S"}, "5C"},
      {"thirty-one over the first card", {"2H", "10C"}, {"9S", "8D", "4H"}, "10C"},
      {"pair over the first card", {"2H", "9C"}, {"9S"}, "9C"},
      {"nothing scores: first card in hand order", {"9C", "2H", "3D"}, {"KS", "QH"}, "2H"},
      {"the first card would pass 31", {"8H", "2C"}, {"KS", "QH", "5D"}, "2C"},
      {"every card passes 31: go", {"8H", "9C"}, {"KS", "QH", "5D"}, nullptr},
      {"a run beats a pair", {"7H", "6C"}, {"4S", "5D", "7D"}, "6C"},
  };
  for (const PlayCase& c : cases) {
    Rows hand = Held(c.hand);
    Rows series(c.series);
    const int slot = ChoosePlay(hand.cards, hand.ranks, hand.values, series.cards, series.ranks, series.values);
    if (c.expected == nullptr) {
      EXPECT_EQ(slot, 0) << c.name;
    } else {
      ASSERT_GT(slot, 0) << c.name;
      EXPECT_EQ(hand.cards[slot], C(c.expected)) << c.name;
    }
  }
}

}  // namespace
}  // namespace ruzaduvo::engine::testing
