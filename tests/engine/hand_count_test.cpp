#include "engine/hand_count.h"
#include "engine_test_support.h"

namespace ruzaduvo::engine::testing {
namespace {

struct ShowCase {
  const char* name;
  int variant;
  bool crib;
  std::initializer_list<const char*> cards;  // the cards counted, starter included
  int points;
  int fifteens, pairs, threes, fours, runs, flush;
};

Valuation Count(const Rows& rows, bool crib, int variant, ShowBreakdown* breakdown = nullptr) {
  return CountHandUnits(rows.size, rows.cards, rows.ranks, rows.values, crib, variant, breakdown);
}

TEST(CountHand, ShowsScoreEveryKindWithItsExclusions) {
  const ShowCase cases[] = {
      {"four fives and a jack", 6, false, {"5H", "5D", "5S", "JC", "5C"}, 28, 16, 0, 0, 12, 0, 0},
      {"double run of four", 6, false, {"3H", "4C", "4D", "5S", "6H"}, 14, 4, 2, 0, 0, 8, 0},
      {"three and a separate pair", 6, false, {"7H", "7C", "7D", "8S", "8H"}, 20, 12, 2, 6, 0, 0, 0},
      {"double double run", 6, false, {"3H", "3C", "4D", "4S", "5H"}, 20, 4, 4, 0, 0, 12, 0},
      {"run of four scores once", 6, false, {"3H", "4C", "5D", "6S", "QH"}, 8, 4, 0, 0, 0, 4, 0},
      {"crib four hearts, spade starter", 6, true, {"2H", "4H", "6H", "8H", "KS"}, 0, 0, 0, 0, 0, 0, 0},
      {"hand four hearts, spade starter", 6, false, {"2H", "4H", "6H", "8H", "KS"}, 4, 0, 0, 0, 0, 0, 4},
      {"hand three hearts and heart starter", 6, false, {"2H", "4H", "6H", "8C", "QH"}, 4, 0, 0, 0, 0, 0, 4},
      {"crib five of a suit", 6, true, {"2H", "4H", "6H", "8H", "QH"}, 5, 0, 0, 0, 0, 0, 5},
      {"5-card game: no four-flush of five", 5, false, {"2H", "4H", "6H", "8H", "KS"}, 0, 0, 0, 0, 0, 0, 0},
      {"7-card show: six of a suit", 7, false, {"2H", "4H", "6H", "8H", "10H", "QH"}, 6, 0, 0, 0, 0, 0, 6},
      {"7-card show: five of a suit", 7, false, {"2H", "4H", "6H", "8H", "10H", "QS"}, 5, 0, 0, 0, 0, 0, 5},
      {"7-card show: four of a suit", 7, false, {"2H", "4H", "6H", "8H", "10S", "QS"}, 4, 0, 0, 0, 0, 0, 4},
      {"7-card show: three of a suit is nothing", 7, false, {"2H", "4H", "6H", "8S", "10S", "QC"}, 0, 0, 0, 0, 0, 0, 0},
      // A-2-3-9, 2-3-10 and 2-3-J make fifteen; the two runs of three both score.
      {"7-card show: two separate runs of three", 7, false, {"AH", "2C", "3D", "9S", "10H", "JC"}, 12, 6, 0, 0, 0, 6, 0},
      {"5-card show: four of a suit", 5, false, {"2H", "4H", "6H", "8H"}, 4, 0, 0, 0, 0, 0, 4},
      {"5-card show: three of four share a suit", 5, false, {"2H", "4H", "6H", "8S"}, 3, 0, 0, 0, 0, 0, 3},
      {"two threes of a kind", 7, false, {"9H", "9C", "9D", "KS", "KH", "KC"}, 12, 0, 0, 12, 0, 0, 0},
  };
  for (const ShowCase& c : cases) {
    Rows rows(c.cards);
    ShowBreakdown b;
    const Valuation value = Count(rows, c.crib, c.variant, &b);
    EXPECT_EQ(RoundToPoints(value), c.points) << c.name;
    const int expected[] = {c.fifteens, c.pairs, c.threes, c.fours, c.runs, c.flush, 0};
    for (int e = kFifteens; e <= kJack; ++e) EXPECT_EQ(b[e], expected[e - 1]) << c.name << " entry " << e;
    EXPECT_LT(value - c.points * kPoint, kPoint / 2) << c.name << ": valuation terms must stay below one half";
  }
}

TEST(CountHand, ValuationTermsAreExact) {
  struct Case {
    const char* name;
    int variant;
    std::initializer_list<const char*> cards;
    Valuation units;
  };
  const Case cases[] = {
      // 8 points; J-Q neighbours 0.01; low cards (5 + 5) x 0.00001.
      {"kept 5 5 J Q", 6, {"5H", "QH", "5C", "JS"}, 10 * kPoint + 1000 + 10},
      // three hearts of four 0.01, three pairs two apart 0.003, low cards 0.0002.
      {"three of a suit in four kept", 6, {"2H", "4H", "6H", "8C"}, 1000 + 300 + 20},
      // a pair two apart counts for any two cards, not only neighbours: 4-6 twice
      {"two apart across a pair", 6, {"4H", "6C", "6D", "KS"}, 2 * kPoint + 200 + 14},
      // 5-card valuation of three kept: three of a suit scores 3 points
      {"three kept of one suit", 5, {"2H", "4H", "8H"}, 3 * kPoint + 100 + 16},
      // a run found: no near-run terms, only the low cards
      {"run kept", 6, {"2H", "3C", "4D", "7S"}, 3 * kPoint + 8 + 7 + 6 + 3},
  };
  for (const Case& c : cases) EXPECT_EQ(Count(Rows(c.cards), false, c.variant), c.units) << c.name;
}

TEST(CountHand, SevenCardValuationAddsThreeOfASuitOnlyWhenNoFlushScored) {
  Rows three{"KH", "QH", "9H", "2C", "4D"};
  EXPECT_EQ(Count(three, false, 7) - Count(three, false, 6), kHundredth);
  Rows four{"KH", "QH", "9H", "2H", "4D"};
  EXPECT_EQ(Count(four, false, 7), Count(four, false, 6));
  EXPECT_EQ(Count(three, true, 7), Count(three, true, 6));  // never in the crib
}

TEST(CountHand, CountThreeFillsNoBreakdown) {
  Rows fives{"5H", "5C", "5D"};
  ShowBreakdown b;
  b[kPairs] = 9;
  EXPECT_EQ(RoundToPoints(Count(fives, false, 5, &b)), 8);  // three of a kind 6 and fifteen 2
  for (int e = kFifteens; e <= kJack; ++e) EXPECT_EQ(b[e], 0);
}

TEST(CountHand, CallersRowsStayUnchangedAndEmptySlotsSortBehind) {
  Rows rows{"KS", "5H", "AC", "10D", "AH", "2C"};
  ClearSlot(rows.cards, rows.ranks, rows.values, 1);
  ClearSlot(rows.cards, rows.ranks, rows.values, 4);
  const Rows before = rows;
  ShowBreakdown b;
  CountHand(4, rows.cards, rows.ranks, b, false, 6, rows.values);
  EXPECT_EQ(rows.cards, before.cards);
  EXPECT_EQ(rows.ranks, before.ranks);
  EXPECT_EQ(rows.values, before.values);
  // A, A, 2, 5 are counted: the pair, the A-2 neighbours and the low cards.
  EXPECT_EQ(CountHandUnits(4, rows.cards, rows.ranks, rows.values, false, 6, nullptr),
            2 * kPoint + kHundredth + 9 + 9 + 8 + 5);
}

}  // namespace
}  // namespace ruzaduvo::engine::testing
