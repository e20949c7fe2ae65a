// The internet radio without its windows: the state `TRadio`, the station
// list, the one stream that plays, and the steps the menu picture and the
// radio dialog take (`LoadRadio`, on and off, the volume, `FillStations`,
// `SwitchStation`). Everything it changes is announced by StateChanged, so
// the pictures and hints that show it redraw.
#pragma once

#include <QObject>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "extras/radio/radio_files.h"
#include "extras/radio/radio_state.h"
#include "extras/radio/station_list.h"
#include "packs/pack_files.h"

namespace ruzaduvo::radio {

class RadioStream;

// The radio's folders as the packs are looked for: the program's folder,
// the one above it, then the installation's pack folders.
RadioFolders RadioFoldersOf(const packs::PackFolders& packFolders);

// The station box of one country: its stations in list order and the row
// to select.
struct StationBox {
  std::vector<RadioStation> stations;
  int selected = -1;  // -1 when the country has no station
};

class InternetRadio : public QObject {
  Q_OBJECT
 public:
  // Fetches the station list from the maker's site: its bytes, or nothing on
  // any failure.
  using ListFetcher = std::function<std::optional<std::string>()>;

  // `listSource` gives the options' setting (0 the server, 1 the disk).
  InternetRadio(RadioFolders folders, packs::PackFolders packFolders, std::function<int()> listSource,
                ListFetcher fetchServerList);
  ~InternetRadio() override;

  // At start-up and after the options changed: finds the pack and the list
  // (downloading it with the server setting), and on the first call reads
  // "MoxRadio.ini". An unavailable radio is switched off. Returns CanUse.
  bool LoadRadio();
  bool CanUse() const { return radio_.CanUse; }
  const TRadio& State() const { return radio_; }

  // On: a stream for the station is opened at the volume and plays; off: it
  // stops. Nothing happens while the radio is unavailable.
  void Toggle();
  void SetEnabled(bool on);
  // Leaving the title screen: a radio left on plays.
  void StartIfOn();

  void RaiseVolume();
  void LowerVolume();
  // A volume as the ini file may hold it (not reachable by the buttons).
  void SetVolume(int volume);

  // Stores the country chosen in the dialog (0-based in the country list).
  void ChooseCountry(int index);
  // The stations of a country from the list file. Nothing when the file
  // cannot be read (the box stays as it is). The row of the current station
  // is selected; when the country has stations but not the current one, the
  // first is selected and switched to; with none the current station stays.
  std::optional<StationBox> FillStations(int countryIndex);
  // Takes the station of the key from the list file; a radio that is on
  // plays it at once. False when the file or the key is not there.
  bool SwitchStation(const std::string& key);
  // The keys of the stations shown, in order.
  const std::vector<std::string>& StationKeys() const { return keys_; }

  // The end of the run: the stream is released and "MoxRadio.ini" written
  // (left alone when LoadRadio never ran). False when the write failed.
  bool Close();

  // The stream playing now, or nullptr.
  RadioStream* Stream() const { return stream_.get(); }
  ListSource Source() const;
  std::filesystem::path ListFilePath() const;
  const RadioFolders& Folders() const { return folders_; }

 signals:
  // On or off, the station or the volume changed, or the radio was loaded.
  void StateChanged();
  // A stream started playing (the menu melody makes way for it).
  void Started();

 private:
  bool DownloadList();
  std::optional<std::vector<RadioStation>> ReadList() const;
  void StartStream();
  void StopStream();

  RadioFolders folders_;
  packs::PackFolders packFolders_;
  std::function<int()> listSource_;
  ListFetcher fetchServerList_;
  TRadio radio_;
  bool stateRead_ = false;
  std::vector<std::string> keys_;
  std::unique_ptr<RadioStream> stream_;
};

}  // namespace ruzaduvo::radio
