// The photos of the players at a tournament table, kept beside the game
// history as "History/<nick>.bmp" so that the table can show them over the
// name plates. A player without a photo gets the default face of their sex.
#pragma once

#include <QString>
#include <filesystem>
#include <string>
#include <vector>

#include "online/web_api_client.h"
#include "online/web_records.h"

namespace ruzaduvo::online {

// The file a player's photo is kept in; empty for a nick that cannot be a
// plain file name (a path separator, a leading dot, a control character):
// the nick comes from the service and must not steer the write elsewhere.
QString SeatPhotoFile(const std::filesystem::path& programFolder, const std::string& nick);

// Fetches the photo of every seated player ("X" is an empty seat) and writes
// it as a bitmap, creating the history folder first. Blocking: run it off
// the window's thread. Returns the files written.
std::vector<QString> FetchSeatPhotos(WebApiClient& client, const std::filesystem::path& programFolder,
                                     const std::vector<TMoxClient>& seats);

}  // namespace ruzaduvo::online
