#include "history.h"

#include <sys/stat.h>

#include <cstdio>
#include <ctime>

#include "common/cp1251.h"
#include "common/file_io.h"
#include "common/text_lines.h"
#include "formats.h"
#include "player_file.h"

namespace ruzaduvo::records {

namespace {

namespace fs = std::filesystem;

constexpr std::size_t kCheckedCharacters = 99;

std::string Digits(long value, int width) { return IntPad(value, width, '0'); }

std::string WithLineCheck(std::string first99) {
  first99 = common::PadRight(first99, kCheckedCharacters);
  const LineCheck check = ComputeLineCheck(first99);
  return first99 + Digits(check.a, 5) + Digits(check.b, 5) + Digits(check.c, 5);
}

std::tm LocalTime(std::time_t time) {
  std::tm parts{};
  localtime_r(&time, &parts);
  return parts;
}

std::string DateText(const std::tm& parts) {
  char text[48];
  std::snprintf(text, sizeof text, "%02d.%02d.%04d", parts.tm_mday, parts.tm_mon + 1, parts.tm_year + 1900);
  return text;
}

std::string FileDate(const fs::path& file) {
  struct stat info {};
  if (::stat(file.c_str(), &info) != 0) return "";
  return DateText(LocalTime(info.st_mtime));
}

const char* KindField(int kind) {
  switch (kind) {
    case kKindAccount: return "A#########";
    case kKindTournament: return "T#########";
    case kKindLan: return "N#########";
    default: return "L#########";
  }
}

bool IsEndLine(std::string_view line) {
  return line.size() >= 3 && line[0] == '$' && line[1] == kGameMarker && line[2] == '}';
}

}  // namespace

std::optional<std::vector<std::string>> ValidHistoryLines(std::string_view bytes) {
  std::vector<std::string> lines = common::SplitLines(bytes);
  long a = 0, b = 0, c = 0;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::string& line = lines[i];
    if (line.size() < kHistoryLineLength) return std::nullopt;
    const LineCheck check = ComputeLineCheck(line);
    a += check.a;
    b += check.b;
    c += check.c;
    if (!IsEndLine(line)) continue;
    if (i + 1 >= lines.size() || lines[i + 1].size() < kTotalsLength) return std::nullopt;
    const std::string& totals = lines[i + 1];
    for (std::size_t j = 0; j < kTotalsLength; ++j)
      if (totals[j] < '0' || totals[j] > '9') return std::nullopt;
    auto number = [&](std::size_t at) { return std::stol(totals.substr(at, 10)); };
    if (number(0) != a || number(10) != b || number(20) != c) return std::nullopt;
    lines.resize(i + 1);
    return lines;
  }
  return std::nullopt;  // no end line
}

namespace {

// The file's lines when valid (game lines and end line), else nothing.
std::optional<std::vector<std::string>> ValidLines(const fs::path& file) {
  auto bytes = common::ReadFileBytes(file);
  if (!bytes) return std::nullopt;
  return ValidHistoryLines(*bytes);
}

}  // namespace

fs::path HistoryFolder(const fs::path& program_folder) { return program_folder / "History"; }

fs::path HistoryFilePath(const fs::path& program_folder, int number) {
  return HistoryFolder(program_folder) / ("Ruzaduvo_I" + Digits(number, 4) + ".hst");
}

LineCheck ComputeLineCheck(std::string_view line) {
  const common::CodeSums sums = common::SumCodes(line.substr(0, kCheckedCharacters));
  return {sums.all, sums.even, sums.third};
}

std::string GameLine(const HisStr& game, std::chrono::system_clock::time_point when) {
  const std::tm parts = LocalTime(std::chrono::system_clock::to_time_t(when));
  char time[16];
  std::snprintf(time, sizeof time, "%d:%02d", parts.tm_hour, parts.tm_min);
  std::string line = common::PadLeft(time, 5).substr(0, 5);
  line += common::PadLeft(DateText(parts), 10).substr(0, 10);
  line += common::PadRight(common::Cp1251TextOnly(common::Utf8ToCp1251Lossy(game.HName)), 51);
  line += common::PadLeft(IntPad(game.HKon, 3), 3).substr(0, 3);
  line += IntPad(game.HRes, 10).substr(0, 10);
  line += Rating2(game.HRei, 10).substr(0, 10);
  line += KindField(game.Ac);
  return WithLineCheck(line);
}

std::string EndLine() {
  std::string line = "$";
  line += kGameMarker;
  line += "}";
  return WithLineCheck(common::PadRight(line, kCheckedCharacters, '#'));
}

HistoryFileInfo CheckFile(const fs::path& program_folder, int number) {
  HistoryFileInfo info;
  const fs::path file = HistoryFilePath(program_folder, number);
  auto lines = ValidLines(file);
  if (!lines) return info;
  info.valid = true;
  lines->pop_back();  // the end line
  info.games = static_cast<int>(lines->size());
  info.game_lines = std::move(*lines);
  info.date = FileDate(file);
  return info;
}

bool SaveGames(const fs::path& program_folder, std::span<const HisStr> games,
               std::chrono::system_clock::time_point when) {
  int number = 1;
  HistoryFileInfo current;
  for (; number <= kHistoryFileCount; ++number) {
    current = CheckFile(program_folder, number);
    if (!current.valid || current.games < kGamesPerHistoryFile) break;
  }
  if (number > kHistoryFileCount) return false;  // every file is full
  const fs::path file = HistoryFilePath(program_folder, number);
  std::error_code ec;
  fs::create_directories(HistoryFolder(program_folder), ec);
  if (!current.valid && fs::exists(file, ec)) {
    // A damaged file is started afresh; keep what it held beside it, under a
    // name no earlier damaged copy has taken.
    fs::path kept = file.string() + ".damaged";
    for (int copy = 2; fs::exists(kept, ec) && copy < 1000; ++copy)
      kept = file.string() + ".damaged" + std::to_string(copy);
    fs::rename(file, kept, ec);
  }
  std::vector<std::string> lines = std::move(current.game_lines);
  for (const HisStr& game : games) lines.push_back(GameLine(game, when));
  lines.push_back(EndLine());
  long a = 0, b = 0, c = 0;
  for (const std::string& line : lines) {
    const LineCheck check = ComputeLineCheck(line);
    a += check.a;
    b += check.b;
    c += check.c;
  }
  lines.push_back(Digits(a, 10) + Digits(b, 10) + Digits(c, 10));
  return common::WriteFileAtomic(file, common::JoinLines(lines));
}

HistoryRow RowOfLine(std::string_view line) {
  auto field = [&](std::size_t first, std::size_t last) {
    return first > line.size() ? std::string() : std::string(line.substr(first - 1, last - first + 1));
  };
  HistoryRow row{field(1, 5), field(6, 15), field(16, 66), field(67, 69), field(70, 79), field(80, 89), ""};
  const std::string kind = field(90, 90);
  row.kind = kind == "N" ? "Net" : kind == "A" ? "Account" : kind == "T" ? "Tourney" : "Local";
  return row;
}

std::vector<HistoryListing> ListHistory(const fs::path& program_folder) {
  std::vector<HistoryListing> listing;
  for (int number = 1; number <= kHistoryFileCount; ++number) {
    HistoryFileInfo info = CheckFile(program_folder, number);
    if (!info.valid) break;
    HistoryListing file{number, info.date, {}};
    for (const std::string& line : info.game_lines) file.rows.push_back(RowOfLine(line));
    listing.push_back(std::move(file));
  }
  return listing;
}

}  // namespace ruzaduvo::records
