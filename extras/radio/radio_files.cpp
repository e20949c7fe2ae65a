#include "extras/radio/radio_files.h"

#include <fstream>
#include <system_error>

namespace ruzaduvo::radio {
namespace {

bool Readable(const std::filesystem::path& file) {
  std::error_code error;
  if (!std::filesystem::is_regular_file(file, error)) return false;
  return std::ifstream(file, std::ios::binary).good();
}

std::vector<std::filesystem::path> DiskListCandidates(const RadioFolders& folders) {
  std::vector<std::filesystem::path> files;
  auto add = [&](const std::filesystem::path& folder) {
    if (!folder.empty()) files.push_back(folder / kDiskListFile);
  };
  add(folders.sharedFolder);
  add(folders.programFolder);
  for (const auto& folder : folders.packFolders) add(folder);
  return files;
}

}  // namespace

ListSource ListSourceOf(int setting) { return setting == 1 ? ListSource::Disk : ListSource::Server; }

std::filesystem::path ListFile(const RadioFolders& folders, ListSource source) {
  if (source == ListSource::Server) return folders.sharedFolder / kServerListFile;
  for (const auto& file : DiskListCandidates(folders))
    if (Readable(file)) return file;
  return folders.sharedFolder / kDiskListFile;
}

bool DiskListPresent(const RadioFolders& folders) {
  for (const auto& file : DiskListCandidates(folders))
    if (Readable(file)) return true;
  return false;
}

std::filesystem::path StateFile(const RadioFolders& folders) { return folders.sharedFolder / kRadioStateFile; }

std::string ServerListUrl(std::string_view packsAddress) {
  if (packsAddress.empty()) return {};
  const std::size_t scheme = packsAddress.find("://");
  const std::size_t hostStart = scheme == std::string_view::npos ? 0 : scheme + 3;
  const std::size_t slash = packsAddress.find('/', hostStart);
  return std::string(packsAddress.substr(0, slash)) + kServerListPath;
}

}  // namespace ruzaduvo::radio
