#include "words/countries.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace ruzaduvo::words {
namespace {

TEST(Countries, TablesHaveTheirSizesAndNames) {
  const std::size_t sizes[kContinentCount] = {48, 51, 35, 14, 23, 54};
  const char* names[kContinentCount] = {"Europe", "Asia", "North America", "South America", "Oceania", "Africa"};
  for (int continent = 1; continent <= kContinentCount; ++continent) {
    EXPECT_EQ(Countries(continent).size(), sizes[continent - 1]) << continent;
    EXPECT_EQ(ContinentName(continent), names[continent - 1]);
  }
  for (int outside : {0, 7, -1}) {
    EXPECT_TRUE(Countries(outside).empty()) << outside;
    EXPECT_TRUE(ContinentName(outside).empty()) << outside;
  }
}

// The short name travels as one field of a space-separated row, so a space
// or a long name would break the row on the services' side.
TEST(Countries, EveryEntryIsWellFormed) {
  std::set<std::string_view> isoCodes;
  for (int continent = 1; continent <= kContinentCount; ++continent) {
    for (const Country& country : Countries(continent)) {
      SCOPED_TRACE(std::string(country.english));
      EXPECT_FALSE(country.english.empty());
      EXPECT_FALSE(country.shortName.empty());
      EXPECT_LE(country.shortName.size(), 15u);
      EXPECT_EQ(country.shortName.find(' '), std::string_view::npos);
      if (country.english.find(' ') == std::string_view::npos && country.english.size() <= 15) {
        EXPECT_EQ(country.shortName, country.english);
      }
      ASSERT_EQ(country.iso.size(), 2u);
      EXPECT_TRUE(country.iso[0] >= 'A' && country.iso[0] <= 'Z' && country.iso[1] >= 'A' && country.iso[1] <= 'Z');
      EXPECT_TRUE(isoCodes.insert(country.iso).second) << "ISO code twice: " << country.iso;
    }
  }
}

TEST(Countries, CodesRoundTrip) {
  for (int continent = 1; continent <= kContinentCount; ++continent) {
    for (const Country& country : Countries(continent)) {
      const std::string code = CountryCode(continent, country.number);
      SCOPED_TRACE(code);
      ASSERT_EQ(code.size(), 5u);
      EXPECT_EQ(ContinentOf(code), continent);
      EXPECT_EQ(NumberOf(code), country.number);
      EXPECT_EQ(CountryOf(code), &country);
      EXPECT_EQ(ShortNameOf(code), country.shortName);
      EXPECT_EQ(EnglishNameOf(code), country.english);
      EXPECT_EQ(FlagPictureName(code), "GFlag" + code);
    }
  }
}

TEST(Countries, SpotChecks) {
  const struct {
    const char* code;
    const char* english;
    const char* shortName;
    const char* iso;
  } cases[] = {
      {"1-016", "Germany", "Germany", "DE"},
      {"1-001", "Russia", "Russia", "RU"},
      {"1-048", "United Kingdom", "United_Kingdom", "GB"},
      {"2-048", "United Arab Emirates", "UAE", "AE"},
      {"3-034", "USA", "USA", "US"},
      {"4-014", "Venezuela", "Venezuela", "VE"},
      {"5-023", "Wallis and Futuna", "Wallis-Futuna", "WF"},
      {"6-012", "Congo Republic", "Congo_Rep.", "CG"},
      {"6-054", "Zimbabwe", "Zimbabwe", "ZW"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.code);
    const Country* country = CountryOf(c.code);
    ASSERT_NE(country, nullptr);
    EXPECT_EQ(country->english, c.english);
    EXPECT_EQ(country->shortName, c.shortName);
    EXPECT_EQ(country->iso, c.iso);
  }
  EXPECT_EQ(CountryCode(1, 16), "1-016");
  EXPECT_EQ(CountryCode(6, 0), "6-000");
}

TEST(Countries, UnknownAndBadCodes) {
  const struct {
    const char* code;
    int continent;
    int number;
  } cases[] = {
      {"1-000", 1, 0},  {"6-000", 6, 0},   {"1-049", 1, 49}, {"4-999", 4, 999}, {"", 0, -1},
      {"7-001", 0, -1}, {"0-001", 0, -1},  {"1-1", 0, -1},   {"x-001", 0, -1},  {"1_001", 0, -1},
      {"1-0a1", 0, -1}, {"1-0010", 0, -1}, {"1-01", 0, -1},  {"000", 0, -1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.code);
    EXPECT_EQ(ContinentOf(c.code), c.continent);
    EXPECT_EQ(NumberOf(c.code), c.number);
    EXPECT_EQ(CountryOf(c.code), nullptr);
    EXPECT_EQ(ShortNameOf(c.code), "Unknown");
    EXPECT_EQ(EnglishNameOf(c.code), "Unknown");
    EXPECT_EQ(FlagPictureName(c.code), "GFlagUnknown");
  }
  for (auto [continent, number] : {std::pair{0, 1}, {7, 1}, {1, -1}, {1, 1000}}) {
    const std::string code = CountryCode(continent, number);
    EXPECT_EQ(CountryOf(code), nullptr) << continent << " " << number;
    EXPECT_EQ(ContinentOf(code), 0) << code;
  }
}

}  // namespace
}  // namespace ruzaduvo::words
