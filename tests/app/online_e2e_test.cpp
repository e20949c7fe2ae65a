// The real game program against the real services server: `--demo 20
// --account` logs in (registering the account), plays twenty games for the
// global rating and files the cycle under the account game number with its
// prize; `--demo 20` without an account offers its finished series to the
// world top ten of this program, and both count their games in the world
// statistics. Each run has a fresh home and a fresh server database.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>

#include "e2e_support.h"
#include "online/server_process.h"
#include "online/web_api_client.h"

namespace ruzaduvo {
namespace {

namespace fs = std::filesystem;
using e2e::ReadAll;

class OnlineDemo : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(server_.Running()) << server_.Log();
    home_ = fs::temp_directory_path() / ("ruzaduvo_online_e2e_" + std::to_string(getpid()));
    fs::remove_all(home_);
  }
  void TearDown() override { fs::remove_all(home_); }

  // The program on its own virtual display, at the quickest steps; the exit code.
  int RunDemo(int games, const std::string& more, int display) {
    const fs::path programFolder = home_ / "MoxGames" / "Ruzaduvo";
    const std::string command = "xvfb-run -n " + std::to_string(display) +
                                " -s '-screen 0 1920x1080x24 -nolisten tcp' " + RUZADUVO_GAME + " --home '" +
                                programFolder.string() + "' --demo " + std::to_string(games) + " --fast --services " +
                                server_.Base() + " " + more + " > '" + (home_.string() + ".log") + "' 2>&1";
    const auto start = std::chrono::steady_clock::now();
    const int status = std::system(command.c_str());
    seconds_ = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  testing::ServerProcess server_{RUZADUVO_SERVER};
  fs::path home_;
  double seconds_ = 0;
};

TEST_F(OnlineDemo, TwentyAccountGamesFileTheCycleAndEarnThePrize) {
  ASSERT_EQ(RunDemo(20, "--account Ann_E2E:secret-e2e", 93), 0) << ReadAll(home_.string() + ".log");
  std::printf("20 account games in %.1f s\n", seconds_);
  online::WebApiClient client(online::AddressesAt(server_.Base()));

  // The account's counters: twenty games counted, one cycle closed and the
  // cycle's position and score back at the start.
  online::TMoxGame game;
  ASSERT_TRUE(client.ReadGameCounters("Ann_E2E", "secret-e2e", game));
  EXPECT_EQ(game.Kon, 20);
  EXPECT_EQ(game.Sessions, 1);
  EXPECT_EQ(game.KonL, 0);
  EXPECT_EQ(game.Score, 0);

  // The cycle's row under the account game number, first on a fresh server,
  // so 25 Moxs were credited.
  online::TMoxRecords rows;
  ASSERT_TRUE(client.ReadRecords(online::kAccountGameNumber, rows));
  EXPECT_EQ(rows[0].Nick, "Ann_E2E");
  // The best cycle is the greater of this one and none before (0).
  EXPECT_EQ(game.Best, std::max(0, rows[0].Score));
  EXPECT_TRUE(rows[1].IsEmpty());
  int balance = -1;
  ASSERT_TRUE(client.ReadMoxBalance("Ann_E2E", balance));
  EXPECT_EQ(balance, 25);

  // Account games are games against the computer for the statistics.
  online::TMoxStat stat;
  ASSERT_TRUE(client.ReadStats(online::kGameNumber, stat));
  EXPECT_EQ(stat.Stat1, 1);  // one start
  EXPECT_EQ(stat.StatX[1], 20);
  EXPECT_EQ(stat.StatX[2], 1);
}

TEST_F(OnlineDemo, TwentyLocalGamesOfferTheSeriesToTheWorldTopTen) {
  ASSERT_EQ(RunDemo(20, "", 94), 0) << ReadAll(home_.string() + ".log");
  std::printf("20 local games in %.1f s\n", seconds_);
  online::WebApiClient client(online::AddressesAt(server_.Base()));

  // The series went to this program's top ten under the local profile.
  online::TMoxRecords rows;
  ASSERT_TRUE(client.ReadRecords(online::kGameNumber, rows));
  EXPECT_EQ(rows[0].Nick, "Incognito");
  EXPECT_EQ(rows[0].City, "Moscow");
  EXPECT_TRUE(rows[1].IsEmpty());

  // The statistics counted the start, the first start of this new
  // installation, the twenty games, the closed series and the points.
  online::TMoxStat stat;
  ASSERT_TRUE(client.ReadStats(online::kGameNumber, stat));
  EXPECT_EQ(stat.Stat1, 1);
  EXPECT_EQ(stat.Stat2, 1);
  EXPECT_EQ(stat.StatX[1], 20);
  EXPECT_EQ(stat.StatX[2], 1);
  EXPECT_GT(stat.StatX[3] + stat.StatX[4], 0);
  EXPECT_EQ(stat.StatX[3] - stat.StatX[4], rows[0].Score);  // won less lost is the series' score
}

}  // namespace
}  // namespace ruzaduvo
