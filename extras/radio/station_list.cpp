#include "extras/radio/station_list.h"

#include "common/cp1251.h"
#include "common/text_lines.h"

namespace ruzaduvo::radio {
namespace {

constexpr std::size_t kCodeLength = 3;
constexpr std::size_t kKeyStart = 4;  // character 5

// The text between the n-th and the next "#" (1-based); the rest of the line
// when the next mark is missing, nothing when the n-th is.
std::optional<std::string_view> Field(std::string_view line, int n) {
  std::size_t at = std::string_view::npos;
  for (int i = 0; i < n; ++i) {
    at = line.find('#', at == std::string_view::npos ? 0 : at + 1);
    if (at == std::string_view::npos) return std::nullopt;
  }
  std::string_view rest = line.substr(at + 1);
  return rest.substr(0, rest.find('#'));
}

// Without blanks, tabs and a stray carriage return at either end.
std::string_view Bare(std::string_view text) {
  const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
  while (!text.empty() && blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && blank(text.back())) text.remove_suffix(1);
  return text;
}

std::string Text(std::string_view bytes) { return common::Cp1251ToUtf8Lossy(Bare(bytes)); }

}  // namespace

std::optional<RadioStation> ParseStationLine(std::string_view line) {
  line = Bare(line);
  if (line.empty() || line.front() == '#') return std::nullopt;
  // The code and the key stand at fixed places, each closed by its mark.
  if (line.size() <= kKeyStart + kStationKeyLength || line[kCodeLength] != '#' ||
      line[kKeyStart + kStationKeyLength] != '#')
    return std::nullopt;
  const auto name = Field(line, 2), country = Field(line, 3), url = Field(line, 4);
  // The address must end at its own mark: a line cut inside it is damaged.
  if (!name || !country || !url || !Field(line, 5)) return std::nullopt;
  RadioStation station;
  station.code = Text(line.substr(0, kCodeLength));
  station.key = Text(line.substr(kKeyStart, kStationKeyLength));
  station.name = Text(*name);
  station.country = Text(*country);
  station.url = Bare(*url);
  station.logo = Text(Field(line, 5).value_or(""));
  if (station.logo.empty()) station.logo = kDefaultLogo;
  if (station.name.empty() || station.url.empty() || station.key.empty()) return std::nullopt;
  return station;
}

std::vector<RadioStation> ParseStationList(std::string_view text) {
  std::vector<RadioStation> list;
  for (const std::string& line : common::SplitLines(text))
    if (auto station = ParseStationLine(line)) list.push_back(std::move(*station));
  return list;
}

std::vector<RadioStation> StationsOf(const std::vector<RadioStation>& list, std::string_view code) {
  std::vector<RadioStation> stations;
  for (const RadioStation& station : list)
    if (station.code == code) stations.push_back(station);
  return stations;
}

const RadioStation* FindStation(const std::vector<RadioStation>& list, std::string_view key) {
  for (const RadioStation& station : list)
    if (station.key == key) return &station;
  return nullptr;
}

}  // namespace ruzaduvo::radio
