/*
 * Drives the record counters end to end: a saved record line is loaded into the game state,
 * game-information figures are formatted from that state, and game-over handling closes a 20-game
 * series by updating the rating, the top ten and the history. SeriesEnd builds a freshly installed
 * program folder whose first record is one game short of a series end; its constructor must run
 * before PlayTheTwentiethGame, which rereads the record from disk and passes the finished game on
 * with the same file and folder.
 */
#include "records/counters.h"

#include <gtest/gtest.h>

#include "common/file_io.h"
#include "records/formats.h"
#include "temp_folder.h"

namespace ruzaduvo::records {
namespace {

namespace fs = std::filesystem;

// An installed program folder whose first record, Anna, has played 19 games
// of the series with 240 points; the 20th game then ends it with +15.
struct SeriesEnd {
  explicit SeriesEnd(const std::string& tag) : home(tag) {
    EXPECT_EQ(InstallIfFirstStart(folder), InstallResult::Installed);
    lines = InitialPlayerLines();
    lines[0] = RecordLine("Anna", 1000000, 19, 240, PasswordField(""));
    StampCheckSums(lines);
    EXPECT_TRUE(common::WriteFileAtomic(path, PlayerFileText(lines)));
  }
  GameOverOutcome PlayTheTwentiethGame() {
    PlayerFile file(path, record);
    GameOverInput input;
    input.record = LoadCounters(1, file.Read().value(), state);
    input.history_name = "Anna";
    state.GameDiff = 15;
    state.ScoreAll = state.ScoreBeg + state.GameDiff;  // 255
    return GameOverHandling(state, input, &file, folder, record);
  }

  TempFolder home;
  fs::path folder = home.path() / "game";
  fs::path path = folder / kLocalPlayerFileName;
  PlayerLines lines;
  engine::GameState state;
  std::vector<std::string> messages;
  MessageCallback record = [this](const std::string& m) { messages.push_back(m); };
};

TEST(Counters, LoadsARecordOrStartsANewPlayer) {
  PlayerLines lines = InitialPlayerLines();
  lines[1] = RecordLine("Boris", 1250000, 39, 17, PasswordField("pw"));
  StampCheckSums(lines);
  engine::GameState state;
  LoadedRecord record = LoadCounters(2, lines, state);
  EXPECT_EQ(state.KonNo, 40);
  EXPECT_EQ(state.ScoreBeg, 17);
  EXPECT_DOUBLE_EQ(state.PlayerRating, 1.25);
  EXPECT_EQ(state.PlayerSlot, 2);
  EXPECT_EQ(record.name, "Boris" + std::string(15, ' '));
  EXPECT_EQ(record.password_field, PasswordField("pw"));
  for (int slot : {1, 6}) {
    LoadCounters(slot, lines, state);  // a free line and a new player
    EXPECT_EQ(state.KonNo, 1);
    EXPECT_EQ(state.ScoreBeg, 0);
    EXPECT_DOUBLE_EQ(state.PlayerRating, 0.0);
  }
  record = LoadAccountCounters("Вася", 0, 50, 3.0, state);
  EXPECT_EQ(state.KonNo, 1);
  // The stored name holds one byte for each of the four letters.
  EXPECT_EQ(record.name.substr(0, 4), "\xC2\xE0\xF1\xFF");
  LoadAccountCounters("Вася", 10, 50, 3.0, state);
  EXPECT_EQ(state.KonNo, 11);
  EXPECT_EQ(state.ScoreBeg, 50);
}

// KonCur is the place within a series of 20, so KonNo 40 shows 20 and 41 shows 1; ScoAll adds the
// diff to the start score, 17 − 6 = 11.
TEST(Counters, GameInformationFigures) {
  engine::GameState state;
  state.KonNo = 40;
  state.ScoreBeg = 17;
  state.GameDiff = 0;  // during the game: the rating after a drawn game
  state.PlayerRating = 1.25;
  TCount count = CountLocal(state);
  EXPECT_EQ(count.Count_KonAll, "40");
  EXPECT_EQ(count.Count_KonCur, "20");
  EXPECT_EQ(count.Count_ScoAll, "17");
  EXPECT_EQ(count.Count_ReiBeg, "  1,25");
  EXPECT_EQ(count.Count_ReiCur, "  1,22");  // 39 × 1.25 / 40 = 1.21875
  state.KonNo = 41;
  state.GameDiff = -6;
  count = CountLocal(state);
  EXPECT_EQ(count.Count_KonCur, "1");
  EXPECT_EQ(count.Count_ScoCur, "-6");
  EXPECT_EQ(count.Count_ScoAll, "11");
  // Account play turns 4 played games into game 5 with no current rating; tournament play shows no
  // game number and adds the diff to the given score, 30 − 6 = 24.
  EXPECT_EQ(CountAccount(state, 4, 7.9).Count_KonCur, "5");
  EXPECT_EQ(CountAccount(state, 4, 7.9).Count_ReiCur, "?");
  EXPECT_EQ(CountTournament(state, 30, 2.0).Count_KonCur, "-");
  EXPECT_EQ(CountTournament(state, 30, 2.0).Count_ScoAll, "24");
}

TEST(Counters, TheTwentiethGameEndsTheSeries) {
  SeriesEnd t("counters");
  const GameOverOutcome outcome = t.PlayTheTwentiethGame();
  const engine::GameState& state = t.state;
  const fs::path& folder = t.folder;
  EXPECT_TRUE(outcome.series_ended);
  EXPECT_TRUE(outcome.history_saved);
  EXPECT_TRUE(outcome.records_saved);
  EXPECT_EQ(outcome.series.SeriesPlace, 2);  // between the installed 300 and 250
  EXPECT_EQ(outcome.series.SeriesScore, 255);
  EXPECT_DOUBLE_EQ(state.PlayerRating, 1.025);  // (19 × 1 + 1.5) / 20
  const PlayerLines after = PlayerFile(t.path, t.record).Read().value();
  EXPECT_EQ(after[0], RecordLine("Anna", 1025000, 20, 0, PasswordField("")));
  EXPECT_EQ(after[6], TopTenLine("Anna", 255));
  const auto history = ListHistory(folder);
  ASSERT_EQ(history.size(), 1u);
  ASSERT_EQ(history[0].rows.size(), 1u);
  EXPECT_EQ(history[0].rows[0].result, "        15");
  EXPECT_EQ(history[0].rows[0].rating, "      1,02");  // 1.025 to two decimals, half to even
  EXPECT_TRUE(t.messages.empty());
}

TEST(Counters, ASeriesEndsWithItsPlaceEvenWhenTheFileCannotBeWritten) {
  SeriesEnd t("counters_ro");
  // With the file readable only, the handling cannot write it, yet the outcome must still carry
  // the series place and score.
  fs::permissions(t.path, fs::perms::owner_read);
  const GameOverOutcome outcome = t.PlayTheTwentiethGame();
  EXPECT_TRUE(outcome.series_ended);
  EXPECT_FALSE(outcome.records_saved);
  EXPECT_EQ(outcome.series.SeriesPlace, 2);
  EXPECT_EQ(outcome.series.SeriesScore, 255);
  EXPECT_EQ(common::ReadFileBytes(t.path).value(), PlayerFileText(t.lines)) << "a read-only file is never written";
}

}  // namespace
}  // namespace ruzaduvo::records
