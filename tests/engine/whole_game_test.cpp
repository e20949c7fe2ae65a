#include "engine/simulation.h"
#include "engine_test_support.h"

namespace ruzaduvo::engine::testing {
namespace {

// The invariants that hold between any two steps of the deal cycle.
void ExpectConsistent(const GameState& s, const std::string& where) {
  for (int seat = 1; seat <= 2; ++seat) {
    for (int slot = 1; slot <= kSortedSlots; ++slot)
      ASSERT_EQ(s.HandCards[seat][slot].IsEmpty(), slot > s.HandCount[seat]) << where << " seat " << seat;
  }
  ASSERT_LE(s.RunningCount(), 31) << where;
  for (int slot = 1; slot <= kSortedSlots; ++slot)
    ASSERT_EQ(s.PlayCards[slot].IsEmpty(), slot >= s.PlayNext) << where;
  ASSERT_EQ(s.Pone + s.Dealer, 3) << where;
  ASSERT_TRUE(s.IsDealer[s.Dealer] && !s.IsDealer[s.Pone]) << where;
}

// Drives whole games through the step routines, the computer choosing for
// both seats, and checks every step.
void PlayGames(int variant, int games, std::uint32_t seed, RuleSet rules = RuleSet::Game,
               std::array<ComputerKind, 3> computer = {}) {
  Table t(variant);
  t.state.Rules = rules;
  t.state.Computer = computer;
  t.cycle.SeedShuffle(seed);
  for (int g = 1; g <= games; ++g) {
    const std::string game = "variant " + std::to_string(variant) + " game " + std::to_string(g);
    t.state.KonNo = g;
    t.view.log.clear();
    t.cycle.StartDeal(false);
    std::array<int, 3> atDealStart{};
    int steps = 0;
    while (t.state.Stage != kStageResultShown) {
      ASSERT_LT(++steps, 5000) << game << ": the game does not end";
      const std::array<int, 3> before = t.state.Score;
      const int stage = t.state.Stage;
      if (t.state.DealPhase == 1 && !t.state.GameOver) {
        atDealStart = t.state.Score;
        t.cycle.PressAction();
      } else if (stage == 1 || stage == 11) {
        t.cycle.ComputerMove(1);
      } else if (stage == 2 || stage == 12) {
        t.cycle.ComputerMove(2);
      } else {
        t.cycle.PressAction();
      }
      ExpectConsistent(t.state, game);
      ASSERT_GE(t.state.Score[1], before[1]);
      ASSERT_GE(t.state.Score[2], before[2]);
      if (t.state.Stage == kStageDealOver || t.state.Stage == kStageGameOver) {
        for (int seat = 1; seat <= 2; ++seat)
          ASSERT_EQ(t.state.Score[seat] - atDealStart[seat],
                    t.state.DealPoints[seat] + t.state.HandPoints[seat] + t.state.CribPoints[seat])
              << game << ": every point of the deal is on the board";
      }
    }
    const bool won1 = t.state.Score[1] >= GameTarget(variant);
    const bool won2 = t.state.Score[2] >= GameTarget(variant);
    EXPECT_NE(won1, won2) << game << ": exactly one seat reaches the target";
    EXPECT_EQ(t.state.GameDiff, t.state.Score[2] - t.state.Score[1]);
    int endings = 0;
    for (const auto& line : t.view.log) endings += line == "effect WHodOtb";
    EXPECT_EQ(endings, 1) << game;
  }
}

TEST(WholeGame, FiveCardGamesToSixtyOne) { PlayGames(5, 40, 5); }
TEST(WholeGame, SixCardGamesToOneTwentyOne) { PlayGames(6, 40, 6); }
TEST(WholeGame, SevenCardGamesToOneFiftyOne) { PlayGames(7, 40, 7); }

TEST(WholeGame, TheExpertComputerOnEitherSeatByEitherRules) {
  constexpr ComputerKind kStandard = ComputerKind::Standard, kExpert = ComputerKind::Expert;
  PlayGames(5, 10, 8, RuleSet::Standard, {kStandard, kExpert, kStandard});
  PlayGames(6, 10, 9, RuleSet::Game, {kStandard, kStandard, kExpert});
  PlayGames(7, 6, 10, RuleSet::Standard, {kStandard, kExpert, kExpert});
}

TEST(Simulation, SameSeedSameGamesAndPlausibleFigures) {
  TableView silent;
  const SimulationResult a = SimulateGames(6, 200, 42, silent);
  const SimulationResult b = SimulateGames(6, 200, 42, silent);
  EXPECT_EQ(a.deals, b.deals);
  EXPECT_EQ(a.wins, b.wins);
  EXPECT_EQ(a.games, 200);
  EXPECT_EQ(a.gamesNotFinished + a.gamesWithBadEnd, 0);
  EXPECT_EQ(a.wins[1] + a.wins[2], 200);
  const double deals = static_cast<double>(a.deals);
  EXPECT_DOUBLE_EQ(a.points.opening / deals, 3.0) << "3 for the pone at every opening";
  EXPECT_NEAR(a.points.heels / deals, 2.0 * 4 / 52, 0.06) << "a starter jack about once in 13 deals";
  EXPECT_GT(a.deals / 200.0, 6.0);
  EXPECT_LT(a.deals / 200.0, 11.0);
}

}  // namespace
}  // namespace ruzaduvo::engine::testing
