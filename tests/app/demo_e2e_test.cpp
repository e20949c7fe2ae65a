// The real game program under Xvfb: `--demo N` on a fresh folder plays N
// whole games as "Demo" and closes; the player file, the history and the
// settings it leaves must be exactly what those games give.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "common/text_lines.h"
#include "e2e_support.h"
#include "records/formats.h"
#include "records/history.h"
#include "records/player_file.h"
#include "settings/settings_file.h"

namespace ruzaduvo {
namespace {

namespace fs = std::filesystem;

using e2e::ReadAll;

class DemoGames : public ::testing::TestWithParam<int> {
 protected:
  void SetUp() override {
    home_ = fs::temp_directory_path() / ("ruzaduvo_e2e_" + std::to_string(GetParam()) + "_" + std::to_string(getpid()));
    fs::remove_all(home_);
  }
  void TearDown() override { fs::remove_all(home_); }

  // Runs the program on its own virtual display; the exit code.
  int RunDemo(int games) {
    const int variant = GetParam();
    const std::string display = std::to_string(80 + variant);
    const std::string command = "xvfb-run -n " + display + " -s '-screen 0 1920x1080x24 -nolisten tcp' " +
                                RUZADUVO_GAME + std::string(" --home '") + home_.string() + "' --demo " +
                                std::to_string(games) + " --variant " + std::to_string(variant) + " > '" +
                                (home_.string() + ".log") + "' 2>&1";
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  fs::path home_;
};

TEST_P(DemoGames, LeavesTheRecordHistoryAndSettingsOfTheGamesPlayed) {
  constexpr int kGames = 2;
  ASSERT_EQ(RunDemo(kGames), 0) << ReadAll(home_.string() + ".log");
  fs::remove(home_.string() + ".log");

  // The history holds one row per game, for Demo, as local games.
  const auto listing = records::ListHistory(home_);
  ASSERT_EQ(listing.size(), 1u);
  ASSERT_EQ(listing[0].rows.size(), static_cast<std::size_t>(kGames));
  int sum = 0;
  long long rating = 0;
  int game = 0;
  for (const auto& row : listing[0].rows) {
    EXPECT_EQ(common::Trim(row.player), "Demo");
    EXPECT_EQ(common::Trim(row.kind), "Local");
    const auto result = common::ParseInteger(common::Trim(row.result));
    ASSERT_TRUE(result) << row.result;
    EXPECT_NE(*result, 0);  // a game of cribbage is never drawn
    sum += static_cast<int>(*result);
    rating = records::NewRatingMicro(++game, static_cast<int>(*result), rating);
  }

  // The player file is whole, and the Demo record carries those games.
  const auto check = records::CheckPlayerFile(home_ / records::kLocalPlayerFileName);
  ASSERT_EQ(check.state, records::PlayerFileState::Valid) << check.problem;
  int found = 0;
  for (int k = 0; k < records::kRecordCount; ++k) {
    auto record = records::ParseRecordLine(check.lines[k]);
    if (!record || common::Trim(record->name) != "Demo") continue;
    ++found;
    EXPECT_EQ(record->kon, kGames);
    EXPECT_EQ(record->score, sum);
    EXPECT_EQ(record->rating_micro, rating);
  }
  EXPECT_EQ(found, 1);

  // The settings file has all its lines and keeps the variant of the run.
  const std::string ini = ReadAll(home_ / settings::kSettingsFileName);
  EXPECT_EQ(common::SplitLines(ini).size(), static_cast<std::size_t>(settings::kSettingsLineCount));
  EXPECT_EQ(settings::ParseSettings(ini).CardsPerHand, GetParam());
}

INSTANTIATE_TEST_SUITE_P(Variants, DemoGames, ::testing::Values(5, 6, 7),
                         [](const auto& info) { return std::to_string(info.param) + "cards"; });

}  // namespace
}  // namespace ruzaduvo
