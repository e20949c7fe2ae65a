// Two copies of the real program sit down at a tournament table of the real
// server (its game server on a free run of ports), play a whole game there
// by themselves (offscreen) and leave; the results the server stored are the
// ones both histories keep, opposite to each other.
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "common/text_lines.h"
#include "e2e_support.h"
#include "program_process.h"
#include "online/server_process.h"
#include "online/test_account.h"
#include "online/tour_client_frames.h"
#include "online/tour_frame.h"
#include "online/web_api_client.h"
#include "records/formats.h"
#include "records/history.h"

namespace ruzaduvo {
namespace {

namespace fs = std::filesystem;
using e2e::ReadAll;
using e2e::StartProgram;
using e2e::WaitProgram;

// A server whose ten game ports lie on a run of ports that is free; the
// first of them (table 1's) goes to `firstPort`.
std::unique_ptr<testing::ServerProcess> ServerWithTables(int& firstPort, std::vector<std::string> more = {}) {
  std::mt19937 pick(std::random_device{}());
  for (int attempt = 0; attempt < 8; ++attempt) {
    firstPort = std::uniform_int_distribution<int>(20000, 60000)(pick);
    std::vector<std::string> arguments = testing::DatabaseArguments();
    arguments.insert(arguments.end(), {"--tour-ports", std::to_string(firstPort)});
    arguments.insert(arguments.end(), more.begin(), more.end());
    auto server = std::make_unique<testing::ServerProcess>(RUZADUVO_SERVER, arguments, "tour.open = Y\n");
    if (server->Running()) return server;
  }
  return nullptr;
}

// A player at the table who says hello, chats once and then never moves: a
// plain socket on the table's game port.
class SilentPlayer {
 public:
  bool Connect(int port, int seat) {
    fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (fd_ < 0 || ::connect(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) return false;
    return Send(online::HelloFrame(seat)) && Send(online::ChatFrame("hi", seat));
  }
  // Everything the server sends until it closes the connection.
  std::string ReadToEnd() {
    std::string all;
    char buffer[4096];
    for (ssize_t n; (n = ::read(fd_, buffer, sizeof buffer)) > 0;) all.append(buffer, static_cast<size_t>(n));
    return all;
  }
  ~SilentPlayer() {
    if (fd_ >= 0) ::close(fd_);
  }

 private:
  bool Send(const std::string& frame) {
    return ::write(fd_, frame.data(), frame.size()) == static_cast<ssize_t>(frame.size());
  }
  int fd_ = -1;
};

struct Row {
  std::string player, kind;
  int result = 0;
  bool found = false;
};

Row OnlyHistoryRow(const fs::path& home) {
  const auto listing = records::ListHistory(home);
  if (listing.size() != 1 || listing[0].rows.size() != 1) return {};
  const auto& row = listing[0].rows[0];
  return {common::Trim(row.player), common::Trim(row.kind),
          static_cast<int>(common::ParseInteger(common::Trim(row.result)).value_or(0)), true};
}

class TourDemos : public ::testing::Test {
 protected:
  void SetUp() override { StartServer(); }
  void StartServer(std::vector<std::string> more = {}) {
    server_ = ServerWithTables(firstPort_, std::move(more));
    ASSERT_TRUE(server_) << "no free run of ten ports";
    base_ = fs::temp_directory_path() /
            ("ruzaduvo_tour_e2e_" + std::to_string(getpid()));
    fs::remove_all(base_);
    fs::create_directories(base_);
  }
  void TearDown() override { fs::remove_all(base_); }

  // A demo of one game at `table` for the account `nick`.
  pid_t Player(const std::string& nick, int table) {
    return StartProgram({"--home", (base_ / nick).string(), "--demo", "1", "--fast", "--services", server_->Base(),
                         "--tour", std::to_string(table), "--account", nick + ":secret-e2e"},
                        base_ / (nick + ".log"));
  }

  std::unique_ptr<testing::ServerProcess> server_;
  int firstPort_ = 0;
  fs::path base_;
};

class TourTable : public TourDemos, public ::testing::WithParamInterface<int> {};

TEST_P(TourTable, TwoPlayersPlayAGameAndKeepTheServersResults) {
  const pid_t first = Player("Ann_T", GetParam());
  // The first takes seat 1 and waits there; the second joins it.
  std::this_thread::sleep_for(std::chrono::seconds(3));
  const pid_t second = Player("Bert_T", GetParam());
  const int firstExit = WaitProgram(first), secondExit = WaitProgram(second);
  ASSERT_EQ(firstExit, 0) << ReadAll(base_ / "Ann_T.log") << server_->Log();
  ASSERT_EQ(secondExit, 0) << ReadAll(base_ / "Bert_T.log") << server_->Log();

  online::WebApiClient client(online::AddressesAt(server_->Base()));
  int results[2] = {};
  const char* nicks[2] = {"Ann_T", "Bert_T"};
  for (int k = 0; k < 2; ++k) {
    int score = 0, rating = 0, kon = 0;
    ASSERT_TRUE(client.ReadTourRating(online::kGameNumber, nicks[k], score, rating, kon));
    EXPECT_EQ(kon, 1) << nicks[k];
    const Row row = OnlyHistoryRow(base_ / nicks[k]);
    ASSERT_TRUE(row.found) << nicks[k];
    EXPECT_EQ(row.player, nicks[k]);
    EXPECT_EQ(row.result, score) << nicks[k];  // the server's result, from the first game on
    results[k] = row.result;
  }
  EXPECT_NE(results[0], 0);
  EXPECT_EQ(results[0], -results[1]);
}

// The second player goes away in the middle of the game: the first is told
// the game was interrupted, and its demo ends with a failure.
TEST_F(TourDemos, APlayerWhoLeavesEndsTheOtherDemoWithItsMessage) {
  const pid_t first = Player("Ann_T", 1);
  std::this_thread::sleep_for(std::chrono::seconds(3));
  const pid_t second = Player("Bert_T", 1);
  for (int i = 0; i < 600 && server_->Log().find("starts") == std::string::npos; ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  ASSERT_NE(server_->Log().find("starts"), std::string::npos) << server_->Log();
  std::this_thread::sleep_for(std::chrono::seconds(2));
  ::kill(second, SIGKILL);
  WaitProgram(second);
  EXPECT_EQ(WaitProgram(first), 1);
  const std::string log = ReadAll(base_ / "Ann_T.log");
  const bool told = log.find("interrupted the game!") != std::string::npos ||
                    log.find("Lost connection with the server!") != std::string::npos;
  EXPECT_TRUE(told) << log;
  EXPECT_TRUE(records::ListHistory(base_ / "Ann_T").empty());  // the game was not left by the exit button

  // The server gave the game to the player who stayed.
  online::WebApiClient client(online::AddressesAt(server_->Base()));
  int score = 0, rating = 0, kon = 0;
  ASSERT_TRUE(client.ReadTourRating(online::kGameNumber, "Ann_T", score, rating, kon));
  EXPECT_GT(score, 0);
  EXPECT_EQ(kon, 1);
}

// The other player connects, chats and then lets its move time run out: the
// server gives the game away with "T", and the demo says whose time is up.
TEST_F(TourDemos, AnOpponentWhoseTimeRunsOutLosesWithTheMessage) {
  StartServer({"--move-timeout", "3"});
  ASSERT_TRUE(server_);
  const pid_t first = Player("Ann_T", 1);
  online::WebApiClient client(online::AddressesAt(server_->Base()));
  online::TMoxUser bert = testing::TestAccount("Bert_S");
  bert.Pw = "secret-b";
  ASSERT_EQ(client.RegisterAccount(bert), online::kRegistered);
  // Ann_T's demo takes seat 1 first; Bert_S joins behind it.
  online::TMoxClient seat1;
  for (int i = 0; i < 300 && !(client.ReadClient(online::kGameNumber, 1, 1, seat1) && seat1.Nick == "Ann_T"); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  ASSERT_EQ(seat1.Nick, "Ann_T") << server_->Log();
  const online::TMoxClient me{"Bert_S", 0, 0, 1500, "3-034", "Reno", 'W', "127.0.0.1"};
  ASSERT_EQ(client.WriteClient(online::kGameNumber, 1, 2, online::kSeatTake, me, bert.Pw), online::kSeatDone);
  SilentPlayer silent;
  ASSERT_TRUE(silent.Connect(firstPort_, 2));  // table 1's port
  const std::string received = silent.ReadToEnd();
  // The last frame is its own end: "e", the "#" fill and the seat digit.
  ASSERT_GE(received.size(), 20u) << server_->Log();
  EXPECT_EQ(received.substr(received.size() - 20), online::MakeFrame("e", 2));

  EXPECT_EQ(WaitProgram(first), 1);
  const std::string log = ReadAll(base_ / "Ann_T.log");
  EXPECT_NE(log.find("Bert_S time is up!"), std::string::npos) << log << server_->Log();
  int score = 0, rating = 0, kon = 0;
  ASSERT_TRUE(client.ReadTourRating(online::kGameNumber, "Ann_T", score, rating, kon));
  EXPECT_GT(score, 0);
}

// One table of each game kind: 5, 6 and 7 cards.
INSTANTIATE_TEST_SUITE_P(Tables, TourTable, ::testing::Values(1, 5, 8));

}  // namespace
}  // namespace ruzaduvo
