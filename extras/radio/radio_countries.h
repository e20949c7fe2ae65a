// The 28 countries of the radio dialog's country box, in the order shown:
// the three-letter code of the station list, the name shown, and the
// account country code whose flag the box shows beside the name.
#pragma once

#include <span>
#include <string_view>

namespace ruzaduvo::radio {

struct RadioCountry {
  std::string_view code;         // "RUS", as in the station list
  std::string_view name;         // "Russian Federation"
  std::string_view accountCode;  // "1-001": the flag picture's country
};

inline constexpr int kRadioCountryCount = 28;

std::span<const RadioCountry> RadioCountries();
// The country at a 0-based position; positions outside the list give the
// first country.
const RadioCountry& RadioCountryAt(int index);
// True for a 0-based position inside the list.
bool IsRadioCountryIndex(int index);

}  // namespace ruzaduvo::radio
