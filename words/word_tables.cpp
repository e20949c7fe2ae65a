/*
 * Answers text lookups in the word tables, by stored index or by English entry, and builds picture
 * names from a language's code. A compile-time permutation of the stored indexes, sorted by
 * English entry, lets FindIndex binary-search for the first stored table of an English text.
 * TextAt, FindTable and Text are built on TableAt and FindIndex. Compile-time checks tie each
 * named index to its English entry, so a change in the data that moves a named table fails to
 * compile. LanguageWords tries a short override list before the plain English lookup, so a doubly
 * stored key reaches the table the engine means.
 */
#include "words/word_tables.h"

#include <algorithm>
#include <cstdint>

#include "words/word_table_data.h"

namespace ruzaduvo::words {
namespace {

using detail::kTables;

// No bounds check: callers must pass an index below kTableCount, as Names and the permutation
// below do.
constexpr std::string_view EnglishAt(std::size_t index) { return kTables[index][kEnglish.Index()]; }

// Stored indexes ordered by English entry, equal entries by stored index, so
// that a binary search finds the first stored table of an English text.
constexpr std::array<std::uint16_t, kTableCount> kByEnglish = [] {
  std::array<std::uint16_t, kTableCount> order{};
  // Starts as the identity order; std::uint16_t holds every index because kTableCount is 383.
  for (std::size_t i = 0; i < kTableCount; ++i) order[i] = static_cast<std::uint16_t>(i);
  std::sort(order.begin(), order.end(), [](std::uint16_t a, std::uint16_t b) {
    const std::string_view ea = EnglishAt(a);
    const std::string_view eb = EnglishAt(b);
    // std::sort is not stable, so the index tie-break fixes the order of equal entries: "Nick" at
    // 101 sorts before "Nick" at 133, and lower_bound then lands on 101.
    return ea < eb || (ea == eb && a < b);
  });
  return order;
}();

// The named indexes must name the tables they say.
constexpr bool Names(std::size_t index, std::string_view english) {
  // Testing the range first keeps EnglishAt in bounds, so a bad index fails the static_assert
  // rather than reading past the array.
  return index < kTableCount && EnglishAt(index) == english;
}
static_assert(Names(table::kScoreClubHeader, "Score"));
static_assert(Names(table::kExitToMenu, "Exit to menu"));
static_assert(Names(table::kCardsTab, "Cards"));
static_assert(Names(table::kPlayerCaption, "Player"));
static_assert(Names(table::kExpectationOfServer, "Expectation of the server..."));
static_assert(Names(table::kPleaseWaitLan, "Please, wait..."));
static_assert(Names(table::kClosePlain, "Close"));
static_assert(Names(table::kPassportNick, "Nick"));
static_assert(Names(table::kPassportCountry, "Country"));
static_assert(Names(table::kPassportCity, "City"));
static_assert(Names(table::kPassportSex, "Sex"));
static_assert(Names(table::kAccountNick, "Nick"));
static_assert(Names(table::kAccountCountry, "Country"));
static_assert(Names(table::kAccountCity, "City"));
static_assert(Names(table::kAccountSex, "Sex"));
static_assert(Names(table::kAccountGame, "Game"));
static_assert(Names(table::kAccountPlayer, "Player"));
static_assert(Names(table::kAccountRating, "Rating"));
static_assert(Names(table::kCloseAccount, "Close"));
static_assert(Names(table::kClassical1, "Classical-1"));
// 213 + 47 = 260, the last of the 48 card set names.
static_assert(Names(table::kClassical1 + 47, "Czech"));
static_assert(Names(table::kCarpetBack, "Carpet"));
static_assert(Names(table::kCarpetBackground, "Carpet"));
static_assert(Names(table::kCardsSalute, "Cards"));
static_assert(Names(table::kPleaseWaitOnline, "Please, wait..."));
static_assert(Names(table::kHistoryPlayer, "Player"));
static_assert(Names(table::kHistoryGames, "Games"));
static_assert(Names(table::kHistoryRating, "Rating"));
static_assert(Names(table::kRoundHintGame, "Game"));
static_assert(Names(table::kToBeginOfRound, "To Begin of Round"));
static_assert(Names(table::kRound, "Round:"));
static_assert(Names(table::kNextRound, "Next Round"));
static_assert(Names(table::kCarryTwoCards, "Carry two cards"));
static_assert(Names(table::kCarryOneCard, "Carry one card"));
static_assert(Names(table::kSkip, "Skip"));
static_assert(Names(table::kFifteenPlay, "15"));
static_assert(Names(table::kPair, "Pair"));
static_assert(Names(table::kThree, "Three"));
static_assert(Names(table::kQuarta, "Quarta"));
static_assert(Names(table::kRun, "Run"));
static_assert(Names(table::kLast, "Last"));
static_assert(Names(table::kThirtyOne, "31"));
static_assert(Names(table::kForShow, "For show"));
static_assert(Names(table::kForCrib, "For Crib"));
static_assert(Names(table::kTotalOfGame, "Total of game"));
static_assert(Names(table::kForJack, "For Jack"));
static_assert(Names(table::kFifteenLabel, "Fifteen:"));
static_assert(Names(table::kPairsLabel, "Pairs 2,3,4:"));
static_assert(Names(table::kRunsLabel, "Runs:"));
static_assert(Names(table::kFlushLabel, "Flush:"));
static_assert(Names(table::kJackLabel, "Jack:"));
static_assert(Names(table::kGamesPlayedWithPc, "Games played with PC"));
static_assert(Names(table::kGamesPlayedWithPcIndicator, "Games played with PC"));
static_assert(Names(table::kPlayerInterrupted, "Player"));
static_assert(Names(table::kPlayerTimeUp, "Player"));
static_assert(Names(table::kTourScore, "Score"));
static_assert(Names(table::kTourRating, "Rating"));
static_assert(Names(table::kTourGames, "Games"));

// English keys the engine uses that are stored more than once, with the table
// the engine means.
struct EngineChoice {
  std::string_view english;
  std::size_t index;
};
// Checked before the English lookup, because FindIndex on "Game" returns the first stored "Game"
// table (147 or earlier), not the round hint at 318.
constexpr EngineChoice kEngineChoices[] = {
    {"Game", table::kRoundHintGame},
};

}  // namespace

std::string LanguagePicture(std::string_view base, Language language) {
  std::string name(base);
  name += language.Code();
  return name;
}

std::string FlagPicture(Language language) {
  // Both languages have the picture code "Eng", so LanguagePicture would give "FlagOEng"; they get
  // their own flags instead.
  if (language == kJapanese) return "FlagOJap";
  if (language == kKorean) return "FlagOKor";
  return LanguagePicture("FlagO", language);
}

const WordTable* TableAt(std::size_t index) {
  return index < kTableCount ? &kTables[index] : nullptr;
}

std::optional<std::size_t> FindIndex(std::string_view english) {
  // The comparator takes a stored index and the key, and the search returns the first sorted
  // position whose English entry is not less than the key.
  const auto it = std::lower_bound(kByEnglish.begin(), kByEnglish.end(), english,
                                   [](std::uint16_t index, std::string_view key) { return EnglishAt(index) < key; });
  // The position found may hold a greater entry or be the end, so equality must be checked before
  // it counts as a match.
  if (it == kByEnglish.end() || EnglishAt(*it) != english) return std::nullopt;
  return *it;
}

const WordTable* FindTable(std::string_view english) {
  const std::optional<std::size_t> index = FindIndex(english);
  return index ? &kTables[*index] : nullptr;
}

std::string_view TextAt(std::size_t index, Language language) {
  const WordTable* table = TableAt(index);
  // Language.Index() stays in 0..9 because FromIndex maps bad indexes to English, so only the
  // table index needs the null check.
  return table ? (*table)[language.Index()] : std::string_view{};
}

std::string_view Text(std::string_view english, Language language) {
  const WordTable* table = FindTable(english);
  // An unknown key comes back as the caller's own view, so it lives only as long as the caller's
  // string.
  return table ? (*table)[language.Index()] : english;
}

std::string_view LanguageWords::Word(std::string_view english) const {
  for (const EngineChoice& choice : kEngineChoices) {
    // A matched key never falls through to Text, even when the chosen table's entry is empty.
    if (choice.english == english) return TextAt(choice.index, language_);
  }
  return Text(english, language_);
}

}  // namespace ruzaduvo::words
