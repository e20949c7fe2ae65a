#include "engine_test_support.h"

namespace ruzaduvo::engine::testing {
namespace {

// Puts the table into the play with the given hands, `first` to lay a card.
void SetUpPlay(Table& t, std::initializer_list<const char*> seat1, std::initializer_list<const char*> seat2,
               int first) {
  t.cycle.StartDeal(false);
  t.cycle.PressAction();
  auto fill = [&](int seat, std::initializer_list<const char*> cards) {
    Rows rows(cards);
    t.state.HandCards[seat] = rows.cards;
    t.state.HandRanks[seat] = rows.ranks;
    t.state.HandValues[seat] = rows.values;
    t.state.HandCount[seat] = rows.size;
  };
  fill(1, seat1);
  fill(2, seat2);
  t.state.Stage = 10 + first;
  t.state.DiscardStep = 5;
  t.state.Score = {};
  t.state.DealPoints = {};
  t.view.log.clear();
}

TEST(PlayCard, ThirtyOneEndsThePlayAtOnceWithoutALastPoint) {
  Table t;
  SetUpPlay(t, {"10H", "AH", "2H"}, {"JC", "KC", "3C"}, 1);
  EXPECT_TRUE(t.Play(1, "10H"));
  EXPECT_TRUE(t.Play(2, "JC"));
  EXPECT_TRUE(t.Play(1, "AH"));
  EXPECT_TRUE(t.Play(2, "KC"));  // 31
  EXPECT_EQ(t.state.DealPoints[2], 2);
  EXPECT_TRUE(t.view.Has("bubble 2 b 31: 2 $"));
  EXPECT_TRUE(t.state.PlayOver);
  EXPECT_EQ(t.state.Stage, kStagePoneShow);
  EXPECT_EQ(t.state.HandCount[1], 1);
  EXPECT_EQ(t.state.HandCount[2], 1);
  EXPECT_EQ(t.view.actionCaption, "Ok");
}

TEST(PlayCard, TwoPassesInTurnGiveTheLastCardToWhoLaidIt) {
  Table t;
  SetUpPlay(t, {"10H", "QH", "9C"}, {"KC", "5D"}, 1);
  t.Play(1, "10H");
  t.Play(2, "KC");
  t.Play(1, "QH");  // 30
  EXPECT_EQ(t.state.Stage, 12);
  EXPECT_EQ(t.view.actionCaption, "Skip");
  EXPECT_TRUE(t.view.actionEnabled);
  t.cycle.PressAction();  // seat 2 cannot lay the five
  EXPECT_TRUE(t.view.Has("bubble 2 b Skip"));
  EXPECT_FALSE(t.state.PlayOver);
  EXPECT_TRUE(t.Pass(1));  // nor seat 1 its nine
  EXPECT_TRUE(t.state.PlayOver);
  EXPECT_EQ(t.state.DealPoints[1], 1);
  EXPECT_EQ(t.state.DealPoints[2], 0);
  EXPECT_TRUE(t.view.Has("bubble 1 b Last"));
  EXPECT_TRUE(t.view.Has("effect WDiPass"));
}

TEST(PlayCard, LastCardWhileTheOtherStillHoldsScoresOnTheOthersNextCard) {
  Table t;
  SetUpPlay(t, {"7H"}, {"8C", "4D", "AS"}, 1);
  t.Play(1, "7H");  // seat 1 is out of cards, seat 2 still holds three
  EXPECT_EQ(t.state.DealPoints[1], 0);
  EXPECT_FALSE(t.state.PlayOver);
  t.Play(2, "8C");  // fifteen and the last card
  EXPECT_EQ(t.state.DealPoints[2], 3);
  EXPECT_TRUE(t.view.Has("bubble 2 b 15+Last: 3 $"));
  EXPECT_TRUE(t.state.PlayOver);
  EXPECT_EQ(t.state.HandCount[2], 2) << "the rest of the hand stays unplayed";
}

TEST(PlayCard, APassAfterTheOthersLastCardGivesItTheLastPoint) {
  Table t;
  SetUpPlay(t, {"10H", "KH"}, {"4C", "8C"}, 1);
  t.Play(1, "10H");
  t.Play(2, "4C");
  t.Play(1, "KH");  // 24, seat 1 is out and seat 2's eight does not fit
  EXPECT_EQ(t.state.DealPoints[1], 0);
  EXPECT_EQ(t.view.actionCaption, "Skip");
  t.cycle.PressAction();
  EXPECT_TRUE(t.state.PlayOver);
  EXPECT_EQ(t.state.DealPoints[1], 1);
  EXPECT_EQ(t.state.DealPoints[2], 0);
  EXPECT_TRUE(t.view.Has("bubble 2 b Skip"));
  EXPECT_TRUE(t.view.Has("bubble 1 b Last"));
}

TEST(PlayCard, ACardOverThirtyOneIsRefusedWithASound) {
  Table t;
  SetUpPlay(t, {"10H", "QH"}, {"KC", "9C", "2D"}, 1);
  t.Play(1, "10H");
  t.Play(2, "KC");
  t.Play(1, "QH");  // 30
  t.cycle.ClickOwnCard(t.SlotOf(2, "9C"));
  EXPECT_TRUE(t.view.Has("effect WWrongs"));
  EXPECT_EQ(t.state.HandCount[2], 2);
  EXPECT_EQ(t.state.Stage, 12);
  EXPECT_EQ(t.state.RunningCount(), 30);
  EXPECT_FALSE(t.cycle.PlayCard(2, t.SlotOf(2, "9C"), false, false)) << "a peer cannot force it either";
}

TEST(PlayCard, RefusesMovesOutOfTurnOrOfCardsNotHeld) {
  Table t;
  SetUpPlay(t, {"10H", "QH"}, {"KC", "9C"}, 1);
  EXPECT_FALSE(t.cycle.PlayCard(2, 1, false, false)) << "not seat 2's turn";
  EXPECT_FALSE(t.cycle.PlayCard(1, 3, false, false)) << "seat 1 holds two cards";
  EXPECT_FALSE(t.cycle.PlayCard(1, 0, false, false));
  EXPECT_FALSE(t.cycle.PlayCard(3, 1, false, false));
  EXPECT_EQ(t.state.PlayNext, 1);
  EXPECT_TRUE(t.Play(1, "QH"));
}

TEST(PlayCard, TheRunningCountIsNeverReset) {
  Table t;
  SetUpPlay(t, {"3H", "4H", "6H"}, {"5C", "2C", "AC"}, 1);
  t.Play(1, "3H");
  t.Play(2, "5C");
  t.Play(1, "4H");  // run of three, count 12
  EXPECT_EQ(t.state.DealPoints[1], 3);
  t.Play(2, "2C");  // 2-3-4-5 run of four? the last four are 3 5 4 2: yes, count 14
  EXPECT_EQ(t.state.DealPoints[2], 4);
  t.Play(1, "6H");  // 2 4 5 3 6 run of five, count 20
  EXPECT_EQ(t.state.DealPoints[1], 3 + 5);
  EXPECT_TRUE(t.view.Has("count 20"));
}

TEST(PlayCard, ReachingTheTargetInThePlayEndsTheGameAtOnce) {
  {
    Table t;
    SetUpPlay(t, {"7H", "2C"}, {"7C", "3D"}, 1);
    t.state.Score[2] = 119;
    t.Play(1, "7H");
    t.Play(2, "7C");  // a pair: 121
    EXPECT_EQ(t.state.Stage, kStageGameOver);
    EXPECT_FALSE(t.Play(1, "2C"));
  }
  {
    Table t;
    SetUpPlay(t, {"10H", "KH"}, {"4C", "8C"}, 1);
    t.state.Score[1] = 120;
    t.Play(1, "10H");
    t.Play(2, "4C");
    t.Play(1, "KH");
    t.Pass(2);  // the last card's point: 121
    EXPECT_EQ(t.state.Stage, kStageGameOver);
    EXPECT_EQ(t.state.Score[1], 121);
    EXPECT_FALSE(t.cycle.ShowHandPone(false));
  }
}

}  // namespace
}  // namespace ruzaduvo::engine::testing
