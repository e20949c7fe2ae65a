// The player files "Ruzaduvo.clb" (local games) and "Ruzaduvo.net" (LAN
// games): 17 lines of Windows-1251 text. Lines 1-5 hold the player records,
// highest rating first; lines 6-15 the top ten of finished series; line 16 the
// game marker; line 17 the start-up language, the distribution marker and
// three check sums over lines 1-16.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ruzaduvo::records {

inline constexpr char kLocalPlayerFileName[] = "Ruzaduvo.clb";
inline constexpr char kNetPlayerFileName[] = "Ruzaduvo.net";

inline constexpr int kPlayerFileLines = 17;
inline constexpr int kRecordCount = 5;
inline constexpr std::size_t kRecordLength = 59;
inline constexpr int kTopTenFirstLine = 6;
inline constexpr int kTopTenLastLine = 15;
inline constexpr std::size_t kTopTenLength = 26;
inline constexpr std::size_t kMarkerLength = 28;  // lines 16 and 17
inline constexpr int kGameNumber = 51;
inline constexpr char kGameMarker = static_cast<char>(kGameNumber + 100);  // 151, "—"

// Positions 7-9 of line 17: the marker of our distribution, and the one
// that marks the maker's own copies (no start statistics are sent for them).
inline constexpr char kDistributionMarker[] = "LNX";
inline constexpr char kOwnCopyMarker[] = "MOX";

// The 17 lines as stored (Windows-1251 bytes, no line breaks).
using PlayerLines = std::vector<std::string>;

struct CheckSums {
  long s1 = 0, s2 = 0, s3 = 0;
  bool operator==(const CheckSums&) const = default;
};

// Over the first 583 characters of lines 1-16 joined: all codes, the codes at
// even positions, the codes at positions divisible by 3 (counting from 1).
CheckSums ComputeCheckSums(const PlayerLines& lines);
// Writes the sums into characters 11-28 of line 17.
void StampCheckSums(PlayerLines& lines);

// The free record line: 37 "#", a blank, 21 "#".
std::string FreeRecordLine();

struct PlayerRecord {
  std::string name;       // characters 1-20 as stored, blanks kept
  long long rating_micro = 0;
  int kon = 0;            // games played
  int score = 0;          // score of the current series
  std::string password;   // 5 characters, blanks kept
  std::string password_field;  // characters 45-59 as stored
};

// A record line (59 characters); nothing for a free line or a damaged one.
std::optional<PlayerRecord> ParseRecordLine(std::string_view line);
bool IsFreeRecordLine(std::string_view line);

// The password field: each of the 5 characters (padded with blanks) as 3
// digits, code + 882. Codes above 117 would need 4 digits; they are written
// as (code + 882) mod 1000, which reads back unambiguously (000-137 against
// 882-999) and keeps the field 15 characters long.
std::string PasswordField(std::string_view password);
std::optional<std::string> DecodePasswordField(std::string_view field);

// The record line: name (padded/cut to 20), Rating10, Kon in 7, a blank,
// Score in 6, the password field. Kon and Score are held to what their
// columns can carry.
std::string RecordLine(std::string_view name, long long rating_micro, long long kon, long long score,
                       std::string_view password_field);

struct TopTenEntry {
  std::string name;  // characters 1-20 as stored
  int score = 0;
};
std::optional<TopTenEntry> ParseTopTenLine(std::string_view line);
std::string TopTenLine(std::string_view name, long long score);

// Line 17's first character: "1" makes Russian the start-up language.
bool StartsInRussian(const PlayerLines& lines);
std::string DistributionMarker(const PlayerLines& lines);

// The files the installation provides: five free lines, a top ten to compete
// with, the marker line and line 17 with English and our marker.
PlayerLines InitialPlayerLines();

// --- Changes to the lines (the file routines below read, change, write) ---

// A player leaves: for slot 1..5 the lines below move up and line 5 becomes
// free. Nothing happens for other slots.
void RemoveRecordLines(PlayerLines& lines, int slot);

struct SeriesResult {
  int SeriesPlace = 0;  // 0 not in the top ten, else 1..10
  int SeriesScore = 0;
};

// Files the record: when `series_ended` its series score goes into the top
// ten (a tie goes above the older entry) and its Score restarts at 0; then
// the record goes above the first line that is free or has a rating not
// greater (so above an equal rating), or is dropped when none qualifies.
SeriesResult InsertRecordLines(PlayerLines& lines, std::string record_line, bool series_ended);

// --- The files ---

enum class PlayerFileState { Valid, Missing, Incorrect, ReadOnly };

const char* StateName(PlayerFileState state);  // "valid", "missing", "incorrect", "valid" (read-only)

struct PlayerFileCheck {
  PlayerFileState state = PlayerFileState::Missing;
  PlayerLines lines;    // when Valid or ReadOnly
  std::string problem;  // why a file is incorrect
};

// The checks of a file's text: 17 lines of the right lengths, only text
// characters, the marker line, matching check sums, and fields that read as
// numbers where numbers belong. Gives Valid or Incorrect.
PlayerFileCheck CheckPlayerText(std::string_view bytes);

// The start-up check of one file: Missing, Incorrect, ReadOnly (a valid file
// this program may not write) or Valid.
PlayerFileCheck CheckPlayerFile(const std::filesystem::path& file);

// The English texts of the start-up messages and of a failed rewrite.
std::string StartupMessage(PlayerFileState state, const std::filesystem::path& file);
inline constexpr char kDiskWriteError[] = "Error of disk writing!";

using MessageCallback = std::function<void(const std::string& message)>;

// One player file during the run. Each change reads the file again, checks
// it, changes it and rewrites it atomically; a file that is read-only or
// judged incorrect is never written. A failed rewrite reports
// kDiskWriteError and leaves the file as it was.
class PlayerFile {
 public:
  explicit PlayerFile(std::filesystem::path file, MessageCallback message = nullptr);

  const std::filesystem::path& Path() const { return path_; }
  PlayerFileState StartState() const { return start_state_; }

  // The lines as they are on the disk now (nothing when not valid).
  std::optional<PlayerLines> Read() const;

  bool RemoveRecord(int slot);
  // Nothing when the file could not be read or written.
  std::optional<SeriesResult> InsertRecord(const std::string& record_line, bool series_ended);
  // RemoveRecord(slot) and InsertRecord in one rewrite, so that a failed
  // write cannot lose the record between the two.
  std::optional<SeriesResult> RefileRecord(int slot, const std::string& record_line, bool series_ended);

 private:
  bool Change(const std::function<void(PlayerLines&)>& change);

  std::filesystem::path path_;
  MessageCallback message_;
  PlayerFileState start_state_;
};

// Writes the lines with CR LF breaks (check sums stamped first).
std::string PlayerFileText(PlayerLines lines);

enum class InstallResult { AlreadyInstalled, Installed, Failed };

// First start: when the program's folder does not exist yet, creates it and
// writes both player files. An existing folder is left as it is.
InstallResult InstallIfFirstStart(const std::filesystem::path& program_folder, std::string* error = nullptr);

}  // namespace ruzaduvo::records
