// The naming rules of card faces, suit symbols, backs and backgrounds.
#include <gtest/gtest.h>

#include "packs/pack_names.h"

namespace ruzaduvo::packs {
namespace {

// Rank indexes run from two at 0 up to ace at 12 and suit indexes from hearts at 0 to spades at 3,
// so the cases below read as cards rather than bare numbers.
constexpr int kTwo = 0, kTen = 8, kJack = 9, kQueen = 10, kKing = 11, kAce = 12;
constexpr int kHearts = 0, kDiamonds = 1, kClubs = 2, kSpades = 3;

struct FaceCase {
  int set, rank, suit;
  bool large;
  const char* name;
};

// Each case is set, rank, suit, large and the expected name: a suit prefix, a rank part and the
// set's suffix, with "B" closing a large picture. Set 25 splits by rank, "Rhi" on numbered cards
// but "Boy" on jacks, kings and aces, and set 6 gives its ace "Cor" where its ten has "Mod".
TEST(PackNames, FacesFollowPrefixesAndOverrides) {
  const FaceCase cases[] = {
      {0, kQueen, kDiamonds, true, "Bu3QB"},    {0, kTwo, kHearts, false, "Ch02"},
      {0, kAce, kSpades, false, "Pi5A"},        {1, kTwo, kHearts, false, "Ch02Med"},
      {25, kTwo, kHearts, false, "Ch02Rhi"},    {25, kTen, kSpades, false, "Pi10Rhi"},
      {25, kJack, kHearts, false, "Ch2JBoy"},   {25, kKing, kSpades, true, "Pi4KBoyB"},
      {25, kAce, kClubs, false, "Kr5ABoy"},     {6, kTen, kClubs, true, "Kr10ModB"},
      {6, kAce, kClubs, true, "Kr5ACorB"},      {7, kAce, kHearts, false, "Ch5AMod"},
      {10, kQueen, kHearts, false, "Ch3QHis"},  {13, kAce, kDiamonds, false, "Bu5AMod"},
      {19, kTwo, kClubs, false, "Kr02Sea"},     {20, kAce, kClubs, false, "Kr5ASea"},
      {20, kKing, kClubs, false, "Kr4KHea"},    {27, kTwo, kSpades, false, "Pi02Big"},
      {27, kAce, kSpades, false, "Pi5AUSR"},    {17, kTwo, kSpades, true, "Pi02004B"},
      {40, kJack, kDiamonds, true, "Bu2JFraB"}, {47, kTwo, kHearts, false, "Ch02Cze"},
  };
  for (const auto& c : cases) EXPECT_EQ(FaceName(c.set, c.rank, c.suit, c.large), c.name) << "set " << c.set;
}

// Symbols use the whole pip word, the set's suffix (none for set 0) and "B" when large.
TEST(PackNames, SymbolsUsePipPrefixAndSetElevenUsesModern) {
  EXPECT_EQ(SymbolName(0, kHearts, false), "Cher");
  EXPECT_EQ(SymbolName(0, kSpades, true), "PikiB");
  EXPECT_EQ(SymbolName(11, kClubs, false), "KresMod");
  EXPECT_EQ(SymbolName(25, kDiamonds, true), "BubiRhiB");
  EXPECT_EQ(SymbolName(33, kDiamonds, false), "BubiDia");
}

TEST(PackNames, PacksAndWidthsOfCardSets) {
  for (int set = 0; set < kCardSetCount; ++set) {
    // The expectations are worked out here on their own: sets up to 27, plus 40 and 45, are wide;
    // set 0 has an empty pack name because it comes from the program's own resources, sets 1 to 31
    // sit in pack A, 32 to 39 in B and the rest in C.
    const bool wide = set <= 27 || set == 40 || set == 45;
    EXPECT_EQ(IsWideCardSet(set), wide) << set;
    const QString pack = set == 0 ? "" : set <= 31 ? "MoxCards06A.dll" : set <= 39 ? "MoxCards06B.dll" : "MoxCards06C.dll";
    EXPECT_EQ(PackForCardSet(set), pack) << set;
  }
  EXPECT_EQ(CardSet(40).prefix, CardSet(9).prefix);
}

TEST(PackNames, BacksAndBackgrounds) {
  EXPECT_EQ(BackName(0, 7, ""), "Ob07Su");
  EXPECT_EQ(BackName(0, 1, BackSuffix(false, false)), "Ob01MoU");
  EXPECT_EQ(BackName(9, 10, BackSuffix(false, true)), "Ob10XXFloB");
  EXPECT_EQ(BackName(12, 3, BackSuffix(true, false)), "Ob03WeRus");
  // Back sets 8 to 11 hold ten backs each and every other set seven.
  for (int backSet = 0; backSet < kBackSetCount; ++backSet)
    EXPECT_EQ(BackCount(backSet), backSet >= 8 && backSet <= 11 ? 10 : 7) << backSet;
  EXPECT_EQ(BackgroundName(2, 0, false), "FonG");
  EXPECT_EQ(BackgroundName(2, 0, true), "FonGB");
  EXPECT_EQ(BackgroundName(1, 4, false), "Fon01B1");
  EXPECT_EQ(BackgroundName(10, 6, true), "Fon10FiB");
  EXPECT_EQ(BackgroundName(2, 1, false), "Fon02Re");
}

}  // namespace
}  // namespace ruzaduvo::packs
