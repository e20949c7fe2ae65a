// Several ruzaduvo-server processes on one PostgreSQL database (the cluster
// named by RUZADUVO_TEST_PG_URL_FILE; those cases are skipped without one):
// each sees what the others write, and with --reuse-port they share one
// port. Beside them, what a process without the game server tells the lobby
// and the refusal of --reuse-port on SQLite.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <future>
#include <optional>

#include "../online/server_process.h"
#include "../online/test_account.h"
#include "online/web_api_client.h"

namespace ruzaduvo::online {
namespace {

using testing::Join;
using testing::ServerProcess;

// One schema of the test cluster for all the processes of a test, or
// nothing without a cluster.
std::optional<std::vector<std::string>> SharedDatabase() {
  const char* urlFile = std::getenv("RUZADUVO_TEST_PG_URL_FILE");
  if (!urlFile || !*urlFile) return std::nullopt;
  return testing::DatabaseArguments();
}

// A socket connected to 127.0.0.1:port, -1 when nothing listens there.
int Connect(int port) {
  const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  timeval wait{10, 0};
  ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof wait);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(static_cast<uint16_t>(port));
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  if (::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0) return fd;
  ::close(fd);
  return -1;
}

// The news page on a connection of its own: the whole answer, or empty.
std::string NewsOnANewConnection(int port) {
  const int fd = Connect(port);
  if (fd < 0) return {};
  const std::string request = "GET /news.html HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n";
  std::string answer;
  if (::send(fd, request.data(), request.size(), MSG_NOSIGNAL) == ssize_t(request.size())) {
    char chunk[4096];
    for (ssize_t n; (n = ::recv(fd, chunk, sizeof chunk, 0)) > 0;) answer.append(chunk, static_cast<std::size_t>(n));
  }
  ::close(fd);
  return answer;
}

// Each round one process registers an account, sets its rating and writes a
// record, all better than the rounds before; the other process, which read
// the tables just before, must show the new leader at once and let the new
// account log in.
TEST(SharedDatabase, EachProcessSeesTheOthersWrites) {
  const auto database = SharedDatabase();
  if (!database) GTEST_SKIP() << "no PostgreSQL cluster (RUZADUVO_TEST_PG_URL_FILE)";
  ServerProcess a(RUZADUVO_SERVER, *database), b(RUZADUVO_SERVER, *database);
  ASSERT_TRUE(a.Running()) << a.Log();
  ASSERT_TRUE(b.Running()) << b.Log();
  WebApiClient clientA(AddressesAt(a.Base())), clientB(AddressesAt(b.Base()));

  struct Round {
    WebApiClient* writer;
    WebApiClient* reader;
    const char* nick;
  };
  const Round rounds[] = {{&clientA, &clientB, "Ann.B"},
                          {&clientB, &clientA, "Bert"},
                          {&clientA, &clientB, "Carl"},
                          {&clientB, &clientA, "Dora"}};
  int score = 100;
  double rating = 10;
  for (const Round& r : rounds) {
    SCOPED_TRACE(r.nick);
    TMoxRecords rows;
    TMoxTop10Rows top;
    ASSERT_TRUE(r.reader->ReadRecords(51, rows));
    ASSERT_TRUE(r.reader->ReadTopTen(top));

    score += 10;
    rating += 5;
    const TMoxUser account = testing::TestAccount(r.nick);
    ASSERT_EQ(r.writer->RegisterAccount(account), kRegistered);
    TMoxGame game;
    game.Rating = rating;
    ASSERT_TRUE(r.writer->WriteGameCounters(r.nick, account.Pw, game));
    ASSERT_EQ(r.writer->WriteRecord(51, r.nick, "Reno", "1-001", score, "M", "#", "#"), 1);

    ASSERT_TRUE(r.reader->ReadRecords(51, rows));
    EXPECT_EQ(rows[0].Nick, r.nick);
    EXPECT_EQ(rows[0].Score, score);
    ASSERT_TRUE(r.reader->ReadTopTen(top));
    EXPECT_EQ(top[0].Nick, r.nick);
    EXPECT_DOUBLE_EQ(top[0].Rating, rating);
    TMoxUser read;
    EXPECT_TRUE(r.reader->ReadAccount(r.nick, account.Pw, read));
    EXPECT_EQ(read.City, "Reno");
    EXPECT_EQ(r.reader->RegisterAccount(account), kNickTaken);
  }
  EXPECT_EQ(clientA.CountRecords(51), 4);
  EXPECT_EQ(clientB.ReadClubSize(), 4);
}

// The body of one HTTP answer on the socket, or empty.
std::string AnswerBody(int fd) {
  std::string got;
  char chunk[4096];
  for (;;) {
    const auto headEnd = got.find("\r\n\r\n");
    const auto lengthAt = got.find("Content-Length: ");
    if (headEnd != std::string::npos && lengthAt != std::string::npos && lengthAt < headEnd) {
      const std::size_t length = std::stoul(got.substr(lengthAt + 16));
      if (got.size() >= headEnd + 4 + length) return got.substr(headEnd + 4, length);
    }
    const ssize_t n = ::recv(fd, chunk, sizeof chunk, 0);
    if (n <= 0) return {};
    got.append(chunk, static_cast<std::size_t>(n));
  }
}

// One WriteRecord for each of `scores`, each on a connection of its own,
// sent one right after the other (so that the server takes them together
// in one batch, in this order); the answers' bodies.
std::vector<std::string> WriteTogether(int port, const std::vector<int>& scores, const std::string& nick) {
  std::vector<int> sockets;
  for (std::size_t i = 0; i < scores.size(); ++i) sockets.push_back(Connect(port));
  for (std::size_t i = 0; i < scores.size(); ++i) {
    const std::string body = "gid=51&nick=" + nick + "&city=Reno&country=3-034&score=" + std::to_string(scores[i]) +
                             "&R7=M&R8=5.7f&R9=#&R10=#*";
    const std::string request =
        "POST /records/ HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: application/x-www-form-urlencoded\r\n"
        "Content-Length: " +
        std::to_string(body.size()) + "\r\n\r\n" + body;
    if (sockets[i] >= 0) ::send(sockets[i], request.data(), request.size(), MSG_NOSIGNAL);
  }
  std::vector<std::string> bodies;
  for (const int fd : sockets) {
    bodies.push_back(fd >= 0 ? AnswerBody(fd) : std::string());
    if (fd >= 0) ::close(fd);
  }
  return bodies;
}

// The store's first complaint in a server's log, with the lines that follow it.
std::string FirstStoreError(const std::string& log) {
  const auto at = log.find("database: ");
  return at == std::string::npos ? "nothing in the logs" : log.substr(at, 600);
}

// Both processes write rows of the same scores at the same time, in opposite
// orders, each in a batch of its own: every write must be stored and
// answered with its place, none refused because the two batches waited for
// each other.
TEST(SharedDatabase, WritesOfBothProcessesAtOnceAreAllStored) {
  const auto database = SharedDatabase();
  if (!database) GTEST_SKIP() << "no PostgreSQL cluster (RUZADUVO_TEST_PG_URL_FILE)";
  ServerProcess a(RUZADUVO_SERVER, *database), b(RUZADUVO_SERVER, *database);
  ASSERT_TRUE(a.Running()) << a.Log();
  ASSERT_TRUE(b.Running()) << b.Log();
  std::vector<int> up, down;
  for (int score = 1; score <= 20; ++score) up.push_back(score);
  down.assign(up.rbegin(), up.rend());

  const int rounds = 3;
  for (int round = 0; round < rounds; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    auto fromB = std::async(std::launch::async, [&] { return WriteTogether(b.Port(), down, "Bert"); });
    const auto fromA = WriteTogether(a.Port(), up, "Ann.B");
    const auto answersB = fromB.get();
    ASSERT_EQ(fromA.size(), up.size());
    ASSERT_EQ(answersB.size(), down.size());
    int refused = 0;
    for (const auto* answers : {&fromA, &answersB})
      for (const std::string& answer : *answers) refused += answer.empty() || answer[0] != '$';
    EXPECT_EQ(refused, 0) << FirstStoreError(a.Log() + b.Log());
  }
  WebApiClient c(AddressesAt(a.Base()));
  EXPECT_EQ(c.CountRecords(51), rounds * 40);
}

// Two processes with --reuse-port on one port both take connections (each
// names itself in its news page); one without the option cannot join them,
// and when one stops the other takes every connection.
TEST(SharedDatabase, ProcessesWithReusePortShareOnePort) {
  const auto database = SharedDatabase();
  if (!database) GTEST_SKIP() << "no PostgreSQL cluster (RUZADUVO_TEST_PG_URL_FILE)";
  ServerProcess a(RUZADUVO_SERVER, Join(*database, {"--reuse-port"}), "news.text = process-one\n");
  ASSERT_TRUE(a.Running()) << a.Log();
  const std::string port = std::to_string(a.Port());
  ServerProcess b(RUZADUVO_SERVER, Join(*database, {"--reuse-port", "--port", port}), "news.text = process-two\n");
  ASSERT_TRUE(b.Running()) << b.Log();
  EXPECT_EQ(b.Port(), a.Port());

  ServerProcess without(RUZADUVO_SERVER, Join(*database, {"--port", port}));
  EXPECT_FALSE(without.Running());
  EXPECT_NE(without.Log().find("cannot listen"), std::string::npos) << without.Log();

  // The kernel picks a listener by the connection's addresses and ports:
  // forty connections all going to one of two is a chance of 2^-39.
  int one = 0, two = 0;
  for (int i = 0; i < 40; ++i) {
    const std::string answer = NewsOnANewConnection(a.Port());
    one += answer.find("process-one") != std::string::npos;
    two += answer.find("process-two") != std::string::npos;
  }
  EXPECT_EQ(one + two, 40);
  EXPECT_GT(one, 0);
  EXPECT_GT(two, 0);

  a.Stop();
  int afterStop = 0;
  for (int i = 0; i < 10; ++i) afterStop += NewsOnANewConnection(b.Port()).find("process-two") != std::string::npos;
  EXPECT_EQ(afterStop, 10);
}

// A process without the game server still tells the lobby where the tables
// are (another process serves them): the tournament is open, the tables'
// ports follow --tour-ports, and nothing of its own listens there.
TEST(SharedDatabase, AProcessWithoutTheGameServerNamesTheOtherOnesPorts) {
  // A port just given back by the system, so that no game server holds it.
  const int probe = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t length = sizeof address;
  ASSERT_EQ(::bind(probe, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  ASSERT_EQ(::getsockname(probe, reinterpret_cast<sockaddr*>(&address), &length), 0);
  ::close(probe);
  const int firstPort = ntohs(address.sin_port);

  ServerProcess server(RUZADUVO_SERVER, Join(testing::DatabaseArguments(),
                                             {"--tour-ports", std::to_string(firstPort), "--no-game-server"}));
  ASSERT_TRUE(server.Running()) << server.Log();
  WebApiClient c(AddressesAt(server.Base()));
  char status = 'X';
  std::string message;
  ASSERT_TRUE(c.ReadServerInfo(kGameNumber, status, message));
  EXPECT_EQ(status, 'Y');
  TMoxTables tables;
  ASSERT_TRUE(c.ReadTables(kGameNumber, tables));
  EXPECT_EQ(tables[1].Port, firstPort);
  EXPECT_EQ(tables[10].Port, firstPort + 9);
  const int fd = Connect(firstPort);
  EXPECT_LT(fd, 0) << "a game server listens in a process started without one";
  if (fd >= 0) ::close(fd);
}

// Processes sharing a port must share the store: on SQLite (no --db) the
// option is refused before anything listens.
TEST(SharedDatabase, ReusePortIsRefusedOnSqlite) {
  ServerProcess server(RUZADUVO_SERVER, {"--reuse-port"});
  EXPECT_FALSE(server.Running());
  EXPECT_NE(server.Log().find("--reuse-port needs --db postgresql://"), std::string::npos) << server.Log();
  EXPECT_EQ(server.Port(), 0);
}

}  // namespace
}  // namespace ruzaduvo::online
