#include "words/show_cadence.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <map>

namespace ruzaduvo::words {
namespace {

engine::ShowBreakdown Breakdown(int fifteens, int pairs, int threes, int fours, int runs, int flush, int jack) {
  engine::ShowBreakdown b;
  const int points[] = {0, fifteens, pairs, threes, fours, runs, flush, jack};
  for (int i = 1; i <= 7; ++i) b[i] = static_cast<std::uint8_t>(points[i]);
  return b;
}

TEST(ShowCadence, SaysTheShowAsPlayersCountIt) {
  const struct {
    const char* what;
    engine::ShowBreakdown breakdown;
    const char *english, *german, *russian;
  } cases[] = {
      {"two fifteens, a pair, a run", Breakdown(4, 2, 0, 0, 3, 0, 0),
       "Fifteen two, fifteen four, a pair is six, and a run of three is nine",
       "Fünfzehn zwei, fünfzehn vier, ein Paar macht sechs, und eine Sequenz von drei macht neun",
       "Пятнадцать два, пятнадцать четыре, пара — шесть, и секвенс из трёх — девять"},
      {"fifteens alone", Breakdown(4, 0, 0, 0, 0, 0, 0), "Fifteen two, fifteen four", "Fünfzehn zwei, fünfzehn vier",
       "Пятнадцать два, пятнадцать четыре"},
      {"nothing", Breakdown(0, 0, 0, 0, 0, 0, 0), "No points", "Keine Punkte", "Нет очков"},
      {"the jack alone", Breakdown(0, 0, 0, 0, 0, 0, 1), "One for his nob is one", "Einer für den Buben macht eins",
       "За валета — один"},
      {"a double run: the pair inside the run", Breakdown(0, 2, 0, 0, 6, 0, 0),
       "A pair is two, and a double run of three is eight",
       "Ein Paar macht zwei, und eine doppelte Sequenz von drei macht acht",
       "Пара — два, и двойной секвенс из трёх — восемь"},
      {"a run of four and a flush", Breakdown(0, 0, 0, 0, 4, 4, 0),
       "A run of four is four, and a flush of four is eight",
       "Eine Sequenz von vier macht vier, und ein Flush von vier macht acht",
       "Секвенс из четырёх — четыре, и флеш из четырёх — восемь"},
      {"a pair outside a run of four", Breakdown(0, 2, 0, 0, 4, 0, 0), "A pair is two, and a run of four is six",
       "Ein Paar macht zwei, und eine Sequenz von vier macht sechs", "Пара — два, и секвенс из четырёх — шесть"},
      {"a triple run", Breakdown(0, 0, 6, 0, 9, 0, 0), "Pair royal is six, and a triple run of three is fifteen",
       "Ein Drilling macht sechs, und eine dreifache Sequenz von drei macht fünfzehn",
       "Тройка — шесть, и тройной секвенс из трёх — пятнадцать"},
      {"a double double run", Breakdown(4, 4, 0, 0, 12, 0, 0),
       "Fifteen two, fifteen four, two pairs is eight, and a double double run of three is twenty",
       "Fünfzehn zwei, fünfzehn vier, zwei Paare machen acht, und eine vierfache Sequenz von drei macht zwanzig",
       "Пятнадцать два, пятнадцать четыре, две пары — восемь, и четверной секвенс из трёх — двадцать"},
      {"twenty-nine", Breakdown(16, 0, 0, 12, 0, 0, 1),
       "Fifteen two, fifteen four, fifteen six, fifteen eight, fifteen ten, fifteen twelve, fifteen fourteen, "
       "fifteen sixteen, double pair royal is twenty-eight, and one for his nob is twenty-nine",
       "Fünfzehn zwei, fünfzehn vier, fünfzehn sechs, fünfzehn acht, fünfzehn zehn, fünfzehn zwölf, fünfzehn "
       "vierzehn, fünfzehn sechzehn, ein Vierling macht achtundzwanzig, und einer für den Buben macht neunundzwanzig",
       "Пятнадцать два, пятнадцать четыре, пятнадцать шесть, пятнадцать восемь, пятнадцать десять, пятнадцать "
       "двенадцать, пятнадцать четырнадцать, пятнадцать шестнадцать, каре — двадцать восемь, и за валета — "
       "двадцать девять"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(ShowCadence(c.breakdown, kEnglish), c.english);
    EXPECT_EQ(ShowCadence(c.breakdown, kGerman), c.german);
    EXPECT_EQ(ShowCadence(c.breakdown, kRussian), c.russian);
  }
}

TEST(ShowCadence, EveryLanguageSaysItInItsOwnWords) {
  const engine::ShowBreakdown b = Breakdown(4, 2, 0, 0, 3, 4, 1);
  const std::string english = ShowCadence(b, kEnglish);
  for (int i = 1; i < kLanguageCount; ++i) {
    const std::string text = ShowCadence(b, Language::FromIndex(i));
    EXPECT_FALSE(text.empty()) << i;
    EXPECT_NE(text, english) << i;
  }
}


// The pieces a cadence is spoken from: each one the voice pack can hold (a
// piece of the vocabulary with the same words), or a pause with no words.
TEST(SpokenCadence, PiecesComeFromTheVocabularyAndJoinToTheText) {
  const struct {
    const char* what;
    engine::ShowBreakdown breakdown;
  } shows[] = {
      {"nineteen: no points", Breakdown(0, 0, 0, 0, 0, 0, 0)},
      {"fifteen two and a pair", Breakdown(2, 2, 0, 0, 0, 0, 0)},
      {"fifteens and a run", Breakdown(4, 0, 0, 0, 3, 0, 0)},
      {"a double run of four", Breakdown(0, 2, 0, 0, 8, 0, 0)},
      {"a triple run", Breakdown(2, 0, 6, 0, 9, 0, 0)},
      {"a flush of five and his nob", Breakdown(0, 0, 0, 0, 0, 5, 1)},
      {"two pairs and a run of five", Breakdown(0, 4, 0, 0, 5, 0, 0)},
      {"twenty-nine", Breakdown(16, 0, 0, 12, 0, 0, 1)},
  };
  for (int index = 0; index < kLanguageCount; ++index) {
    const Language language = Language::FromIndex(index);
    std::map<std::string, std::string> vocabulary;
    for (const CadencePiece& piece : CadenceVocabulary(language)) {
      EXPECT_TRUE(vocabulary.emplace(piece.id, piece.text).second) << "twice: " << piece.id;
      const std::string name = CadenceResourceName(piece.id, language);
      const auto plain = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; };
      EXPECT_TRUE(std::all_of(name.begin(), name.end(), plain)) << name;
    }
    for (const auto& show : shows) {
      SCOPED_TRACE(std::string(show.what) + " in " + std::string(language.Code()) + std::to_string(index));
      const std::vector<CadencePiece> pieces = SpokenCadence(show.breakdown, language);
      ASSERT_FALSE(pieces.empty());
      EXPECT_FALSE(pieces.front().id.empty());  // a cadence starts with words
      std::string joined;
      for (const CadencePiece& piece : pieces) {
        joined += piece.text;
        if (piece.id.empty()) continue;
        const auto known = vocabulary.find(piece.id);
        ASSERT_NE(known, vocabulary.end()) << "no recording for " << piece.id;
        EXPECT_EQ(known->second, piece.text) << piece.id;
      }
      // The same words as the written cadence; only the first letter is
      // written as a capital.
      const std::string text = ShowCadence(show.breakdown, language);
      const std::size_t first = joined.empty() ? 0 : (static_cast<unsigned char>(joined[0]) < 0x80 ? 1 : 2);
      EXPECT_EQ(joined.substr(first), text.substr(first));
    }
  }
}

TEST(SpokenCadence, ResourceNames) {
  EXPECT_EQ(CadenceResourceName("N15", kEnglish), "CadN15VoiceEng");
  EXPECT_EQ(CadenceResourceName("RunA", kRussian), "CadRunAVoiceRus");
  EXPECT_EQ(CadenceResourceName("K04", kCzech), "CadK04VoiceCze");
  EXPECT_EQ(CadenceResourceName("NobA", kJapanese), "CadNobAVoiceJap");
  EXPECT_EQ(CadenceResourceName("", kGerman), "");

  // The Russian run: "секвенс из" + length + pause for the dash + total.
  const std::vector<CadencePiece> run = SpokenCadence(Breakdown(0, 0, 0, 0, 3, 0, 0), kRussian);
  const std::vector<CadencePiece> expected = {
      {"RunA", "секвенс из "}, {"K03", "трёх"}, {"", " — "}, {"N03", "три"}};
  EXPECT_EQ(run, expected);
  // A six-card show above 29 names a number the voice pack does not hold.
  const std::vector<CadencePiece> big = SpokenCadence(Breakdown(16, 0, 0, 12, 4, 0, 0), kEnglish);
  EXPECT_EQ(big.back().id, "N32");
}

}  // namespace
}  // namespace ruzaduvo::words
