// The rows the world windows show, built from the services' answers and
// from the local players files. Nothing here draws.
#pragma once

#include <QColor>
#include <QString>
#include <filesystem>
#include <string_view>
#include <vector>

#include "online/web_api_client.h"

namespace ruzaduvo::online {

// The viewer's modes.
enum WorldMode : int {
  kModeAccountRating = 1,  // the ten best ratings among accounts
  kModeAccountScore = 2,   // cycles of account games
  kModeWindowsScore = 3,   // cycles of this program
  kModeAndroidScore = 4,   // cycles of the same game on Android
  kModeTournament = 5,     // the online tournament, in one of three orders
  kModeLocalGames = 6,     // the local players file of games with the computer
  kModeNetGames = 7,       // the local players file of LAN games
};
inline constexpr int kModeCount = 7;

struct WorldRow {
  QString place;   // "1."
  QString flag;    // the country code whose flag is drawn; empty for none
  bool face = false;
  bool man = true;  // the man's face, else the woman's
  QString name;
  QString city;    // the city, or "city, country"
  QString score;   // drawn right-aligned
  QColor colour;   // invalid: the list's text colour
  bool own = false;  // the player's own row
};
using WorldRows = std::vector<WorldRow>;

// A rating with three decimals and a decimal comma: 12.5 gives "12,500".
QString RatingText(double rating);

// True for a well-formed country code ("1-016"); those rows get a flag.
bool IsCountryCode(std::string_view code);

// Mode 1: the account top ten. Rows without a name are left out.
WorldRows TopTenRows(const TMoxTop10Rows& rows);

// Modes 2 to 4 and the tournament: the filled rows of a records table. With
// `countryText` the city column reads "city, country" (Android and account
// rows); a row whose country is a code has a flag either way.
WorldRows RecordRows(const TMoxRecords& rows, bool countryText);

// The rows around the player: place, name and score; the player's own row
// (same name and city) is marked.
WorldRows AroundRows(const TMoxRecords& rows, const std::string& nick, const std::string& city);

// Modes 6 and 7 and the Champions window: the ten top-ten lines of a local
// players file (place, characters 1-20, 21-26). When the file is missing or
// damaged there are no rows and `problem` says so in the language.
struct LocalTopTen {
  WorldRows rows;
  QString problem;
};
LocalTopTen ReadLocalTopTen(const std::filesystem::path& file, int language);

// The file of mode 6 or 7 in the program's folder.
std::filesystem::path LocalFileOf(const std::filesystem::path& programFolder, int mode);

// The title of a mode in the language.
QString ModeTitle(int mode, int language);
// The records' game number of modes 2 to 4; 0 for the others.
int ModeGameNumber(int mode);

}  // namespace ruzaduvo::online
