// The word tables: every text the game shows, in ten languages.
//
// A WordTable holds one text per language, indexed by the language number
// (English 0, Russian 1, German 2, French 3, Spanish 4, Chinese 5, Italian 6,
// Czech 7, Japanese 8, Korean 9). The tables are constant data, stored in a
// fixed order; a table is reached by its stored index or by its English entry.
// Texts are UTF-8.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "engine/table_view.h"

namespace ruzaduvo::words {

inline constexpr int kLanguageCount = 10;
inline constexpr std::size_t kTableCount = 383;

using WordTable = std::array<std::string_view, kLanguageCount>;

// The picture codes of the languages: pictures that carry text exist once per
// code. Japanese and Korean use the English pictures.
inline constexpr WordTable kLanguageCode = {"Eng", "Rus", "Deu", "Fra", "Spa",
                                            "Chi", "Ita", "Cze", "Eng", "Eng"};

// The texts of the language chooser, each in its own language. The chooser is
// never translated.
inline constexpr WordTable kChooserText = {"English", "Русский", "Deutsche", "Français", "Español",
                                           "中文",    "Italiano", "Čeština", "日本",     "한국인"};

// The current user-interface language (the settings keep its index).
class Language {
 public:
  constexpr Language() = default;

  // An index outside 0..9, as a damaged settings file may hold, reads as
  // English.
  static constexpr Language FromIndex(int index) {
    return Language(IsValidIndex(index) ? index : 0);
  }
  static constexpr bool IsValidIndex(int index) { return index >= 0 && index < kLanguageCount; }

  constexpr int Index() const { return index_; }
  constexpr std::string_view Code() const { return kLanguageCode[index_]; }
  constexpr std::string_view ChooserText() const { return kChooserText[index_]; }

  constexpr bool operator==(const Language&) const = default;

 private:
  constexpr explicit Language(int index) : index_(index) {}
  int index_ = 0;
};

inline constexpr Language kEnglish = Language::FromIndex(0);
inline constexpr Language kRussian = Language::FromIndex(1);
inline constexpr Language kGerman = Language::FromIndex(2);
inline constexpr Language kFrench = Language::FromIndex(3);
inline constexpr Language kSpanish = Language::FromIndex(4);
inline constexpr Language kChinese = Language::FromIndex(5);
inline constexpr Language kItalian = Language::FromIndex(6);
inline constexpr Language kCzech = Language::FromIndex(7);
inline constexpr Language kJapanese = Language::FromIndex(8);
inline constexpr Language kKorean = Language::FromIndex(9);

// The name of a picture that carries text: base + the language's picture code
// ("Cap" gives "CapRus" in Russian and "CapEng" in Japanese).
std::string LanguagePicture(std::string_view base, Language language);

// The options dialog's flag: "FlagO" + picture code, except that Japanese and
// Korean have flags of their own, "FlagOJap" and "FlagOKor".
std::string FlagPicture(Language language);

// Stored indexes of the tables that code names directly: those the game
// engine asks for, and the tables whose English entry is stored more than once
// (the plain English lookup finds the first of those; the others are reached
// only by these indexes). The definitions check each index against its
// English entry at compile time.
namespace table {
inline constexpr std::size_t kScoreClubHeader = 7;             // "Score", club list and top ten
inline constexpr std::size_t kExitToMenu = 8;                  // "Exit to menu"
inline constexpr std::size_t kCardsTab = 21;                   // "Cards", options tab
inline constexpr std::size_t kPlayerCaption = 56;              // "Player", game information caption
inline constexpr std::size_t kExpectationOfServer = 78;        // "Expectation of the server..."
inline constexpr std::size_t kPleaseWaitLan = 90;              // "Please, wait...", LAN wait dialog
inline constexpr std::size_t kClosePlain = 96;                 // "Close"
inline constexpr std::size_t kPassportNick = 101;              // "Nick", passport window
inline constexpr std::size_t kPassportCountry = 102;           // "Country", passport window
inline constexpr std::size_t kPassportCity = 103;              // "City", passport window
inline constexpr std::size_t kPassportSex = 104;               // "Sex", passport window
inline constexpr std::size_t kAccountNick = 133;               // "Nick", account window
inline constexpr std::size_t kAccountCountry = 135;            // "Country", account window
inline constexpr std::size_t kAccountCity = 136;               // "City", account window
inline constexpr std::size_t kAccountSex = 137;                // "Sex", account window
inline constexpr std::size_t kAccountGame = 147;               // "Game" (Russian "Игра"), account lists
inline constexpr std::size_t kAccountPlayer = 148;             // "Player", account lists
inline constexpr std::size_t kAccountRating = 149;             // "Rating", account lists
inline constexpr std::size_t kCloseAccount = 186;              // "Close", account window
inline constexpr std::size_t kClassical1 = 213;               // "Classical-1", the first of the 48 card set names
inline constexpr std::size_t kCarpetBack = 266;                // "Carpet", back set
inline constexpr std::size_t kCarpetBackground = 277;          // "Carpet", table background
inline constexpr std::size_t kCardsSalute = 301;               // "Cards", click animation group
inline constexpr std::size_t kPleaseWaitOnline = 302;          // "Please, wait...", network lobby
inline constexpr std::size_t kHistoryPlayer = 312;             // "Player", history column
inline constexpr std::size_t kHistoryGames = 313;              // "Games", history column
inline constexpr std::size_t kHistoryRating = 315;             // "Rating", history column
inline constexpr std::size_t kRoundHintGame = 318;             // "Game" (Russian "Кон"), round label hint
inline constexpr std::size_t kToBeginOfRound = 319;            // "To Begin of Round"
inline constexpr std::size_t kRound = 320;                     // "Round:"
inline constexpr std::size_t kNextRound = 321;                 // "Next Round"
inline constexpr std::size_t kCarryTwoCards = 328;             // "Carry two cards"
inline constexpr std::size_t kCarryOneCard = 329;              // "Carry one card"
inline constexpr std::size_t kSkip = 330;                      // "Skip"
inline constexpr std::size_t kFifteenPlay = 331;               // "15"
inline constexpr std::size_t kPair = 332;                      // "Pair"
inline constexpr std::size_t kThree = 333;                     // "Three"
inline constexpr std::size_t kQuarta = 334;                    // "Quarta"
inline constexpr std::size_t kRun = 335;                       // "Run"
inline constexpr std::size_t kLast = 336;                      // "Last"
inline constexpr std::size_t kThirtyOne = 337;                 // "31"
inline constexpr std::size_t kForShow = 338;                   // "For show"
inline constexpr std::size_t kForCrib = 339;                   // "For Crib"
inline constexpr std::size_t kTotalOfGame = 340;               // "Total of game"
inline constexpr std::size_t kForJack = 341;                   // "For Jack"
inline constexpr std::size_t kFifteenLabel = 342;              // "Fifteen:"
inline constexpr std::size_t kPairsLabel = 343;                // "Pairs 2,3,4:"
inline constexpr std::size_t kRunsLabel = 344;                 // "Runs:"
inline constexpr std::size_t kFlushLabel = 345;                // "Flush:"
inline constexpr std::size_t kJackLabel = 346;                 // "Jack:"
inline constexpr std::size_t kGamesPlayedWithPc = 351;         // "Games played with PC", statistics
inline constexpr std::size_t kGamesPlayedWithPcIndicator = 358;// "Games played with PC", indicators
inline constexpr std::size_t kPlayerInterrupted = 364;         // "Player" + name + "interrupted the game!"
inline constexpr std::size_t kPlayerTimeUp = 368;              // "Player" + name + "time is up!"
inline constexpr std::size_t kTourScore = 379;                 // "Score", tournament top ten order
inline constexpr std::size_t kTourRating = 380;                // "Rating", tournament top ten order
inline constexpr std::size_t kTourGames = 381;                 // "Games", tournament top ten order
}  // namespace table

// The table stored at `index`; nullptr when index >= kTableCount.
const WordTable* TableAt(std::size_t index);

// The stored index of the first table whose English entry is `english`.
std::optional<std::size_t> FindIndex(std::string_view english);

// The first table whose English entry is `english`; nullptr when none has it.
const WordTable* FindTable(std::string_view english);

// The text of the table stored at `index`; empty for an index past the end.
std::string_view TextAt(std::size_t index, Language language);

// The text of the first table whose English entry is `english`, or `english`
// itself when no table has it.
std::string_view Text(std::string_view english, Language language);

// The engine's word lookup in one language, switchable at run time. The
// engine names its texts by their English entries; where such an entry is
// stored twice the table the engine means is chosen ("Game" is the round
// label's hint, Russian "Кон"). Keys that no table has ("Ok") come back as
// they are. The returned views point into constant data.
class LanguageWords final : public engine::WordLookup {
 public:
  explicit LanguageWords(Language language = kEnglish) : language_(language) {}

  void SetLanguage(Language language) { language_ = language; }
  Language CurrentLanguage() const { return language_; }

  std::string_view Word(std::string_view english) const override;

 private:
  Language language_;
};

}  // namespace ruzaduvo::words
