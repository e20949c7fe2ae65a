// What the statistics service is told about this installation: one more
// start (and once, its first start), and the result of every game.
#pragma once

#include <array>
#include <string_view>

#include "online/account_session.h"
#include "online/web_api_client.h"
#include "settings/settings_file.h"

namespace ruzaduvo::online {

enum class StartCount {
  kSkipped,          // one of the maker's own copies: nothing sent
  kFailed,           // not counted; the first start stays to be counted
  kCounted,          // one more start
  kFirstRunCounted,  // one more start, the first of this installation: save the settings
};

// At start-up, after the settings are read: one more start, and the first
// start when `settings` has not had it counted yet (the flag is set only
// when the service took it). `distributionMarker` is the player file's.
StartCount CountStart(WebApiClient& client, settings::Settings& settings, std::string_view distributionMarker,
                      const RequestRunner& run = {});

enum class PlayedAgainst { kComputer, kLan, kTournament };

// The facts of a finished game that the world statistics count. An account
// game is a game against the computer.
struct GameResultFacts {
  PlayedAgainst against = PlayedAgainst::kComputer;
  bool lanHost = false;    // this side hosted the LAN game
  int tournamentSeat = 0;  // 1 or 2 at a tournament table
  bool cycleEnd = false;   // the game closed a cycle (the player's game number divisible by 20)
  int gameDiff = 0;        // points won, negative when lost
};

// The twelve increments AddResultStats sends: games with the computer, their
// closed cycles, points won and lost against it, LAN games (counted by the
// host) and tournament games (counted from seat 1); the rest 0.
std::array<int, 12> GameResultNumbers(const GameResultFacts& facts);

// At the end of every game. True when the service counted it.
bool CountGameResult(WebApiClient& client, const GameResultFacts& facts, const RequestRunner& run = {});

}  // namespace ruzaduvo::online
