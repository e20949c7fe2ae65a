/*
 * Holds fixed country lists for six continents and converts between a five-character country code
 * and a table row. A code reads C-NNN: a continent digit from 1 to 6, a dash and a three-digit
 * number that counts from 1 within that continent's table. ContinentOf and NumberOf parse a code,
 * CountryOf joins them into a pointer into the constant tables, and CountryCode builds a code back
 * from two numbers. Name and flag lookups go through CountryOf and fall back to an Unknown name
 * for a code that resolves to no row.
 */
#include "words/countries.h"

#include <array>

namespace ruzaduvo::words {
namespace {

// Returned by both name lookups for any code CountryOf can't resolve.
constexpr std::string_view kUnknown = "Unknown";

// Continent 1. Each row gives its number, a full name, a short name written without blanks, and a
// two-letter code; the number must equal the position plus one, which the static_assert below
// checks. Codes 1-001 to 1-048 resolve here.
constexpr Country kEurope[] = {
    {1, "Russia", "Russia", "RU"},
    {2, "Albania", "Albania", "AL"},
    {3, "Andorra", "Andorra", "AD"},
    {4, "Austria", "Austria", "AT"},
    {5, "Belarus", "Belarus", "BY"},
    {6, "Belgium", "Belgium", "BE"},
    {7, "Bosnia & Herzegovina", "Bosnia_Herz.", "BA"},
    {8, "Bulgaria", "Bulgaria", "BG"},
    {9, "Croatia", "Croatia", "HR"},
    {10, "Czech Republic", "Czech_Republic", "CZ"},
    {11, "Denmark", "Denmark", "DK"},
    {12, "Estonia", "Estonia", "EE"},
    {13, "Faroe Islands", "Faroe_Islands", "FO"},
    {14, "Finland", "Finland", "FI"},
    {15, "France", "France", "FR"},
    {16, "Germany", "Germany", "DE"},
    {17, "Gibraltar", "Gibraltar", "GI"},
    {18, "Greece", "Greece", "GR"},
    {19, "Guernsey", "Guernsey", "GG"},
    {20, "Hungary", "Hungary", "HU"},
    {21, "Iceland", "Iceland", "IS"},
    {22, "Ireland", "Ireland", "IE"},
    {23, "Isle of Man", "Isle_of_Man", "IM"},
    {24, "Italy", "Italy", "IT"},
    {25, "Jersey", "Jersey", "JE"},
    {26, "Latvia", "Latvia", "LV"},
    {27, "Liechtenstein", "Liechtenstein", "LI"},
    {28, "Lithuania", "Lithuania", "LT"},
    {29, "Luxembourg", "Luxembourg", "LU"},
    {30, "Macedonia", "Macedonia", "MK"},
    {31, "Malta", "Malta", "MT"},
    {32, "Moldova", "Moldova", "MD"},
    {33, "Monaco", "Monaco", "MC"},
    {34, "Netherlands", "Netherlands", "NL"},
    {35, "Norway", "Norway", "NO"},
    {36, "Poland", "Poland", "PL"},
    {37, "Portugal", "Portugal", "PT"},
    {38, "Romania", "Romania", "RO"},
    {39, "San Marino", "San_Marino", "SM"},
    {40, "Serbia-Montenegro", "Serbia-Mont.", "RS"},
    {41, "Slovakia", "Slovakia", "SK"},
    {42, "Slovenia", "Slovenia", "SI"},
    {43, "Spain", "Spain", "ES"},
    {44, "Sweden", "Sweden", "SE"},
    {45, "Switzerland", "Switzerland", "CH"},
    {46, "Ukraine", "Ukraine", "UA"},
    {47, "Vatican City", "Vatican_City", "VA"},
    {48, "United Kingdom", "United_Kingdom", "GB"},
};

// Continent 2; rows 1 to 51, so codes 2-001 to 2-051 resolve.
constexpr Country kAsia[] = {
    {1, "Afghanistan", "Afghanistan", "AF"},
    {2, "Armenia", "Armenia", "AM"},
    {3, "Azerbaijan", "Azerbaijan", "AZ"},
    {4, "Bahrain", "Bahrain", "BH"},
    {5, "Bangladesh", "Bangladesh", "BD"},
    {6, "Bhutan", "Bhutan", "BT"},
    {7, "British Indian Ocean Territory", "B.I.O.T.", "IO"},
    {8, "Brunei", "Brunei", "BN"},
    {9, "Cambodia", "Cambodia", "KH"},
    {10, "China", "China", "CN"},
    {11, "Cyprus", "Cyprus", "CY"},
    {12, "East Timor", "East_Timor", "TL"},
    {13, "Georgia", "Georgia", "GE"},
    {14, "Hong Kong", "Hong_Kong", "HK"},
    {15, "India", "India", "IN"},
    {16, "Indonesia", "Indonesia", "ID"},
    {17, "Iran", "Iran", "IR"},
    {18, "Iraq", "Iraq", "IQ"},
    {19, "Israel", "Israel", "IL"},
    {20, "Japan", "Japan", "JP"},
    {21, "Jordan", "Jordan", "JO"},
    {22, "Kazakhstan", "Kazakhstan", "KZ"},
    {23, "Kuwait", "Kuwait", "KW"},
    {24, "Kyrgyzstan", "Kyrgyzstan", "KG"},
    {25, "Laos", "Laos", "LA"},
    {26, "Lebanon", "Lebanon", "LB"},
    {27, "Macau", "Macau", "MO"},
    {28, "Malaysia", "Malaysia", "MY"},
    {29, "Maledives", "Maledives", "MV"},
    {30, "Mongolia", "Mongolia", "MN"},
    {31, "Myanmar", "Myanmar", "MM"},
    {32, "Nepal", "Nepal", "NP"},
    {33, "North Korea", "North_Korea", "KP"},
    {34, "Oman", "Oman", "OM"},
    {35, "Pakistan", "Pakistan", "PK"},
    {36, "Philippines", "Philippines", "PH"},
    {37, "Qatar", "Qatar", "QA"},
    {38, "Saudi Arabia", "Saudi_Arabia", "SA"},
    {39, "Singapore", "Singapore", "SG"},
    {40, "South Korea", "South_Korea", "KR"},
    {41, "Sri-Lanka", "Sri-Lanka", "LK"},
    {42, "Syria", "Syria", "SY"},
    {43, "Taiwan", "Taiwan", "TW"},
    {44, "Tajikistan", "Tajikistan", "TJ"},
    {45, "Thailand", "Thailand", "TH"},
    {46, "Turkey", "Turkey", "TR"},
    {47, "Turkmenistan", "Turkmenistan", "TM"},
    {48, "United Arab Emirates", "UAE", "AE"},
    {49, "Uzbekistan", "Uzbekistan", "UZ"},
    {50, "Vietnam", "Vietnam", "VN"},
    {51, "Yemen", "Yemen", "YE"},
};

// Continent 3; rows 1 to 35.
constexpr Country kNorthAmerica[] = {
    {1, "Anguilla", "Anguilla", "AI"},
    {2, "Antigua and Barbuda", "Antigua-Barbuda", "AG"},
    {3, "Aruba", "Aruba", "AW"},
    {4, "Bahamas", "Bahamas", "BS"},
    {5, "Barbados", "Barbados", "BB"},
    {6, "Belize", "Belize", "BZ"},
    {7, "Bermuda", "Bermuda", "BM"},
    {8, "British Virgin Islands", "BVI", "VG"},
    {9, "Canada", "Canada", "CA"},
    {10, "Cayman Islands", "Cayman_Islands", "KY"},
    {11, "Costa Rica", "Costa_Rica", "CR"},
    {12, "Cuba", "Cuba", "CU"},
    {13, "Dominica", "Dominica", "DM"},
    {14, "Dominican Republic", "Dominican_Rep.", "DO"},
    {15, "El Salvador", "El_Salvador", "SV"},
    {16, "Greenland", "Greenland", "GL"},
    {17, "Grenada", "Grenada", "GD"},
    {18, "Guatemala", "Guatemala", "GT"},
    {19, "Haiti", "Haiti", "HT"},
    {20, "Honduras", "Honduras", "HN"},
    {21, "Jamaica", "Jamaica", "JM"},
    {22, "Martinique", "Martinique", "MQ"},
    {23, "Mexico", "Mexico", "MX"},
    {24, "Montserrat", "Montserrat", "MS"},
    {25, "Nicaragua", "Nicaragua", "NI"},
    {26, "Panama", "Panama", "PA"},
    {27, "Puerto Rico", "Puerto_Rico", "PR"},
    {28, "Saint Kitts and Nevis", "Saint_Kitts_N.", "KN"},
    {29, "Saint Lucia", "Saint_Lucia", "LC"},
    {30, "Saint Pierre and Miquelon", "Saint_Pierre_M.", "PM"},
    {31, "Saint Vincent and the Grenadines", "S.V._Grenadines", "VC"},
    {32, "Trinidad and Tobago", "Trinidad_Tobago", "TT"},
    {33, "Turks and Caicos Islands", "Turks_Caicos_I.", "TC"},
    {34, "USA", "USA", "US"},
    {35, "Virgin Islands", "Virgin_Islands", "VI"},
};

// Continent 4; rows 1 to 14.
constexpr Country kSouthAmerica[] = {
    {1, "Argentina", "Argentina", "AR"},
    {2, "Bolivia", "Bolivia", "BO"},
    {3, "Brazil", "Brazil", "BR"},
    {4, "Chile", "Chile", "CL"},
    {5, "Colombia", "Colombia", "CO"},
    {6, "Equador", "Equador", "EC"},
    {7, "Falkland Islands", "Falkland_Isl.", "FK"},
    {8, "Guyana", "Guyana", "GY"},
    {9, "Paraquay", "Paraquay", "PY"},
    {10, "Peru", "Peru", "PE"},
    {11, "South Georgia", "South_Georgia", "GS"},
    {12, "Suriname", "Suriname", "SR"},
    {13, "Uruquay", "Uruquay", "UY"},
    {14, "Venezuela", "Venezuela", "VE"},
};

// Continent 5; rows 1 to 23.
constexpr Country kOceania[] = {
    {1, "American Samoa", "American_Samoa", "AS"},
    {2, "Australia", "Australia", "AU"},
    {3, "Cook Islands", "Cook_Islands", "CK"},
    {4, "Fiji", "Fiji", "FJ"},
    {5, "French Polynesia", "Fr._Polynesia", "PF"},
    {6, "Guam", "Guam", "GU"},
    {7, "Kiribati", "Kiribati", "KI"},
    {8, "Marshall Islands", "Marshall_Isl.", "MH"},
    {9, "Micronesia", "Micronesia", "FM"},
    {10, "Nauru", "Nauru", "NR"},
    {11, "New Zealand", "New_Zealand", "NZ"},
    {12, "Niue", "Niue", "NU"},
    {13, "Norfolk Island", "Norfolk_Island", "NF"},
    {14, "Northern Mariana Islands", "N._Mariana_Isl.", "MP"},
    {15, "Palau", "Palau", "PW"},
    {16, "Papua New Guinea", "Papua_New_G.", "PG"},
    {17, "Pitcairn Islands", "Pitcairn_Isl.", "PN"},
    {18, "Samoa", "Samoa", "WS"},
    {19, "Solomon Islands", "Solomon_Islands", "SB"},
    {20, "Tonga", "Tonga", "TO"},
    {21, "Tuvalu", "Tuvalu", "TV"},
    {22, "Vanuatu", "Vanuatu", "VU"},
    {23, "Wallis and Futuna", "Wallis-Futuna", "WF"},
};

// Continent 6; rows 1 to 54.
constexpr Country kAfrica[] = {
    {1, "Algeria", "Algeria", "DZ"},
    {2, "Angola", "Angola", "AO"},
    {3, "Benin", "Benin", "BJ"},
    {4, "Botswana", "Botswana", "BW"},
    {5, "Burkina Faso", "Burkina_Faso", "BF"},
    {6, "Burundi", "Burundi", "BI"},
    {7, "Cameroon", "Cameroon", "CM"},
    {8, "Cape Verde", "Cape_Verde", "CV"},
    {9, "Central African Republic", "CAR", "CF"},
    {10, "Chad", "Chad", "TD"},
    {11, "Comoros", "Comoros", "KM"},
    {12, "Congo Republic", "Congo_Rep.", "CG"},
    {13, "Congo Democratic Republic", "Congo_DR", "CD"},
    {14, "Djibouti", "Djibouti", "DJ"},
    {15, "Egypt", "Egypt", "EG"},
    {16, "Equatorial Guinea", "Eq._Guinea", "GQ"},
    {17, "Eritrea", "Eritrea", "ER"},
    {18, "Ethiopia", "Ethiopia", "ET"},
    {19, "Gabon", "Gabon", "GA"},
    {20, "Gambia", "Gambia", "GM"},
    {21, "Ghana", "Ghana", "GH"},
    {22, "Guinea", "Guinea", "GN"},
    {23, "Guinea-Bissau", "Guinea-Bissau", "GW"},
    {24, "Ivory Coast (Cote Divoire)", "Cote_Divoire", "CI"},
    {25, "Kenya", "Kenya", "KE"},
    {26, "Lesotho", "Lesotho", "LS"},
    {27, "Liberia", "Liberia", "LR"},
    {28, "Libya", "Libya", "LY"},
    {29, "Madagascar", "Madagascar", "MG"},
    {30, "Malawi", "Malawi", "MW"},
    {31, "Mali", "Mali", "ML"},
    {32, "Mauretania", "Mauretania", "MR"},
    {33, "Mauritius", "Mauritius", "MU"},
    {34, "Morocco", "Morocco", "MA"},
    {35, "Mozambique", "Mozambique", "MZ"},
    {36, "Namibia", "Namibia", "NA"},
    {37, "Niger", "Niger", "NE"},
    {38, "Nigeria", "Nigeria", "NG"},
    {39, "Rwanda", "Rwanda", "RW"},
    {40, "Saint Helena", "Saint_Helena", "SH"},
    {41, "Sao Tome and Principe", "Sao_Tome_Pr.", "ST"},
    {42, "Senegal", "Senegal", "SN"},
    {43, "Seychelles", "Seychelles", "SC"},
    {44, "Sierra Leone", "Sierra_Leone", "SL"},
    {45, "Somalia", "Somalia", "SO"},
    {46, "South Africa", "South_Africa", "ZA"},
    {47, "Sudan", "Sudan", "SD"},
    {48, "Swaziland", "Swaziland", "SZ"},
    {49, "Tanzania", "Tanzania", "TZ"},
    {50, "Togo", "Togo", "TG"},
    {51, "Tunisia", "Tunisia", "TN"},
    {52, "Uganda", "Uganda", "UG"},
    {53, "Zambia", "Zambia", "ZM"},
    {54, "Zimbabwe", "Zimbabwe", "ZW"},
};

// Position k-1 holds continent k, so this order fixes what a code's first digit means, and
// kContinentNames must list the continents in the same order. Each span views a constant array
// with static storage, so the pointers CountryOf returns stay valid for the whole run.
constexpr std::array<std::span<const Country>, kContinentCount> kTables = {kEurope,       kAsia,    kNorthAmerica,
                                                                           kSouthAmerica, kOceania, kAfrica};
constexpr std::array<std::string_view, kContinentCount> kContinentNames = {"Europe",        "Asia",    "North America",
                                                                           "South America", "Oceania", "Africa"};

// Entry k-1 must be number k, or CountryOf would name the wrong country.
constexpr bool Numbered(std::span<const Country> table) {
  for (std::size_t i = 0; i < table.size(); ++i)
    if (table[i].number != static_cast<int>(i) + 1) return false;
  return true;
}
// Evaluated at compile time, so a reordered, skipped or duplicated number stops the build.
static_assert(Numbered(kEurope) && Numbered(kAsia) && Numbered(kNorthAmerica) && Numbered(kSouthAmerica) &&
              Numbered(kOceania) && Numbered(kAfrica));

constexpr bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Accepts exactly five characters: a continent digit from 1 to kContinentCount, a dash and three
// digits. E.g. 2-010 passes, while 0-000, 7-001, 2_010 and 2-10 all fail.
bool WellFormed(std::string_view code) {
  return code.size() == 5 && code[0] >= '1' && code[0] <= '0' + kContinentCount && code[1] == '-' && IsDigit(code[2]) &&
         IsDigit(code[3]) && IsDigit(code[4]);
}

}  // namespace

// Continent numbers count from 1; anything outside 1 to kContinentCount gives an empty view.
std::string_view ContinentName(int continent) {
  if (continent < 1 || continent > kContinentCount) return {};
  return kContinentNames[continent - 1];
}

// The empty span for a bad continent lets CountryOf reject the code through its size check alone.
std::span<const Country> Countries(int continent) {
  if (continent < 1 || continent > kContinentCount) return {};
  return kTables[continent - 1];
}

// 0 for a malformed code; otherwise the first digit, which WellFormed has already held to 1 to
// kContinentCount.
int ContinentOf(std::string_view code) { return WellFormed(code) ? code[0] - '0' : 0; }

// -1 for a malformed code, otherwise 0 to 999, e.g. 2-010 gives 10. Zero passes here and is
// rejected only in CountryOf.
int NumberOf(std::string_view code) {
  if (!WellFormed(code)) return -1;
  return (code[2] - '0') * 100 + (code[3] - '0') * 10 + (code[4] - '0');
}

const Country* CountryOf(std::string_view code) {
  // A malformed code gives continent 0, hence an empty table, and number -1; both end in nullptr
  // below.
  const std::span<const Country> table = Countries(ContinentOf(code));
  const int number = NumberOf(code);
  // E.g. 2-010 picks Asia, 10 lies within its 51 rows, and the result is the tenth row, China;
  // 2-052 is past the end and 1-000 is below 1, so both give nullptr.
  if (number < 1 || number > static_cast<int>(table.size())) return nullptr;
  return &table[number - 1];
}

// Builds the zero-padded C-NNN form, e.g. (2, 10) gives 2-010. Out-of-range input gives 0-000,
// which WellFormed rejects, so it resolves to no country. Number 0 and numbers past a table's end
// are still written, and such codes also resolve to nothing.
std::string CountryCode(int continent, int number) {
  std::string code = "0-000";
  if (continent < 1 || continent > kContinentCount || number < 0 || number > 999) return code;
  code[0] = static_cast<char>('0' + continent % 10);
  // Hundreds, tens and units digits in turn; 10 gives 0, 1 and 0.
  code[2] = static_cast<char>('0' + number / 100 % 10);
  code[3] = static_cast<char>('0' + number / 10 % 10);
  code[4] = static_cast<char>('0' + number % 10);
  return code;
}

// Returns an owned copy of the short name, or Unknown when the code resolves to no row.
std::string ShortNameOf(std::string_view code) {
  const Country* country = CountryOf(code);
  return std::string(country ? country->shortName : kUnknown);
}

// Same fallback as ShortNameOf, but with the full name.
std::string EnglishNameOf(std::string_view code) {
  const Country* country = CountryOf(code);
  return std::string(country ? country->english : kUnknown);
}

// A resolvable code gives GFlag followed by the code itself, e.g. GFlag2-010; any other gives the
// shared GFlagUnknown name.
std::string FlagPictureName(std::string_view code) {
  return CountryOf(code) ? "GFlag" + std::string(code) : "GFlagUnknown";
}

}  // namespace ruzaduvo::words
