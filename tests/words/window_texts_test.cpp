/*
 * Checks the main-window texts that WindowTexts builds for a language and a flag, against fixed
 * strings and against the word tables' Text lookup.
 */
#include "words/window_texts.h"

#include <gtest/gtest.h>

namespace ruzaduvo::words {
namespace {

TEST(WindowTexts, EveryLanguageHasEveryCaption) {
  for (int i = 0; i < kLanguageCount; ++i) {
    // SCOPED_TRACE adds the language index to every failure inside the loop.
    SCOPED_TRACE(i);
    const Language language = Language::FromIndex(i);
    const MainWindowTexts t = WindowTexts(language, false);
    for (std::string_view text : {t.caption, t.newPlayer, t.topTen, t.options, t.exit, t.mode, t.history,
                                  t.generalScore, t.exitToMenu, t.changeName, t.speed, t.help, t.about, t.radio,
                                  t.chat, t.comment})
      EXPECT_FALSE(text.empty());
    // Ties the options caption to the table entry for "Options", so the window and the tables must
    // agree.
    EXPECT_EQ(t.options, Text("Options", language));
  }
}

TEST(WindowTexts, TheClubHeaderNamesTheRatingWhenTheListIsOrderedByIt) {
  const struct {
    Language language;
    const char* byScore;
    const char* byRating;
  } cases[] = {
      {kEnglish, " The members of club    Games    Score ", " The members of club    Games    Rating "},
      {kRussian, " Члены клуба    Игры    Очки ", " Члены клуба    Игры    Рейтинг "},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(WindowTexts(c.language, false).clubHeader, c.byScore);
    // With true the header carries the rating word instead of the score word; the blanks around
    // each column word are part of the expected text.
    EXPECT_EQ(WindowTexts(c.language, true).clubHeader, c.byRating);
  }
  // In every language the rating replaces the score's word.
  for (int i = 0; i < kLanguageCount; ++i) {
    const Language language = Language::FromIndex(i);
    // Only containment is checked, so other languages need the translated "Rating" somewhere in
    // the header, not a fixed layout.
    EXPECT_NE(WindowTexts(language, true).clubHeader.find(Text("Rating", language)), std::string::npos) << i;
  }
}

TEST(WindowTexts, TheCaptionIsTheGamesOwnTitle) {
  EXPECT_EQ(WindowTexts(kEnglish, false).caption, "Ruzaduvo");
  EXPECT_EQ(WindowTexts(kRussian, false).caption, "Криббедж");
  EXPECT_EQ(WindowTexts(kEnglish, false).exitToMenu, "Exit to menu");
}

}  // namespace
}  // namespace ruzaduvo::words
