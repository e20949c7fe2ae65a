// The station list file ("MoxRadio.rad", or "MoxRadio.ser" as downloaded):
// Windows-1251 text, one station a line, a line beginning with "#" a
// comment:
//
//   RUS#RADROS1#Радио России#Russian Federation#http://...#RRADIO_LOGO_RADROS#
//
// characters 1 to 3 the country code, 5 to 11 the station's key, and after
// them, between the "#" marks, the name, the country, the stream address and
// the name of the logo picture in the radio pack.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ruzaduvo::radio {

inline constexpr char kDefaultLogo[] = "RRADIO_LOGO_RADIOUN";
inline constexpr std::size_t kStationKeyLength = 7;

// One station; every text in UTF-8.
struct RadioStation {
  std::string code;     // "RUS"
  std::string key;      // 7 characters, unique in the list
  std::string name;
  std::string country;
  std::string url;      // single-byte text
  std::string logo;     // "RRADIO_LOGO_RADIOUN" when the line names none
};

// One line of the file (Windows-1251, without its line break). Nothing for
// a comment, a blank line and a damaged line: one whose code and key are
// not closed by "#" at characters 4 and 12, or without a name or a stream
// address closed by its mark.
std::optional<RadioStation> ParseStationLine(std::string_view line);

// Every station of the file's text, in file order; damaged lines are
// passed over.
std::vector<RadioStation> ParseStationList(std::string_view text);

// The stations of one country code, in list order.
std::vector<RadioStation> StationsOf(const std::vector<RadioStation>& list, std::string_view code);
// The first station with the key, or nullptr.
const RadioStation* FindStation(const std::vector<RadioStation>& list, std::string_view key);

}  // namespace ruzaduvo::radio
