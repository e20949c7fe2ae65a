// Fetching a resource pack or the radio's station list from the maker's
// download folder into the shared folder above the program's folder. The
// file arrives in a temporary file beside its place and is renamed into
// place only when it is whole and passes the pack check, so a broken
// transfer or a damaged file never takes the place of a pack.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "http_transport.h"

namespace ruzaduvo::online {

// The largest file a download keeps: far above the largest pack, it stops a
// server that sends without end before the disk fills.
inline constexpr std::uint64_t kLargestPackDownload = 512ull << 20;

// Fetches `downloadFolder` + `file` (downloadFolder ends with "/", as
// "http://host/downloads/progr/cards/") into `folder` / `file`. A blocking
// call: windows run it through AwaitRequest. False, with what went wrong in
// `problem`, when the file did not arrive whole or fails the check; nothing
// in `folder` is changed then.
bool DownloadPackFile(const HttpTransport& http, const std::string& downloadFolder, const std::string& file,
                      const std::filesystem::path& folder, std::string* problem = nullptr);

}  // namespace ruzaduvo::online
