#include "counters.h"

#include "common/cp1251.h"
#include "common/text_lines.h"
#include "formats.h"

namespace ruzaduvo::records {

namespace {

using engine::GameState;

LoadedRecord NewPlayer(GameState& state) {
  state.KonNo = 1;
  state.ScoreBeg = 0;
  state.PlayerRating = 0.0;
  return {std::string(20, ' '), PasswordField("")};
}

int CurrentInSeries(int kon_no) {
  const int in_series = kon_no % 20;
  return in_series == 0 ? 20 : in_series;
}

}  // namespace

LoadedRecord LoadCounters(int slot, const PlayerLines& lines, GameState& state) {
  state.PlayerSlot = slot;
  if (slot < 1 || slot > kRecordCount || static_cast<int>(lines.size()) < slot) return NewPlayer(state);
  auto record = ParseRecordLine(lines[slot - 1]);
  if (!record) return NewPlayer(state);
  state.KonNo = record->kon + 1;
  state.ScoreBeg = record->score;
  state.PlayerRating = MicroToRating(record->rating_micro);
  return {record->name, record->password_field};
}

LoadedRecord LoadAccountCounters(const std::string& nick_utf8, int kon, int score, double rating,
                                 GameState& state) {
  state.PlayerSlot = engine::kSlotAccount;
  LoadedRecord record = NewPlayer(state);
  record.name = common::PadRight(common::Utf8ToCp1251Lossy(nick_utf8), 20);
  if (kon == 0) return record;
  state.KonNo = kon + 1;
  state.ScoreBeg = score;
  state.PlayerRating = rating;
  return record;
}

void LoadTournamentCounters(int games, int score, double rating, GameState& state) {
  state.PlayerSlot = engine::kSlotTournament;
  state.KonNo = games + 1;
  state.ScoreAll = score;
  state.PlayerRating = rating;
}

TCount CountLocal(const GameState& state) {
  return {std::to_string(state.KonNo),
          std::to_string(CurrentInSeries(state.KonNo)),
          std::to_string(state.ScoreBeg),
          std::to_string(state.GameDiff),
          std::to_string(state.ScoreBeg + state.GameDiff),
          Rating2(state.PlayerRating, 6),
          Rating2(NewRating(state.KonNo, state.GameDiff, state.PlayerRating), 6)};
}

TCount CountAccount(const GameState& state, int kon_l, double account_rating) {
  return {std::to_string(state.KonNo),
          std::to_string(kon_l + 1),
          std::to_string(state.ScoreBeg),
          std::to_string(state.GameDiff),
          std::to_string(state.ScoreBeg + state.GameDiff),
          std::to_string(static_cast<long long>(account_rating)),
          "?"};
}

TCount CountTournament(const GameState& state, int tour_score, double tour_rating) {
  return {std::to_string(state.KonNo),
          "-",
          std::to_string(tour_score),
          std::to_string(state.GameDiff),
          std::to_string(tour_score + state.GameDiff),
          Rating2(tour_rating, 6),
          "?"};
}

std::string GameOverRecordLine(const GameState& state, const LoadedRecord& record) {
  return RecordLine(record.name, RatingToMicro(state.PlayerRating), state.KonNo, state.ScoreAll,
                    record.password_field);
}

GameOverOutcome GameOverHandling(GameState& state, const GameOverInput& input, PlayerFile* player_file,
                                 const std::filesystem::path& program_folder, const MessageCallback& message,
                                 std::chrono::system_clock::time_point when) {
  GameOverOutcome outcome;
  const int d = state.GameDiff;
  const bool local_or_lan = input.kind == GameKind::Local || input.kind == GameKind::Lan;
  if (local_or_lan) {
    state.PlayerRating = NewRating(state.KonNo, d, state.PlayerRating);
  } else if (input.kind == GameKind::Account) {
    state.PlayerRating = input.account_rating;
  }
  const std::string record_line = GameOverRecordLine(state, input.record);

  HisStr game;
  game.HName = input.history_name;
  game.HRes = d;
  game.HRei = state.PlayerRating;
  switch (input.kind) {
    case GameKind::Local: game.Ac = kKindLocal; break;
    case GameKind::Account: game.Ac = kKindAccount; break;
    case GameKind::Lan: game.Ac = kKindLan; break;
    case GameKind::Tournament:
      game.Ac = kKindTournament;
      game.HRes = input.tournament_result;
      game.HRei = input.tournament_rating;
      break;
  }
  outcome.history_saved = SaveGames(program_folder, std::span<const HisStr>(&game, 1), when);
  if (!outcome.history_saved && message) message(kCantSaveHistory);

  if (local_or_lan) {
    outcome.series_ended = state.KonNo % 20 == 0;
    if (player_file) {
      if (auto series = player_file->RefileRecord(state.PlayerSlot, record_line, outcome.series_ended)) {
        outcome.series = *series;
        outcome.records_saved = true;
      } else if (auto lines = player_file->Read()) {
        // The file could not be written: the series still ended with its
        // score and the place it would have taken.
        RemoveRecordLines(*lines, state.PlayerSlot);
        outcome.series = InsertRecordLines(*lines, record_line, outcome.series_ended);
      }
    }
  }
  return outcome;
}

}  // namespace ruzaduvo::records
