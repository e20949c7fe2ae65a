// The commands of ruzaduvo-cli. Each prints one JSON document on standard
// output and returns the exit code; bad input throws UsageError.
#pragma once

#include <string>
#include <vector>

namespace ruzaduvo::cli {

using Words = std::vector<std::string>;

struct Command {
  const char* name;
  const char* usage;
  int (*run)(const Words& args);
};

// The engine's commands: count, value, discard, play, score-play, simulate.
const std::vector<Command>& EngineCommands();

// The stored data's commands: records, new-rating.
const std::vector<Command>& RecordsCommands();

// The calendar of holidays: calendar. Built when the calendar library is.
const std::vector<Command>& CalendarCommands();

}  // namespace ruzaduvo::cli
