#include "extras/radio/radio_countries.h"

#include <array>

namespace ruzaduvo::radio {
namespace {

constexpr std::array<RadioCountry, kRadioCountryCount> kCountries = {{
    {"RUS", "Russian Federation", "1-001"},
    {"UA0", "Ukraine", "1-046"},
    {"BEL", "Belarus", "1-005"},
    {"MOL", "Moldova", "1-032"},
    {"EST", "Estonia", "1-012"},
    {"LAT", "Latvia", "1-026"},
    {"LIT", "Lithuania", "1-028"},
    {"ARM", "Armenia", "2-002"},
    {"GEO", "Georgia", "2-013"},
    {"AZE", "Azerbaijan", "2-003"},
    {"KZ0", "Kazakhstan", "2-022"},
    {"UZ0", "Uzbekistan", "2-049"},
    {"USA", "USA", "3-034"},
    {"CAN", "Canada", "3-009"},
    {"UK0", "United Kingdom", "1-048"},
    {"AUS", "Australia", "5-002"},
    {"DE0", "Deutschland", "1-016"},
    {"FRA", "France", "1-015"},
    {"ITA", "Italy", "1-024"},
    {"NED", "Netherlands", "1-034"},
    {"SWE", "Sweden", "1-044"},
    {"CZ0", "Czech Republic", "1-010"},
    {"ESP", "Spain", "1-043"},
    {"BRA", "Brazil", "4-003"},
    {"IND", "India", "2-015"},
    {"CHI", "China", "2-010"},
    {"JAP", "Japan", "2-020"},
    {"SK0", "South Korea", "2-040"},
}};

}  // namespace

std::span<const RadioCountry> RadioCountries() { return kCountries; }

bool IsRadioCountryIndex(int index) { return index >= 0 && index < kRadioCountryCount; }

const RadioCountry& RadioCountryAt(int index) { return kCountries[IsRadioCountryIndex(index) ? index : 0]; }

}  // namespace ruzaduvo::radio
