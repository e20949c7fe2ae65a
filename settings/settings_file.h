// The settings file "Ruzaduvo.ini": 37 lines of Windows-1251 text beside the
// program, read once at start-up and written back at start-up and at exit.
// The first 35 lines are the file every version reads; the two after them
// (the computer and the rules of games against it) are ignored by a version
// that reads only those. In memory every text is UTF-8.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string_view>
#include <string>
#include <vector>

namespace ruzaduvo::settings {

inline constexpr char kSettingsFileName[] = "Ruzaduvo.ini";
inline constexpr int kSettingsLineCount = 37;
inline constexpr int kKnownLineCount = 35;  // what every version reads; a shorter file is not used
inline constexpr int kLanguageCount = 10;

// The built-in service addresses, kept enciphered; each has its own key.
inline constexpr std::uint16_t kRecordsAddressKey = 0x6B2D;
inline constexpr std::uint16_t kStatisticsAddressKey = 0x3E91;
inline constexpr char kDefaultRecordsAddressCipher[] = "A4ksMfBXbbcyYIGzE4Mk/vNKsuHQ+CPm1f0YrvHx";
inline constexpr char kDefaultStatisticsAddressCipher[] = "VuHrMbmNrCHRnnbU/7Aw4NHg0ZTua/BTbY2c";

// A service address as the settings file keeps it: the enciphered text and
// what it deciphers to.
struct ServiceAddress {
  std::string cipher;
  std::string address;
};

// Deciphers a stored address; nothing unless the result is a readable
// address (printable ASCII without blanks).
std::optional<std::string> DecipherAddress(const std::string& cipher, std::uint16_t key);

struct Settings {
  // Line 2, the general flags.
  int LanguageIndex = 0;
  int SoundMode = 1;  // 0 all off, 1 all on, 2 sound only, 3 music only
  bool GifAnimation = true;
  bool FlyCards = true;
  int ClubOrder = 1;  // 1 by score, 2 by rating
  bool Multiplayer = false;
  bool OwnCursors = true;
  int FlightSpeed = 4;     // 1..6
  int WindowSizeMode = 1;  // 1..5
  bool FirstStartReported = true;
  bool LikePressed = true;
  int RadioListSource = 0;  // 0 server first, 1 disk first
  int MenuTitleColour = 1;  // 0..9
  bool NewButtons = false;
  bool DialogDesign4 = false;
  int DialogDesign = 2;  // the stored code: 2 design 1, 1 design 2, 3 design 3
  int MenuDesign = 0;    // 0 design 1, 1 design 2
  int TableDesign = 0;
  bool ClickAnimationButtons = false;
  bool ClickAnimationCards = false;

  int CardSet = 0;  // 0..47
  int BackSet = 0;  // 0..12
  bool BackAlwaysOne = false;
  int CardsPerHand = 5;

  std::string DecorFont = "Comic Sans MS";
  std::string SerifFont = "Comic Sans MS";
  std::string FixedFont = "FixedSys";
  std::string ConewFont = "Courier New";
  int DecorFontSize = 100, SerifFontSize = 100, FixedFontSize = 100, ConewFontSize = 100;  // 50..150

  std::string ServerAddress = "127.0.0.1";
  std::string Port = "25666";
  int BackgroundPicture = 2;  // 1..10
  int BackgroundColour = 0;   // 0..6
  std::string LocalNick = "Mr.X";

  ServiceAddress RecordsService{kDefaultRecordsAddressCipher, ""};
  std::string TopTenName = "Incognito";  // LocalNick of the online Parts is LocalNick above
  std::string LocalCountry = "1-001";
  std::string LocalCity = "Moscow";
  std::string LocalSex = "M";
  ServiceAddress StatisticsService{kDefaultStatisticsAddressCipher, ""};

  bool SaveGif = false;
  int GifWhat = 1;      // 1 main window, 2 whole screen
  int GifDelay = 1000;  // 10..5000 ms

  // Lines 36 and 37: games against the computer. A file without them (an
  // older program's) reads the plain computer and the game's own rules.
  int Computer = 0;  // 0 the standard computer, 1 the expert
  int Rules = 0;     // 0 the game's own rules, 1 the standard rules
};

// True when a font name survives the file unchanged: every character is in
// the code page and it is at least two characters long (a shorter font line
// ends the reading, and every later line would fall back to its default).
bool IsStorableFontName(std::string_view utf8);

// The auxiliary window design 1..4 from its stored form (the code 2, 1 or 3
// for designs 1, 2 and 3, and the design-4 flag), and back.
int DialogDesignNumber(const Settings& settings);
void SetDialogDesignNumber(Settings& settings, int design);

// Every setting at its default, the service addresses deciphered.
Settings DefaultSettings();

// The 37 lines (Windows-1251 bytes, no line breaks) that WriteSettings stores.
std::vector<std::string> SettingsLines(const Settings& settings);

// The settings from the file's bytes: defaults where the file is short,
// damaged or garbage. Never fails.
Settings ParseSettings(std::string_view bytes);

// Reads the file; a missing or unreadable file gives the defaults.
Settings ReadSettings(const std::filesystem::path& file);

// A message for the player (the English word-table text; the window shows
// it in the current language).
using MessageCallback = std::function<void(const std::string& message)>;

inline constexpr char kCantSaveOptions[] = "Can`t save options!";

// Rewrites the file atomically. Nothing is written when `player_files_damaged`
// (a damaged player file stops the program). A failed write (after a second
// try) reports kCantSaveOptions through `message` and returns false; the old
// file stays whole.
bool WriteSettings(const std::filesystem::path& file, const Settings& settings, bool player_files_damaged,
                   const MessageCallback& message);

}  // namespace ruzaduvo::settings
