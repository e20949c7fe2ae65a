#include "engine_test_support.h"

namespace ruzaduvo::engine::testing {
namespace {

const std::vector<std::string> kSeat1{"AH", "2C", "4D", "6S", "8H", "KC"};
const std::vector<std::string> kSeat2{"3H", "5C", "7D", "9S", "10H", "QC"};

TEST(StartDeal, PoneFollowsGameAndDealNumbers) {
  struct Case { int konNo; int firstPone; };
  for (const Case& c : {Case{1, 1}, Case{2, 2}, Case{7, 1}, Case{20, 2}}) {
    Table t(6, c.konNo);
    t.cycle.StartDeal(false);
    EXPECT_EQ(t.state.Pone, c.firstPone) << c.konNo;
    EXPECT_EQ(t.state.Stage, c.firstPone);
    EXPECT_TRUE(t.state.IsDealer[3 - c.firstPone]);
    EXPECT_FALSE(t.state.IsDealer[c.firstPone]);
    t.state.Stage = kStageDealOver;
    t.cycle.NextDeal();
    EXPECT_EQ(t.state.Pone, 3 - c.firstPone) << "the deal alternates";
    EXPECT_EQ(t.state.DealNo, 2);
  }
}

TEST(StartDeal, DealsHandsStarterAndResetsTheDeal) {
  Table t(7);
  t.Stack({"AH", "2C", "4D", "6S", "8H", "KC", "KH"}, {"3H", "5C", "7D", "9S", "10H", "QC", "QH"}, "JS");
  t.cycle.StartDeal(false);
  EXPECT_EQ(t.state.HandCount[1], 7);
  EXPECT_EQ(t.state.HandCount[2], 7);
  EXPECT_EQ(t.state.Starter, C("JS"));
  EXPECT_EQ(t.state.StarterValue, 10);
  EXPECT_EQ(t.state.PlayerNames[1], "PC");
  EXPECT_EQ(t.state.PlayerNames[2], "Ann") << "trailing blanks are cut";
  EXPECT_EQ(t.state.DealPhase, 1);
  EXPECT_EQ(t.view.actionCaption, "To Begin of Round");
  EXPECT_TRUE(t.view.Has("effect WTasoKo"));
  // the bottom hand is held by suit, then rank
  EXPECT_EQ(t.state.HandCards[2][1], C("3H"));
  EXPECT_EQ(t.state.HandCards[2][2], C("10H"));
  EXPECT_EQ(t.state.HandCards[2][3], C("QH"));
}

TEST(OpeningPress, GivesThePoneThreeEveryDealAndCanEndTheGame) {
  for (int variant : {5, 6, 7}) {
    Table t(variant);
    t.cycle.StartDeal(false);
    EXPECT_FALSE(t.cycle.DiscardToCrib(t.state.Stage, 1, false)) << "no discard before the opening press";
    const int pone = t.state.Pone;
    t.state.Score[pone] = GameTarget(variant) - 2;
    t.cycle.PressAction();
    EXPECT_EQ(t.state.Score[pone], GameTarget(variant) + 1);
    EXPECT_EQ(t.state.DealPoints[pone], 3);
    EXPECT_EQ(t.state.Stage, kStageGameOver) << variant;
    EXPECT_TRUE(t.state.GameOver);
    EXPECT_EQ(t.view.actionCaption, "Total of game");
    EXPECT_FALSE(t.cycle.DiscardToCrib(1, 1, false)) << "nothing of the deal is played after the end";
    EXPECT_FALSE(t.cycle.DiscardToCrib(2, 1, false));
  }
}

TEST(DiscardToCrib, CribSlotsBelongToSeatsWhoeverDiscardsFirst) {
  for (int konNo : {1, 2}) {
    Table t(6, konNo);
    t.Stack(kSeat1, kSeat2, "5H");
    t.cycle.StartDeal(false);
    t.cycle.PressAction();
    const bool seat2First = t.state.Stage == 2;
    EXPECT_EQ(t.view.Has("bubble 2 r Carry two cards"), seat2First);
    t.Discard({"KC", "AH"}, {"QC", "3H"});
    EXPECT_EQ(t.state.Stage, kStageCribComplete);
    EXPECT_EQ(t.state.DiscardStep, 5);
    EXPECT_EQ(t.state.CribCards[1], C("KC")) << konNo;
    EXPECT_EQ(t.state.CribCards[2], C("AH"));
    EXPECT_EQ(t.state.CribCards[3], C("QC"));
    EXPECT_EQ(t.state.CribCards[4], C("3H"));
    EXPECT_EQ(t.state.HandCount[1], 4);
    EXPECT_EQ(t.state.HandCount[2], 4);
    EXPECT_TRUE(t.view.Has("bubble 2 r Carry one card"));
    EXPECT_EQ(t.view.actionCaption, "Ok");
    EXPECT_TRUE(t.view.actionEnabled);
  }
}

TEST(DiscardToCrib, LeftClicksBeforeTheOpeningPressDoNothing) {
  Table t(6, 2);  // seat 2 discards first
  t.cycle.StartDeal(false);
  t.cycle.ClickOwnCard(1);
  EXPECT_EQ(t.state.HandCount[2], 6);
  t.cycle.PressAction();
  t.cycle.ClickOwnCard(1);
  EXPECT_EQ(t.state.HandCount[2], 5);
}

TEST(ComputerDiscard, FindsItsSecondCardByCodeAfterTheHandClosesUp) {
  Table t(6, 1);  // seat 1 is pone and discards first
  // Held order 5H QH 5C KC 10D JS: KC and 10D go, at positions 4 and 5; after
  // the king leaves, the ten stands at position 4.
  t.Stack({"5H", "QH", "5C", "KC", "10D", "JS"}, kSeat2, "2S");
  t.cycle.StartDeal(false);
  t.cycle.PressAction();
  ASSERT_EQ(t.state.Stage, 1);
  t.cycle.TimerTick();
  EXPECT_EQ(t.state.SavedDiscard, C("10D"));
  EXPECT_EQ(t.SlotOf(1, "10D"), 4);
  t.cycle.TimerTick();
  EXPECT_EQ(t.state.CribCards[1], C("KC"));
  EXPECT_EQ(t.state.CribCards[2], C("10D"));
  EXPECT_EQ(t.state.Stage, 2);
}

TEST(TurnStarter, StarterJackGivesTheDealerTwoOnceOnly) {
  Table t(6, 1);  // seat 2 deals
  t.Stack({"AH", "2C", "4D", "6S", "8H", "KC"}, {"3H", "5C", "7D", "9S", "10H", "QC"}, "JS");
  t.cycle.StartDeal(false);
  t.cycle.PressAction();
  t.Discard({"KC", "AH"}, {"QC", "3H"});
  t.cycle.PressAction();
  EXPECT_EQ(t.state.Score[2], 2);
  EXPECT_EQ(t.state.DealPoints[2], 2);
  EXPECT_TRUE(t.view.Has("bubble 2 b For Jack 2 $"));
  EXPECT_EQ(t.state.Stage, 11) << "the pone plays first";
  // In the show the starter jack is only a card of the count: 5 7 9 10 with
  // the J starter make 5+10, 5+J and the run 9-10-J, and no jack point.
  t.state.Stage = kStageDealerShow;
  t.cycle.ShowHandDealer(false);
  EXPECT_EQ(t.state.LastBreakdown[kJack], 0);
  EXPECT_EQ(t.state.HandPoints[2], 7);
}

// Plays the deal to the shows with simple moves: each seat lays its first
// card that fits, or passes.
void PlayOut(Table& t) {
  for (int guard = 0; guard < 40 && (t.state.Stage == 11 || t.state.Stage == 12); ++guard) {
    const int seat = t.state.Stage - 10;
    int slot = 0;
    for (int p = 1; p <= t.state.HandCount[seat] && slot == 0; ++p)
      if (t.cycle.CardFits(t.state.HandValues[seat][p])) slot = p;
    ASSERT_TRUE(t.cycle.PlayCard(seat, slot, slot == 0, false));
  }
}

TEST(Shows, JackOfTheStarterSuitCountsInTheHandNotInTheCrib) {
  Table t(6, 1);  // seat 1 pone, seat 2 dealer
  t.Stack({"5H", "5D", "5S", "JC", "KH", "QH"}, {"9C", "2S", "3S", "4S", "6D", "8D"}, "5C");
  t.cycle.StartDeal(false);
  t.cycle.PressAction();
  t.Discard({"KH", "QH"}, {"6D", "8D"});
  t.cycle.PressAction();
  PlayOut(t);
  ASSERT_EQ(t.state.Stage, kStagePoneShow);
  const int before = t.state.Score[1];
  t.cycle.PressAction();  // pone's show: 5 5 5 J with the 5 starter, J of clubs
  EXPECT_EQ(t.state.HandPoints[1], 29);
  EXPECT_EQ(t.state.LastBreakdown[kJack], 1);
  EXPECT_EQ(t.state.LastBreakdown[kFours], 12);
  EXPECT_EQ(t.state.LastBreakdown[kFifteens], 16);
  EXPECT_EQ(t.state.Score[1], before + 29);
  EXPECT_TRUE(t.view.Has("bubble 1 g For show 29 $"));
  EXPECT_EQ(t.state.HandCount[1], 4) << "played cards came home";
}

TEST(Shows, CribGetsNoJackPointAndScoresTheDealer) {
  Table t(6, 1);  // seat 2 deals and owns the crib
  t.Stack({"JS", "AH", "2C", "4D", "6S", "8H"}, {"3H", "5C", "7D", "9S", "10H", "QC"}, "5S");
  t.cycle.StartDeal(false);
  t.cycle.PressAction();
  t.Discard({"JS", "AH"}, {"9S", "QC"});  // crib J A 9 Q with the 5 of spades
  t.cycle.PressAction();
  PlayOut(t);
  t.cycle.PressAction();
  t.cycle.PressAction();
  ASSERT_EQ(t.state.Stage, kStageCribShow);
  const int before = t.state.Score[2];
  t.cycle.PressAction();
  // 5+J, 5+Q and A+5+9: three fifteens; no point for the jack of spades.
  EXPECT_EQ(t.state.CribPoints[2], 6);
  EXPECT_EQ(t.state.LastBreakdown[kJack], 0);
  EXPECT_EQ(t.state.Score[2], before + 6);
  EXPECT_TRUE(t.view.Has("bubble 2 o For Crib 6 $"));
  EXPECT_EQ(t.state.Stage, kStageDealOver);
  EXPECT_EQ(t.view.actionCaption, "Next Round");
}

TEST(Shows, ReachingTheTargetInThePonesShowEndsTheGame) {
  Table t(5, 1);
  t.Stack({"5H", "5D", "5S", "JC", "KH"}, {"9C", "2S", "3S", "4S", "6D"}, "5C");
  t.cycle.StartDeal(false);
  t.cycle.PressAction();
  t.Discard({"KH", "5S"}, {"6D", "9C"});
  t.cycle.PressAction();
  PlayOut(t);
  ASSERT_EQ(t.state.Stage, kStagePoneShow);
  t.state.Score[1] = 50;
  t.cycle.PressAction();
  EXPECT_GE(t.state.Score[1], 61);
  EXPECT_EQ(t.state.Stage, kStageGameOver);
  EXPECT_FALSE(t.cycle.ShowHandDealer(false));
  EXPECT_FALSE(t.cycle.ShowCrib(false));
  t.cycle.PressAction();  // the result step
  EXPECT_EQ(t.state.Stage, kStageResultShown);
  EXPECT_EQ(t.state.GameDiff, t.state.Score[2] - t.state.Score[1]);
  EXPECT_TRUE(t.view.Has("effect WKoBads"));
  EXPECT_TRUE(t.view.exitEnabled);
}

// Runs the stacked deal of the crib test up to `stage`, sets the seat that
// scores next one point short of the target, and takes the next step.
TEST(EndGame, InterruptsEveryScoringStepOfTheDeal) {
  struct Case {
    const char* step;
    int stage;   // where the deal stands when the score is set
    int seat;    // the seat that scores in the step
  };
  const Case cases[] = {
      {"his heels", kStageCribComplete, 2},
      {"dealer's show", kStageDealerShow, 2},
      {"crib", kStageCribShow, 2},
  };
  for (const Case& c : cases) {
    Table t(6, 1);  // seat 2 deals
    t.Stack({"JS", "AH", "2C", "4D", "6S", "8H"}, {"3H", "5C", "7D", "9S", "10H", "QC"},
            c.stage == kStageCribComplete ? "JD" : "5S");
    t.cycle.StartDeal(false);
    t.cycle.PressAction();
    t.Discard({"JS", "AH"}, {"9S", "QC"});
    if (c.stage != kStageCribComplete) {
      t.cycle.PressAction();
      PlayOut(t);
      while (t.state.Stage != c.stage) t.cycle.PressAction();
    }
    t.state.Score[c.seat] = 120;
    t.cycle.PressAction();
    EXPECT_EQ(t.state.Stage, kStageGameOver) << c.step;
    EXPECT_GE(t.state.Score[c.seat], 121) << c.step;
    EXPECT_EQ(t.view.actionCaption, "Total of game") << c.step;
    EXPECT_FALSE(t.cycle.PlayCard(1, 1, false, false)) << c.step;
    EXPECT_FALSE(t.cycle.ShowCrib(false)) << c.step;
    EXPECT_FALSE(t.cycle.NextDeal()) << c.step;
  }
}

TEST(Announce, EachStepSendsItsWordWithTheRole) {
  Table t(6, 1);
  t.state.Mode = TableMode::LanHost;
  t.cycle.SetPeerLink(&t.link);
  t.Stack(kSeat1, kSeat2, "5H");
  t.cycle.StartDeal(false);
  ASSERT_EQ(t.link.sent.size(), 1u);
  const std::string& deal = t.link.sent[0];
  EXPECT_EQ(deal.size(), 314u);
  EXPECT_EQ(deal.front(), 'b');
  EXPECT_EQ(deal.back(), '6');
  EXPECT_EQ(deal.substr(1, 2), std::string("\xD2\xF7")) << "the ace of hearts first";
  EXPECT_EQ(deal.substr(105, 2), "01");
  EXPECT_EQ(deal.substr(209, 2), "01");

  t.cycle.OpeningPress(true);
  const int seat = t.state.Stage;  // LAN game: (DealNo mod 2) + 1 = 2 on the host
  EXPECT_EQ(seat, 2);
  t.cycle.DiscardToCrib(2, 3, true);
  t.cycle.DiscardToCrib(2, 1, false);
  t.cycle.DiscardToCrib(1, 1, false);
  t.cycle.DiscardToCrib(1, 1, false);
  t.cycle.TurnStarter(true);
  t.cycle.PlayCard(2, 3, false, true);
  t.cycle.PlayCard(1, 1, false, false);
  const std::vector<std::string> expected = {"hbegin", "hcri31", "hbhod1", "hhd3\xEB" "1"};
  EXPECT_EQ(std::vector<std::string>(t.link.sent.begin() + 1, t.link.sent.end()), expected);
}

TEST(ActionButton, TheGuestLeavesTheSharedStepsToTheHost) {
  Table t(6, 1);
  t.state.Mode = TableMode::LanGuest;
  t.cycle.SetPeerLink(&t.link);
  // The hands as the host's deal message fills them on the guest.
  for (int seat = 1; seat <= 2; ++seat) {
    const auto& cards = seat == 1 ? kSeat1 : kSeat2;
    for (int slot = 1; slot <= kListSlots; ++slot)
      ClearSlot(t.state.HandCards[seat], t.state.HandRanks[seat], t.state.HandValues[seat], slot);
    for (int i = 0; i < 6; ++i)
      PutCard(t.state.HandCards[seat], t.state.HandRanks[seat], t.state.HandValues[seat], i + 1, C(cards[i]));
    t.state.HandCount[seat] = 6;
  }
  t.cycle.StartDeal(false);
  EXPECT_EQ(t.state.HandCount[2], 6) << "a guest does not deal";
  EXPECT_FALSE(t.view.actionEnabled);
  t.cycle.PressAction();
  EXPECT_EQ(t.state.DealPhase, 1) << "only the host's hbegin opens the deal";
  EXPECT_TRUE(t.link.sent.empty());
  EXPECT_TRUE(t.cycle.OpeningPress(false));  // the host's word arrives
  t.Discard({"KC", "AH"}, {"QC", "3H"});
  t.cycle.PressAction();
  EXPECT_EQ(t.state.Stage, kStageCribComplete) << "the starter is the host's to turn";
  EXPECT_FALSE(t.view.actionEnabled);
}

TEST(Announce, TournamentWordsGoWithoutTheRole) {
  Table t(6, 1);
  t.state.Mode = TableMode::TourSeat1;
  t.cycle.SetPeerLink(&t.link);
  for (int seat = 1; seat <= 2; ++seat) {
    Rows rows(seat == 1 ? std::initializer_list<const char*>{"AH", "2C", "4D", "6S", "8H", "KC"}
                        : std::initializer_list<const char*>{"3H", "5C", "7D", "9S", "10H", "QC"});
    t.state.HandCards[seat] = rows.cards;
    t.state.HandRanks[seat] = rows.ranks;
    t.state.HandValues[seat] = rows.values;
    t.state.HandCount[seat] = 6;
  }
  t.cycle.StartDeal(false);  // the server has dealt
  t.cycle.OpeningPress(true);
  const int first = t.state.Stage;
  t.cycle.DiscardToCrib(first, 3, true);
  t.cycle.DiscardToCrib(first, 1, true);
  t.cycle.DiscardToCrib(3 - first, 1, true);
  t.cycle.DiscardToCrib(3 - first, 1, true);
  t.cycle.TurnStarter(true);
  const int pone = t.state.Stage - 10;
  t.cycle.PlayCard(pone, 2, false, true);
  const std::vector<std::string> expected = {"hbegin", "hcri3", "hcri1", "hcri1", "hcri1", "hbhod", "hhd2\xEB"};
  EXPECT_EQ(t.link.sent, expected);
}

TEST(Announce, PassAndShowsCarryTheGuestRole) {
  Table t(6, 1);
  t.state.Mode = TableMode::LanGuest;
  t.cycle.SetPeerLink(&t.link);
  t.state.Stage = 12;
  t.state.PlayNext = 1;
  t.state.HandCount[1] = 1;
  t.state.HandCount[2] = 0;
  t.cycle.PlayCard(2, 0, true, true);
  t.state.Stage = kStagePoneShow;
  t.cycle.ShowHandPone(true);
  t.cycle.ShowHandDealer(true);
  t.cycle.ShowCrib(true);
  const std::vector<std::string> expected = {"hhd0\xE8" "2", "hhva12", "hhva22", "hocri2"};
  EXPECT_EQ(t.link.sent, expected);
}

}  // namespace
}  // namespace ruzaduvo::engine::testing
