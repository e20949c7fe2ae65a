/*
 * Fills one language's main window captions: most by looking up their English text with Text, the
 * club header and exit-to-menu item by stored index.
 */
#include "words/window_texts.h"

namespace ruzaduvo::words {
namespace {

// Stored index of the club list header, whose columns end with the score word.
constexpr std::size_t kClubHeader = 6;

}  // namespace

MainWindowTexts WindowTexts(Language language, bool byRating) {
  auto text = [language](std::string_view english) { return Text(english, language); };
  MainWindowTexts t;
  t.caption = kGameTitle[language.Index()];
  t.newPlayer = text("New Player");
  t.topTen = text("Top Ten");
  t.options = text("Options");
  t.exit = text("Exit");
  t.mode = text("Mode");
  t.history = text("History");
  // Copied into an owned string, unlike the other fields, because the rating case edits it.
  t.clubHeader = std::string(TextAt(kClubHeader, language));
  if (byRating) {
    // The header ends with the score's word; the rating takes its place.
    const std::string_view score = TextAt(table::kScoreClubHeader, language);
    // rfind takes the last match, the header's final column; if the word is absent the stored
    // header is kept.
    const std::size_t at = t.clubHeader.rfind(score);
    if (at != std::string::npos) t.clubHeader.replace(at, score.size(), text("Rating"));
  }
  t.generalScore = text("General score");
  t.exitToMenu = TextAt(table::kExitToMenu, language);
  t.changeName = text("To change a name");
  t.speed = text("Speed");
  t.help = text("Help");
  t.about = text("About");
  t.radio = text("Radio");
  t.chat = text("Chat");
  t.comment = text("Comment");
  return t;
}

}  // namespace ruzaduvo::words
