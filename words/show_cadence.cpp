#include "words/show_cadence.h"

#include <algorithm>
#include <array>
#include <iterator>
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

std::string TwoDigits(int n) { return n >= 0 && n < 10 ? "0" + std::to_string(n) : std::to_string(n); }

CadencePiece NumberPiece(const Phrases& p, int n) { return {"N" + TwoDigits(n), Number(p, n)}; }

CadencePiece LengthPiece(const Phrases& p, int n) {
  if (n >= 3 && n <= 6 && p.lengths[n]) return {"K" + TwoDigits(n), p.lengths[n]};
  return NumberPiece(p, n);
}

// The phrases by the key their pieces are named after.
struct Template {
  const char* key;
  const char* phrase;
};

// The phrases' places in Templates.
enum TemplateIndex { kFifteen, kPair, kPairs2, kPairs3, kRoyal, kDRoyal, kRun2, kRun3, kRun4, kRun, kRuns, kFlush,
                     kNob, kAnd, kNone, kTemplateCount };

std::array<Template, kTemplateCount> Templates(const Phrases& p) {
  return {{{"Fifteen", p.fifteen},
           {"Pair", p.pair},
           {"Pairs2", p.morePairs[0]},
           {"Pairs3", p.morePairs[1]},
           {"Royal", p.royal},
           {"DRoyal", p.doubleRoyal},
           {"Run2", p.multiRun[0]},
           {"Run3", p.multiRun[1]},
           {"Run4", p.multiRun[2]},
           {"Run", p.run},
           {"Runs", p.manyRuns},
           {"Flush", p.flush},
           {"Nob", p.jack},
           {"And", p.andWord},
           {"None", p.none}}};
}

// True for a stretch of spaces and punctuation only (" — ", "，"): it is
// said as a pause, not recorded.
bool Silent(std::string_view stretch) {
  static constexpr std::string_view kMarks[] = {"—", "，", "、"};
  std::size_t i = 0;
  while (i < stretch.size()) {
    const auto c = static_cast<unsigned char>(stretch[i]);
    if (c < 0x80) {
      if ((c >= '0' && c <= '9') || ((c | 0x20) >= 'a' && (c | 0x20) <= 'z')) return false;
      ++i;
      continue;
    }
    const auto* mark = std::find_if(std::begin(kMarks), std::end(kMarks),
                                    [&](std::string_view m) { return stretch.substr(i, m.size()) == m; });
    if (mark == std::end(kMarks)) return false;
    i += mark->size();
  }
  return true;
}

// Calls text(id, words) for each fixed stretch of the phrase that is not
// empty and placeholder(letter) for each %t, %k or %c between them. The
// stretches are lettered A, B, C... in order, empty ones included; a silent
// one has an empty id.
template <typename Text, typename Placeholder>
void Split(const Template& t, Text text, Placeholder placeholder) {
  const std::string_view phrase = t.phrase;
  char letter = 'A';
  std::size_t from = 0;
  for (;;) {
    std::size_t at = from;
    while ((at = phrase.find('%', at)) != std::string_view::npos &&
           (at + 1 == phrase.size() || std::string_view("tkc").find(phrase[at + 1]) == std::string_view::npos))
      ++at;
    const std::string_view stretch = phrase.substr(from, at == std::string_view::npos ? phrase.npos : at - from);
    if (!stretch.empty()) text(Silent(stretch) ? std::string() : std::string(t.key) + letter, std::string(stretch));
    if (at == std::string_view::npos) return;
    placeholder(phrase[at + 1]);
    ++letter;
    from = at + 2;
  }
}

void Say(std::vector<CadencePiece>& out, const Template& t, const Phrases& p, int total, int length = 0,
         int ways = 0) {
  const auto words = [&](std::string id, std::string text) { out.push_back({std::move(id), std::move(text)}); };
  const auto number = [&](char what) {
    out.push_back(what == 't' ? NumberPiece(p, total) : what == 'k' ? LengthPiece(p, length) : NumberPiece(p, ways));
  };
  Split(t, words, number);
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

std::vector<CadencePiece> SpokenCadence(const engine::ShowBreakdown& b, Language language) {
  const Phrases& p = kPhrases[language.Index()];
  const auto t = Templates(p);
  std::vector<std::vector<CadencePiece>> parts;
  auto part = [&parts]() -> std::vector<CadencePiece>& { return parts.emplace_back(); };
  int total = 0;
  for (int i = 0; i < b[engine::kFifteens] / 2; ++i) Say(part(), t[kFifteen], p, total += 2);
  const int pairs = b[engine::kPairs] / 2, threes = b[engine::kThrees] / 6, fours = b[engine::kFours] / 12;
  if (pairs > 0) {
    total += b[engine::kPairs];
    Say(part(), t[pairs == 1 ? kPair : pairs == 2 ? kPairs2 : kPairs3], p, total);
  }
  for (int i = 0; i < threes; ++i) Say(part(), t[kRoyal], p, total += 6);
  for (int i = 0; i < fours; ++i) Say(part(), t[kDRoyal], p, total += 12);
  if (const int runs = b[engine::kRuns]) {
    const auto [length, ways] = RunShape(runs, pairs, threes, fours);
    total += runs;
    Say(part(), t[ways == 1 ? kRun : ways <= 4 ? kRun2 + ways - 2 : int(kRuns)], p, total, length, ways);
  }
  if (const int flush = b[engine::kFlush]) Say(part(), t[kFlush], p, total += flush, flush);
  if (b[engine::kJack]) Say(part(), t[kNob], p, total += b[engine::kJack]);

  std::vector<CadencePiece> out;
  if (parts.empty()) {
    Say(out, t[kNone], p, 0);
    return out;
  }
  // Fifteens alone are counted straight on; "and" comes before the last of
  // the other scores.
  const bool onlyFifteens = parts.size() == static_cast<std::size_t>(b[engine::kFifteens] / 2);
  for (std::size_t i = 0; i < parts.size(); ++i) {
    if (i > 0) out.push_back({"", p.separator});
    if (i > 0 && i + 1 == parts.size() && !onlyFifteens) Say(out, t[kAnd], p, 0);
    out.insert(out.end(), parts[i].begin(), parts[i].end());
  }
  return out;
}

std::string ShowCadence(const engine::ShowBreakdown& b, Language language) {
  std::string text;
  for (const CadencePiece& piece : SpokenCadence(b, language)) text += piece.text;
  Capitalise(text);
  return text;
}

std::vector<CadencePiece> CadenceVocabulary(Language language) {
  const Phrases& p = kPhrases[language.Index()];
  std::vector<CadencePiece> out;
  for (const Template& t : Templates(p))
    Split(
        t,
        [&](std::string id, std::string text) {
          if (!id.empty()) out.push_back({std::move(id), std::move(text)});
        },
        [](char) {});
  for (int n = 0; n < 30; ++n) out.push_back(NumberPiece(p, n));
  for (int n = 3; n <= 6; ++n)
    if (p.lengths[n]) out.push_back(LengthPiece(p, n));
  return out;
}

std::string CadenceResourceName(std::string_view pieceId, Language language) {
  if (pieceId.empty()) return {};
  return "Cad" + std::string(pieceId) + "Voice" + std::string(kVoiceCode[language.Index()]);
}

}  // namespace ruzaduvo::words
