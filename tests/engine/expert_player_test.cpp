#include "engine/computer_player.h"
#include "engine/crib_expectation.h"
#include "engine/deck.h"
#include "engine/expert_player.h"
#include "engine_test_support.h"

namespace ruzaduvo::engine::testing {
namespace {

struct ExpertDiscardCase {
  const char* name;
  std::initializer_list<const char*> hand;
  bool ownCrib;
  const char* first;
  const char* second;
};

TEST(ExpertDiscard, WeighsEveryStarterAndWhoseCribItFeeds) {
  const ExpertDiscardCase cases[] = {
      // Keeping 4-5-5-6 (12 points, 15.96 on average over the 46 starters) and
      // giving the jacks (a crib worth 5.43) nets 10.53; keeping 5-5-J-J (also
      // 12, but 14.35 on average) and giving 4-6 (4.92) nets only 9.42. The
      // standard computer, which sees no starter and fears the pair, keeps 5-5-J-J.
      {"4-5-5-6 beats 5-5-J-J against the dealer's crib", {"5H", "5C", "JD", "JS", "6C", "4H"}, false, "JS", "JD"},
      {"and for its own crib", {"5H", "5C", "JD", "JS", "6C", "4H"}, true, "JS", "JD"},
      // Against the other's crib: 5-5-J-Q (12.52 on average) less K-2 (3.82)
      // nets 8.71, against 5-J-Q-K (11.22) less a 5 and a 2 (5.72), 5.50.
      {"no five to the other's crib", {"5H", "5D", "JC", "QS", "KH", "2C"}, false, "KH", "2C"},
      // In its own crib the 5-2 adds 5.72 to a 11.22 hand: 16.94 beats
      // 12.52 + 3.82 = 16.34.
      {"a five for its own crib", {"5H", "5D", "JC", "QS", "KH", "2C"}, true, "5H", "2C"},
  };
  for (const ExpertDiscardCase& c : cases) {
    const Rows hand = Held(c.hand);
    const DiscardChoice choice = ExpertDiscard(hand.cards, hand.ranks, hand.values, 6, c.ownCrib, RuleSet::Game);
    ASSERT_LT(choice.first, choice.second) << c.name;
    const CardCode laid[2] = {hand.cards[choice.first], hand.cards[choice.second]};
    EXPECT_TRUE((laid[0] == C(c.first) && laid[1] == C(c.second)) || (laid[0] == C(c.second) && laid[1] == C(c.first)))
        << c.name << ": laid " << cli::CardText(laid[0]) << " " << cli::CardText(laid[1]);
  }
  // The standard computer's choice for the first hand stays what it was.
  const Rows hand = Held({"5H", "5C", "JD", "JS", "6C", "4H"});
  const DiscardChoice standard = ChooseDiscard(hand.cards, hand.ranks, hand.values, 6);
  EXPECT_EQ(hand.ranks[standard.first] + hand.ranks[standard.second], 4 + 6);
}

TEST(ExpertDiscard, EveryVariantLaysTwoOfItsOwnCards) {
  for (int n = 5; n <= 7; ++n) {
    const Rows hand = Held({"AH", "2C", "3D", "4S", "5H", "6C", "7D"});
    Rows dealt = hand;
    for (int slot = n + 1; slot <= 7; ++slot) ClearSlot(dealt.cards, dealt.ranks, dealt.values, slot);
    const Rows before = dealt;
    for (RuleSet rules : {RuleSet::Game, RuleSet::Standard}) {
      const DiscardChoice choice = ExpertDiscard(dealt.cards, dealt.ranks, dealt.values, n, true, rules);
      EXPECT_GE(choice.first, 1) << n;
      EXPECT_LT(choice.first, choice.second) << n;
      EXPECT_LE(choice.second, n) << n;
      EXPECT_GT(choice.score, 0) << n;
    }
    EXPECT_EQ(dealt.cards, before.cards);
  }
}

TEST(CribTable, HoldsWhatTheCountingGives) {
  // Pairs with a five or a jack: the ranks on which fifteens and the jack's
  // point depend most.
  for (RuleSet rules : {RuleSet::Game, RuleSet::Standard})
    for (int special : {5, 11})
      for (int other = 1; other <= 13; ++other)
        for (bool suited : {false, true}) {
          if (suited && other == special) continue;
          EXPECT_NEAR(CribTableValue(special, other, suited, rules), ExpectedCribPoints(special, other, suited, rules),
                      1e-6)
              << special << " " << other << (suited ? " suited" : "");
          EXPECT_EQ(CribTableValue(special, other, suited, rules), CribTableValue(other, special, suited, rules));
        }
  // The jack of the starter's suit adds to the crib only by the standard rules.
  EXPECT_GT(CribTableValue(11, 11, false, RuleSet::Standard), CribTableValue(11, 11, false, RuleSet::Game) + 0.1);
}

// A seat's knowledge in the play: its hand, the series in play order, the
// other seat's cards left, and the cards it has seen elsewhere (its discards
// and the starter).
PlayKnowledge Knowledge(std::initializer_list<const char*> hand, std::initializer_list<const char*> series,
                        std::initializer_list<const char*> seenElsewhere, int opponentCards,
                        bool opponentStuck = false) {
  PlayKnowledge k;
  for (int r = 1; r <= 13; ++r) k.unseen[r] = 4;
  const Rows held = Held(hand);
  k.hand = held.cards;
  k.handRanks = held.ranks;
  k.handValues = held.values;
  k.handCount = held.size;
  for (const Rows& seen : {held, Rows(series), Rows(seenElsewhere)})
    for (int slot = 1; slot <= seen.size; ++slot) --k.unseen[seen.ranks[slot]];
  const Rows laid(series);
  for (int slot = 1; slot <= laid.size; ++slot) {
    k.seriesRanks[slot] = laid.ranks[slot];
    k.seriesValues[slot] = laid.values[slot];
  }
  k.seriesLength = laid.size;
  k.opponentCards = opponentCards;
  k.opponentStuck = opponentStuck;
  return k;
}

std::string Chosen(const PlayKnowledge& k) {
  const int slot = ExpertPlay(k);
  return slot == 0 ? "go" : cli::CardText(k.hand[slot]);
}

TEST(ExpertPlay, LooksAheadAtWhatTheOtherMayLay) {
  // Leading the five lets any of the 16 ten-cards make fifteen: the worst lead.
  const PlayKnowledge lead = Knowledge({"5H", "KD", "4C", "9S"}, {}, {"3D", "8H", "7C"}, 4);
  EXPECT_NE(Chosen(lead), "5H");
  for (int rank : {13, 4, 9}) EXPECT_GT(ExpertPlayValue(lead, rank), ExpertPlayValue(lead, 5)) << rank;

  // On K-A (11) the queen makes 21, where any unseen ten-card makes 31; the
  // greedy computer lays it, as it scores nothing and comes first in hand.
  const PlayKnowledge trap = Knowledge({"QH", "2C", "7D"}, {"KS", "AD"}, {"3D", "8H", "6C"}, 3);
  EXPECT_EQ(Chosen(trap), "2C");
  const Rows held = Held({"QH", "2C", "7D"});
  const Rows series({"KS", "AD"});
  EXPECT_EQ(cli::CardText(held.cards[ChoosePlay(held.cards, held.ranks, held.values, series.cards, series.ranks,
                                                 series.values)]),
            "QH");
}

TEST(ExpertPlay, PlaysOutTheEndWhenTheOtherIsOut) {
  // The other has passed at 23. The three first makes a run of three (A-2-3,
  // 26) and the four a run of four (30), and the seat's last card scores 1:
  // 8 points; the four first scores its run of four only on the three (5).
  const PlayKnowledge k = Knowledge({"4C", "3H"}, {"KS", "QD", "AH", "2C"}, {}, 2, true);
  EXPECT_EQ(Chosen(k), "3H");
  EXPECT_DOUBLE_EQ(ExpertPlayValue(k, 3), 8.0);
  EXPECT_DOUBLE_EQ(ExpertPlayValue(k, 4), 5.0);
}

TEST(ExpertPlay, SaysGoOrLaysTheOnlyCardThatFits) {
  EXPECT_EQ(Chosen(Knowledge({"9H", "KC"}, {"KS", "QD", "5H"}, {}, 2)), "go");
  EXPECT_EQ(Chosen(Knowledge({"9H", "KC", "AD"}, {"KS", "QD", "5H"}, {}, 2)), "AD");
  // Equal ranks are one choice: the first of them in hand order is laid.
  EXPECT_EQ(Chosen(Knowledge({"6H", "6C"}, {"KS", "QD", "5H"}, {}, 2)), "6H");
}

TEST(SeatKnowledge, SeesNothingOfTheOtherHand) {
  Table t(6, 1);  // seat 1 pone
  t.Stack({"5H", "5D", "5S", "JC", "KH", "QH"}, {"9C", "2S", "3S", "4S", "6D", "8D"}, "AC");
  t.cycle.StartDeal(false);
  t.cycle.PressAction();
  t.Discard({"KH", "QH"}, {"6D", "8D"});
  t.cycle.PressAction();
  ASSERT_TRUE(t.Play(1, "JC"));
  ASSERT_TRUE(t.Play(2, "4S"));

  const PlayKnowledge k = SeatKnowledge(t.state, 1);
  EXPECT_EQ(k.handCount, 3);
  EXPECT_EQ(k.seriesLength, 2);
  EXPECT_EQ(k.opponentCards, 3);
  EXPECT_FALSE(k.opponentStuck);
  // Seen: 5 5 5 in hand, J and 4 on the table, K Q laid away, the ace starter.
  const int unseen[14] = {0, 3, 4, 4, 3, 1, 4, 4, 4, 4, 4, 3, 3, 3};
  for (int r = 1; r <= 13; ++r) EXPECT_EQ(k.unseen[r], unseen[r]) << "rank " << r;

  // Another hand for the other seat changes nothing the seat knows.
  t.state.HandCards[2][1] = C("7H");
  t.state.HandRanks[2][1] = 7;
  t.state.HandValues[2][1] = 7;
  const PlayKnowledge again = SeatKnowledge(t.state, 1);
  EXPECT_EQ(again.unseen, k.unseen);
  EXPECT_EQ(ExpertPlay(again), ExpertPlay(k));
}

}  // namespace
}  // namespace ruzaduvo::engine::testing
