// The radio's state, `TRadio`, and its file "MoxRadio.ini": seven lines of
// Windows-1251 text, from `Name` to `KakStations`. In memory every text is
// UTF-8.
#pragma once

#include <filesystem>
#include <string>

namespace ruzaduvo::radio {

inline constexpr int kVolumeStep = 10;
inline constexpr int kMaxVolume = 100;
inline constexpr int kDefaultVolume = 30;
inline constexpr int kStateLineCount = 7;

struct TRadio {
  bool CanUse = false;   // the pack and the station list are there (not saved)
  std::string Name;      // line 1
  std::string URL;       // line 2
  std::string Country;   // line 3
  std::string Resurs;    // line 4: the logo picture in the radio pack
  bool Enabled = false;  // line 5: "1" on, "0" off
  int Volume = kDefaultVolume;  // line 6: 0..100
  int KakStations = 0;   // line 7: the chosen country, 0-based in the country list
};

// The state of a first start: "Авторадио Moscow" of the Russian Federation,
// off, at volume 30. `CanUse` is left false.
TRadio DefaultRadio();

// Reads the file over `radio`. A file that cannot be read leaves `radio` as
// it was; in a damaged file each bad part keeps its value: the station (the
// first four lines, taken only all together and only when none is empty),
// a volume outside 0..100, a country outside the list. Line 5 "1" means on,
// anything else off. False when the file could not be read.
bool ReadRadioState(const std::filesystem::path& file, TRadio& radio);

// Writes the seven lines through a temporary file; when any of the first
// four fields is empty the default station is written instead of all four.
bool WriteRadioState(const std::filesystem::path& file, const TRadio& radio);

// The buttons' steps: up by 10 below 100, down by 10 above 0, never past
// either end.
int RaisedVolume(int volume);
int LoweredVolume(int volume);

// "RRADIO_VOLUME" + "00" for 0, "01" for 1..10, "02" for 11..20, ... "10"
// for 91..100.
std::string VolumePictureName(int volume);

}  // namespace ruzaduvo::radio
