#include "player_file.h"

#include <algorithm>
#include <array>
#include <cstdio>

#include "common/cp1251.h"
#include "common/file_io.h"
#include "common/text_lines.h"
#include "formats.h"

namespace ruzaduvo::records {

namespace {

namespace fs = std::filesystem;

constexpr std::size_t kSummedCharacters = 583;  // lines 1-16: 5 × 59 + 10 × 26 + 28
constexpr int kPasswordOffset = 882;

std::size_t ExpectedLength(int line_number) {
  if (line_number <= kRecordCount) return kRecordLength;
  if (line_number <= kTopTenLastLine) return kTopTenLength;
  return kMarkerLength;
}

std::string SumsText(const CheckSums& sums) {
  char text[32];
  std::snprintf(text, sizeof text, "%06ld%06ld%06ld", sums.s1 % 1000000, sums.s2 % 1000000, sums.s3 % 1000000);
  return text;
}

// Characters first..last (1-based, inclusive) of a line.
std::string_view Field(std::string_view line, std::size_t first, std::size_t last) {
  if (first > line.size()) return {};
  return line.substr(first - 1, last - first + 1);
}

std::optional<int> IntField(std::string_view text) {
  auto value = common::ParseInteger(text);
  if (!value || *value < -99999999 || *value > 999999999) return std::nullopt;
  return static_cast<int>(*value);
}

constexpr std::array<std::pair<const char*, int>, 10> kInitialTopTen = {{
    {"Grand Master", 300}, {"Ace of Clubs", 250}, {"Muggins", 200}, {"Skunk Hunter", 160}, {"Peg Runner", 120},
    {"Nobs", 90},          {"Crib Keeper", 60},   {"His Heels", 40}, {"Fifteen Two", 20},  {"Go", 0}}};

}  // namespace

CheckSums ComputeCheckSums(const PlayerLines& lines) {
  std::string joined;
  for (int i = 0; i < 16 && i < static_cast<int>(lines.size()); ++i) joined += lines[i];
  joined.resize(std::min(joined.size(), kSummedCharacters));
  const common::CodeSums sums = common::SumCodes(joined);
  return {sums.all, sums.even, sums.third};
}

void StampCheckSums(PlayerLines& lines) {
  if (lines.size() < kPlayerFileLines) lines.resize(kPlayerFileLines);
  std::string& last = lines[kPlayerFileLines - 1];
  last = common::PadRight(last, 10, '#') + SumsText(ComputeCheckSums(lines));
}

std::string FreeRecordLine() { return std::string(37, '#') + " " + std::string(21, '#'); }

bool IsFreeRecordLine(std::string_view line) { return line.size() >= 37 && line[36] == '#'; }

std::string PasswordField(std::string_view password) {
  std::string padded = common::PadRight(password, 5);
  std::string field;
  for (unsigned char c : padded) field += IntPad((c + kPasswordOffset) % 1000, 3, '0');
  return field;
}

std::optional<std::string> DecodePasswordField(std::string_view field) {
  if (field.size() != 15) return std::nullopt;
  std::string password;
  for (std::size_t i = 0; i < 15; i += 3) {
    int value = 0;
    for (std::size_t j = i; j < i + 3; ++j) {
      if (field[j] < '0' || field[j] > '9') return std::nullopt;
      value = value * 10 + (field[j] - '0');
    }
    if (value >= kPasswordOffset) {
      password += static_cast<char>(value - kPasswordOffset);
    } else if (value <= 255 + kPasswordOffset - 1000) {
      password += static_cast<char>(value + 1000 - kPasswordOffset);
    } else {
      return std::nullopt;
    }
  }
  return password;
}

std::optional<PlayerRecord> ParseRecordLine(std::string_view line) {
  if (line.size() != kRecordLength || IsFreeRecordLine(line)) return std::nullopt;
  PlayerRecord record;
  record.name = std::string(Field(line, 1, 20));
  auto rating = ParseRatingMicro(Field(line, 21, 30));
  auto kon = IntField(Field(line, 31, 37));
  auto score = IntField(Field(line, 39, 44));
  record.password_field = std::string(Field(line, 45, 59));
  auto password = DecodePasswordField(record.password_field);
  if (!rating || !kon || *kon < 0 || !score || !password) return std::nullopt;
  record.rating_micro = *rating;
  record.kon = *kon;
  record.score = *score;
  record.password = *password;
  return record;
}

std::string RecordLine(std::string_view name, long long rating_micro, long long kon, long long score,
                       std::string_view password_field) {
  rating_micro = std::clamp(rating_micro, -kRatingLimitMicro, kRatingLimitMicro);
  kon = std::clamp(kon, 0LL, 9999999LL);
  score = std::clamp(score, -99999LL, 999999LL);
  // A name is one line of text whatever was typed or received.
  return common::PadRight(common::Cp1251TextOnly(name), 20) + Rating10Micro(rating_micro) + IntPad(kon, 7) + " " + IntPad(score, 6) +
         common::PadRight(password_field, 15, '0');
}

std::optional<TopTenEntry> ParseTopTenLine(std::string_view line) {
  if (line.size() != kTopTenLength) return std::nullopt;
  auto score = IntField(Field(line, 21, 26));
  if (!score) return std::nullopt;
  return TopTenEntry{std::string(Field(line, 1, 20)), *score};
}

std::string TopTenLine(std::string_view name, long long score) {
  return common::PadRight(name, 20) + IntPad(std::clamp(score, -99999LL, 999999LL), 6);
}

bool StartsInRussian(const PlayerLines& lines) {
  return lines.size() >= kPlayerFileLines && !lines[16].empty() && lines[16][0] == '1';
}

std::string DistributionMarker(const PlayerLines& lines) {
  if (lines.size() < kPlayerFileLines) return "";
  return std::string(Field(lines[16], 7, 9));
}

PlayerLines InitialPlayerLines() {
  PlayerLines lines;
  for (int i = 0; i < kRecordCount; ++i) lines.push_back(FreeRecordLine());
  for (const auto& [name, score] : kInitialTopTen) lines.push_back(TopTenLine(name, score));
  lines.push_back(std::string(1, kGameMarker) + "}" + std::string(kMarkerLength - 2, '#'));
  lines.push_back("0#####" + std::string(kDistributionMarker) + "#");
  StampCheckSums(lines);
  return lines;
}

void RemoveRecordLines(PlayerLines& lines, int slot) {
  if (slot < 1 || slot > kRecordCount) return;
  lines.erase(lines.begin() + (slot - 1));
  lines.insert(lines.begin() + (kRecordCount - 1), FreeRecordLine());
  StampCheckSums(lines);
}

SeriesResult InsertRecordLines(PlayerLines& lines, std::string record_line, bool series_ended) {
  SeriesResult result;
  record_line = common::PadRight(record_line, kRecordLength);
  if (series_ended) {
    const int score = IntField(Field(record_line, 39, 44)).value_or(0);
    result.SeriesScore = score;
    for (int line = kTopTenFirstLine; line <= kTopTenLastLine; ++line) {
      auto entry = ParseTopTenLine(lines[line - 1]);
      if (entry && entry->score > score) continue;
      lines.erase(lines.begin() + (kTopTenLastLine - 1));
      lines.insert(lines.begin() + (line - 1), std::string(Field(record_line, 1, 20)) +
                                                   std::string(Field(record_line, 39, 44)));
      result.SeriesPlace = line - kTopTenFirstLine + 1;
      break;
    }
    record_line.replace(38, 6, "     0");  // a new series starts
  }
  const long long rating = ParseRatingMicro(Field(record_line, 21, 30)).value_or(0);
  for (int line = 1; line <= kRecordCount; ++line) {
    const std::string& current = lines[line - 1];
    if (!IsFreeRecordLine(current)) {
      auto other = ParseRatingMicro(Field(current, 21, 30));
      if (other && *other > rating) continue;
    }
    lines.erase(lines.begin() + (kRecordCount - 1));
    lines.insert(lines.begin() + (line - 1), record_line);
    break;
  }
  StampCheckSums(lines);
  return result;
}

const char* StateName(PlayerFileState state) {
  switch (state) {
    case PlayerFileState::Missing: return "missing";
    case PlayerFileState::Incorrect: return "incorrect";
    case PlayerFileState::Valid:
    case PlayerFileState::ReadOnly: return "valid";
  }
  return "incorrect";
}

PlayerFileCheck CheckPlayerText(std::string_view bytes) {
  PlayerFileCheck check;
  check.state = PlayerFileState::Incorrect;
  PlayerLines lines = common::SplitLines(bytes);
  if (lines.size() != kPlayerFileLines) {
    check.problem = "the file has " + std::to_string(lines.size()) + " lines, not 17";
    return check;
  }
  for (int number = 1; number <= kPlayerFileLines; ++number) {
    const std::string& line = lines[number - 1];
    if (line.size() != ExpectedLength(number)) {
      check.problem = "line " + std::to_string(number) + " has " + std::to_string(line.size()) +
                      " characters, not " + std::to_string(ExpectedLength(number));
      return check;
    }
    if (!common::IsCp1251Text(line)) {
      check.problem = "line " + std::to_string(number) + " holds a byte that is not text";
      return check;
    }
  }
  if (lines[15][0] != kGameMarker || lines[15][1] != '}') {
    check.problem = "line 16 does not carry the game marker";
    return check;
  }
  if (lines[16].substr(10) != SumsText(ComputeCheckSums(lines))) {
    check.problem = "the check sums do not match";
    return check;
  }
  for (int number = 1; number <= kRecordCount; ++number) {
    if (!IsFreeRecordLine(lines[number - 1]) && !ParseRecordLine(lines[number - 1])) {
      check.problem = "line " + std::to_string(number) + " is not a player record";
      return check;
    }
  }
  for (int number = kTopTenFirstLine; number <= kTopTenLastLine; ++number) {
    if (!ParseTopTenLine(lines[number - 1])) {
      check.problem = "line " + std::to_string(number) + " has no series score";
      return check;
    }
  }
  check.state = PlayerFileState::Valid;
  check.lines = std::move(lines);
  return check;
}

PlayerFileCheck CheckPlayerFile(const fs::path& file) {
  std::error_code ec;
  if (!fs::exists(file, ec)) return {PlayerFileState::Missing, {}, "the file does not exist"};
  auto bytes = common::ReadFileBytes(file);
  if (!bytes) return {PlayerFileState::Incorrect, {}, "the file cannot be read"};
  PlayerFileCheck check = CheckPlayerText(*bytes);
  if (check.state == PlayerFileState::Valid && common::IsReadOnlyFile(file)) check.state = PlayerFileState::ReadOnly;
  return check;
}

std::string StartupMessage(PlayerFileState state, const fs::path& file) {
  const std::string quoted = "\"" + file.string() + "\"";
  switch (state) {
    case PlayerFileState::Missing: return "Can`t find the file " + quoted + "!";
    case PlayerFileState::Incorrect: return "The incorrect file " + quoted + "!";
    case PlayerFileState::ReadOnly:
      return "The file " + quoted + " has incorrect attributes!\nThe work of the program will be incorrect!";
    case PlayerFileState::Valid: return "";
  }
  return "";
}

std::string PlayerFileText(PlayerLines lines) {
  StampCheckSums(lines);
  return common::JoinLines(lines);
}

PlayerFile::PlayerFile(fs::path file, MessageCallback message)
    : path_(std::move(file)), message_(std::move(message)), start_state_(CheckPlayerFile(path_).state) {}

std::optional<PlayerLines> PlayerFile::Read() const {
  PlayerFileCheck check = CheckPlayerFile(path_);
  if (check.state != PlayerFileState::Valid && check.state != PlayerFileState::ReadOnly) return std::nullopt;
  return check.lines;
}

bool PlayerFile::Change(const std::function<void(PlayerLines&)>& change) {
  // A file that was read-only at start-up stays unwritten for the run.
  if (start_state_ != PlayerFileState::Valid) return false;
  PlayerFileCheck check = CheckPlayerFile(path_);
  if (check.state != PlayerFileState::Valid) {
    // Never write over a file that went damaged or read-only during the run,
    // but say that the record could not be kept.
    if (message_) message_(kDiskWriteError);
    return false;
  }
  change(check.lines);
  if (common::WriteFileAtomic(path_, PlayerFileText(check.lines))) return true;
  if (message_) message_(kDiskWriteError);
  return false;
}

bool PlayerFile::RemoveRecord(int slot) {
  if (slot < 1 || slot > kRecordCount) return true;
  return Change([&](PlayerLines& lines) { RemoveRecordLines(lines, slot); });
}

std::optional<SeriesResult> PlayerFile::InsertRecord(const std::string& record_line, bool series_ended) {
  SeriesResult result;
  if (!Change([&](PlayerLines& lines) { result = InsertRecordLines(lines, record_line, series_ended); }))
    return std::nullopt;
  return result;
}

std::optional<SeriesResult> PlayerFile::RefileRecord(int slot, const std::string& record_line,
                                                     bool series_ended) {
  SeriesResult result;
  if (!Change([&](PlayerLines& lines) {
        RemoveRecordLines(lines, slot);
        result = InsertRecordLines(lines, record_line, series_ended);
      }))
    return std::nullopt;
  return result;
}

InstallResult InstallIfFirstStart(const fs::path& program_folder, std::string* error) {
  std::error_code ec;
  if (fs::exists(program_folder, ec)) return InstallResult::AlreadyInstalled;
  if (!fs::create_directories(program_folder, ec)) {
    if (error) *error = "cannot create " + program_folder.string() + ": " + ec.message();
    return InstallResult::Failed;
  }
  const std::string text = PlayerFileText(InitialPlayerLines());
  for (const char* name : {kLocalPlayerFileName, kNetPlayerFileName})
    if (!common::WriteFileAtomic(program_folder / name, text, error)) return InstallResult::Failed;
  return InstallResult::Installed;
}

}  // namespace ruzaduvo::records
