// The built ruzaduvo-server against clients that hold connections without
// using them: half-sent requests, idle kept-alive connections, and one
// address opening more connections than its share. Limits are set low so
// the cuts come within a test's patience.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <vector>

#include "../online/server_process.h"

namespace ruzaduvo::server {
namespace {

using testing::ServerProcess;

// A plain socket to the server; every read gives up after `waitSeconds`.
class Client {
 public:
  Client(int port, int waitSeconds = 10) : fd_(::socket(AF_INET, SOCK_STREAM, 0)) {
    timeval wait{waitSeconds, 0};
    ::setsockopt(fd_, SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof wait);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    connected_ = ::connect(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
  }
  ~Client() { ::close(fd_); }
  Client(const Client&) = delete;
  Client& operator=(const Client&) = delete;

  bool Send(const std::string& text) {
    return connected_ && ::send(fd_, text.data(), text.size(), MSG_NOSIGNAL) == ssize_t(text.size());
  }
  // The address echo, kept alive; its answer's body, or empty when none came.
  std::string AskAddress() {
    if (!Send("GET /get_ip.php HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n")) return {};
    std::string got;
    char chunk[4096];
    while (got.find("127.0.0.1") == std::string::npos) {
      const ssize_t n = ::recv(fd_, chunk, sizeof chunk, 0);
      if (n <= 0) return {};
      got.append(chunk, static_cast<std::size_t>(n));
    }
    return got.substr(got.find("\r\n\r\n") + 4);
  }
  // True when the server ends the connection (close or reset) with nothing
  // sent, before `deadline` (one deadline for many connections, so that a
  // server that keeps them all fails the test once, not once each).
  bool ClosedBy(std::chrono::steady_clock::time_point deadline) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    pollfd p{fd_, POLLIN, 0};
    if (::poll(&p, 1, static_cast<int>(std::max<long long>(0, left.count()))) <= 0) return false;
    return ClosedByServer();
  }
  // True when the server ends the connection (close or reset) before the
  // read gives up, with nothing sent.
  bool ClosedByServer() {
    char c;
    const ssize_t n = ::recv(fd_, &c, 1, 0);
    return n == 0 || (n < 0 && errno == ECONNRESET);
  }

 private:
  int fd_;
  bool connected_ = false;
};

TEST(SlowClients, HalfSentRequestsNeitherStarveOthersNorStayOpen) {
  ServerProcess server(RUZADUVO_SERVER, {"--request-timeout", "1", "--connections-per-address", "0"});
  ASSERT_TRUE(server.Running());
  std::vector<std::unique_ptr<Client>> halfOpen;
  for (int i = 0; i < 300; ++i) {
    halfOpen.push_back(std::make_unique<Client>(server.Port()));
    ASSERT_TRUE(halfOpen.back()->Send("GET /get_ip.php HT"));
  }
  Client normal(server.Port());
  EXPECT_EQ(normal.AskAddress(), "127.0.0.1");
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  int closed = 0;
  for (auto& c : halfOpen) closed += c->ClosedBy(deadline);
  EXPECT_EQ(closed, 300);
}

TEST(SlowClients, AKeptAliveConnectionIsClosedWhenIdle) {
  ServerProcess server(RUZADUVO_SERVER, {"--idle-timeout", "1"});
  ASSERT_TRUE(server.Running());
  Client client(server.Port());
  ASSERT_EQ(client.AskAddress(), "127.0.0.1");
  ASSERT_EQ(client.AskAddress(), "127.0.0.1");  // kept alive between requests
  EXPECT_TRUE(client.ClosedByServer());
}

TEST(SlowClients, AnAddressHoldsOnlyItsShareOfConnections) {
  ServerProcess server(RUZADUVO_SERVER, {"--connections-per-address", "3"});
  ASSERT_TRUE(server.Running());
  std::vector<std::unique_ptr<Client>> held;
  for (int i = 0; i < 3; ++i) {
    held.push_back(std::make_unique<Client>(server.Port()));
    ASSERT_EQ(held.back()->AskAddress(), "127.0.0.1");
  }
  Client oneTooMany(server.Port());
  EXPECT_EQ(oneTooMany.AskAddress(), "");
  // A connection given up makes room for the next.
  held.pop_back();
  bool served = false;
  for (int attempt = 0; attempt < 50 && !served; ++attempt) {
    Client next(server.Port());
    served = next.AskAddress() == "127.0.0.1";
    if (!served) ::usleep(20000);
  }
  EXPECT_TRUE(served);
  for (auto& c : held) EXPECT_EQ(c->AskAddress(), "127.0.0.1");
}

}  // namespace
}  // namespace ruzaduvo::server
