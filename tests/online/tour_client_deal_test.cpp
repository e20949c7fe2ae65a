// The deal frame of the tournament game server: the cards per hand by table,
// the hands on each seat's screen, and the frames the game cannot play.
#include "online/tour_client_deal.h"

#include <gtest/gtest.h>

#include "tour_test_deal.h"

namespace ruzaduvo::online {
namespace {

using testing::DealFrame;
using testing::ShuffledDeck;

TEST(TourDeal, TheTableNumberGivesTheCardsPerHand) {
  const std::string frame = DealFrame(ShuffledDeck(1));
  const struct {
    int table, cards;
  } bands[] = {{1, 5}, {4, 5}, {5, 6}, {7, 6}, {8, 7}, {10, 7}};
  for (const auto& b : bands) {
    EXPECT_EQ(CardsAtTourTable(b.table), b.cards) << b.table;
    const auto deal = ParseTourDeal(frame, b.table);
    ASSERT_TRUE(deal) << b.table;
    EXPECT_EQ(deal->cardsPerHand, b.cards) << b.table;
  }
  for (int table : {0, 11, -1}) {
    EXPECT_EQ(CardsAtTourTable(table), 0);
    EXPECT_FALSE(ParseTourDeal(frame, table)) << table;
  }
}

// Deck cards 1..n are table seat 1's, n+1..2n table seat 2's; each player
// sees the own hand as seat 2.
TEST(TourDeal, EachSeatHoldsItsOwnCardsAsLocalSeatTwo) {
  for (int table : {1, 5, 8}) {
    const lan::Deal deck = ShuffledDeck(static_cast<unsigned>(table));
    const auto deal = ParseTourDeal(DealFrame(deck), table);
    ASSERT_TRUE(deal);
    const int n = deal->cardsPerHand;
    for (int seat = 1; seat <= 2; ++seat) {
      engine::GameState s;
      s.HandCards[1][20] = deck.cards[40];  // a left-over of an earlier deal
      DealIntoHands(s, *deal, seat);
      EXPECT_EQ(s.CardsPerHand, n);
      EXPECT_EQ(s.HandCount[1], n);
      EXPECT_EQ(s.HandCount[2], n);
      EXPECT_EQ(s.DeckCards, deck.cards);
      const int own = seat == 1 ? 0 : n;  // where this seat's cards begin in the deck
      for (int i = 1; i <= n; ++i) {
        EXPECT_EQ(s.HandCards[2][i], deck.cards[own + i]) << "table " << table << " seat " << seat << " slot " << i;
        EXPECT_EQ(s.HandCards[1][i], deck.cards[n - own + i]) << "table " << table << " seat " << seat;
        EXPECT_EQ(s.HandValues[2][i], deck.values[own + i]);
      }
      for (int local = 1; local <= 2; ++local) {
        EXPECT_TRUE(s.HandCards[local][n + 1].IsEmpty());
        EXPECT_EQ(s.HandRanks[local][n + 1], engine::kEmptyRank);
      }
      EXPECT_TRUE(s.HandCards[1][20].IsEmpty());
    }
  }
}

TEST(TourDeal, AFrameThatDoesNotHoldFiftyTwoDistinctCardsIsRefused) {
  const std::string good = DealFrame(ShuffledDeck(7));
  auto changed = [&](std::size_t at, char c) {
    std::string m = good;
    m[at] = c;
    return m;
  };
  std::string twice = good;
  twice[3] = good[1];  // card 2 becomes a copy of card 1 (rank and value too)
  twice[4] = good[2];
  twice.replace(107, 2, good.substr(105, 2));
  twice.replace(211, 2, good.substr(209, 2));
  const struct {
    const char* name;
    std::string frame;
  } cases[] = {
      {"short", good.substr(0, 312)},
      {"a LAN deal with its digit", good + "6"},
      {"not a deal", changed(0, 'h')},
      {"a rank that is no rank", changed(1, 'Z')},
      {"a suit that is no suit", changed(2, 'q')},
      {"a card twice", twice},
      {"a rank number of another card", changed(105, '9')},
      {"a count that is no number", changed(209, 'x')},
  };
  ASSERT_TRUE(ParseTourDeal(good, 3));
  for (const auto& c : cases) EXPECT_FALSE(ParseTourDeal(c.frame, 3)) << c.name;
}

}  // namespace
}  // namespace ruzaduvo::online
