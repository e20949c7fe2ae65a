#include "words/show_cadence.h"

#include <array>
#include <string_view>
#include <vector>

namespace ruzaduvo::words {
namespace {

// The phrases of one language. %t is the running total, %k a run's length
// (or a flush's size), %c how many runs of that length there are.
struct Phrases {
  std::array<const char*, 30> numbers;  // 0..29 as words; empty: digits
  std::array<const char*, 7> lengths;   // a run's or flush's length 3..6 where it differs from `numbers`
  const char* fifteen;
  const char* pair;
  std::array<const char*, 2> morePairs;  // two and three pairs
  const char* royal;                     // three of a kind
  const char* doubleRoyal;               // four of a kind
  std::array<const char*, 3> multiRun;   // a run of the length held 2, 3 and 4 ways
  const char* run;
  const char* manyRuns;
  const char* flush;
  const char* jack;
  const char* andWord;
  const char* separator;
  const char* none;
};

constexpr std::array<const char*, 30> kDigits{};
constexpr std::array<const char*, 7> kSameLengths{};

constexpr std::array<const char*, 30> kEnglishNumbers = {
    "zero", "one", "two", "three", "four", "five", "six", "seven", "eight", "nine",
    "ten", "eleven", "twelve", "thirteen", "fourteen", "fifteen", "sixteen", "seventeen", "eighteen", "nineteen",
    "twenty", "twenty-one", "twenty-two", "twenty-three", "twenty-four", "twenty-five", "twenty-six",
    "twenty-seven", "twenty-eight", "twenty-nine"};
constexpr std::array<const char*, 30> kRussianNumbers = {
    "ноль", "один", "два", "три", "четыре", "пять", "шесть", "семь", "восемь", "девять",
    "десять", "одиннадцать", "двенадцать", "тринадцать", "четырнадцать", "пятнадцать", "шестнадцать",
    "семнадцать", "восемнадцать", "девятнадцать", "двадцать", "двадцать один", "двадцать два", "двадцать три",
    "двадцать четыре", "двадцать пять", "двадцать шесть", "двадцать семь", "двадцать восемь", "двадцать девять"};
constexpr std::array<const char*, 30> kGermanNumbers = {
    "null", "eins", "zwei", "drei", "vier", "fünf", "sechs", "sieben", "acht", "neun",
    "zehn", "elf", "zwölf", "dreizehn", "vierzehn", "fünfzehn", "sechzehn", "siebzehn", "achtzehn", "neunzehn",
    "zwanzig", "einundzwanzig", "zweiundzwanzig", "dreiundzwanzig", "vierundzwanzig", "fünfundzwanzig",
    "sechsundzwanzig", "siebenundzwanzig", "achtundzwanzig", "neunundzwanzig"};
constexpr std::array<const char*, 30> kFrenchNumbers = {
    "zéro", "un", "deux", "trois", "quatre", "cinq", "six", "sept", "huit", "neuf",
    "dix", "onze", "douze", "treize", "quatorze", "quinze", "seize", "dix-sept", "dix-huit", "dix-neuf",
    "vingt", "vingt et un", "vingt-deux", "vingt-trois", "vingt-quatre", "vingt-cinq", "vingt-six", "vingt-sept",
    "vingt-huit", "vingt-neuf"};
constexpr std::array<const char*, 30> kSpanishNumbers = {
    "cero", "uno", "dos", "tres", "cuatro", "cinco", "seis", "siete", "ocho", "nueve",
    "diez", "once", "doce", "trece", "catorce", "quince", "dieciséis", "diecisiete", "dieciocho", "diecinueve",
    "veinte", "veintiuno", "veintidós", "veintitrés", "veinticuatro", "veinticinco", "veintiséis", "veintisiete",
    "veintiocho", "veintinueve"};
constexpr std::array<const char*, 30> kChineseNumbers = {
    "零", "一", "二", "三", "四", "五", "六", "七", "八", "九", "十", "十一", "十二", "十三", "十四", "十五",
    "十六", "十七", "十八", "十九", "二十", "二十一", "二十二", "二十三", "二十四", "二十五", "二十六", "二十七",
    "二十八", "二十九"};
constexpr std::array<const char*, 30> kItalianNumbers = {
    "zero", "uno", "due", "tre", "quattro", "cinque", "sei", "sette", "otto", "nove",
    "dieci", "undici", "dodici", "tredici", "quattordici", "quindici", "sedici", "diciassette", "diciotto",
    "diciannove", "venti", "ventuno", "ventidue", "ventitré", "ventiquattro", "venticinque", "ventisei",
    "ventisette", "ventotto", "ventinove"};
constexpr std::array<const char*, 30> kCzechNumbers = {
    "nula", "jedna", "dva", "tři", "čtyři", "pět", "šest", "sedm", "osm", "devět",
    "deset", "jedenáct", "dvanáct", "třináct", "čtrnáct", "patnáct", "šestnáct", "sedmnáct", "osmnáct",
    "devatenáct", "dvacet", "dvacet jedna", "dvacet dva", "dvacet tři", "dvacet čtyři", "dvacet pět",
    "dvacet šest", "dvacet sedm", "dvacet osm", "dvacet devět"};

// In the order of the languages (see word_tables.h).
const std::array<Phrases, kLanguageCount> kPhrases = {{
    {kEnglishNumbers, kSameLengths, "fifteen %t", "a pair is %t", {"two pairs is %t", "three pairs is %t"},
     "pair royal is %t", "double pair royal is %t",
     {"a double run of %k is %t", "a triple run of %k is %t", "a double double run of %k is %t"},
     "a run of %k is %t", "%c runs of %k is %t", "a flush of %k is %t", "one for his nob is %t", "and ", ", ",
     "No points"},
    {kRussianNumbers, {nullptr, nullptr, nullptr, "трёх", "четырёх", "пяти", "шести"}, "пятнадцать %t",
     "пара — %t", {"две пары — %t", "три пары — %t"}, "тройка — %t", "каре — %t",
     {"двойной секвенс из %k — %t", "тройной секвенс из %k — %t", "четверной секвенс из %k — %t"},
     "секвенс из %k — %t", "%c секвенсов из %k — %t", "флеш из %k — %t", "за валета — %t", "и ", ", ", "Нет очков"},
    {kGermanNumbers, kSameLengths, "fünfzehn %t", "ein Paar macht %t", {"zwei Paare machen %t", "drei Paare machen %t"},
     "ein Drilling macht %t", "ein Vierling macht %t",
     {"eine doppelte Sequenz von %k macht %t", "eine dreifache Sequenz von %k macht %t",
      "eine vierfache Sequenz von %k macht %t"},
     "eine Sequenz von %k macht %t", "%c Sequenzen von %k machen %t", "ein Flush von %k macht %t",
     "einer für den Buben macht %t", "und ", ", ", "Keine Punkte"},
    {kFrenchNumbers, kSameLengths, "quinze %t", "une paire fait %t", {"deux paires font %t", "trois paires font %t"},
     "un brelan fait %t", "un carré fait %t",
     {"une double suite de %k fait %t", "une triple suite de %k fait %t", "une quadruple suite de %k fait %t"},
     "une suite de %k fait %t", "%c suites de %k font %t", "une couleur de %k fait %t",
     "un pour le valet fait %t", "et ", ", ", "Aucun point"},
    {kSpanishNumbers, kSameLengths, "quince %t", "una pareja hace %t", {"dos parejas hacen %t", "tres parejas hacen %t"},
     "un trío hace %t", "un póquer hace %t",
     {"una escalera doble de %k hace %t", "una escalera triple de %k hace %t",
      "una escalera cuádruple de %k hace %t"},
     "una escalera de %k hace %t", "%c escaleras de %k hacen %t", "un color de %k hace %t",
     "uno por la sota hace %t", "y ", ", ", "Ningún punto"},
    {kChineseNumbers, kSameLengths, "十五%t", "一对得%t", {"两对得%t", "三对得%t"}, "三条得%t", "四条得%t",
     {"双%k张顺子得%t", "三重%k张顺子得%t", "四重%k张顺子得%t"}, "%k张顺子得%t", "%c组%k张顺子得%t",
     "%k张同花得%t", "同花J得%t", "", "，", "没有得分"},
    {kItalianNumbers, kSameLengths, "quindici %t", "una coppia fa %t", {"due coppie fanno %t", "tre coppie fanno %t"},
     "un tris fa %t", "un poker fa %t",
     {"una scala doppia di %k fa %t", "una scala tripla di %k fa %t", "una scala quadrupla di %k fa %t"},
     "una scala di %k fa %t", "%c scale di %k fanno %t", "un colore di %k fa %t", "uno per il fante fa %t", "e ",
     ", ", "Nessun punto"},
    {kCzechNumbers, {nullptr, nullptr, nullptr, "tří", "čtyř", "pěti", "šesti"}, "patnáct %t", "pár je %t",
     {"dva páry jsou %t", "tři páry jsou %t"}, "trojice je %t", "čtveřice je %t",
     {"dvojitá postupka ze %k je %t", "trojitá postupka ze %k je %t", "čtyřnásobná postupka ze %k je %t"},
     "postupka ze %k je %t", "%c postupek ze %k je %t", "barva ze %k je %t", "jeden za kluka je %t", "a ", ", ",
     "Žádné body"},
    {kDigits, kSameLengths, "フィフティーン%t", "ペアで%t", {"ツーペアで%t", "スリーペアで%t"}, "スリーカードで%t",
     "フォーカードで%t", {"ダブル%k枚ランで%t", "トリプル%k枚ランで%t", "クアドラプル%k枚ランで%t"}, "%k枚ランで%t",
     "%c組の%k枚ランで%t", "%k枚フラッシュで%t", "ノブで%t", "", "、", "得点なし"},
    {kDigits, kSameLengths, "피프틴 %t", "페어 %t", {"투 페어 %t", "쓰리 페어 %t"}, "트리플 %t", "포카드 %t",
     {"더블 %k장 런 %t", "트리플 %k장 런 %t", "쿼드러플 %k장 런 %t"}, "%k장 런 %t", "%c개의 %k장 런 %t",
     "%k장 플러시 %t", "노브 %t", "그리고 ", ", ", "점수 없음"},
}};

std::string Number(const Phrases& p, int n) {
  if (n >= 0 && n < 30 && p.numbers[n]) return p.numbers[n];
  return std::to_string(n);
}

std::string Length(const Phrases& p, int n) {
  if (n >= 3 && n <= 6 && p.lengths[n]) return p.lengths[n];
  return Number(p, n);
}

void ReplaceAll(std::string& text, std::string_view key, const std::string& value) {
  for (std::size_t at = text.find(key); at != std::string::npos; at = text.find(key, at + value.size()))
    text.replace(at, key.size(), value);
}

std::string Fill(const char* phrase, const Phrases& p, int total, int length = 0, int ways = 0) {
  std::string text = phrase;
  ReplaceAll(text, "%t", Number(p, total));
  ReplaceAll(text, "%k", Length(p, length));
  ReplaceAll(text, "%c", Number(p, ways));
  return text;
}

// The first letter in capitals: ASCII, Cyrillic and the Latin letters with
// a háček or an accent whose capital is the code point before.
void Capitalise(std::string& text) {
  if (text.empty()) return;
  auto* b = reinterpret_cast<unsigned char*>(text.data());
  if (b[0] >= 'a' && b[0] <= 'z') {
    b[0] = static_cast<unsigned char>(b[0] - 32);
  } else if (text.size() >= 2 && b[0] == 0xD0 && b[1] >= 0xB0 && b[1] <= 0xBF) {
    b[1] = static_cast<unsigned char>(b[1] - 0x20);  // а..п
  } else if (text.size() >= 2 && b[0] == 0xD1 && b[1] >= 0x80 && b[1] <= 0x8F) {
    b[0] = 0xD0;  // р..я
    b[1] = static_cast<unsigned char>(b[1] + 0x20);
  } else if (text.size() >= 2 && (b[0] == 0xC4 || b[0] == 0xC5) && (b[1] & 1) == 1) {
    b[1] = static_cast<unsigned char>(b[1] - 1);  // č, ř, š, ž
  }
}

// A run's length and how many ways the hand holds it, from the run points
// and the repeated ranks: the most ways the repeats allow that leave a run of
// at least three (each repeat multiplies the ways by its count).
std::pair<int, int> RunShape(int runPoints, int pairs, int threes, int fours) {
  std::vector<int> factors;
  factors.insert(factors.end(), pairs, 2);
  factors.insert(factors.end(), threes, 3);
  factors.insert(factors.end(), fours, 4);
  int bestWays = 1;
  const unsigned subsets = 1u << factors.size();
  for (unsigned m = 0; m < subsets; ++m) {
    int ways = 1, used = 0;
    for (std::size_t i = 0; i < factors.size(); ++i)
      if (m & (1u << i)) ways *= factors[i], ++used;
    if (runPoints % ways == 0 && runPoints / ways >= 3 && runPoints / ways >= used && ways > bestWays) bestWays = ways;
  }
  return {runPoints / bestWays, bestWays};
}

}  // namespace

std::string ShowCadence(const engine::ShowBreakdown& b, Language language) {
  const Phrases& p = kPhrases[language.Index()];
  std::vector<std::string> parts;
  int total = 0;
  for (int i = 0; i < b[engine::kFifteens] / 2; ++i) parts.push_back(Fill(p.fifteen, p, total += 2));
  const int pairs = b[engine::kPairs] / 2, threes = b[engine::kThrees] / 6, fours = b[engine::kFours] / 12;
  if (pairs > 0) {
    total += b[engine::kPairs];
    parts.push_back(Fill(pairs == 1 ? p.pair : p.morePairs[std::min(pairs, 3) - 2], p, total));
  }
  for (int i = 0; i < threes; ++i) parts.push_back(Fill(p.royal, p, total += 6));
  for (int i = 0; i < fours; ++i) parts.push_back(Fill(p.doubleRoyal, p, total += 12));
  if (const int runs = b[engine::kRuns]) {
    const auto [length, ways] = RunShape(runs, pairs, threes, fours);
    total += runs;
    const char* phrase = ways == 1 ? p.run : ways <= 4 ? p.multiRun[ways - 2] : p.manyRuns;
    parts.push_back(Fill(phrase, p, total, length, ways));
  }
  if (const int flush = b[engine::kFlush]) parts.push_back(Fill(p.flush, p, total += flush, flush));
  if (b[engine::kJack]) parts.push_back(Fill(p.jack, p, total += b[engine::kJack]));

  if (parts.empty()) return p.none;
  // Fifteens alone are counted straight on; "and" comes before the last of
  // the other scores.
  const bool onlyFifteens = parts.size() == static_cast<std::size_t>(b[engine::kFifteens] / 2);
  std::string text;
  for (std::size_t i = 0; i < parts.size(); ++i) {
    if (i > 0) text += p.separator;
    if (i > 0 && i + 1 == parts.size() && !onlyFifteens) text += p.andWord;
    text += parts[i];
  }
  Capitalise(text);
  return text;
}

}  // namespace ruzaduvo::words
