// The texts of a chat message: the typed text made safe for the raw form
// the records service is written with, the stamp that says when and from
// which game it came, and the way a stored text is shown again.
#pragma once

#include <chrono>
#include <string>
#include <string_view>

#include "words/word_tables.h"

namespace ruzaduvo::online {

inline constexpr int kChatTextMaxLength = 80;  // characters of a message

// Every character that is not a Latin or Cyrillic letter (А..я, Ё, ё), a
// digit or one of ! ( ) , - . @ _ becomes "_", one for each character (a
// byte that is no UTF-8 counts as one). UTF-8 in and out.
std::string CleanChatText(std::string_view utf8);

// The first `count` characters of a UTF-8 text (a byte that is no UTF-8
// counts as one character).
std::string FirstCharacters(std::string_view utf8, int count);

// A stored text as the chat shows it: every "_" a space.
std::string ShownChatText(std::string_view text);

// "H:MM" + "_" + "dd.mm.yyyy" + "_" + the game's name in `language`,
// cleaned: local time, in the formats the history writes.
std::string ChatStamp(std::chrono::system_clock::time_point when, words::Language language);

}  // namespace ruzaduvo::online
