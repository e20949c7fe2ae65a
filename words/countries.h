// The country tables of the six continents: the English name shown in the
// country lists, the short name sent to the services as a row's country,
// and the name of the country's flag picture. A country code is five
// characters: the continent digit "1".."6", "-", and the three-digit number
// of the country in its continent's table; number "000" is "Unknown".
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace ruzaduvo::words {

enum Continent : int {
  kEurope = 1,
  kAsia = 2,
  kNorthAmerica = 3,
  kSouthAmerica = 4,
  kOceania = 5,
  kAfrica = 6,
};
inline constexpr int kContinentCount = 6;

struct Country {
  int number = 0;                 // 1.. in its continent's table
  std::string_view english;       // "Bosnia & Herzegovina"
  std::string_view shortName;     // "Bosnia_Herz.": one word of at most 15 characters
  std::string_view iso;           // ISO 3166 alpha-2 ("BA"), for drawing the flag
};

// The English names of the continents in the continent list, 1..6.
std::string_view ContinentName(int continent);

// The countries of one continent in table order (entry k-1 is number k);
// empty for a continent outside 1..6.
std::span<const Country> Countries(int continent);

// The country of a code, or nullptr for "000", a bad code or a number
// outside its table.
const Country* CountryOf(std::string_view code);

// "1-016" from continent 1 and number 16; the malformed "0-000" for a
// continent outside 1..6 or a number outside 0..999.
std::string CountryCode(int continent, int number);
// The continent digit of a code (1..6), or 0 when the code is malformed.
int ContinentOf(std::string_view code);
// The three-digit number of a code (0 for "000"), or -1 when malformed.
int NumberOf(std::string_view code);

// The short name sent for a code; "Unknown" for "000" and bad codes.
std::string ShortNameOf(std::string_view code);
// The English name of a code; "Unknown" for "000" and bad codes.
std::string EnglishNameOf(std::string_view code);

// The name of the flag picture of a code among the program's own pictures:
// "GFlag" + code ("GFlag1-016"), and "GFlagUnknown" for number 000, a
// number outside its table and a malformed code. Flags are 30 x 20 pixels.
std::string FlagPictureName(std::string_view code);

}  // namespace ruzaduvo::words
