#include "app/command_line.h"

#include <charconv>

namespace ruzaduvo::app {

namespace {

std::optional<int> Number(const std::string& text, int low, int high) {
  int value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size() || value < low || value > high) return std::nullopt;
  return value;
}

}  // namespace

ParseResult ParseOptions(const std::vector<std::string>& arguments) {
  ParseResult result;
  Options& o = result.options;
  if (!arguments.empty()) o.qtArguments.push_back(arguments[0]);
  for (std::size_t i = 1; i < arguments.size(); ++i) {
    std::string word = arguments[i];
    std::string value;
    bool inlineValue = false;
    if (word.rfind("--", 0) == 0) {
      if (auto eq = word.find('='); eq != std::string::npos) {
        value = word.substr(eq + 1);
        word = word.substr(0, eq);
        inlineValue = true;
      }
    }
    auto take = [&]() -> std::optional<std::string> {
      if (inlineValue) return value;
      if (i + 1 >= arguments.size()) return std::nullopt;
      return arguments[++i];
    };
    if (word == "--help" || word == "-h") {
      o.help = true;
    } else if (word == "--version" || word == "-v") {
      o.version = true;
    } else if (word == "--home") {
      auto dir = take();
      if (!dir || dir->empty()) return {o, "--home needs a folder"};
      o.home = *dir;
    } else if (word == "--demo") {
      auto n = take();
      auto games = n ? Number(*n, 1, 10000) : std::nullopt;
      if (!games) return {o, "--demo needs a number of games from 1 to 10000"};
      o.demoGames = *games;
    } else if (word == "--variant") {
      auto n = take();
      auto cards = n ? Number(*n, 5, 7) : std::nullopt;
      if (!cards) return {o, "--variant needs 5, 6 or 7 (cards dealt to each player)"};
      o.variant = *cards;
    } else if (word == "--lan-host") {
      auto n = take();
      auto port = n ? Number(*n, 1, 65535) : std::nullopt;
      if (!port) return {o, "--lan-host needs a port from 1 to 65535"};
      o.lanHostPort = *port;
    } else if (word == "--lan-guest") {
      auto target = take();
      const auto colon = target ? target->rfind(':') : std::string::npos;
      auto port = colon != std::string::npos ? Number(target->substr(colon + 1), 1, 65535) : std::nullopt;
      if (!port || colon == 0) return {o, "--lan-guest needs ADDRESS:PORT"};
      o.lanGuestAddress = target->substr(0, colon);
      o.lanGuestPort = *port;
    } else if (word == "--fast") {
      o.fast = true;
    } else if (word == "--services") {
      auto url = take();
      const bool web = url && (url->rfind("http://", 0) == 0 || url->rfind("https://", 0) == 0);
      if (!web || url->find_first_of(" \t\r\n") != std::string::npos)
        return {o, "--services needs an address such as http://127.0.0.1:8451"};
      o.services = *url;
      while (o.services.size() > 8 && o.services.back() == '/') o.services.pop_back();
    } else if (word == "--account") {
      auto account = take();
      const auto colon = account ? account->find(':') : std::string::npos;
      if (colon == std::string::npos || colon == 0 || colon + 1 == account->size())
        return {o, "--account needs NICK:PASSWORD"};
      o.accountNick = account->substr(0, colon);
      o.accountPassword = account->substr(colon + 1);
    } else if (word == "--tour") {
      auto n = take();
      auto table = n ? Number(*n, 1, 10) : std::nullopt;
      if (!table) return {o, "--tour needs a table from 1 to 10"};
      o.tourTable = *table;
    } else if (word == "--short-timers") {
      o.shortTimers = true;
    } else if (word == "--chat-say") {
      auto text = take();
      if (!text || text->empty()) return {o, "--chat-say needs a text"};
      o.chatSay = *text;
    } else if (word == "--chat-watch") {
      o.chatWatch = true;
    } else if (word.rfind("--", 0) == 0) {
      return {o, "unknown option " + word + " (see --help)"};
    } else {
      o.qtArguments.push_back(arguments[i]);  // Qt's own options, as -platform offscreen
    }
  }
  if ((o.lanHostPort > 0 || o.lanGuestPort > 0) && o.demoGames == 0)
    return {o, "--lan-host and --lan-guest go with --demo N"};
  if (o.lanHostPort > 0 && o.lanGuestPort > 0) return {o, "a program is the LAN host or the guest, not both"};
  if (!o.accountNick.empty() && o.demoGames == 0) return {o, "--account goes with --demo N"};
  if (o.fast && o.demoGames == 0) return {o, "--fast goes with --demo N"};
  if (!o.accountNick.empty() && (o.lanHostPort > 0 || o.lanGuestPort > 0))
    return {o, "account games are played against the computer, not over a LAN"};
  if (o.tourTable > 0 && (o.demoGames == 0 || o.accountNick.empty()))
    return {o, "--tour goes with --demo N and --account NICK:PASSWORD"};
  if (o.tourTable > 0 && (o.lanHostPort > 0 || o.lanGuestPort > 0))
    return {o, "a tournament table is not a LAN game"};
  if ((!o.chatSay.empty() || o.chatWatch) && o.demoGames > 0) return {o, "a chat run plays no games: no --demo"};
  if (!o.chatSay.empty() && o.chatWatch) return {o, "a program writes in the chat or watches it, not both"};
  return result;
}

std::string UsageText() {
  return "Usage: ruzaduvo [options]\n"
         "\n"
         "Ruzaduvo, the cribbage game: 5, 6 and 7 cards to 61, 121 and 151 points.\n"
         "\n"
         "Options:\n"
         "  --home DIR      the program's folder (settings, player files, history);\n"
         "                  default $RUZADUVO_HOME, else $XDG_DATA_HOME/MoxGames/Ruzaduvo\n"
         "  --demo N        play N games unattended as the player \"Demo\", then close\n"
         "  --variant V     the game for this run and after: 5, 6 or 7 cards\n"
         "  --fast          with --demo: the table steps as fast as it can and the cards do not\n"
         "                  fly (the stored settings are left as they are)\n"
         "  --lan-host PORT           with --demo: play a LAN game as the host on PORT\n"
         "  --lan-guest ADDRESS:PORT  with --demo: join the LAN host there as the guest\n"
         "  --account NICK:PASSWORD   with --demo: log in to this account (made first when the\n"
         "                  service does not know it) and play the games for the global rating;\n"
         "                  a password on the command line is seen by every user of the machine:\n"
         "                  for tests and demonstrations only\n"
         "  --tour TABLE    with --demo and --account: sit at this tournament table (1..10), seat 1\n"
         "                  when it is free, else seat 2 behind the player waiting there\n"
         "  --services URL  every web service at this server (default: the built-in addresses,\n"
         "                  http://127.0.0.1:8451 for the local server of scripts/play.sh)\n"
         "  --short-timers  the calendar turns every 300 ms and the news and chat are checked\n"
         "                  every 3rd and 6th turn (for tests; normally 10 s, 3rd and 90th)\n"
         "  --chat-say TEXT at the menu: write TEXT in the chat window, then close (exit 1\n"
         "                  when it could not be sent)\n"
         "  --chat-watch    at the menu: wait for the chat and news beacons, open each, print\n"
         "                  what they showed on standard error, then close\n"
         "  --version       print the version and exit\n"
         "  --help          print this text and exit\n"
         "\n"
         "Without a display, run with QT_QPA_PLATFORM=offscreen.\n";
}

std::string VersionText() { return "Ruzaduvo 5.7f\n"; }

}  // namespace ruzaduvo::app
