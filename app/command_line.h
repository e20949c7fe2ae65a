// The options of the game program.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace ruzaduvo::app {

struct Options {
  bool help = false;
  bool version = false;
  std::optional<std::string> home;  // --home DIR: the program's folder
  int demoGames = 0;                // --demo N
  int variant = 0;                  // --variant 5|6|7
  bool fast = false;                // --fast (with --demo): quick steps, no card flight
  int lanHostPort = 0;              // --lan-host PORT (with --demo)
  std::string lanGuestAddress;      // --lan-guest ADDRESS:PORT (with --demo)
  int lanGuestPort = 0;
  std::string services;             // --services URL: every web service on that server
  std::string accountNick;          // --account NICK:PASSWORD (with --demo)
  std::string accountPassword;
  int tourTable = 0;                // --tour TABLE (with --demo and --account): the tournament table 1..10
  bool shortTimers = false;         // --short-timers: the calendar, chat and news checks at test pace
  std::string chatSay;              // --chat-say TEXT: write TEXT in the chat, then close
  bool chatWatch = false;           // --chat-watch: open what the beacons announce, then close
  std::vector<std::string> qtArguments;  // what is left for Qt (-platform, -display, …)
};

// Parses argv; a bad option gives an error message (for standard error).
struct ParseResult {
  Options options;
  std::string error;
};
ParseResult ParseOptions(const std::vector<std::string>& arguments);

std::string UsageText();
std::string VersionText();

}  // namespace ruzaduvo::app
