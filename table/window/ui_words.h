// The interface language of the run and the texts of the window in it.
#pragma once

#include <QString>
#include <string>
#include <string_view>

#include "words/word_tables.h"

namespace ruzaduvo::table {

void SetUiLanguage(words::Language language);
words::Language UiLanguage();
// The engine's lookup, following the interface language.
const words::LanguageWords& EngineWords();

// The text of a word table in the interface language, by its English entry.
QString Word(std::string_view english);
inline QString Utf8(std::string_view text) { return QString::fromUtf8(text.data(), qsizetype(text.size())); }
// A player's name as stored (Windows-1251) for the screen, without trailing blanks.
QString StoredName(std::string_view cp1251);

}  // namespace ruzaduvo::table
