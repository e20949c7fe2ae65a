#include "words/game_choice_texts.h"

#include <gtest/gtest.h>

namespace ruzaduvo::words {
namespace {

// A text left out of the table would read as empty.
TEST(ChoiceTexts, EveryLanguageHasEveryText) {
  for (int t = 0; t <= static_cast<int>(ChoiceText::HintNone); ++t)
    for (int i = 0; i < kLanguageCount; ++i)
      EXPECT_FALSE(Text(static_cast<ChoiceText>(t), Language::FromIndex(i)).empty()) << t << " " << i;
  EXPECT_EQ(Text(ChoiceText::HintHand, kGerman), "Deine Hand: %1");
  EXPECT_EQ(Text(ChoiceText::Hint, kEnglish), "Hint");
}

}  // namespace
}  // namespace ruzaduvo::words
