// Two copies of the real program on this machine, one LAN host and one
// guest, play a whole game over 127.0.0.1 by themselves (offscreen); both
// leave the LAN player file and a history row, with opposite results. A
// guest that goes away during the game leaves the host with its message.
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include "common/text_lines.h"
#include "e2e_support.h"
#include "program_process.h"
#include "records/formats.h"
#include "records/history.h"
#include "records/player_file.h"

namespace ruzaduvo {
namespace {

namespace fs = std::filesystem;

using e2e::ReadAll;

// A port nobody listens on just now.
int FreePort() {
  const int s = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  ::bind(s, reinterpret_cast<sockaddr*>(&a), sizeof a);
  socklen_t n = sizeof a;
  ::getsockname(s, reinterpret_cast<sockaddr*>(&a), &n);
  const int port = ntohs(a.sin_port);
  ::close(s);
  return port;
}

// The game program in the background, and its exit code.
using e2e::StartProgram;
using e2e::WaitProgram;
pid_t Start(const std::vector<std::string>& args, const fs::path& log, const fs::path& stateLog = {}) {
  return StartProgram(args, log, stateLog);
}
int Wait(pid_t pid) { return WaitProgram(pid); }

class LanGame : public ::testing::TestWithParam<int> {
 protected:
  void SetUp() override {
    base_ = fs::temp_directory_path() / ("ruzaduvo_lan_e2e_" + std::to_string(GetParam()) + "_" + std::to_string(getpid()));
    fs::remove_all(base_);
    fs::create_directories(base_);
  }
  void TearDown() override { fs::remove_all(base_); }
  fs::path base_;
};

struct Result {
  std::string player, kind;
  int result = 0;
};

Result OnlyHistoryRow(const fs::path& home) {
  const auto listing = records::ListHistory(home);
  if (listing.size() != 1 || listing[0].rows.size() != 1) return {};
  const auto& row = listing[0].rows[0];
  return {common::Trim(row.player), common::Trim(row.kind),
          static_cast<int>(common::ParseInteger(common::Trim(row.result)).value_or(0))};
}

TEST_P(LanGame, HostAndGuestPlayAWholeGameAndKeepOppositeResults) {
  const int port = FreePort();
  const fs::path host = base_ / "host", guest = base_ / "guest";
  const pid_t h = Start({"--home", host.string(), "--demo", "1", "--lan-host", std::to_string(port), "--variant",
                         std::to_string(GetParam())},
                        base_ / "host.log", base_ / "host.states");
  const pid_t g = Start({"--home", guest.string(), "--demo", "1", "--lan-guest", "127.0.0.1:" + std::to_string(port)},
                        base_ / "guest.log", base_ / "guest.states");
  const int hostExit = Wait(h), guestExit = Wait(g);
  ASSERT_EQ(hostExit, 0) << ReadAll(base_ / "host.log");
  ASSERT_EQ(guestExit, 0) << ReadAll(base_ / "guest.log");

  // Both tables went through the same states, step by step.
  const auto hostStates = common::SplitLines(ReadAll(base_ / "host.states"));
  const auto guestStates = common::SplitLines(ReadAll(base_ / "guest.states"));
  EXPECT_GT(hostStates.size(), 40u);
  EXPECT_EQ(hostStates, guestStates);

  const Result atHost = OnlyHistoryRow(host), atGuest = OnlyHistoryRow(guest);
  EXPECT_EQ(atHost.player, "Demo/Demo");
  EXPECT_EQ(atHost.kind, "Net");
  EXPECT_EQ(atGuest.kind, "Net");
  EXPECT_NE(atHost.result, 0);
  EXPECT_EQ(atHost.result, -atGuest.result);

  for (const fs::path& home : {host, guest}) {
    const auto check = records::CheckPlayerFile(home / records::kNetPlayerFileName);
    ASSERT_EQ(check.state, records::PlayerFileState::Valid) << check.problem;
    const auto record = records::ParseRecordLine(check.lines[0]);
    ASSERT_TRUE(record);
    EXPECT_EQ(common::Trim(record->name), "Demo");
    EXPECT_EQ(record->kon, 1);
    EXPECT_EQ(record->score, home == host ? atHost.result : atGuest.result);
  }
}

INSTANTIATE_TEST_SUITE_P(Variants, LanGame, ::testing::Values(5, 6, 7),
                         [](const auto& info) { return std::to_string(info.param) + "cards"; });

TEST(LanBreak, AGuestThatGoesAwayDuringTheGameLeavesTheHostWithItsMessage) {
  const fs::path base = fs::temp_directory_path() / ("ruzaduvo_lan_break_" + std::to_string(getpid()));
  fs::remove_all(base);
  fs::create_directories(base);
  const int port = FreePort();
  const pid_t h = Start({"--home", (base / "host").string(), "--demo", "1", "--lan-host", std::to_string(port)},
                        base / "host.log");
  const pid_t g = Start({"--home", (base / "guest").string(), "--demo", "1", "--lan-guest",
                         "127.0.0.1:" + std::to_string(port)},
                        base / "guest.log");
  // Wait until the game is under way (the guest's table has a history of
  // nothing yet, but the host has started dealing), then pull the plug.
  std::this_thread::sleep_for(std::chrono::seconds(8));
  ::kill(g, SIGKILL);
  Wait(g);
  EXPECT_EQ(Wait(h), 1);
  EXPECT_NE(ReadAll(base / "host.log").find("Client has interrupted game!"), std::string::npos)
      << ReadAll(base / "host.log");
  EXPECT_TRUE(records::ListHistory(base / "host").empty());  // no game was finished
  fs::remove_all(base);
}

}  // namespace
}  // namespace ruzaduvo
