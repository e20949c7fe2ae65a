#include "settings_file.h"

#include <array>
#include <cstdlib>

#include "common/cipher.h"
#include "common/cp1251.h"
#include "common/file_io.h"
#include "common/text_lines.h"

namespace ruzaduvo::settings {

namespace {

using common::ParseInteger;

constexpr std::array<const char*, 10> kHeaders = {
    "<# General>", "<# Cards>",      "<# Decks>",          "<# Individual>",    "<# Fonts>",
    "<# IP & Port>", "<# Background>", "<# Name Of Player>", "<# World Top Ten>", "<# Save Games as GIF>"};

constexpr char kGameChoicesHeader[] = "<# Computer & Rules>";

constexpr char kSaveGifOn = '\xE8';   // "и"
constexpr char kSaveGifOff = '\xEB';  // "л"

// Highest country number of each continent 1..6.
constexpr std::array<int, 7> kContinentMax = {-1, 48, 51, 35, 14, 23, 54};

std::optional<int> IntegerIn(std::string_view text, int low, int high) {
  auto value = ParseInteger(text);
  if (!value || *value < low || *value > high) return std::nullopt;
  return static_cast<int>(*value);
}

void SetInt(int& target, std::string_view text, int low, int high) {
  if (auto value = IntegerIn(text, low, high)) target = *value;
}

// A stored line as UTF-8; nothing when it holds a byte that is no text.
std::optional<std::string> TextOf(std::string_view line) {
  if (!common::IsCp1251Text(line)) return std::nullopt;
  common::Conversion utf8 = common::Cp1251ToUtf8(line);
  if (!utf8.ok) return std::nullopt;
  return utf8.text;
}

void SetText(std::string& target, std::string_view line) {
  if (auto text = TextOf(line)) target = *text;
}

std::string Cp1251(const std::string& utf8) { return common::Utf8ToCp1251Lossy(utf8); }

// A text setting as its line: one line of text whatever it holds, and never
// empty, because an empty line ends the reading of every line after it.
std::string TextLine(const std::string& utf8) {
  std::string line = common::Cp1251TextOnly(Cp1251(utf8));
  return line.empty() ? " " : line;
}

char Digit(int value) { return static_cast<char>('0' + value); }

// Line 2: each position read when the line holds it; an unknown character
// leaves the default.
void ReadFlags(std::string_view line, Settings& s) {
  auto at = [&](std::size_t position) -> int {  // 1-based, 0 when absent
    return position <= line.size() ? static_cast<unsigned char>(line[position - 1]) : 0;
  };
  auto digit_in = [&](std::size_t position, int low, int high, int& target) {
    const int c = at(position);
    if (c >= '0' + low && c <= '0' + high) target = c - '0';
  };
  auto flag = [&](std::size_t position, bool& target) {
    const int c = at(position);
    if (c == '0' || c == '1') target = c == '1';
  };
  auto mark = [&](std::size_t position, char set, bool& target) {
    const int c = at(position);
    if (c == set || c == '#') target = c == set;
  };
  // Language: "0".."9", then "a".."k" for 10..20; only the languages the
  // program has are taken.
  if (int c = at(1); c >= '0' && c <= '9') {
    s.LanguageIndex = c - '0';
  } else if (c >= 'a' && c <= 'k' && c - 'a' + 10 < kLanguageCount) {
    s.LanguageIndex = c - 'a' + 10;
  }
  digit_in(2, 0, 3, s.SoundMode);
  flag(3, s.GifAnimation);
  flag(4, s.FlyCards);
  digit_in(5, 1, 2, s.ClubOrder);
  flag(6, s.Multiplayer);
  flag(7, s.OwnCursors);
  digit_in(8, 1, 6, s.FlightSpeed);
  digit_in(9, 1, 5, s.WindowSizeMode);
  mark(10, 'R', s.FirstStartReported);
  mark(11, 'L', s.LikePressed);
  digit_in(12, 0, 1, s.RadioListSource);
  digit_in(13, 0, 9, s.MenuTitleColour);
  flag(14, s.NewButtons);
  flag(15, s.DialogDesign4);
  digit_in(16, 1, 3, s.DialogDesign);
  digit_in(17, 0, 1, s.MenuDesign);
  digit_in(18, 0, 1, s.TableDesign);
  flag(19, s.ClickAnimationButtons);
  flag(20, s.ClickAnimationCards);
}

std::string FlagsLine(const Settings& s) {
  std::string line(20, '#');
  line[0] = s.LanguageIndex < 10 ? Digit(s.LanguageIndex) : static_cast<char>('a' + s.LanguageIndex - 10);
  line[1] = Digit(s.SoundMode);
  line[2] = Digit(s.GifAnimation);
  line[3] = Digit(s.FlyCards);
  line[4] = Digit(s.ClubOrder);
  line[5] = Digit(s.Multiplayer);
  line[6] = Digit(s.OwnCursors);
  line[7] = Digit(s.FlightSpeed);
  line[8] = Digit(s.WindowSizeMode);
  line[9] = s.FirstStartReported ? 'R' : '#';
  line[10] = s.LikePressed ? 'L' : '#';
  line[11] = Digit(s.RadioListSource);
  line[12] = Digit(s.MenuTitleColour);
  line[13] = Digit(s.NewButtons);
  line[14] = Digit(s.DialogDesign4);
  line[15] = Digit(s.DialogDesign);
  line[16] = Digit(s.MenuDesign);
  line[17] = Digit(s.TableDesign);
  line[18] = Digit(s.ClickAnimationButtons);
  line[19] = Digit(s.ClickAnimationCards);
  return line;
}

std::string TwoDigits(int value) {
  std::string text = std::to_string(value);
  return text.size() < 2 ? "0" + text : text;
}

bool CountryIsValid(std::string_view code) {
  if (code.size() != 5 || code[1] != '-') return false;
  const int continent = code[0] - '0';
  if (continent < 1 || continent > 6) return false;
  for (char c : code.substr(2))
    if (c < '0' || c > '9') return false;
  const int number = (code[2] - '0') * 100 + (code[3] - '0') * 10 + (code[4] - '0');
  return number <= kContinentMax[continent];
}

void ReadAddress(std::string_view line, std::uint16_t key, ServiceAddress& target) {
  const std::string cipher(line);
  if (auto address = DecipherAddress(cipher, key)) target = {cipher, *address};
}

}  // namespace

std::optional<std::string> DecipherAddress(const std::string& cipher, std::uint16_t key) {
  auto address = common::Decipher(cipher, key);
  if (!address || address->empty()) return std::nullopt;
  for (unsigned char c : *address)
    if (c <= 0x20 || c >= 0x7F) return std::nullopt;
  return address;
}

Settings DefaultSettings() {
  Settings s;
  s.RecordsService.address = DecipherAddress(s.RecordsService.cipher, kRecordsAddressKey).value_or("");
  s.StatisticsService.address = DecipherAddress(s.StatisticsService.cipher, kStatisticsAddressKey).value_or("");
  return s;
}

int DialogDesignNumber(const Settings& s) {
  if (s.DialogDesign4) return 4;
  return s.DialogDesign == 1 ? 2 : s.DialogDesign == 3 ? 3 : 1;
}

void SetDialogDesignNumber(Settings& s, int design) {
  s.DialogDesign4 = design == 4;
  if (design != 4) s.DialogDesign = design == 2 ? 1 : design == 3 ? 3 : 2;
}

bool IsStorableFontName(std::string_view utf8) {
  const common::Conversion bytes = common::Utf8ToCp1251(utf8);
  return bytes.ok && bytes.text.size() >= 2 && common::IsCp1251Text(bytes.text);
}

std::vector<std::string> SettingsLines(const Settings& s) {
  std::vector<std::string> lines;
  lines.reserve(kSettingsLineCount);
  lines.push_back(kHeaders[0]);
  lines.push_back(FlagsLine(s));
  lines.push_back(kHeaders[1]);
  lines.push_back(std::to_string(s.CardSet));
  lines.push_back(kHeaders[2]);
  lines.push_back(TwoDigits(s.BackSet) + (s.BackAlwaysOne ? "1" : "0"));
  lines.push_back(kHeaders[3]);
  std::string rules = "######";
  rules[0] = Digit(s.CardsPerHand);
  lines.push_back(rules);
  lines.push_back(kHeaders[4]);
  for (const std::string* font : {&s.DecorFont, &s.SerifFont, &s.FixedFont, &s.ConewFont})
    lines.push_back(common::Cp1251TextOnly(Cp1251(*font)));
  for (int size : {s.DecorFontSize, s.SerifFontSize, s.FixedFontSize, s.ConewFontSize})
    lines.push_back(std::to_string(size));
  lines.push_back(kHeaders[5]);
  lines.push_back(TextLine(s.ServerAddress));
  lines.push_back(TextLine(s.Port));
  lines.push_back(kHeaders[6]);
  lines.push_back(TwoDigits(s.BackgroundPicture) + Digit(s.BackgroundColour));
  lines.push_back(kHeaders[7]);
  lines.push_back(TextLine(s.LocalNick));
  lines.push_back(kHeaders[8]);
  lines.push_back(s.RecordsService.cipher);
  lines.push_back(TextLine(s.TopTenName));
  lines.push_back(TextLine(s.LocalCountry));
  lines.push_back(TextLine(s.LocalCity));
  lines.push_back(TextLine(s.LocalSex));
  lines.push_back(s.StatisticsService.cipher);
  lines.push_back(kHeaders[9]);
  lines.push_back(std::string(1, s.SaveGif ? kSaveGifOn : kSaveGifOff));
  lines.push_back(std::to_string(s.GifWhat));
  lines.push_back(std::to_string(s.GifDelay));
  lines.push_back(kGameChoicesHeader);
  lines.push_back(std::string{Digit(s.Computer), Digit(s.Rules)});
  return lines;
}

namespace {

// Line 37 under its header, read whatever became of the lines before it: the
// computer, then the rules; a position that is not 0 or 1 keeps its default.
void ReadGameChoices(const std::vector<std::string>& lines, Settings& s) {
  if (lines.size() < static_cast<std::size_t>(kSettingsLineCount)) return;
  if (lines[kSettingsLineCount - 2] != kGameChoicesHeader) return;
  const std::string& line = lines[kSettingsLineCount - 1];
  auto digit = [&](std::size_t position, int& target) {
    if (position < line.size() && (line[position] == '0' || line[position] == '1')) target = line[position] - '0';
  };
  digit(0, s.Computer);
  digit(1, s.Rules);
}

// Lines 1..35; a damaged line may end the reading early.
void ReadKnownLines(const std::vector<std::string>& lines, Settings& s) {
  auto line = [&](int number) -> const std::string& { return lines[number - 1]; };

  ReadFlags(line(2), s);
  SetInt(s.CardSet, line(4), 0, 47);

  if (line(6).size() < 3) return;
  SetInt(s.BackSet, std::string_view(line(6)).substr(0, 2), 0, 12);
  s.BackAlwaysOne = line(6)[2] == '1';

  s.CardsPerHand = line(8).empty() ? 5 : line(8)[0] == '6' ? 6 : line(8)[0] == '7' ? 7 : 5;

  // Lines 10 to 30 in order; an empty line (a font name shorter than two
  // characters) ends the reading there.
  for (int number = 10; number <= 30; ++number) {
    const std::string& text = line(number);
    if (text.size() < (number <= 13 ? 2u : 1u)) return;
    switch (number) {
      case 10: SetText(s.DecorFont, text); break;
      case 11: SetText(s.SerifFont, text); break;
      case 12: SetText(s.FixedFont, text); break;
      case 13: SetText(s.ConewFont, text); break;
      case 14: SetInt(s.DecorFontSize, text, 50, 150); break;
      case 15: SetInt(s.SerifFontSize, text, 50, 150); break;
      case 16: SetInt(s.FixedFontSize, text, 50, 150); break;
      case 17: SetInt(s.ConewFontSize, text, 50, 150); break;
      case 19: SetText(s.ServerAddress, common::Trim(text)); break;
      case 20:
        if (auto port = IntegerIn(text, 1, 65535)) s.Port = std::to_string(*port);
        break;
      case 22:
        if (text.size() >= 3) {
          SetInt(s.BackgroundPicture, std::string_view(text).substr(0, 2), 1, 10);
          SetInt(s.BackgroundColour, std::string_view(text).substr(2, 1), 0, 6);
        }
        break;
      case 24: SetText(s.LocalNick, text); break;
      case 26: ReadAddress(text, kRecordsAddressKey, s.RecordsService); break;
      case 27: SetText(s.TopTenName, std::string_view(text).substr(0, 12)); break;
      case 28:
        if (CountryIsValid(text)) s.LocalCountry = text;
        break;
      case 29: SetText(s.LocalCity, std::string_view(text).substr(0, 15)); break;
      case 30: s.LocalSex.assign(1, text[0] == 'W' ? 'W' : 'M'); break;
      default: break;  // header lines are not checked
    }
  }
  ReadAddress(line(31), kStatisticsAddressKey, s.StatisticsService);
  s.SaveGif = line(33) == std::string(1, kSaveGifOn);
  SetInt(s.GifWhat, line(34), 1, 2);
  SetInt(s.GifDelay, line(35), 10, 5000);
}

}  // namespace

Settings ParseSettings(std::string_view bytes) {
  Settings s = DefaultSettings();
  const std::vector<std::string> lines = common::SplitLines(bytes);
  if (lines.size() < static_cast<std::size_t>(kKnownLineCount)) return s;  // a short file is not used
  ReadKnownLines(lines, s);
  ReadGameChoices(lines, s);
  return s;
}

Settings ReadSettings(const std::filesystem::path& file) {
  auto bytes = common::ReadFileBytes(file);
  if (!bytes) bytes = common::ReadFileBytes(file);  // one more try
  if (!bytes) return DefaultSettings();
  return ParseSettings(*bytes);
}

bool WriteSettings(const std::filesystem::path& file, const Settings& settings, bool player_files_damaged,
                   const MessageCallback& message) {
  if (player_files_damaged) return false;
  const std::string text = common::JoinLines(SettingsLines(settings));
  if (common::WriteFileAtomic(file, text) || common::WriteFileAtomic(file, text)) return true;
  if (message) message(kCantSaveOptions);
  return false;
}

}  // namespace ruzaduvo::settings
