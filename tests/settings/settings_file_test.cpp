#include "settings/settings_file.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include "common/cipher.h"
#include "common/cp1251.h"
#include "common/file_io.h"
#include "common/text_lines.h"

namespace ruzaduvo::settings {
namespace {

namespace fs = std::filesystem;

std::vector<std::string> DefaultLines() { return SettingsLines(DefaultSettings()); }

Settings ParseLines(const std::vector<std::string>& lines) { return ParseSettings(common::JoinLines(lines)); }

TEST(SettingsFile, DefaultsMakeTheKnownFile) {
  const std::vector<std::string> lines = DefaultLines();
  ASSERT_EQ(lines.size(), 37u);
  EXPECT_EQ(lines[1], "011110141RL010020000");
  EXPECT_EQ(lines[3], "0");
  EXPECT_EQ(lines[5], "000");
  EXPECT_EQ(lines[7], "5#####");
  EXPECT_EQ(lines[11], "FixedSys");
  EXPECT_EQ(lines[19], "25666");
  EXPECT_EQ(lines[21], "020");
  EXPECT_EQ(lines[23], "Mr.X");
  EXPECT_EQ(lines[27], "1-001");
  EXPECT_EQ(lines[32], "\xEB");
  EXPECT_EQ(lines[34], "1000");
  EXPECT_EQ(lines[35], "<# Computer & Rules>");
  EXPECT_EQ(lines[36], "00");
}

// The computer and the rules of games against it live in two lines after the
// 35 that every version reads: an older program's file reads the standard
// computer and the game's rules, and an older program reading this file finds
// its 35 lines as it would have written them.
TEST(SettingsFile, TheGameChoicesFollowTheLinesEveryVersionReads) {
  Settings s = DefaultSettings();
  s.LanguageIndex = 2;
  s.Computer = 1;
  s.Rules = 1;
  std::vector<std::string> lines = SettingsLines(s);
  EXPECT_EQ(lines[36], "11");
  const Settings back = ParseLines(lines);
  EXPECT_EQ(back.Computer, 1);
  EXPECT_EQ(back.Rules, 1);
  EXPECT_EQ(back.LanguageIndex, 2);

  Settings plain = s;
  plain.Computer = plain.Rules = 0;
  const std::vector<std::string> older(lines.begin(), lines.begin() + kKnownLineCount);
  std::vector<std::string> plainLines = SettingsLines(plain);
  plainLines.resize(kKnownLineCount);
  EXPECT_EQ(older, plainLines);
  const Settings fromOlder = ParseLines(older);
  EXPECT_EQ(fromOlder.Computer, 0);
  EXPECT_EQ(fromOlder.Rules, 0);
  EXPECT_EQ(fromOlder.LanguageIndex, 2);  // the older file is read whole
}

TEST(SettingsFile, DamagedGameChoicesKeepTheirDefaults) {
  const struct {
    const char* header;
    const char* line;
    int computer, rules;
  } cases[] = {
      {"<# Computer & Rules>", "10", 1, 0},
      {"<# Computer & Rules>", "01", 0, 1},
      {"<# Computer & Rules>", "1", 1, 0},    // the rules' position missing
      {"<# Computer & Rules>", "", 0, 0},
      {"<# Computer & Rules>", "2x", 0, 0},
      {"<# Something else>", "11", 0, 0},      // not under its header
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.header) + " / " + c.line);
    std::vector<std::string> lines = DefaultLines();
    lines[35] = c.header;
    lines[36] = c.line;
    const Settings read = ParseLines(lines);
    EXPECT_EQ(read.Computer, c.computer);
    EXPECT_EQ(read.Rules, c.rules);
  }
  // A damaged line among the first 35 ends their reading, not this one's.
  std::vector<std::string> lines = DefaultLines();
  lines[9] = "";
  lines[36] = "11";
  EXPECT_EQ(ParseLines(lines).Computer, 1);
}

TEST(SettingsFile, BuiltInAddressesDecipherToReadableAddresses) {
  const Settings s = DefaultSettings();
  EXPECT_EQ(s.RecordsService.address, "http://127.0.0.1:8451/records/");
  EXPECT_EQ(s.StatisticsService.address, "http://127.0.0.1:8451/stat/");
}

TEST(SettingsFile, ChangedSettingsRoundTripByteForByte) {
  Settings s = DefaultSettings();
  s.LanguageIndex = 9;
  s.SoundMode = 3;
  s.FlyCards = false;
  s.FlightSpeed = 6;
  s.LikePressed = false;
  s.DialogDesign = 3;
  s.CardSet = 47;
  s.BackSet = 12;
  s.BackAlwaysOne = true;
  s.CardsPerHand = 7;
  s.SerifFont = "Times";
  s.ConewFontSize = 55;
  s.Port = "4000";
  s.BackgroundPicture = 10;
  s.BackgroundColour = 6;
  s.LocalNick = "Игрок";
  s.TopTenName = "Вася";
  s.LocalCountry = "6-054";
  s.LocalCity = "Київ";
  s.LocalSex = "W";
  s.SaveGif = true;
  s.GifWhat = 2;
  s.GifDelay = 10;
  const std::string text = common::JoinLines(SettingsLines(s));
  const Settings back = ParseSettings(text);
  EXPECT_EQ(common::JoinLines(SettingsLines(back)), text);
  EXPECT_EQ(back.LocalNick, "Игрок");
  EXPECT_EQ(back.LocalCity, "Київ");
  EXPECT_TRUE(back.SaveGif);
  EXPECT_EQ(back.CardsPerHand, 7);
  // The same file with LF line breaks reads the same.
  std::string lf;
  for (char c : text)
    if (c != '\r') lf += c;
  EXPECT_EQ(common::JoinLines(SettingsLines(ParseSettings(lf))), text);
}

TEST(SettingsFile, AShortFileIsIgnoredWhole) {
  std::vector<std::string> lines = DefaultLines();
  lines[1] = "911110141RL010020000";
  lines.resize(kKnownLineCount - 1);
  EXPECT_EQ(ParseLines(lines).LanguageIndex, 0);
  EXPECT_EQ(ParseSettings("").LanguageIndex, 0);
}

TEST(SettingsFile, FlagsAreReadPositionByPosition) {
  std::vector<std::string> lines = DefaultLines();
  lines[1] = "230201052";  // nine characters: positions 10..20 keep their defaults
  Settings s = ParseLines(lines);
  EXPECT_EQ(s.LanguageIndex, 2);
  EXPECT_EQ(s.SoundMode, 3);
  EXPECT_FALSE(s.GifAnimation);
  EXPECT_TRUE(s.FlyCards);
  EXPECT_EQ(s.ClubOrder, 1);  // "0" is no club order
  EXPECT_TRUE(s.Multiplayer);
  EXPECT_FALSE(s.OwnCursors);
  EXPECT_EQ(s.FlightSpeed, 5);
  EXPECT_EQ(s.WindowSizeMode, 2);
  EXPECT_TRUE(s.FirstStartReported);
  EXPECT_EQ(s.DialogDesign, 2);
  lines[1] = "k9zzzzzzz##";  // unknown characters and a language the program lacks
  s = ParseLines(lines);
  EXPECT_EQ(s.LanguageIndex, 0);
  EXPECT_EQ(s.SoundMode, 1);
  EXPECT_EQ(s.FlightSpeed, 4);
  EXPECT_FALSE(s.FirstStartReported);
  EXPECT_FALSE(s.LikePressed);
}

TEST(SettingsFile, AShortDecksLineStopsTheReading) {
  std::vector<std::string> lines = DefaultLines();
  lines[3] = "12";
  lines[5] = "1";
  lines[9] = "Arial";
  lines[18] = "10.0.0.2";
  lines[21] = "053";
  lines[23] = "Peter";
  const Settings s = ParseLines(lines);
  EXPECT_EQ(s.CardSet, 12);  // read before the decks line
  EXPECT_EQ(s.DecorFont, "Comic Sans MS");
  EXPECT_EQ(s.ServerAddress, "127.0.0.1");
  EXPECT_EQ(s.BackgroundPicture, 2);
  EXPECT_EQ(s.LocalNick, "Mr.X");
}

TEST(SettingsFile, AnEmptyLineEndsTheReadingThere) {
  std::vector<std::string> lines = DefaultLines();
  lines[9] = "Arial";
  lines[10] = "X";  // a font name shorter than two characters
  lines[23] = "Peter";
  Settings s = ParseLines(lines);
  EXPECT_EQ(s.DecorFont, "Arial");
  EXPECT_EQ(s.SerifFont, "Comic Sans MS");
  EXPECT_EQ(s.LocalNick, "Mr.X");

  lines = DefaultLines();
  lines[23] = "Peter";
  lines[28] = "";  // the city
  lines[33] = "2";
  s = ParseLines(lines);
  EXPECT_EQ(s.LocalNick, "Peter");
  EXPECT_EQ(s.LocalCity, "Moscow");
  EXPECT_EQ(s.GifWhat, 1);  // lines after the empty one keep their defaults
}

TEST(SettingsFile, AnEmptyTextSettingDoesNotCutTheNextReading) {
  std::vector<std::string> lines = DefaultLines();
  lines[18] = " ";  // the server address, blank
  lines[23] = "Anna";
  lines[28] = "Boston";
  Settings first = ParseLines(lines);
  EXPECT_EQ(first.ServerAddress, "");
  first.LocalNick = "Line\nBreak";
  const Settings second = ParseSettings(common::JoinLines(SettingsLines(first)));
  EXPECT_EQ(second.ServerAddress, "");
  EXPECT_EQ(second.LocalCity, "Boston") << "the lines after the address are still read";
  EXPECT_EQ(second.LocalNick, "Line Break");
  EXPECT_EQ(SettingsLines(second).size(), SettingsLines(first).size());
}

TEST(SettingsFile, GarbageLinesKeepTheirDefaults) {
  struct Case {
    int line;
    std::string text;
  };
  const std::vector<Case> cases = {
      {4, "x7"}, {4, "48"}, {8, "9"}, {14, "abc"}, {15, "151"}, {20, "port"}, {20, "70000"},
      {22, "xyz"}, {22, "11"}, {24, std::string("Bad\x98name")}, {26, "not base 64!"}, {26, "AAAA"},
      {27, std::string("\x01\x02")}, {28, "2-052"}, {28, "1-0a1"}, {28, "7-001"}, {28, "1-0011"}, {28, "1+001"},
      {31, "%%%"}, {33, "yes"}, {34, "3"}, {35, "5001"}, {35, "-1"}};
  const Settings defaults = DefaultSettings();
  const std::string expected = common::JoinLines(SettingsLines(defaults));
  for (const Case& c : cases) {
    std::vector<std::string> lines = DefaultLines();
    lines[c.line - 1] = c.text;
    const Settings s = ParseLines(lines);
    std::string written = common::JoinLines(SettingsLines(s));
    EXPECT_EQ(written, expected) << "line " << c.line << " \"" << c.text << "\"";
  }
}

TEST(SettingsFile, CutsAndChecksTheWorldTopTenIdentity) {
  std::vector<std::string> lines = DefaultLines();
  lines[26] = "ABCDEFGHIJKLMNOP";
  lines[27] = "2-051";
  lines[28] = common::Utf8ToCp1251("Санкт-Петербург-на-Неве").text;
  lines[29] = "Woman";
  lines[25] = SettingsLines(DefaultSettings())[30];  // the wrong key: not a readable address
  Settings s = ParseLines(lines);
  EXPECT_EQ(s.TopTenName, "ABCDEFGHIJKL");
  EXPECT_EQ(s.LocalCountry, "2-051");
  EXPECT_EQ(s.LocalCity, "Санкт-Петербург");
  EXPECT_EQ(s.LocalSex, "W");
  EXPECT_EQ(s.RecordsService.address, "http://127.0.0.1:8451/records/");
  lines[29] = "x";
  EXPECT_EQ(ParseLines(lines).LocalSex, "M");
}

TEST(SettingsFile, StoredAddressesReplaceTheBuiltInOnes) {
  std::vector<std::string> lines = DefaultLines();
  lines[25] = common::Encipher("https://records.example.test/api/", kRecordsAddressKey);
  const Settings s = ParseLines(lines);
  EXPECT_EQ(s.RecordsService.address, "https://records.example.test/api/");
  EXPECT_EQ(SettingsLines(s)[25], lines[25]);
}

class SettingsWriteTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = fs::temp_directory_path() / ("ruzaduvo_settings_" + std::to_string(::getpid()));
    fs::remove_all(folder_);
    fs::create_directories(folder_);
    file_ = folder_ / kSettingsFileName;
  }
  void TearDown() override { fs::remove_all(folder_); }
  fs::path folder_, file_;
};

TEST_F(SettingsWriteTest, WritesReadsAndReportsAFailedWriteOnce) {
  std::vector<std::string> messages;
  auto record = [&](const std::string& m) { messages.push_back(m); };
  EXPECT_EQ(ReadSettings(file_).LanguageIndex, 0);  // no file: defaults
  Settings s = DefaultSettings();
  s.LanguageIndex = 1;
  ASSERT_TRUE(WriteSettings(file_, s, false, record));
  const std::string written = common::ReadFileBytes(file_).value();
  EXPECT_EQ(written.substr(0, 35), "<# General>\r\n111110141RL010020000\r\n");
  EXPECT_EQ(ReadSettings(file_).LanguageIndex, 1);

  {
    common::ScopedWriteFunction full_disk([](int, const char*, std::size_t) { return false; });
    s.LanguageIndex = 2;
    EXPECT_FALSE(WriteSettings(file_, s, false, record));
  }
  EXPECT_EQ(messages, std::vector<std::string>{"Can`t save options!"});
  EXPECT_EQ(common::ReadFileBytes(file_).value(), written);

  EXPECT_FALSE(WriteSettings(file_, s, true, record));  // damaged player files: never written
  EXPECT_EQ(common::ReadFileBytes(file_).value(), written);
  EXPECT_EQ(messages.size(), 1u);
}

// A font name the file cannot keep would come back changed, or (shorter than
// two characters) would end the reading and lose every later line.
TEST(SettingsFile, OnlyFontNamesTheFileKeepsAreStorable) {
  const struct {
    const char* name;
    bool storable;
  } cases[] = {{"DejaVu Sans", true}, {"Курсив", true}, {"文泉驛正黑", false}, {"X", false}, {"", false},
               {"Tab\tName", false}};
  for (const auto& c : cases) {
    EXPECT_EQ(IsStorableFontName(c.name), c.storable) << c.name;
    if (!c.storable || std::string_view(c.name).empty()) continue;
    Settings s = DefaultSettings();
    s.SerifFont = c.name;
    const Settings read = ParseSettings(common::JoinLines(SettingsLines(s)));
    EXPECT_EQ(read.SerifFont, c.name);
    EXPECT_EQ(read.LocalNick, s.LocalNick);
  }
}

}  // namespace
}  // namespace ruzaduvo::settings
