// ruzaduvo-cli: the engine from the command line.
#include <exception>
#include <iostream>
#include <string>

#include "command_line.h"
#include "commands.h"

namespace {

std::vector<const std::vector<ruzaduvo::cli::Command>*> CommandTables() {
  using namespace ruzaduvo::cli;
  std::vector<const std::vector<Command>*> tables = {&EngineCommands(), &RecordsCommands()};
#ifdef RUZADUVO_CLI_CALENDAR
  tables.push_back(&CalendarCommands());
#endif
  return tables;
}

void PrintUsage(std::ostream& out) {
  out << "usage: ruzaduvo-cli COMMAND [OPTIONS]\n"
         "cards: rank A, 2..10 (or T), J, Q, K and suit H, D, C, S, in any case (10D, qs)\n"
         "commands:\n";
  for (const auto* table : CommandTables())
    for (const auto& command : *table) out << "  " << command.usage << "\n";
}

}  // namespace

int main(int argc, char** argv) {
  using namespace ruzaduvo::cli;
  if (argc < 2) {
    PrintUsage(std::cerr);
    return 2;
  }
  const std::string name = argv[1];
  if (name == "--help" || name == "-h" || name == "help") {
    PrintUsage(std::cout);
    return 0;
  }
  const Words args(argv + 2, argv + argc);
  for (const auto* table : CommandTables())
    for (const auto& command : *table) {
      if (name != command.name) continue;
      try {
        return command.run(args);
      } catch (const UsageError& error) {
        std::cerr << "ruzaduvo-cli " << name << ": " << error.what() << "\nusage: ruzaduvo-cli " << command.usage
                  << "\n";
        return 2;
      } catch (const std::exception& error) {
        std::cerr << "ruzaduvo-cli " << name << ": " << error.what() << "\n";
        return 1;
      }
    }
  std::cerr << "ruzaduvo-cli: unknown command \"" << name << "\"\n";
  PrintUsage(std::cerr);
  return 2;
}
