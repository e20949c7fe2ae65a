// The built ruzaduvo-server end to end: two accounts take the seats of a
// table through the tournament service, play a game on the table's port as
// two engine players, and find its result in their standings.
#include <gtest/gtest.h>

#include <random>

#include "../online/server_process.h"
#include "../online/test_account.h"
#include "online/web_api_client.h"
#include "socket_players.h"

namespace ruzaduvo::online {
namespace {

using testing::ServerProcess;

// A server with its ten game ports on a free run of ports.
std::unique_ptr<ServerProcess> ServerWithTables(int& firstPort) {
  std::mt19937 pick(std::random_device{}());
  for (int attempt = 0; attempt < 8; ++attempt) {
    firstPort = std::uniform_int_distribution<int>(20000, 60000)(pick);
    std::vector<std::string> arguments = testing::DatabaseArguments();
    arguments.insert(arguments.end(), {"--tour-ports", std::to_string(firstPort)});
    auto server = std::make_unique<ServerProcess>(RUZADUVO_SERVER, arguments);
    if (server->Running()) return server;
  }
  return nullptr;
}

TEST(ServerEndToEnd, TwoAccountsPlayATournamentGameToItsStoredResult) {
  int firstPort = 0;
  auto server = ServerWithTables(firstPort);
  ASSERT_TRUE(server) << "no free run of ten ports";
  WebApiClient c(AddressesAt(server->Base()));
  for (const char* nick : {"Ann.B", "Bert"}) {
    const TMoxUser u = testing::TestAccount(nick);
    ASSERT_EQ(c.RegisterAccount(u), kRegistered);
  }
  char status = 'X';
  std::string message;
  ASSERT_TRUE(c.ReadServerInfo(kGameNumber, status, message));
  EXPECT_EQ(status, 'Y');

  const int table = 6;
  ASSERT_EQ(c.WriteClient(kGameNumber, table, 1, kSeatTake, {"Ann.B", 0, 0, 0, "3", "Reno", 'W', "127.0.0.1"},
                          "secret-Ann.B"),
            kSeatDone);
  ASSERT_EQ(c.WriteClient(kGameNumber, table, 2, kSeatTake, {"Bert", 0, 0, 0, "3", "Reno", 'M', "127.0.0.1"},
                          "secret-Bert"),
            kSeatDone);
  TMoxTables tables;
  ASSERT_TRUE(c.ReadTables(kGameNumber, tables));
  const int base = tables[1].Port - 1;  // table k is served at base + k
  EXPECT_EQ(base + table, firstPort + table - 1);

  std::vector<std::unique_ptr<testing::TableGameOnSockets>> games;
  games.push_back(std::make_unique<testing::TableGameOnSockets>(table, base + table));
  ASSERT_TRUE(testing::PlayAll(games)) << server->Log();
  EXPECT_EQ(games[0]->seat1.Ending(), 'e');
  EXPECT_EQ(games[0]->seat2.Ending(), 'e');

  const int diff = games[0]->seat1.State().GameDiff;
  int score = 0, rating = 0, kon = 0;
  ASSERT_TRUE(c.ReadTourRating(kGameNumber, "Ann.B", score, rating, kon));
  EXPECT_EQ(score, diff);
  EXPECT_EQ(kon, 1);
  EXPECT_EQ(rating, diff > 0 ? 1516 : 1484);
  TMoxRecords top;
  ASSERT_TRUE(c.ReadTourTopTen(kGameNumber, 'k', top));
  EXPECT_EQ(top[0].Score, 1);
  EXPECT_EQ(top[1].Score, 1);
  EXPECT_EQ(c.ReadTourPlace(kGameNumber, 's', diff), diff > 0 ? 1 : 2);
  TMoxClient seat;
  ASSERT_TRUE(c.ReadClient(kGameNumber, table, 1, seat));
  EXPECT_EQ(seat.Nick, "X");  // the table is free again
  for (int i = 0; i < 50 && server->Log().find("game over (played)") == std::string::npos; ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(20));  // the log is written out five times a second
  EXPECT_NE(server->Log().find("game over (played)"), std::string::npos);
}

// Each case seats players at tables 3 and 4, lets some of them leave again,
// then sends one seat request and reads who holds that seat afterwards.
TEST(ServerEndToEnd, ASeatIsTakenLeftAndReleasedOnlyWithItsAccountsPassword) {
  ServerProcess server(RUZADUVO_SERVER, testing::DatabaseArguments());
  ASSERT_TRUE(server.Running()) << server.Log();
  WebApiClient c(AddressesAt(server.Base()));
  for (const char* nick : {"Ann.B", "Bert", "Carl", "Dora"})
    ASSERT_EQ(c.RegisterAccount(testing::TestAccount(nick)), kRegistered);
  const auto pw = [](const std::string& nick) { return testing::TestAccount(nick).Pw; };
  const auto send = [&](int table, int seat, SeatAction action, const std::string& nick, const std::string& password) {
    const TMoxClient sent = action == kSeatTake ? TMoxClient{nick, 0, 0, 0, "3", "Reno", 'M', "127.0.0.1"}
                                                : TMoxClient{nick, 0, 0, 0, "X", "X", 'X', "X"};
    return c.WriteClient(kGameNumber, table, seat, action, sent, password);
  };
  const auto holder = [&](int table, int seat) {
    TMoxClient read;
    EXPECT_TRUE(c.ReadClient(kGameNumber, table, seat, read));
    return read.Nick;
  };

  struct Seat {
    int table, seat;
    std::string nick;
  };
  struct Case {
    const char* what;
    std::vector<Seat> seated, leftAgain;
    Seat asking;
    SeatAction action;
    const char* password;  // nullptr: the asking player's own
    SeatResult expected;
    std::string holderAfter;  // "X": free
  };
  const Seat ann31{3, 1, "Ann.B"}, bert32{3, 2, "Bert"}, carl41{4, 1, "Carl"}, dora42{4, 2, "Dora"};
  const Case cases[] = {
      {"the holder leaves seat 1", {ann31}, {}, ann31, kSeatLeave, nullptr, kSeatDone, "X"},
      {"the holder leaves seat 2", {ann31, bert32}, {}, bert32, kSeatLeave, nullptr, kSeatDone, "X"},
      {"the holder releases its seat", {ann31}, {}, ann31, kSeatRelease, nullptr, kSeatDone, "X"},
      {"another account leaves it", {ann31}, {}, {3, 1, "Bert"}, kSeatLeave, nullptr, kSeatRefused, "Ann.B"},
      {"another account releases it", {ann31}, {}, {3, 1, "Carl"}, kSeatRelease, nullptr, kSeatRefused, "Ann.B"},
      {"seat 2 releases seat 1", {ann31, bert32}, {}, {3, 1, "Bert"}, kSeatRelease, nullptr, kSeatRefused, "Ann.B"},
      {"the holder with a wrong password", {ann31}, {}, ann31, kSeatLeave, "wrong", kSeatRefused, "Ann.B"},
      {"a release with another's password", {ann31}, {}, ann31, kSeatRelease, "secret-Bert", kSeatRefused, "Ann.B"},
      {"a take with a wrong password", {}, {}, ann31, kSeatTake, "wrong", kSeatRefused, "X"},
      {"a take for another account", {}, {}, ann31, kSeatTake, "secret-Bert", kSeatRefused, "X"},
      {"seat 1 releases seat 2 after an error", {ann31, bert32}, {}, {3, 2, "Ann.B"}, kSeatRelease, nullptr,
       kSeatDone, "X"},
      {"seat 1 releases seat 2 with a wrong password", {ann31, bert32}, {}, {3, 2, "Ann.B"}, kSeatRelease, "wrong",
       kSeatRefused, "Bert"},
      {"seat 1 leaves seat 2", {ann31, bert32}, {}, {3, 2, "Ann.B"}, kSeatLeave, nullptr, kSeatRefused, "Bert"},
      {"seat 1 releases seat 2 of another table", {ann31, carl41, dora42}, {}, {4, 2, "Ann.B"}, kSeatRelease,
       nullptr, kSeatRefused, "Dora"},
      {"seat 1's former player releases seat 2", {ann31, bert32}, {ann31}, {3, 2, "Ann.B"}, kSeatRelease, nullptr,
       kSeatRefused, "Bert"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    for (const Seat& s : k.seated) ASSERT_EQ(send(s.table, s.seat, kSeatTake, s.nick, pw(s.nick)), kSeatDone);
    for (const Seat& s : k.leftAgain) ASSERT_EQ(send(s.table, s.seat, kSeatLeave, s.nick, pw(s.nick)), kSeatDone);
    const Seat& a = k.asking;
    EXPECT_EQ(send(a.table, a.seat, k.action, a.nick, k.password ? k.password : pw(a.nick)), k.expected);
    EXPECT_EQ(holder(a.table, a.seat), k.holderAfter);
    // Every holder leaves again, seat 2 before seat 1.
    for (int table : {3, 4})
      for (int seat : {2, 1}) {
        const std::string nick = holder(table, seat);
        if (nick != "X") {
          ASSERT_EQ(send(table, seat, kSeatLeave, nick, pw(nick)), kSeatDone);
        }
      }
  }
}

TEST(ServerEndToEnd, HelpAndBadOptions) {
  const std::string binary = RUZADUVO_SERVER;
  EXPECT_EQ(std::system((binary + " --help >/dev/null").c_str()), 0);
  EXPECT_NE(std::system((binary + " --port 70000 2>/dev/null").c_str()), 0);
  EXPECT_NE(std::system((binary + " --tls-cert only.pem 2>/dev/null").c_str()), 0);
  testing::TempFolder data("e2e_bad_db");
  EXPECT_NE(
      std::system(
          (binary + " --db mysql://x --port 0 --tour-ports 0 --data " + data.path().string() + " 2>/dev/null").c_str()),
      0);
}

}  // namespace
}  // namespace ruzaduvo::online
