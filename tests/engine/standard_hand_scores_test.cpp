// Every four-card hand with every starter, counted by the standard rules, gives
// the published distribution of cribbage hand scores.
#include <array>
#include <fstream>
#include <sstream>

#include "engine/show_count.h"
#include "engine_test_support.h"

namespace ruzaduvo::engine::testing {
namespace {

std::array<long long, 30> PublishedDistribution() {
  std::array<long long, 30> hands{};
  std::ifstream file(STANDARD_HAND_SCORES);
  EXPECT_TRUE(file) << STANDARD_HAND_SCORES;
  std::string line;
  while (std::getline(file, line)) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream fields(line);
    int score = -1;
    long long count = -1;
    fields >> score >> count;
    EXPECT_TRUE(fields && score >= 0 && score < 30) << line;
    if (fields && score >= 0 && score < 30) hands[score] = count;
  }
  return hands;
}

TEST(StandardRules, EveryHandWithEveryStarterGivesThePublishedDistribution) {
  const std::array<long long, 30> published = PublishedDistribution();
  long long total = 0;
  for (long long n : published) total += n;
  ASSERT_EQ(total, 12994800) << "the kept table covers every hand";
  for (int impossible : {19, 25, 26, 27}) EXPECT_EQ(published[impossible], 0) << impossible;

  std::array<long long, 30> counted{};
  Rows hand;
  for (int a = 1; a <= kDeckSize; ++a)
    for (int b = a + 1; b <= kDeckSize; ++b)
      for (int c = b + 1; c <= kDeckSize; ++c)
        for (int d = c + 1; d <= kDeckSize; ++d) {
          PutCard(hand.cards, hand.ranks, hand.values, 1, CardFromNumber(a));
          PutCard(hand.cards, hand.ranks, hand.values, 2, CardFromNumber(b));
          PutCard(hand.cards, hand.ranks, hand.values, 3, CardFromNumber(c));
          PutCard(hand.cards, hand.ranks, hand.values, 4, CardFromNumber(d));
          for (int starter = 1; starter <= kDeckSize; ++starter) {
            if (starter == a || starter == b || starter == c || starter == d) continue;
            const int points = ScoreShow(hand.cards, hand.ranks, hand.values, 4, CardFromNumber(starter), false, 6,
                                         RuleSet::Standard, nullptr)
                                   .points;
            ASSERT_GE(points, 0);
            ASSERT_LT(points, 30);
            ++counted[points];
          }
        }
  for (int score = 0; score < 30; ++score) EXPECT_EQ(counted[score], published[score]) << "score " << score;
}

}  // namespace
}  // namespace ruzaduvo::engine::testing
