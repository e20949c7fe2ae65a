// The expert's hints and the choices a game against the computer starts with.
#include <gtest/gtest.h>

#include "engine/expert_player.h"
#include "settings/settings_file.h"
#include "table/window/game_choices.h"
#include "table/window/game_hint.h"
#include "window_fixture.h"

namespace ruzaduvo::table {
namespace {

using namespace testing;
using engine::CardCode;
using engine::GameState;

// rank 1 (ace) .. 13 (king), suit 0 hearts, 1 diamonds, 2 clubs, 3 spades.
CardCode Card(int rank, int suit) { return engine::CardFromNumber((rank == 1 ? 12 : rank - 2) * 4 + suit + 1); }

TEST(GameChoices, OnlyGamesAgainstTheComputerTakeTheSettings) {
  settings::Settings chosen = settings::DefaultSettings();
  chosen.Computer = 1;
  chosen.Rules = 1;
  const struct {
    engine::TableMode mode;
    bool takes;
  } cases[] = {
      {engine::TableMode::Local, true},      {engine::TableMode::LanHost, false},
      {engine::TableMode::LanGuest, false},  {engine::TableMode::TourSeat1, false},
      {engine::TableMode::TourSeat2, false},
  };
  for (const auto& c : cases) {
    GameState s;
    s.Mode = c.mode;
    ApplyGameChoices(chosen, s);
    EXPECT_EQ(s.Rules == engine::RuleSet::Standard, c.takes) << static_cast<int>(c.mode);
    EXPECT_EQ(s.Computer[1] == engine::ComputerKind::Expert, c.takes) << static_cast<int>(c.mode);
    EXPECT_EQ(s.Computer[2], engine::ComputerKind::Standard);
  }
  GameState s;
  ApplyGameChoices(settings::DefaultSettings(), s);
  EXPECT_EQ(s.Rules, engine::RuleSet::Game);
  EXPECT_EQ(s.Computer[1], engine::ComputerKind::Standard);
}

// The bottom seat at the play: K, Q, 5 on the table (25).
GameState AtThePlay(std::initializer_list<CardCode> hand) {
  GameState s;
  s.TableActive = true;
  s.DealPhase = 2;
  s.Stage = engine::kStageSeat2Plays;
  const CardCode played[] = {Card(13, 0), Card(12, 1), Card(5, 2)};
  for (int k = 1; k <= 3; ++k) {
    engine::PutCard(s.PlayCards, s.PlayRanks, s.PlayValues, k, played[k - 1]);
    s.PlayOwners[k] = k % 2 == 1 ? 1 : 2;
  }
  s.PlayNext = 4;
  for (CardCode card : hand) engine::PutCard(s.HandCards[2], s.HandRanks[2], s.HandValues[2], ++s.HandCount[2], card);
  s.HandCount[1] = 1;
  return s;
}

TEST(GameHint, ThePlayNamesTheCardOrGo) {
  const GameHint go = HintFor(AtThePlay({Card(13, 3), Card(10, 3)}));
  EXPECT_EQ(go.kind, GameHint::Kind::Go);
  EXPECT_EQ(go.marked, (std::array<int, 2>{0, 0}));
  const GameHint play = HintFor(AtThePlay({Card(13, 3), Card(5, 3)}));  // only the five fits
  EXPECT_EQ(play.kind, GameHint::Kind::Play);
  EXPECT_EQ(play.marked, (std::array<int, 2>{2, 0}));

  GameState lan = AtThePlay({Card(5, 3)});
  lan.Mode = engine::TableMode::LanHost;
  EXPECT_EQ(HintFor(lan).kind, GameHint::Kind::None);
  GameState opening = AtThePlay({Card(5, 3)});
  opening.DealPhase = 1;
  EXPECT_EQ(HintFor(opening).kind, GameHint::Kind::None);
}

// The shows by the game's rules and the standard ones. The bottom hand holds
// three hearts: with a heart starter any four make a flush by the game's
// rules, not by the standard ones. The jack of spades in the crib scores
// with a spade starter by the standard rules only.
TEST(GameHint, TheShowsAreCountedByTheGamesRuleSet) {
  const struct {
    const char* what;
    engine::RuleSet rules;
    int starterSuit;
    int handPoints, cribPoints;
  } cases[] = {
      {"heart starter, game", engine::RuleSet::Game, 0, 4, 6},
      {"heart starter, standard", engine::RuleSet::Standard, 0, 0, 6},
      {"spade starter, game", engine::RuleSet::Game, 3, 0, 6},
      {"spade starter, standard", engine::RuleSet::Standard, 3, 0, 7},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    GameState s;
    s.TableActive = true;
    s.DealPhase = 2;
    s.CardsPerHand = 6;
    s.Rules = c.rules;
    s.Pone = 2;
    s.Dealer = 1;
    s.Stage = engine::kStagePoneShow;
    s.Starter = Card(13, c.starterSuit);
    s.StarterRank = 13;
    s.StarterValue = 10;
    // Fifteens 3+5+7, J+5 and K+5: 6.
    const CardCode crib[4] = {Card(3, 1), Card(5, 2), Card(7, 3), Card(11, 3)};
    for (int k = 1; k <= 4; ++k) engine::PutCard(s.CribCards, s.CribRanks, s.CribValues, k, crib[k - 1]);
    // Before the first show two of the hand's cards still lie on the table.
    engine::PutCard(s.HandCards[2], s.HandRanks[2], s.HandValues[2], 1, Card(2, 0));
    engine::PutCard(s.HandCards[2], s.HandRanks[2], s.HandValues[2], 2, Card(4, 0));
    s.HandCount[2] = 2;
    engine::PutCard(s.PlayCards, s.PlayRanks, s.PlayValues, 1, Card(8, 0));
    engine::PutCard(s.PlayCards, s.PlayRanks, s.PlayValues, 2, Card(10, 2));
    s.PlayOwners[1] = s.PlayOwners[2] = 2;
    s.PlayNext = 3;
    GameHint hint = HintFor(s);
    EXPECT_EQ(hint.kind, GameHint::Kind::Shows);
    EXPECT_EQ(hint.handPoints, c.handPoints);
    EXPECT_EQ(hint.cribPoints, c.cribPoints);
    s.Stage = engine::kStageCribShow;  // the hand has been counted
    hint = HintFor(s);
    EXPECT_EQ(hint.handPoints, -1);
    EXPECT_EQ(hint.cribPoints, c.cribPoints);
  }
}

// A game against the expert by the standard rules, hinted at every step of
// its first deal; the hints follow the expert and change nothing.
class HintedGame : public ::testing::Test {
 protected:
  void SetUp() override {
    settings::Settings chosen = settings::DefaultSettings();
    chosen.Computer = 1;
    chosen.Rules = 1;
    chosen.FlyCards = false;
    chosen.CardsPerHand = 6;
    ASSERT_TRUE(settings::WriteSettings(folder_.path() / settings::kSettingsFileName, chosen, false, {}));
    window_ = folder_.OpenWindow();
    window_->Image1Click();
    window_->PlayerClick(1);
    ASSERT_TRUE(window_->State().TableActive);
  }
  const GameState& S() const { return window_->State(); }
  bool Quiet() { return WaitFor([&] { return !window_->Busy(); }); }
  // Hints, and checks that the game stands where it stood.
  void Hint() {
    ASSERT_TRUE(Quiet());
    const int stage = S().Stage, cards = S().HandCount[2], score1 = S().Score[1], score2 = S().Score[2];
    window_->HintClick();
    EXPECT_EQ(S().Stage, stage);
    EXPECT_EQ(S().HandCount[2], cards);
    EXPECT_EQ(S().Score[1], score1);
    EXPECT_EQ(S().Score[2], score2);
  }
  WindowFolder folder_{"hint", true};
  std::unique_ptr<TForm1> window_;
};

TEST_F(HintedGame, EveryStepOfADealIsHinted) {
  EXPECT_EQ(S().Rules, engine::RuleSet::Standard);
  EXPECT_EQ(S().Computer[1], engine::ComputerKind::Expert);
  EXPECT_TRUE(window_->HintAvailable());
  window_->Button7Click();  // the opening
  ASSERT_TRUE(WaitFor([&] { return !window_->Busy() && S().Stage == engine::kStageSeat2Discards; }));

  // Laying away: both cards of the expert's split, then the second alone.
  const engine::DiscardChoice best = engine::ExpertDiscard(S().HandCards[2], S().HandRanks[2], S().HandValues[2],
                                                           S().HandCount[2], S().Dealer == 2, S().Rules);
  const CardCode second = S().HandCards[2][best.second];
  Hint();
  EXPECT_EQ(window_->Painter().OutlinedCards(2), (std::array<int, 2>{best.first, best.second}));
  window_->ImageCards2MouseUp(Qt::LeftButton, best.first);
  ASSERT_TRUE(Quiet());
  EXPECT_EQ(window_->Painter().OutlinedCards(2), (std::array<int, 2>{0, 0}));  // the new hand has no marks
  Hint();
  const int next = window_->Painter().OutlinedCards(2)[0];
  ASSERT_GT(next, 0);
  EXPECT_EQ(S().HandCards[2][next], second);
  window_->ImageCards2MouseUp(Qt::LeftButton, next);

  // The play, to its end: the hinted card is laid, a go is said by the button.
  bool played = false, counted = false;
  for (int guard = 0; guard < 200 && S().DealNo == 1 && !S().GameOver; ++guard) {
    ASSERT_TRUE(WaitFor([&] {
      return !window_->Busy() && (S().Stage == engine::kStageSeat2Plays || S().Stage == engine::kStageCribComplete ||
                                  (S().Stage >= engine::kStagePoneShow && S().Stage <= engine::kStageDealOver));
    }));
    if (S().Stage == engine::kStageSeat2Plays) {
      const GameHint expected = HintFor(S());
      Hint();
      if (expected.kind == GameHint::Kind::Play) {
        EXPECT_EQ(window_->Painter().OutlinedCards(2)[0], engine::ExpertPlay(engine::SeatKnowledge(S(), 2)));
        window_->ImageCards2MouseUp(Qt::LeftButton, expected.marked[0]);
        played = true;
      } else {
        EXPECT_EQ(expected.kind, GameHint::Kind::Go);
        window_->Button7Click();
      }
    } else if (S().Stage >= engine::kStagePoneShow && S().Stage <= engine::kStageCribShow) {
      // The hinted show is what the show then scores.
      const GameHint hint = HintFor(S());
      auto dump = [&] {
        std::string t = "stage " + std::to_string(S().Stage) + " pone " + std::to_string(S().Pone) + " held";
        for (int p = 1; p <= S().HandCount[2]; ++p) t += std::string(" ") + std::to_string(S().HandRanks[2][p]) + ":" + std::to_string(engine::SuitIndex(S().HandCards[2][p].suit));
        t += " table";
        for (int k = 1; k < S().PlayNext; ++k) t += " " + std::to_string(S().PlayOwners[k]) + "/" + std::to_string(S().PlayRanks[k]) + ":" + std::to_string(engine::SuitIndex(S().PlayCards[k].suit));
        t += " starter " + std::to_string(S().StarterRank) + ":" + std::to_string(engine::SuitIndex(S().Starter.suit));
        return t;
      };
      SCOPED_TRACE(dump());
      Hint();
      const bool handNext = S().Stage == (S().Pone == 2 ? engine::kStagePoneShow : engine::kStageDealerShow);
      const bool cribNext = S().Stage == engine::kStageCribShow;
      const int scorer = cribNext ? S().Dealer : handNext ? 2 : 0;
      const int before = scorer ? S().Score[scorer] : 0;
      window_->Button7Click();
      ASSERT_TRUE(Quiet());
      if (handNext) {
        EXPECT_EQ(S().Score[2] - before, hint.handPoints);
      }
      if (cribNext) {
        EXPECT_EQ(S().Score[scorer] - before, hint.cribPoints);
      }
      counted = counted || cribNext;
    } else {
      if (S().Stage == engine::kStageDealOver) break;
      window_->Button7Click();
    }
  }
  EXPECT_TRUE(played);
  EXPECT_TRUE(counted);
}

TEST(HintAtTheMenu, IsNotOffered) {
  WindowFolder folder("hintmenu", true);
  auto window = folder.OpenWindow();
  window->Image1Click();
  EXPECT_FALSE(window->HintAvailable());
}

}  // namespace
}  // namespace ruzaduvo::table
