// The game's own counting against the standard rules: the hands on which the
// two differ (and a few on which they must not), and which games may use the
// standard rules at all.
#include "engine/show_count.h"
#include "engine_test_support.h"

namespace ruzaduvo::engine::testing {
namespace {

struct RuleCase {
  const char* name;
  int variant;
  bool crib;
  std::initializer_list<const char*> held;
  const char* starter;
  int gamePoints, gameFlush, gameJack;
  int standardPoints, standardFlush, standardJack;
};

TEST(RuleSets, FlushAndJackDifferWhereTheRulesSay) {
  const RuleCase cases[] = {
      // 6-card game: a hand of four.
      {"three hearts in hand, heart starter", 6, false, {"2H", "4H", "6H", "8C"}, "QH", 4, 4, 0, 0, 0, 0},
      {"four hearts in hand, spade starter", 6, false, {"2H", "4H", "6H", "8H"}, "KS", 4, 4, 0, 4, 4, 0},
      {"four hearts in hand, heart starter", 6, false, {"2H", "4H", "6H", "8H"}, "QH", 5, 5, 0, 5, 5, 0},
      {"four hearts in the crib, spade starter", 6, true, {"2H", "4H", "6H", "8H"}, "KS", 0, 0, 0, 0, 0, 0},
      {"four hearts in the crib, heart starter", 6, true, {"2H", "4H", "6H", "8H"}, "QH", 5, 5, 0, 5, 5, 0},
      // 5+J, 5+Q and A+5+9 make 6; the jack of spades scores in the crib only by the standard rules.
      {"jack of the starter's suit in the crib", 6, true, {"JS", "AH", "9S", "QC"}, "5S", 6, 0, 0, 7, 0, 1},
      // 2+4+9 is the one fifteen; the jack scores in a hand by both.
      {"jack of the starter's suit in the hand", 6, false, {"JC", "2H", "4D", "8S"}, "9C", 3, 0, 1, 3, 0, 1},
      // 5-card game: a hand of three.
      {"5-card: two hearts in hand, heart starter", 5, false, {"2H", "4H", "8C"}, "QH", 3, 3, 0, 0, 0, 0},
      {"5-card: three hearts in hand, spade starter", 5, false, {"2H", "4H", "8H"}, "KS", 3, 3, 0, 3, 3, 0},
      {"5-card: three hearts in hand, heart starter", 5, false, {"2H", "4H", "8H"}, "QH", 4, 4, 0, 4, 4, 0},
      {"5-card: four hearts in the crib, spade starter", 5, true, {"2H", "4H", "6H", "8H"}, "KS", 0, 0, 0, 0, 0, 0},
      // 7-card game: a hand of five.
      {"7-card: four hearts in hand, heart starter", 7, false, {"2H", "4H", "6H", "8H", "10S"}, "QH", 5, 5, 0, 0, 0, 0},
      {"7-card: four hearts in hand, club starter", 7, false, {"2H", "4H", "6H", "8H", "10S"}, "QC", 4, 4, 0, 0, 0, 0},
      {"7-card: five hearts in hand, spade starter", 7, false, {"2H", "4H", "6H", "8H", "10H"}, "QS", 5, 5, 0, 5, 5, 0},
      {"7-card: five hearts in hand, heart starter", 7, false, {"2H", "4H", "6H", "8H", "10H"}, "QH", 6, 6, 0, 6, 6, 0},
  };
  for (const RuleCase& c : cases) {
    const Rows held(c.held);
    const Rows before = held;
    for (RuleSet rules : {RuleSet::Game, RuleSet::Standard}) {
      const bool game = rules == RuleSet::Game;
      const std::string name = std::string(c.name) + (game ? " (game)" : " (standard)");
      ShowBreakdown b;
      const ShowScore show =
          ScoreShow(held.cards, held.ranks, held.values, held.size, C(c.starter), c.crib, c.variant, rules, &b);
      EXPECT_EQ(show.points, game ? c.gamePoints : c.standardPoints) << name;
      EXPECT_EQ(b[kFlush], game ? c.gameFlush : c.standardFlush) << name;
      EXPECT_EQ(b[kJack], game ? c.gameJack : c.standardJack) << name;
    }
    EXPECT_EQ(held.cards, before.cards) << c.name << ": the caller's cards stay as they were";
  }
}

// Plays the deal of a crib J A 9 Q with the 5 of spades to the crib's show.
int CribPointsOfTheJackDeal(TableMode mode, RuleSet rules) {
  Table t(6, 1);
  t.state.Mode = mode;
  t.state.Rules = rules;
  t.Stack({"JS", "AH", "2C", "4D", "6S", "8H"}, {"3H", "5C", "7D", "9S", "10H", "QC"}, "5S");
  t.cycle.StartDeal(false);
  t.cycle.PressAction();
  t.Discard({"JS", "AH"}, {"9S", "QC"});
  t.cycle.PressAction();
  for (int guard = 0; guard < 40 && (t.state.Stage == kStageSeat1Plays || t.state.Stage == kStageSeat2Plays); ++guard)
    t.cycle.ComputerMove(t.state.Stage - 10);
  t.cycle.PressAction();
  t.cycle.PressAction();
  EXPECT_EQ(t.state.Stage, kStageCribShow);
  t.cycle.PressAction();
  return t.state.CribPoints[t.state.Dealer];
}

TEST(RuleSets, OnlyGamesAgainstTheComputerCountByTheStandardRules) {
  EXPECT_EQ(CribPointsOfTheJackDeal(TableMode::Local, RuleSet::Game), 6);
  EXPECT_EQ(CribPointsOfTheJackDeal(TableMode::Local, RuleSet::Standard), 7);
  EXPECT_EQ(CribPointsOfTheJackDeal(TableMode::LanHost, RuleSet::Standard), 6);

  GameState s;
  s.Rules = RuleSet::Standard;
  s.Computer = {ComputerKind::Expert, ComputerKind::Expert, ComputerKind::Expert};
  for (TableMode mode : {TableMode::LanHost, TableMode::LanGuest, TableMode::TourSeat1, TableMode::TourSeat2}) {
    s.Mode = mode;
    EXPECT_EQ(s.CountingRules(), RuleSet::Game) << static_cast<int>(mode);
    EXPECT_EQ(s.ComputerFor(1), ComputerKind::Standard) << static_cast<int>(mode);
  }
  s.Mode = TableMode::Local;
  EXPECT_EQ(s.CountingRules(), RuleSet::Standard);
  EXPECT_EQ(s.ComputerFor(1), ComputerKind::Expert);
  EXPECT_EQ(GameState{}.ComputerFor(1), ComputerKind::Standard) << "the standard computer is the default";
  EXPECT_EQ(GameState{}.CountingRules(), RuleSet::Game) << "the game's rules are the default";
}

}  // namespace
}  // namespace ruzaduvo::engine::testing
