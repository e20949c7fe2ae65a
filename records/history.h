// The history of finished games: numbered files "History/Ruzaduvo_I0001.hst"
// … in the program's folder, each up to 840 game lines followed by an end
// line and a totals line, with line and file check sums.
#pragma once

#include <chrono>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace ruzaduvo::records {

inline constexpr int kGamesPerHistoryFile = 840;
inline constexpr int kHistoryFileCount = 9999;
inline constexpr std::size_t kHistoryLineLength = 114;
inline constexpr std::size_t kTotalsLength = 30;
inline constexpr char kCantSaveHistory[] = "Cann`t save history!";

enum HistoryKind : int { kKindLocal = 0, kKindAccount = 1, kKindTournament = 2, kKindLan = 3 };

// One finished game handed to the history. `HName` is UTF-8.
struct HisStr {
  std::string HName;
  int HKon = 1;
  int HRes = 0;
  double HRei = 0.0;
  int Ac = kKindLocal;
};

std::filesystem::path HistoryFolder(const std::filesystem::path& program_folder);
std::filesystem::path HistoryFilePath(const std::filesystem::path& program_folder, int number);

struct LineCheck {
  long a = 0, b = 0, c = 0;
};
// Over characters 1-99: all codes, codes at even positions, codes at
// positions divisible by 3.
LineCheck ComputeLineCheck(std::string_view line);

// A game line (114 characters, Windows-1251) for a game saved at `when`
// (local time).
std::string GameLine(const HisStr& game, std::chrono::system_clock::time_point when);
std::string EndLine();

struct HistoryFileInfo {
  bool valid = false;
  int games = 0;       // game lines before the end line
  std::string date;    // the file's date, "dd.mm.yyyy"
  std::vector<std::string> game_lines;  // as stored
};

// Reads file `number`: valid when it can be read, every line up to the end
// line has at least 114 characters, the end line is followed by a line of at
// least 30 characters, and the totals recomputed from characters 1-99 of the
// game lines and the end line equal that line's three numbers.
HistoryFileInfo CheckFile(const std::filesystem::path& program_folder, int number);

// The same checks on a file's text: its game lines and end line when valid.
std::optional<std::vector<std::string>> ValidHistoryLines(std::string_view bytes);

// Appends the games to the current file: the first file that is not valid or
// holds fewer than 840 games. A file that is not valid is started afresh (a
// damaged one is first kept aside as "<name>.damaged"). Creates the folder
// when missing. Returns false when writing fails (the old file stays whole);
// the caller shows kCantSaveHistory.
bool SaveGames(const std::filesystem::path& program_folder, std::span<const HisStr> games,
               std::chrono::system_clock::time_point when = std::chrono::system_clock::now());

// One row of the history window, the fields as stored (Windows-1251 bytes).
struct HistoryRow {
  std::string time, date, player, games, result, rating;
  std::string kind;  // "Local", "Net", "Account", "Tourney"
};
HistoryRow RowOfLine(std::string_view line);

struct HistoryListing {
  int number = 0;
  std::string date;
  std::vector<HistoryRow> rows;
};

// What the history window lists: the valid files from number 1 up to the
// first that is not valid.
std::vector<HistoryListing> ListHistory(const std::filesystem::path& program_folder);

}  // namespace ruzaduvo::records
