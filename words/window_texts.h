// The captions of the main window that ApplyLanguage rewrites: the window
// caption, the menu screen's buttons, the club list header and the pop-up
// menu items, in one language.
#pragma once

#include <string>
#include <string_view>

#include "words/word_tables.h"

namespace ruzaduvo::words {

// The game's title, a table of its own (it is not among the stored ones).
inline constexpr WordTable kGameTitle = {"Ruzaduvo", "Криббедж", "Cribbage", "Cribbage", "Cribbage",
                                         "克里比奇", "Cribbage", "Cribbage", "クリベッジ", "크리비지"};

struct MainWindowTexts {
  std::string_view caption;
  // Menu screen: Button6, Button9, Button10, Button11, BMode, BHistory.
  std::string_view newPlayer, topTen, options, exit, mode, history;
  std::string clubHeader;  // Panel4
  // Pop-up menu: GenCount, Quit, ChangeName, MSpeed, Help, About, MRadio,
  // MChat, and the comment item.
  std::string_view generalScore, exitToMenu, changeName, speed, help, about, radio, chat, comment;
};

// `byRating`: the club list is ordered by rating, and its header says so in
// place of the score.
MainWindowTexts WindowTexts(Language language, bool byRating);

}  // namespace ruzaduvo::words
