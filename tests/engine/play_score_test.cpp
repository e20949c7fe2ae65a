#include "engine/play_score.h"
#include "engine_test_support.h"

namespace ruzaduvo::engine::testing {
namespace {

struct PlayCase {
  std::initializer_list<const char*> series;  // in play order; the last card is scored
  int points;
  std::initializer_list<int> kinds;
};

TEST(ScorePlay, ScoresTheNewestCard) {
  const PlayCase cases[] = {
      {{"7H"}, 0, {}},
      {{"10S", "5C"}, 2, {kPlayFifteen}},
      {{"10S", "5C", "10D"}, 2, {kPlayFifteen}},  // count 25: the last two make fifteen
      {{"7H", "7C"}, 2, {kPlayPair}},
      {{"7H", "7C", "7D"}, 6, {kPlayThree}},
      {{"7H", "7C", "7D", "7S"}, 12, {kPlayFour}},
      {{"5H", "5C", "5D"}, 8, {kPlayFifteen, kPlayThree}},
      {{"3H", "5C", "4D"}, 3, {kPlayRun}},
      {{"3H", "5C", "4D", "6S"}, 6, {kPlayFifteen, kPlayRun}},  // 4+5+6 and a run of four
      {{"3H", "4C", "3D", "5S"}, 5, {kPlayFifteen, kPlayRun}},    // 4-3-5 runs; 3-4-3-5 is not a longer run
      {{"4H", "3C", "3D", "5S"}, 2, {kPlayFifteen}},              // the repeated three spoils the run
      {{"KH", "QC", "JD"}, 3, {kPlayRun}},
      {{"QH", "KC", "AD"}, 0, {}},                                // the ace is low only
      {{"9S", "8D", "4H", "10C"}, 2, {kPlayThirtyOne}},
      {{"AH", "6C", "9D"}, 2, {kPlayFifteen}},                    // fifteen on a tail, count 16
      {{"10H", "10C", "AD", "KS"}, 2, {kPlayThirtyOne}},
      {{"10C", "6D", "5H", "5C", "5S"}, 10, {kPlayFifteen, kPlayThree, kPlayThirtyOne}},
  };
  for (const PlayCase& c : cases) {
    Rows rows(c.series);
    const PlayScore score = ScorePlay(rows.cards, rows.ranks, rows.values);
    PlayScoreSet expected;
    for (int k : c.kinds) expected.Add(k);
    std::string name;
    for (const char* card : c.series) name += std::string(card) + " ";
    EXPECT_EQ(score.points, c.points) << name;
    EXPECT_EQ(score.set, expected) << name;
  }
}

TEST(ScorePlay, FourSevensScorePairThreeFour) {
  Rows rows;
  const int expected[] = {0, 2, 6, 12};
  const char* sevens[] = {"7H", "7C", "7D", "7S"};
  for (int i = 0; i < 4; ++i) {
    PutCard(rows.cards, rows.ranks, rows.values, i + 1, C(sevens[i]));
    EXPECT_EQ(ScorePlay(rows.cards, rows.ranks, rows.values).points, expected[i]) << i;
  }
  EXPECT_EQ(SeriesCount(rows.cards, rows.values), 28);
}

}  // namespace
}  // namespace ruzaduvo::engine::testing
