#include "extras/radio/internet_radio.h"

#include <QString>
#include <QUrl>

#include "common/file_io.h"
#include "extras/radio/radio_countries.h"
#include "extras/radio/radio_stream.h"

namespace ruzaduvo::radio {

RadioFolders RadioFoldersOf(const packs::PackFolders& packFolders) {
  RadioFolders folders;
  folders.programFolder = packFolders.programDir.toStdString();
  folders.sharedFolder = packFolders.parentDir.toStdString();
  for (const QString& dir : packFolders.moreDirs) folders.packFolders.push_back(dir.toStdString());
  return folders;
}

InternetRadio::InternetRadio(RadioFolders folders, packs::PackFolders packFolders, std::function<int()> listSource,
                             ListFetcher fetchServerList)
    : folders_(std::move(folders)),
      packFolders_(std::move(packFolders)),
      listSource_(std::move(listSource)),
      fetchServerList_(std::move(fetchServerList)),
      radio_(DefaultRadio()) {}

InternetRadio::~InternetRadio() = default;

ListSource InternetRadio::Source() const { return ListSourceOf(listSource_ ? listSource_() : 0); }

std::filesystem::path InternetRadio::ListFilePath() const { return ListFile(folders_, Source()); }

bool InternetRadio::DownloadList() {
  if (!fetchServerList_) return false;
  const auto bytes = fetchServerList_();
  return bytes && common::WriteFileAtomic(ListFile(folders_, ListSource::Server), *bytes);
}

bool InternetRadio::LoadRadio() {
  bool canUse = packs::PackPresent(packFolders_, QString::fromLatin1(kRadioPackFile));
  // Each source stands alone: a failed download does not fall back to the
  // disk, nor a missing disk list to the server.
  if (Source() == ListSource::Server) canUse = DownloadList() && canUse;
  else canUse = canUse && DiskListPresent(folders_);

  if (!stateRead_) {
    stateRead_ = true;
    ReadRadioState(StateFile(folders_), radio_);
  }
  radio_.CanUse = canUse;
  if (!canUse) {
    StopStream();
    radio_.Enabled = false;
  }
  emit StateChanged();
  return canUse;
}

void InternetRadio::StartStream() {
  StopStream();
  stream_ = std::make_unique<RadioStream>(QUrl(QString::fromLatin1(radio_.URL.c_str()), QUrl::TolerantMode));
  stream_->SetVolume(radio_.Volume);
  stream_->Play();
  emit Started();
}

void InternetRadio::StopStream() {
  if (!stream_) return;
  stream_->Stop();
  stream_.reset();
}

void InternetRadio::SetEnabled(bool on) {
  if (!radio_.CanUse) return;
  radio_.Enabled = on;
  if (on) StartStream();
  else StopStream();
  emit StateChanged();
}

void InternetRadio::Toggle() { SetEnabled(!radio_.Enabled); }

void InternetRadio::StartIfOn() {
  if (radio_.CanUse && radio_.Enabled && !stream_) {
    StartStream();
    emit StateChanged();
  }
}

void InternetRadio::SetVolume(int volume) {
  radio_.Volume = std::clamp(volume, 0, kMaxVolume);
  if (stream_) stream_->SetVolume(radio_.Volume);
  emit StateChanged();
}

void InternetRadio::RaiseVolume() { SetVolume(RaisedVolume(radio_.Volume)); }

void InternetRadio::LowerVolume() { SetVolume(LoweredVolume(radio_.Volume)); }

void InternetRadio::ChooseCountry(int index) {
  if (IsRadioCountryIndex(index)) radio_.KakStations = index;
}

std::optional<std::vector<RadioStation>> InternetRadio::ReadList() const {
  const auto bytes = common::ReadFileBytes(ListFilePath());
  if (!bytes) return std::nullopt;
  return ParseStationList(*bytes);
}

std::optional<StationBox> InternetRadio::FillStations(int countryIndex) {
  const auto list = ReadList();
  if (!list) return std::nullopt;
  StationBox box;
  box.stations = StationsOf(*list, RadioCountryAt(countryIndex).code);
  keys_.clear();
  for (std::size_t i = 0; i < box.stations.size(); ++i) {
    keys_.push_back(box.stations[i].key);
    if (box.selected < 0 && box.stations[i].name == radio_.Name) box.selected = int(i);
  }
  if (box.selected < 0 && !box.stations.empty()) {
    box.selected = 0;
    SwitchStation(box.stations.front().key);
  }
  return box;
}

bool InternetRadio::SwitchStation(const std::string& key) {
  const auto list = ReadList();
  if (!list) return false;
  const RadioStation* station = FindStation(*list, key);
  if (!station) return false;
  radio_.Name = station->name;
  radio_.Country = station->country;
  radio_.URL = station->url;
  radio_.Resurs = station->logo;
  StopStream();
  if (radio_.Enabled && radio_.CanUse) StartStream();
  emit StateChanged();
  return true;
}

bool InternetRadio::Close() {
  StopStream();
  // A state never read would overwrite the file with the defaults.
  if (!stateRead_) return true;
  return WriteRadioState(StateFile(folders_), radio_);
}

}  // namespace ruzaduvo::radio
