// records and new-rating: the stored player files and history as JSON, and
// the rating formula.
#include <iostream>
#include <sstream>

#include "command_line.h"
#include "commands.h"
#include "common/cp1251.h"
#include "common/folders.h"
#include "common/text_lines.h"
#include "json_text.h"
#include "records/formats.h"
#include "records/history.h"
#include "records/player_file.h"

namespace ruzaduvo::cli {

namespace {

namespace fs = std::filesystem;
using namespace records;

// Stored text (Windows-1251) as JSON text, blanks trimmed.
std::string StoredText(std::string_view bytes) {
  return Quoted(common::Cp1251ToUtf8Lossy(common::Trim(bytes)));
}

// A stored number as a JSON number when it is one, else as text.
std::string StoredInteger(std::string_view bytes) {
  auto value = common::ParseInteger(bytes);
  return value ? std::to_string(*value) : StoredText(bytes);
}

std::string StoredRating(std::string_view bytes) {
  auto micro = ParseRatingMicro(bytes);
  return micro ? MicroToDecimal(*micro) : StoredText(bytes);
}

void PrintPlayerFile(std::ostream& out, const fs::path& file) {
  const PlayerFileCheck check = CheckPlayerFile(file);
  out << "{\"file\":" << Quoted(file.filename().string()) << ",\"state\":\"" << StateName(check.state) << "\"";
  if (check.state == PlayerFileState::Valid || check.state == PlayerFileState::ReadOnly) {
    out << ",\"writable\":" << (check.state == PlayerFileState::Valid ? "true" : "false");
    out << ",\"records\":[";
    bool first = true;
    for (int line = 1; line <= kRecordCount; ++line) {
      auto record = ParseRecordLine(check.lines[line - 1]);
      if (!record) continue;
      out << (first ? "" : ",") << "{\"name\":" << StoredText(record->name)
          << ",\"rating\":" << MicroToDecimal(record->rating_micro) << ",\"games\":" << record->kon
          << ",\"score\":" << record->score << "}";
      first = false;
    }
    out << "],\"topTen\":[";
    for (int line = kTopTenFirstLine; line <= kTopTenLastLine; ++line) {
      auto entry = ParseTopTenLine(check.lines[line - 1]);
      out << (line == kTopTenFirstLine ? "" : ",") << "{\"name\":" << StoredText(entry->name)
          << ",\"score\":" << entry->score << "}";
    }
    out << "]";
  } else if (check.state == PlayerFileState::Incorrect) {
    out << ",\"problem\":" << Quoted(check.problem);
  }
  out << "}";
}

void PrintHistory(std::ostream& out, const fs::path& home) {
  out << "[";
  bool first_file = true;
  for (const HistoryListing& file : ListHistory(home)) {
    out << (first_file ? "" : ",") << "{\"number\":" << file.number << ",\"date\":" << Quoted(file.date)
        << ",\"games\":[";
    bool first_row = true;
    for (const HistoryRow& row : file.rows) {
      out << (first_row ? "" : ",") << "{\"time\":" << StoredText(row.time) << ",\"date\":" << StoredText(row.date)
          << ",\"player\":" << StoredText(row.player) << ",\"games\":" << StoredInteger(row.games)
          << ",\"result\":" << StoredInteger(row.result) << ",\"rating\":" << StoredRating(row.rating)
          << ",\"kind\":" << Quoted(row.kind) << "}";
      first_row = false;
    }
    out << "]}";
    first_file = false;
  }
  out << "]";
}

int RunRecords(const Words& args) {
  const CommandLine line(args, {}, {"home"});
  if (!line.Plain().empty()) throw UsageError("unexpected argument \"" + line.Plain().front() + "\"");
  std::optional<std::string> home_option;
  if (line.Has("home")) {
    home_option = line.Value("home");
    if (home_option->empty()) throw UsageError("--home needs a folder");
  }
  const fs::path home = common::ProgramFolder(home_option);
  std::ostringstream out;
  out << "{\"home\":" << Quoted(home.string()) << ",\"playerFiles\":[";
  PrintPlayerFile(out, home / kLocalPlayerFileName);
  out << ",";
  PrintPlayerFile(out, home / kNetPlayerFileName);
  out << "],\"history\":";
  PrintHistory(out, home);
  out << "}\n";
  std::cout << out.str();
  return 0;
}

int RunNewRating(const Words& args) {
  const CommandLine line(args, {}, {"games-before", "rating", "result"});
  if (!line.Plain().empty()) throw UsageError("unexpected argument \"" + line.Plain().front() + "\"");
  const long long games_before = line.Integer("games-before", 0, 9999998);
  const long long result = line.Integer("result", -100000, 100000);
  const std::string rating_text = line.Value("rating");
  auto rating = ParseRatingMicro(rating_text);
  if (!rating || rating_text.find(' ') != std::string::npos || *rating > kRatingLimitMicro ||
      *rating < -kRatingLimitMicro)
    throw UsageError("--rating must be a number from -99.99 to 99.99 with up to 6 decimals, not \"" + rating_text +
                     "\"");
  const long long after =
      NewRatingMicro(static_cast<int>(games_before + 1), static_cast<int>(result), *rating);
  std::cout << "{\"rating\":" << MicroToDecimal(after) << "}\n";
  return 0;
}

}  // namespace

const std::vector<Command>& RecordsCommands() {
  static const std::vector<Command> commands = {
      {"records", "records [--home DIR]   the player files and the game history as JSON", RunRecords},
      {"new-rating", "new-rating --games-before K --rating R --result D   the rating after one more game",
       RunNewRating},
  };
  return commands;
}

}  // namespace ruzaduvo::cli
