#include "table/window/ui_words.h"

#include "common/cp1251.h"
#include "common/text_lines.h"

namespace ruzaduvo::table {

namespace {
words::LanguageWords& Lookup() {
  static words::LanguageWords lookup;
  return lookup;
}
}  // namespace

void SetUiLanguage(words::Language language) { Lookup().SetLanguage(language); }
words::Language UiLanguage() { return Lookup().CurrentLanguage(); }
const words::LanguageWords& EngineWords() { return Lookup(); }

QString Word(std::string_view english) { return Utf8(Lookup().Word(english)); }

QString StoredName(std::string_view cp1251) {
  return Utf8(common::Cp1251ToUtf8Lossy(common::TrimRight(cp1251)));
}

}  // namespace ruzaduvo::table
