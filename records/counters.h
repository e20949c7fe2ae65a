// The counters of a local player around a game: loading them from the player
// file, the game information dialog's figures, and the records part of the
// handling after a game (new rating, record line, history, player file).
#pragma once

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>

#include "engine/game_state.h"
#include "history.h"
#include "player_file.h"

namespace ruzaduvo::records {

// The record the game was started from: its name and password field as
// stored (Windows-1251), kept for the record line after the game.
struct LoadedRecord {
  std::string name;            // 20 characters
  std::string password_field;  // 15 characters
};

// Slots 1..5: the record on that line of the player file sets `KonNo`
// (Kon + 1), `ScoreBeg` (Score) and `PlayerRating`; a free or missing line
// counts as a new player. Slot 6 (a new player): 1, 0, 0. `PlayerSlot` is set.
LoadedRecord LoadCounters(int slot, const PlayerLines& lines, engine::GameState& state);

// Slot 7, the account player: `kon`, `score` and `rating` of the account's
// counters for this game; a first game starts like a new player.
LoadedRecord LoadAccountCounters(const std::string& nick_utf8, int kon, int score, double rating,
                                 engine::GameState& state);

// Slot 8, a tournament seat: the server's figures of the player.
void LoadTournamentCounters(int games, int score, double rating, engine::GameState& state);

// The game information dialog's figures (all text).
struct TCount {
  std::string Count_KonAll, Count_KonCur, Count_ScoBeg, Count_ScoCur, Count_ScoAll, Count_ReiBeg, Count_ReiCur;
};
TCount CountLocal(const engine::GameState& state);
TCount CountAccount(const engine::GameState& state, int kon_l, double account_rating);
TCount CountTournament(const engine::GameState& state, int tour_score, double tour_rating);

// The record line after a game (the name, Rating10, KonNo, ScoreAll, the
// password field).
std::string GameOverRecordLine(const engine::GameState& state, const LoadedRecord& record);

enum class GameKind { Local, Lan, Account, Tournament };

struct GameOverInput {
  GameKind kind = GameKind::Local;
  LoadedRecord record;
  std::string history_name;  // UTF-8: the player, or "local/remote" in a LAN game
  double account_rating = 0;    // account games: the account's rating after the game
  int tournament_result = 0;    // tournament games: the server's figures
  double tournament_rating = 0;
};

struct GameOverOutcome {
  bool series_ended = false;   // game 20, 40, … of a local or LAN player
  SeriesResult series;         // the top-ten place when the series ended
  bool history_saved = false;
  bool records_saved = false;  // the player file was rewritten (local and LAN games)
};

// Steps of the exit button after a game that concern the stored data: the
// new rating, the history line and, for local and LAN games, the player file
// (the record removed and inserted again). `player_file` is the file of the
// game ("Ruzaduvo.net" for LAN). Messages go through the file's callback;
// a failed history write reports kCantSaveHistory through `message`.
GameOverOutcome GameOverHandling(engine::GameState& state, const GameOverInput& input, PlayerFile* player_file,
                                 const std::filesystem::path& program_folder, const MessageCallback& message,
                                 std::chrono::system_clock::time_point when = std::chrono::system_clock::now());

}  // namespace ruzaduvo::records
