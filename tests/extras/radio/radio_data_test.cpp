// The radio's data: the station list, the state file, the volume steps, the
// country list and where the files are.
#include <gtest/gtest.h>

#include <fstream>

#include "common/cp1251.h"
#include "extras/radio/radio_countries.h"
#include "extras/radio/radio_files.h"
#include "extras/radio/radio_state.h"
#include "extras/radio/station_list.h"
#include "radio_test_files.h"
#include "words/countries.h"

namespace ruzaduvo::radio {
namespace {

using test::RadioHome;

std::string Cp(std::string_view utf8) { return common::Utf8ToCp1251Lossy(utf8); }

TEST(StationLine, ReadsTheFieldsOfAGoodLine) {
  const auto station =
      ParseStationLine(Cp("RUS#RADROSS#Радио России#Russian Federation#http://host:8000/rr#RRADIO_LOGO_RR#"));
  ASSERT_TRUE(station);
  EXPECT_EQ(station->code, "RUS");
  EXPECT_EQ(station->key, "RADROSS");
  EXPECT_EQ(station->name, "Радио России");
  EXPECT_EQ(station->country, "Russian Federation");
  EXPECT_EQ(station->url, "http://host:8000/rr");
  EXPECT_EQ(station->logo, "RRADIO_LOGO_RR");
}

TEST(StationLine, ALineWithoutALogoGetsTheUnknownStationsLogo) {
  for (const char* line : {"RUS#MAYAKFM#Mayak#Russian Federation#http://host/m##",
                           "RUS#MAYAKFM#Mayak#Russian Federation#http://host/m#",
                           "RUS#MAYAKFM#Mayak#Russian Federation#http://host/m#   \r"}) {
    const auto station = ParseStationLine(line);
    ASSERT_TRUE(station) << line;
    EXPECT_EQ(station->logo, kDefaultLogo) << line;
  }
}

TEST(StationLine, CommentsBlankAndDamagedLinesAreNoStations) {
  const char* lines[] = {
      "",
      "   ",
      "# RUS#RADROSS#Radio#Russian Federation#http://host/rr#L#",
      "RUS#RADROSS",                                           // cut after the key
      "RUS#RADROSS#Radio",                                     // no country, no address
      "RUS#RADROSS#Radio#Russian Federation#http://host/rr",   // the address not closed
      "RUS#RADROSS##Russian Federation#http://host/rr#L#",     // no name
      "RUS#RADROSS#Radio#Russian Federation##L#",              // no address
      "RUSRADROSS#Radio#Russian Federation#http://host/rr#L#",  // no mark after the code
      "RUS#RAD#Radio#Russian Federation#http://host/rr#L#",    // a short key
      "\xFF\xFE\x00\x01garbage",
  };
  for (const char* line : lines) EXPECT_FALSE(ParseStationLine(line)) << '"' << line << '"';
}

TEST(StationList, KeepsTheGoodLinesInOrderAroundDamagedOnes) {
  const std::string text = Cp(
      "# stations\r\n"
      "RUS#AVTORAD#Авторадио Moscow#Russian Federation#http://a/1#RRADIO_LOGO_AVTORADIO#\r\n"
      "RUS#BROKEN\r\n"
      "UA0#UKRRAD1#Українське радіо#Ukraine#http://a/2#RRADIO_LOGO_UR_1#\n"
      "\r\n"
      "RUS#RADROSS#Радио России#Russian Federation#http://a/3#RRADIO_LOGO_RR#");  // no final break
  const auto list = ParseStationList(text);
  ASSERT_EQ(list.size(), 3u);
  EXPECT_EQ(list[0].key, "AVTORAD");
  EXPECT_EQ(list[1].name, "Українське радіо");
  EXPECT_EQ(list[2].url, "http://a/3");

  const auto russian = StationsOf(list, "RUS");
  ASSERT_EQ(russian.size(), 2u);
  EXPECT_EQ(russian[1].key, "RADROSS");
  EXPECT_TRUE(StationsOf(list, "JAP").empty());
  ASSERT_NE(FindStation(list, "UKRRAD1"), nullptr);
  EXPECT_EQ(FindStation(list, "UKRRAD1")->country, "Ukraine");
  EXPECT_EQ(FindStation(list, "NOSUCH0"), nullptr);
}

TEST(StationList, TheFirstOfTwoEqualKeysWins) {
  const auto list = ParseStationList("RUS#SAMEKEY#First#R#http://a/1#L1#\nRUS#SAMEKEY#Second#R#http://a/2#L2#\n");
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(FindStation(list, "SAMEKEY")->name, "First");
}

// The state file.

class RadioState : public ::testing::Test {
 protected:
  RadioHome home_;
  std::filesystem::path file_ = StateFile(home_.Folders());
};

TEST_F(RadioState, AMissingFileLeavesTheDefaults) {
  TRadio radio = DefaultRadio();
  EXPECT_FALSE(ReadRadioState(file_, radio));
  EXPECT_EQ(radio.Name, "Авторадио Moscow");
  EXPECT_EQ(radio.Country, "Russian Federation");
  EXPECT_EQ(radio.Resurs, "RRADIO_LOGO_AVTORADIO");
  EXPECT_FALSE(radio.URL.empty());
  EXPECT_FALSE(radio.Enabled);
  EXPECT_EQ(radio.Volume, 30);
  EXPECT_EQ(radio.KakStations, 0);
}

TEST_F(RadioState, WritesSevenLinesAndReadsThemBack) {
  TRadio radio = DefaultRadio();
  radio.Name = "Українське радіо";
  radio.URL = "http://radio.ukr.radio:8000/ur1-mp3";
  radio.Country = "Ukraine";
  radio.Resurs = "RRADIO_LOGO_UR_1";
  radio.Enabled = true;
  radio.Volume = 70;
  radio.KakStations = 1;
  ASSERT_TRUE(WriteRadioState(file_, radio));
  EXPECT_EQ(test::ReadAll(file_), Cp("Українське радіо\r\nhttp://radio.ukr.radio:8000/ur1-mp3\r\nUkraine\r\n"
                                     "RRADIO_LOGO_UR_1\r\n1\r\n70\r\n1\r\n"));
  TRadio back = DefaultRadio();
  ASSERT_TRUE(ReadRadioState(file_, back));
  EXPECT_EQ(back.Name, radio.Name);
  EXPECT_EQ(back.URL, radio.URL);
  EXPECT_EQ(back.Country, radio.Country);
  EXPECT_EQ(back.Resurs, radio.Resurs);
  EXPECT_TRUE(back.Enabled);
  EXPECT_EQ(back.Volume, 70);
  EXPECT_EQ(back.KakStations, 1);
}

TEST_F(RadioState, AnEmptyStationFieldWritesTheDefaultStation) {
  TRadio radio = DefaultRadio();
  radio.Name = "Somewhere";
  radio.Resurs.clear();
  radio.Volume = 50;
  ASSERT_TRUE(WriteRadioState(file_, radio));
  TRadio back;
  ASSERT_TRUE(ReadRadioState(file_, back));
  EXPECT_EQ(back.Name, "Авторадио Moscow");
  EXPECT_EQ(back.Resurs, "RRADIO_LOGO_AVTORADIO");
  EXPECT_EQ(back.Volume, 50);
}

TEST_F(RadioState, EachDamagedPartKeepsItsDefault) {
  struct Case {
    const char* what;
    std::vector<std::string> lines;
    std::string name;
    bool enabled;
    int volume, country;
  };
  const std::string avto = "Авторадио Moscow";
  const Case cases[] = {
      {"empty file", {}, avto, false, 30, 0},
      {"only a station", {"Маяк", "http://m", "Russian Federation", "RRADIO_LOGO_MAYAK"}, "Маяк", false, 30, 0},
      {"an empty station line", {"Маяк", "", "Russian Federation", "L", "1", "40", "2"}, avto, true, 40, 2},
      {"volume not a number", {"Маяк", "http://m", "R", "L", "1", "loud", "3"}, "Маяк", true, 30, 3},
      {"volume above 100", {"Маяк", "http://m", "R", "L", "0", "150", "3"}, "Маяк", false, 30, 3},
      {"volume 35 is kept", {"Маяк", "http://m", "R", "L", "0", "35", "3"}, "Маяк", false, 35, 3},
      {"country outside the list", {"Маяк", "http://m", "R", "L", "1", "20", "28"}, "Маяк", true, 20, 0},
      {"negative country", {"Маяк", "http://m", "R", "L", "yes", "20", "-1"}, "Маяк", false, 20, 0},
  };
  for (const Case& c : cases) {
    test::WriteCp1251(file_, c.lines);
    TRadio radio = DefaultRadio();
    ASSERT_TRUE(ReadRadioState(file_, radio)) << c.what;
    EXPECT_EQ(radio.Name, c.name) << c.what;
    EXPECT_EQ(radio.Enabled, c.enabled) << c.what;
    EXPECT_EQ(radio.Volume, c.volume) << c.what;
    EXPECT_EQ(radio.KakStations, c.country) << c.what;
  }
}

TEST_F(RadioState, BinaryRubbishReadsWithoutHarm) {
  std::string rubbish;
  for (int i = 0; i < 4096; ++i) rubbish += char((i * 131 + 7) & 0xFF);
  std::ofstream(file_, std::ios::binary) << rubbish;
  TRadio radio = DefaultRadio();
  ReadRadioState(file_, radio);
  EXPECT_GE(radio.Volume, 0);
  EXPECT_LE(radio.Volume, 100);
  EXPECT_TRUE(IsRadioCountryIndex(radio.KakStations));
  EXPECT_TRUE(WriteRadioState(file_, radio));
}

// The volume buttons and pictures.

TEST(Volume, ThirtyRaisedSevenTimesStopsAtAHundred) {
  int volume = 30;
  std::vector<int> steps;
  for (int i = 0; i < 7; ++i) steps.push_back(volume = RaisedVolume(volume));
  EXPECT_EQ(steps, (std::vector<int>{40, 50, 60, 70, 80, 90, 100}));
  EXPECT_EQ(RaisedVolume(100), 100);
  EXPECT_EQ(RaisedVolume(95), 100);
}

TEST(Volume, LoweringAtZeroDoesNothing) {
  EXPECT_EQ(LoweredVolume(0), 0);
  EXPECT_EQ(LoweredVolume(10), 0);
  EXPECT_EQ(LoweredVolume(5), 0);
  EXPECT_EQ(LoweredVolume(35), 25);
}

TEST(Volume, PictureNamesStepByTens) {
  const struct {
    int volume;
    const char* picture;
  } cases[] = {{0, "RRADIO_VOLUME00"},  {1, "RRADIO_VOLUME01"},  {10, "RRADIO_VOLUME01"}, {11, "RRADIO_VOLUME02"},
               {35, "RRADIO_VOLUME04"}, {90, "RRADIO_VOLUME09"}, {91, "RRADIO_VOLUME10"}, {100, "RRADIO_VOLUME10"}};
  for (const auto& c : cases) EXPECT_EQ(VolumePictureName(c.volume), c.picture) << c.volume;
}

// The country list and the files.

TEST(RadioCountries, TwentyEightCountriesEachWithAFlag) {
  const auto countries = RadioCountries();
  ASSERT_EQ(countries.size(), 28u);
  EXPECT_EQ(countries[0].code, "RUS");
  EXPECT_EQ(countries[0].name, "Russian Federation");
  EXPECT_EQ(countries[16].name, "Deutschland");
  EXPECT_EQ(countries[27].code, "SK0");
  for (const RadioCountry& country : countries) {
    const words::Country* account = words::CountryOf(country.accountCode);
    ASSERT_NE(account, nullptr) << country.name;
    // The flag's country is the radio's: the names agree up to the forms used.
    const std::string_view english = account->english;
    const bool same = country.name.find(english) != std::string_view::npos ||
                      english.find(country.name) != std::string_view::npos ||
                      (country.code == "RUS" && english == "Russia") ||
                      (country.code == "DE0" && english == "Germany");
    EXPECT_TRUE(same) << country.name << " has the flag of " << english;
  }
  EXPECT_EQ(RadioCountryAt(99).code, "RUS");
}

TEST(RadioFiles, TheServerListAddressKeepsOnlyTheHostOfThePacks) {
  EXPECT_EQ(ServerListUrl("http://127.0.0.1:8451/packs/"), "http://127.0.0.1:8451/downloads/progr/cards/MoxRadio.rad");
  EXPECT_EQ(ServerListUrl("https://example.org"), "https://example.org/downloads/progr/cards/MoxRadio.rad");
  EXPECT_EQ(ServerListUrl(""), "");
}

TEST(RadioFiles, TheDiskListIsLookedForAboveThenBesideTheProgram) {
  RadioHome home;
  EXPECT_FALSE(DiskListPresent(home.Folders()));
  EXPECT_EQ(ListFile(home.Folders(), ListSource::Disk), home.Shared("MoxRadio.rad"));
  std::ofstream(home.Program("MoxRadio.rad")) << "x";
  EXPECT_TRUE(DiskListPresent(home.Folders()));
  EXPECT_EQ(ListFile(home.Folders(), ListSource::Disk), home.Program("MoxRadio.rad"));
  std::ofstream(home.Shared("MoxRadio.rad")) << "x";
  EXPECT_EQ(ListFile(home.Folders(), ListSource::Disk), home.Shared("MoxRadio.rad"));
  EXPECT_EQ(ListFile(home.Folders(), ListSource::Server), home.Shared("MoxRadio.ser"));
}

}  // namespace
}  // namespace ruzaduvo::radio
