// The lobby's rules without a window: the seat buttons of a table for every
// way its seats and this player's seat may stand, the game kind of each
// table and the welcome line.
#include "online/windows/tour_seats.h"

#include <gtest/gtest.h>

namespace ruzaduvo::online {
namespace {

// Fills only seats 1 and 2, the two that SeatRule is asked about; the cases use the nick "X" for
// an empty seat.
TMoxTable TableOf(const std::string& nick1, int score1, const std::string& nick2, int score2) {
  TMoxTable t;
  t.Seat[1].Nick = nick1;
  t.Seat[1].Score = score1;
  t.Seat[2].Nick = nick2;
  t.Seat[2].Score = score2;
  return t;
}

using Kind = SeatCaption;
// This player holds no seat at any table.
const std::optional<TourSeatRef> kNone;

// Builds an expected button state. The nick and score stay empty and zero for the kinds that show
// no player.
SeatButtonState S(Kind kind, bool enabled, const std::string& nick = {}, int score = 0) {
  return {kind, enabled, nick, score};
}

// Each case gives a table, the seat this player ("Ann.B") holds, if any, and the expected button
// for both seats. Seat 2 only offers kTake once seat 1 is occupied. Holding a seat at another
// table leaves every button disabled, and the nick match ignores case.
TEST(TourSeatRules, EachSeatOfATable) {
  const struct {
    const char* what;
    TMoxTable table;
    std::optional<TourSeatRef> held;
    SeatButtonState seat1, seat2;
  } cases[] = {
      {"both free, no seat held", TableOf("X", 0, "X", 0), kNone, S(Kind::kTake, true), S(Kind::kFree, false)},
      {"both free, a seat held elsewhere", TableOf("X", 0, "X", 0), TourSeatRef{4, 1}, S(Kind::kTake, false),
       S(Kind::kFree, false)},
      {"another player waits", TableOf("Bert", 12, "X", 0), kNone, S(Kind::kPlayer, false, "Bert", 12),
       S(Kind::kTake, true)},
      {"another player waits, a seat held elsewhere", TableOf("Bert", -7, "X", 0), TourSeatRef{4, 1},
       S(Kind::kPlayer, false, "Bert", -7), S(Kind::kTake, false)},
      {"this player waits at seat 1", TableOf("Ann.B", 5, "X", 0), TourSeatRef{3, 1}, S(Kind::kLogOff, true),
       S(Kind::kTake, false)},
      {"this player's nick in another case", TableOf("ann.b", 5, "X", 0), TourSeatRef{3, 1}, S(Kind::kLogOff, true),
       S(Kind::kTake, false)},
      {"this player at seat 2", TableOf("Bert", 1, "Ann.B", 2), TourSeatRef{3, 2},
       S(Kind::kPlayer, false, "Bert", 1), S(Kind::kPlayer, false, "Ann.B", 2)},
      {"two other players", TableOf("Bert", 1, "Carl", 0), kNone, S(Kind::kPlayer, false, "Bert", 1),
       S(Kind::kPlayer, false, "Carl", 0)},
  };
  // Both seats are checked with the same nick and held seat, so a case fails with its description.
  for (const auto& c : cases) {
    EXPECT_EQ(SeatRule(c.table, 1, "Ann.B", c.held), c.seat1) << c.what;
    EXPECT_EQ(SeatRule(c.table, 2, "Ann.B", c.held), c.seat2) << c.what;
  }
}

// A player waiting at seat 1 of one table cannot press seat 2 of any table:
// not beside another waiting player, not beside itself.
TEST(TourSeatRules, ThePlayerAtSeatOneCannotPressAnySeatTwo) {
  const TourSeatRef held{2, 1};
  for (int table = 1; table <= kTourTables; ++table) {
    // Table 2 is the held one, with Ann.B at seat 1. The other odd tables have Bert waiting, and
    // the even ones are empty, which covers both neighbours of seat 2.
    const TMoxTable t = table == 2 ? TableOf("Ann.B", 0, "X", 0) : TableOf(table % 2 ? "Bert" : "X", 0, "X", 0);
    EXPECT_FALSE(SeatRule(t, 2, "Ann.B", held).enabled) << table;
  }
}

TEST(TourSeatRules, Captions) {
  // The second argument is the language index used in the settings: 0 English, 1 Russian, 2
  // German, as the expected texts show. A default-built state reads "Server Off".
  EXPECT_EQ(SeatCaptionText(S(Kind::kPlayer, false, "Bert", -12), 0), "Bert : -12");
  EXPECT_EQ(SeatCaptionText(S(Kind::kTake, true), 0), "Take the place of");
  EXPECT_EQ(SeatCaptionText(S(Kind::kFree, false), 1), QString::fromUtf8("Свободно"));
  EXPECT_EQ(SeatCaptionText(S(Kind::kLogOff, true), 2), "Platz freigeben");
  EXPECT_EQ(SeatCaptionText(SeatButtonState{}, 0), "Server Off");
}

TEST(TourSeatRules, TablesOneToFourDealFiveCardsFiveToSevenSixAndThenSeven) {
  const int expected[] = {5, 5, 5, 5, 6, 6, 6, 7, 7, 7};
  // Tables count from 1, so table 8 reads expected[7], which is 7 cards.
  for (int table = 1; table <= kTourTables; ++table) EXPECT_EQ(CardsAtTourTable(table), expected[table - 1]) << table;
}

TEST(TourWelcomeLine, UnderscoresAreSpacesAndTheFontShrinksWithTheLength) {
  // The first argument is whether the server answered. When it is false, the text is ignored and
  // "No Connect" is shown.
  EXPECT_EQ(WelcomeText(true, "Welcome_to_the_tournament!", 0), "Welcome to the tournament!");
  EXPECT_EQ(WelcomeText(false, "Welcome", 0), "No Connect");
  EXPECT_EQ(WelcomeText(true, "", 0), "");
  const struct {
    int length, height;
  } cases[] = {{0, 28}, {39, 28}, {40, 24}, {54, 24}, {55, 20}, {200, 20}};
  for (const auto& c : cases) EXPECT_EQ(WelcomeFontHeight(QString(c.length, 'a')), c.height) << c.length;
  // Characters count, not the bytes of their UTF-8 form.
  EXPECT_EQ(WelcomeFontHeight(WelcomeText(true, std::string(20, 'x') + "_Добро_пожаловать!", 0)), 28);
}

}  // namespace
}  // namespace ruzaduvo::online
