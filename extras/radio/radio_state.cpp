#include "extras/radio/radio_state.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "common/cp1251.h"
#include "common/file_io.h"
#include "common/text_lines.h"
#include "extras/radio/radio_countries.h"

namespace ruzaduvo::radio {

TRadio DefaultRadio() {
  TRadio radio;
  radio.Name = "Авторадио Moscow";
  radio.URL = "http://ic3.101.ru:8000/v3_1";
  radio.Country = "Russian Federation";
  radio.Resurs = "RRADIO_LOGO_AVTORADIO";
  return radio;
}

bool ReadRadioState(const std::filesystem::path& file, TRadio& radio) {
  const auto bytes = common::ReadFileBytes(file);
  if (!bytes) return false;
  std::vector<std::string> lines = common::SplitLines(*bytes);
  lines.resize(kStateLineCount);
  for (std::string& line : lines) line = common::TrimRight(line);

  if (std::none_of(lines.begin(), lines.begin() + 4, [](const std::string& l) { return l.empty(); })) {
    radio.Name = common::Cp1251ToUtf8Lossy(lines[0]);
    radio.URL = lines[1];
    radio.Country = common::Cp1251ToUtf8Lossy(lines[2]);
    radio.Resurs = common::Cp1251ToUtf8Lossy(lines[3]);
  }
  radio.Enabled = lines[4] == "1";
  if (const auto volume = common::ParseInteger(lines[5]); volume && *volume >= 0 && *volume <= kMaxVolume)
    radio.Volume = int(*volume);
  if (const auto country = common::ParseInteger(lines[6]); country && IsRadioCountryIndex(int(*country)))
    radio.KakStations = int(*country);
  return true;
}

bool WriteRadioState(const std::filesystem::path& file, const TRadio& radio) {
  TRadio station = radio;
  if (radio.Name.empty() || radio.URL.empty() || radio.Country.empty() || radio.Resurs.empty()) {
    const TRadio defaults = DefaultRadio();
    station.Name = defaults.Name;
    station.URL = defaults.URL;
    station.Country = defaults.Country;
    station.Resurs = defaults.Resurs;
  }
  // A stored line never holds a line break of its own.
  auto line = [](const std::string& utf8) { return common::Cp1251TextOnly(common::Utf8ToCp1251Lossy(utf8)); };
  const std::vector<std::string> lines = {
      line(station.Name),      line(station.URL),   line(station.Country),
      line(station.Resurs),    radio.Enabled ? "1" : "0",
      std::to_string(std::clamp(radio.Volume, 0, kMaxVolume)),
      std::to_string(IsRadioCountryIndex(radio.KakStations) ? radio.KakStations : 0)};
  return common::WriteFileAtomic(file, common::JoinLines(lines));
}

int RaisedVolume(int volume) { return volume < kMaxVolume ? std::min(volume + kVolumeStep, kMaxVolume) : volume; }

int LoweredVolume(int volume) { return volume > 0 ? std::max(volume - kVolumeStep, 0) : volume; }

std::string VolumePictureName(int volume) {
  const int step = (std::clamp(volume, 0, kMaxVolume) + kVolumeStep - 1) / kVolumeStep;
  char digits[3];
  std::snprintf(digits, sizeof digits, "%02d", step);
  return std::string("RRADIO_VOLUME") + digits;
}

}  // namespace ruzaduvo::radio
