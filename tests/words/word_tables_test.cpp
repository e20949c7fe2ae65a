/*
 * Checks the 383 word tables, which hold one entry per language and are read by index with TableAt
 * and TextAt or by English text with FindIndex, FindTable and Text. Helpers decode UTF-8, sort
 * code points into scripts and read the expected English entries from a text file. The tests use
 * them to check encoding, script, the punctuation kept for joining, and which translations may
 * equal the English. They also check that lookups return the first stored table and give an
 * unknown text back, and that LanguageWords follows SetLanguage with views into the constant
 * tables.
 */
#include "words/word_tables.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

namespace ruzaduvo::words {
namespace {

// Two-letter tags in language-index order (0 English, 1 Russian, 5 Chinese, 8 Japanese, 9 Korean);
// used in failure messages and matched against the allow list's language column.
constexpr std::string_view kLanguageTag[kLanguageCount] = {"en", "ru", "de", "fr", "es",
                                                            "zh", "it", "cs", "ja", "ko"};

// Failure label naming the table by index and English text, e.g. table 4 ("History"), ru.
std::string Describe(std::size_t index, int language) {
  return "table " + std::to_string(index) + " (\"" + std::string(TextAt(index, kEnglish)) + "\"), " +
         std::string(kLanguageTag[language]);
}

// The English entries as the game's text list writes them: one quoted entry
// a line, with \" for a quotation mark and \n, \r for the line-break bytes.
std::vector<std::string> ReadEnglishEntries() {
  // If the file can't be opened, getline fails at once and the list is empty, which the size
  // assertion in the caller then reports.
  std::ifstream in(WORDS_TEST_ENGLISH_ENTRIES);
  std::vector<std::string> entries;
  std::string line;
  while (std::getline(in, line)) {
    // A malformed line is reported and skipped, so every later entry shifts one place against the
    // table order.
    if (line.size() < 2 || line.front() != '"' || line.back() != '"') {
      ADD_FAILURE() << "malformed line: " << line;
      continue;
    }
    std::string text;
    // Walks only the bytes between the outer quotation marks.
    for (std::size_t i = 1; i + 1 < line.size(); ++i) {
      // The i + 2 test keeps a backslash that sits just before the closing quote as a literal
      // byte; in "a\"b" (size 6) the backslash at 2 passes with 4 < 6, so the quote after it
      // becomes text.
      if (line[i] == '\\' && i + 2 < line.size()) {
        const char c = line[++i];
        // Only n and r become control bytes; any other escaped byte, such as a quotation mark or a
        // backslash, is kept as it is.
        text += c == 'n' ? '\n' : c == 'r' ? '\r' : c;
      } else {
        text += line[i];
      }
    }
    entries.push_back(text);
  }
  return entries;
}

// Decodes UTF-8; false for a malformed sequence.
bool DecodeUtf8(std::string_view text, std::vector<char32_t>& out) {
  out.clear();
  for (std::size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    // The lead byte gives the count of continuation bytes: 0xxxxxxx none, 110xxxxx one, 1110xxxx
    // two, 11110xxx three; any other lead, a stray continuation byte included, fails.
    const int extra = lead < 0x80 ? 0 : (lead >> 5) == 0x6 ? 1 : (lead >> 4) == 0xE ? 2 : (lead >> 3) == 0x1E ? 3 : -1;
    // Rejects a sequence cut off by the end of the text.
    if (extra < 0 || text.size() - i < static_cast<std::size_t>(extra) + 1) return false;
    // Keeps the payload bits of the lead: 0x3F >> 1 is 0x1F for two bytes, 0x0F for three, 0x07
    // for four. E.g. D0 99: 0xD0 & 0x1F = 0x10, then (0x10 << 6) | 0x19 = U+0419.
    char32_t cp = extra == 0 ? lead : lead & (0x3F >> extra);
    for (int k = 1; k <= extra; ++k) {
      const auto next = static_cast<unsigned char>(text[i + k]);
      // Each continuation byte must have the form 10xxxxxx.
      if ((next & 0xC0) != 0x80) return false;
      cp = (cp << 6) | (next & 0x3F);
    }
    out.push_back(cp);
    i += extra + 1;
  }
  return true;
}

// Which scripts occur in one text; several flags may be set at once, and digits and punctuation
// set none.
struct Scripts {
  bool cyrillic = false, ideograph = false, kana = false, hangul = false, latinLetter = false;
};

// Uses Unicode block ranges: Cyrillic, CJK unified ideographs, hiragana with katakana, Hangul
// syllables with Jamo, and ASCII letters plus U+00C0 to U+017F for accented Latin.
Scripts ScriptsOf(const std::vector<char32_t>& cps) {
  Scripts s;
  for (char32_t c : cps) {
    if (c >= 0x0400 && c <= 0x04FF) s.cyrillic = true;
    if (c >= 0x4E00 && c <= 0x9FFF) s.ideograph = true;
    if (c >= 0x3040 && c <= 0x30FF) s.kana = true;
    if ((c >= 0xAC00 && c <= 0xD7AF) || (c >= 0x1100 && c <= 0x11FF)) s.hangul = true;
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= 0xC0 && c <= 0x17F)) s.latinLetter = true;
  }
  return s;
}

TEST(WordTables, EveryTableHoldsTenNonEmptyEntriesOfValidUtf8) {
  // Pinning the count makes any added or dropped table fail here first.
  ASSERT_EQ(kTableCount, 383u);
  // One past the end is a null table and an empty text, not an error.
  EXPECT_EQ(TableAt(kTableCount), nullptr);
  EXPECT_EQ(TextAt(kTableCount, kRussian), "");
  std::vector<char32_t> cps;
  for (std::size_t i = 0; i < kTableCount; ++i) {
    const WordTable* table = TableAt(i);
    ASSERT_NE(table, nullptr);
    for (int lang = 0; lang < kLanguageCount; ++lang) {
      // The punctuation test below calls front and back on these entries, which relies on this
      // non-empty check.
      EXPECT_FALSE((*table)[lang].empty()) << Describe(i, lang);
      EXPECT_TRUE(DecodeUtf8((*table)[lang], cps)) << Describe(i, lang);
    }
  }
}

TEST(WordTables, EnglishEntriesAreTheGameTextsInStoredOrder) {
  const std::vector<std::string> expected = ReadEnglishEntries();
  // One line per table is required, and the comparison is by position, so order matters as well as
  // content.
  ASSERT_EQ(expected.size(), kTableCount);
  for (std::size_t i = 0; i < kTableCount; ++i) {
    EXPECT_EQ(TextAt(i, kEnglish), expected[i]) << "table " << i;
  }
}

// Texts that may read the same as the English one, and in which languages.
struct SameAsEnglish {
  std::string_view english;
  std::string_view languages;
  std::string_view reason;
};
constexpr SameAsEnglish kMayStayEnglish[] = {
    {"15", "ru de fr es zh it cs ja ko", "a number"},
    {"31", "ru de fr es zh it cs ja ko", "a number"},
    {"Mr.X", "ru de fr es zh it cs ja ko", "the default player name, kept in Latin letters"},
    {"Moxs", "de fr es it", "the name of the maker's currency"},
    {"Chat", "de es it cs", "the word these languages use"},
    {"Radio", "de fr es it", "the same word in these languages"},
    {"Multimedia", "de es it", "the same word in these languages"},
    {"Casino", "de fr es", "the same word in these languages"},
    {"Client", "de fr it", "the network term these languages use"},
    {"Server", "de it cs", "the network term these languages use"},
    {"Server / Client", "de it", "the network terms these languages use"},
    {"Options", "fr", "French word spelled the same"},
    {"Mode", "fr", "French word spelled the same"},
    {"Type", "fr", "French word spelled the same"},
    {"Date", "fr", "French word spelled the same"},
    {"Table", "fr", "French word spelled the same"},
    {"Europe", "fr", "French name spelled the same"},
    {"Violet", "fr", "French colour name spelled the same"},
    {"General", "es", "Spanish word spelled the same"},
    {"Asia", "es it", "the continent's name in these languages"},
    {"Africa", "it", "the continent's name in Italian"},
    {"Oceania", "it", "the continent's name in Italian"},
    {"Password", "it", "Italian uses the English word"},
    {"Design", "de", "German uses the English word"},
    {"Flush:", "de", "the hand's name among German card players"},
    {"Satin", "de fr", "the same word in these languages"},
    {"Ornament", "de cs", "the same word in these languages"},
    {"Baronesse", "de", "a card set's name, German already"},
    {"Frankfurt", "de cs", "a city's name, spelled the same"},
    {"Corona", "de fr es it cs", "a card set's name"},
    {"Shakespeare", "de fr es it cs", "a person's name"},
    {"Big Ben", "de fr es it cs", "a landmark's name"},
    {"Diana", "de es it cs", "a person's name"},
    {"Maya", "de fr es it", "a people's name, spelled the same"},
    {"Playboy", "de fr es it cs", "a card set's name"},
    {"Doods", "de fr es it cs", "a card set's name"},
};

// Only the first row with this English text counts, and the tag is found as a substring of the
// languages column, e.g. "Satin" gives true for fr and false for it.
bool MayStayEnglish(std::string_view english, int language) {
  for (const SameAsEnglish& entry : kMayStayEnglish) {
    if (entry.english == english) return entry.languages.find(kLanguageTag[language]) != std::string_view::npos;
  }
  return false;
}

TEST(WordTables, TranslationsDifferFromEnglishOutsideTheAllowList) {
  for (std::size_t i = 0; i < kTableCount; ++i) {
    const std::string_view english = TextAt(i, kEnglish);
    // Starts at 1 to skip English itself.
    for (int lang = 1; lang < kLanguageCount; ++lang) {
      const std::string_view text = TextAt(i, Language::FromIndex(lang));
      if (text == english) {
        EXPECT_TRUE(MayStayEnglish(english, lang)) << Describe(i, lang) << " is left in English";
      }
    }
  }
  // An allow-list row that no longer matches anything is stale.
  for (const SameAsEnglish& entry : kMayStayEnglish) {
    // Each row must still name a stored English text; after a rewording FindIndex finds nothing
    // and the row's reason is printed.
    EXPECT_TRUE(FindIndex(entry.english).has_value()) << entry.english << ": " << entry.reason;
  }
}

TEST(WordTables, EachLanguageIsWrittenInItsOwnScript) {
  std::vector<char32_t> cps;
  for (std::size_t i = 0; i < kTableCount; ++i) {
    const std::string_view english = TextAt(i, kEnglish);
    // Numbers and the default player name stay in Latin letters everywhere, so they are exempt
    // from showing a language's own script.
    const bool latinEverywhere = english == "15" || english == "31" || english == "Mr.X";
    for (int lang = 1; lang < kLanguageCount; ++lang) {
      ASSERT_TRUE(DecodeUtf8(TextAt(i, Language::FromIndex(lang)), cps));
      const Scripts s = ScriptsOf(cps);
      const std::string where = Describe(i, lang);
      // Russian, Chinese, Japanese and Korean must each show their own script and none of the
      // others'; Latin letters are never forbidden. Japanese may use ideographs alone, and the
      // Latin-script languages are only checked to carry no other script.
      switch (lang) {
        case 1:  // Russian
          EXPECT_TRUE(s.cyrillic || latinEverywhere) << where;
          EXPECT_FALSE(s.ideograph || s.kana || s.hangul) << where;
          break;
        case 5:  // Chinese
          EXPECT_TRUE(s.ideograph || latinEverywhere) << where;
          EXPECT_FALSE(s.cyrillic || s.kana || s.hangul) << where;
          break;
        case 8:  // Japanese
          EXPECT_TRUE(s.kana || s.ideograph || latinEverywhere) << where;
          EXPECT_FALSE(s.cyrillic || s.hangul) << where;
          break;
        case 9:  // Korean
          EXPECT_TRUE(s.hangul || latinEverywhere) << where;
          EXPECT_FALSE(s.cyrillic || s.ideograph || s.kana) << where;
          break;
        default:  // German, French, Spanish, Italian, Czech
          EXPECT_FALSE(s.cyrillic || s.ideograph || s.kana || s.hangul) << where;
          break;
      }
    }
  }
}

TEST(WordTables, RussianEntriesAreTheGameOwnWording) {
  struct Case {
    std::size_t index;
    std::string_view english, russian;
  };
  const Case cases[] = {
      {4, "History", "История"},
      {8, "Exit to menu", "Выход в меню"},
      {12, "General score", "Общий Счёт"},
      {13, "To change a name", "Изменить имя"},
      {31, "The completion of game", "Окончание Игры"},
      {70, "Can`t find the file", "Не могу найти файл"},
      {71, "Can`t save options!", "Не могу сохранить опции!"},
      {79, "Multiplayer", "Сетевая игра"},
      {87, "Download", "Скачать"},
      {122, "I like this game!", "Мне нравится эта игра!"},
      {147, "Game", "Игра"},
      {188, "To change decks", "Менять рубашки"},
      {189, "Always one", "Всегда одна"},
      {190, "Random", "Случайно"},
      {213, "Classical-1", "Классические"},
      {214, "Medieval-1", "Средневековые"},
      {215, "Modern", "Современные"},
      {318, "Game", "Кон"},
      {319, "To Begin of Round", "Начало Раунда"},
      {320, "Round:", "Раунд:"},
      {321, "Next Round", "Следующий Раунд"},
      {325, "5 cards", "5 карт"},
      {326, "6 cards", "6 карт"},
      {327, "7 cards", "7 карт"},
      {328, "Carry two cards", "Снесите две карты"},
      {329, "Carry one card", "Снесите одну карту"},
      {330, "Skip", "Пропускаю"},
      {331, "15", "15"},
      {332, "Pair", "Пара"},
      {333, "Three", "Тройка"},
      {334, "Quarta", "Кварта"},
      {335, "Run", "Секвенс"},
      {336, "Last", "Последняя"},
      {337, "31", "31"},
      {338, "For show", "Хваленка"},
      {339, "For Crib", "За Криб"},
      {340, "Total of game", "Итог кона"},
      {341, "For Jack", "За Валет"},
      {342, "Fifteen:", "Пятнадцать:"},
      {343, "Pairs 2,3,4:", "Пары 2,3,4:"},
      {344, "Runs:", "Секвенсы:"},
      {345, "Flush:", "Флеш:"},
      {346, "Jack:", "Валет:"},
      {347, "Radio", "Радио"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(TextAt(c.index, kEnglish), c.english) << c.index;
    EXPECT_EQ(TextAt(c.index, kRussian), c.russian) << c.english;
  }
}

// How each language writes a trailing colon and a trailing ellipsis.
constexpr std::string_view kColon[kLanguageCount] = {":", ":", ":", ":", ":", "：", ":", ":", "：", ":"};
// Chinese ends with two ellipsis characters, Japanese with one, and every other language with
// three full stops.
constexpr std::string_view kEllipsis[kLanguageCount] = {"...", "...", "...", "...", "...",
                                                        "……",  "...", "...", "…",   "..."};

// Only blanks at the end are trimmed, so "Round: " still counts as ending in a colon.
std::string_view TrimTrailingBlanks(std::string_view s) {
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  return s;
}

// Counts non-overlapping matches, e.g. CountOf("aaaa", "aa") is 2.
std::size_t CountOf(std::string_view s, std::string_view part) {
  std::size_t n = 0;
  for (std::size_t at = s.find(part); at != std::string_view::npos; at = s.find(part, at + part.size())) ++n;
  return n;
}

// Callers append numbers, names and other texts to these entries, so the
// blanks at either end, the closing colon or ellipsis, the line breaks and the
// quotation marks of the English entry are kept in every language.
TEST(WordTables, JoiningPunctuationOfTheEnglishEntryIsKept) {
  for (std::size_t i = 0; i < kTableCount; ++i) {
    const std::string_view english = TextAt(i, kEnglish);
    const std::string_view englishCore = TrimTrailingBlanks(english);
    for (int lang = 1; lang < kLanguageCount; ++lang) {
      const std::string_view text = TextAt(i, Language::FromIndex(lang));
      const std::string where = Describe(i, lang);
      // front and back are valid because the first test proved every entry non-empty.
      EXPECT_EQ(text.front() == ' ', english.front() == ' ') << where << " leading blank";
      EXPECT_EQ(text.back() == ' ', english.back() == ' ') << where << " trailing blank";
      const std::string_view core = TrimTrailingBlanks(text);
      // The ellipsis is tested first and the branches are exclusive; e.g. English "Round: "
      // requires the Chinese entry to end in the full-width colon before its blanks.
      if (englishCore.ends_with("...")) {
        EXPECT_TRUE(core.ends_with(kEllipsis[lang])) << where << " ellipsis";
      } else if (englishCore.ends_with(":")) {
        EXPECT_TRUE(core.ends_with(kColon[lang])) << where << " colon";
      }
      // Line breaks count as the newline-then-carriage-return pair, so a lone byte of either kind
      // is not counted.
      EXPECT_EQ(CountOf(text, "\n\r"), CountOf(english, "\n\r")) << where << " line breaks";
      EXPECT_EQ(CountOf(text, "\""), CountOf(english, "\"")) << where << " quotation marks";
    }
  }
}

TEST(WordTables, FileNamePairFramesTheNameWithQuotationMarks) {
  // value() throws if the opening half is absent, failing the test; the closing half must be the
  // very next table.
  const std::size_t opening = FindIndex("The file \"").value();
  const std::size_t closing = opening + 1;
  // Confirms the next table is the closing half before every language is checked.
  ASSERT_EQ(TextAt(closing, kEnglish).substr(0, 3), "\" h");
  for (int lang = 0; lang < kLanguageCount; ++lang) {
    EXPECT_TRUE(TextAt(opening, Language::FromIndex(lang)).ends_with("\"")) << kLanguageTag[lang];
    EXPECT_TRUE(TextAt(closing, Language::FromIndex(lang)).starts_with("\"")) << kLanguageTag[lang];
  }
}

TEST(WordTables, LookupByEnglishFindsTheFirstStoredTable) {
  for (std::size_t i = 0; i < kTableCount; ++i) {
    const std::string_view english = TextAt(i, kEnglish);
    std::size_t first = 0;
    while (TextAt(first, kEnglish) != english) ++first;
    ASSERT_EQ(FindIndex(english), first) << english;
    EXPECT_EQ(FindTable(english), TableAt(first));
  }
  // Twice-stored texts: the plain lookup gives the first; the index names the other.
  EXPECT_EQ(Text("Game", kRussian), "Игра");
  EXPECT_EQ(TextAt(table::kRoundHintGame, kRussian), "Кон");
  // The named index equals the lookup, so it is the first table with that text.
  EXPECT_EQ(FindIndex("Carpet"), table::kCarpetBack);
}

TEST(WordTables, LookupOfAnUnknownTextGivesTheTextBack) {
  // Matching is exact bytes: case, a leading or trailing blank, any extra character or no stored
  // text at all miss, and the empty text is no key.
  for (std::string_view key : {"Ok", "", "game", "Game ", " Game", "Exit to menu!", "zzz", "\xff\xfe"}) {
    EXPECT_FALSE(FindIndex(key).has_value()) << key;
    EXPECT_EQ(FindTable(key), nullptr) << key;
    // Text falls back to the key itself, so an unknown text is shown as given.
    EXPECT_EQ(Text(key, kGerman), key);
  }
}

TEST(WordTables, EngineWordsFollowTheLanguageSwitch) {
  const std::string_view engineKeys[] = {
      "Exit to menu", "Game", "Expectation of the server...", "To Begin of Round", "Carry two cards",
      "Carry one card", "For Jack", "For show", "For Crib", "Next Round", "Total of game", "Skip", "15",
      "Pair", "Three", "Quarta", "Run", "Last", "31", "Round:", "Fifteen:", "Pairs 2,3,4:", "Runs:",
      "Flush:", "Jack:"};
  LanguageWords words;
  EXPECT_EQ(words.CurrentLanguage(), kEnglish);
  for (int lang = 0; lang < kLanguageCount; ++lang) {
    words.SetLanguage(Language::FromIndex(lang));
    for (std::string_view key : engineKeys) {
      // "Game" is the one key here that LanguageWords maps to the second stored table; kTableCount
      // marks a missing key, which the next assertion reports.
      const std::size_t index = key == "Game" ? table::kRoundHintGame : FindIndex(key).value_or(kTableCount);
      ASSERT_LT(index, kTableCount) << key;
      const std::string_view word = words.Word(key);
      EXPECT_EQ(word, TextAt(index, Language::FromIndex(lang))) << key << " in " << kLanguageTag[lang];
      // The view points into the constant tables, not into a temporary.
      EXPECT_EQ(word.data(), TextAt(index, Language::FromIndex(lang)).data());
    }
    // An unknown key comes back as given in every language.
    EXPECT_EQ(words.Word("Ok"), "Ok");
  }

  // Read through an engine::WordLookup reference, the words still follow each later SetLanguage
  // call, so the language is taken at call time.
  const engine::WordLookup& lookup = words;
  words.SetLanguage(kRussian);
  EXPECT_EQ(lookup.Word("Exit to menu"), "Выход в меню");
  EXPECT_EQ(lookup.Word("Game"), "Кон");
  EXPECT_EQ(lookup.Word("Skip"), "Пропускаю");
  words.SetLanguage(kGerman);
  EXPECT_EQ(lookup.Word("Exit to menu"), "Zurück zum Menü");
  words.SetLanguage(kEnglish);
  EXPECT_EQ(lookup.Word("Game"), "Game");
}

TEST(Language, DamagedIndexReadsAsEnglish) {
  for (int index : {-1, 10, 11, 255, 1000}) {
    // Any index outside 0 to kLanguageCount - 1 is invalid, and FromIndex maps it to English
    // instead of failing.
    EXPECT_FALSE(Language::IsValidIndex(index)) << index;
    EXPECT_EQ(Language::FromIndex(index), kEnglish) << index;
  }
  for (int index = 0; index < kLanguageCount; ++index) {
    EXPECT_EQ(Language::FromIndex(index).Index(), index);
  }
  // A default-constructed Language is English too.
  EXPECT_EQ(Language{}, kEnglish);
}

TEST(Language, PictureNamesAndChooserTexts) {
  struct Case {
    Language language;
    std::string_view code, flag, chooser;
  };
  const Case cases[] = {
      {kEnglish, "Eng", "FlagOEng", "English"},  {kRussian, "Rus", "FlagORus", "Русский"},
      {kGerman, "Deu", "FlagODeu", "Deutsche"},  {kFrench, "Fra", "FlagOFra", "Français"},
      {kSpanish, "Spa", "FlagOSpa", "Español"},  {kChinese, "Chi", "FlagOChi", "中文"},
      {kItalian, "Ita", "FlagOIta", "Italiano"}, {kCzech, "Cze", "FlagOCze", "Čeština"},
      {kJapanese, "Eng", "FlagOJap", "日本"},    {kKorean, "Eng", "FlagOKor", "한국인"},
  };
  // Japanese and Korean have their own flags and chooser texts but the Eng code, so every other
  // picture they request is the English one.
  for (const Case& c : cases) {
    EXPECT_EQ(c.language.Code(), c.code);
    EXPECT_EQ(c.language.ChooserText(), c.chooser);
    EXPECT_EQ(FlagPicture(c.language), c.flag);
    // LanguagePicture appends the code to the prefix, e.g. Cap with Russian gives CapRus; an empty
    // prefix gives the code alone.
    EXPECT_EQ(LanguagePicture("Cap", c.language), "Cap" + std::string(c.code));
  }
  EXPECT_EQ(LanguagePicture("Elite", kRussian), "EliteRus");
  EXPECT_EQ(LanguagePicture("Net__", kKorean), "Net__Eng");
  EXPECT_EQ(LanguagePicture("GFormOpt", kCzech), "GFormOptCze");
  EXPECT_EQ(LanguagePicture("", kFrench), "Fra");
}

}  // namespace
}  // namespace ruzaduvo::words
