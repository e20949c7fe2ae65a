// The radio's files and where they are. All of them live in the folder above
// the program's folder, which the maker's programs share; the station list
// and the pack are also taken from the program's folder and from the pack
// folders of the installation.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace ruzaduvo::radio {

inline constexpr char kRadioPackFile[] = "MoxRadio02.dll";
inline constexpr char kDiskListFile[] = "MoxRadio.rad";
inline constexpr char kServerListFile[] = "MoxRadio.ser";
inline constexpr char kRadioStateFile[] = "MoxRadio.ini";
// Where the maker's site serves the station list, after its address.
inline constexpr char kServerListPath[] = "/downloads/progr/cards/MoxRadio.rad";

// Where the station list is read from (the options' "From the server" and
// "From disk").
enum class ListSource { Server = 0, Disk = 1 };
ListSource ListSourceOf(int setting);

struct RadioFolders {
  std::filesystem::path programFolder;
  std::filesystem::path sharedFolder;
  // The installation's pack folders, looked at after the two above.
  std::vector<std::filesystem::path> packFolders;
};

// The list file of a source: "MoxRadio.ser" in the shared folder for the
// server; for the disk the first "MoxRadio.rad" found in the shared folder,
// the program's folder and the pack folders, or the shared folder's path
// when there is none.
std::filesystem::path ListFile(const RadioFolders& folders, ListSource source);
// A readable "MoxRadio.rad" is there (disk source only).
bool DiskListPresent(const RadioFolders& folders);
std::filesystem::path StateFile(const RadioFolders& folders);

// The list's address on the site that serves the packs: `packsAddress` with
// its path replaced ("http://host:8451/packs/" gives
// "http://host:8451/downloads/progr/cards/MoxRadio.rad"). Empty when the
// address is empty.
std::string ServerListUrl(std::string_view packsAddress);

}  // namespace ruzaduvo::radio
