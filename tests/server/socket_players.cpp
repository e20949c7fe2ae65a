#include "socket_players.h"

#include <arpa/inet.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace ruzaduvo::testing {

namespace {

bool SendAll(int fd, const std::vector<std::string>& frames) {
  for (const auto& f : frames)
    if (::send(fd, f.data(), f.size(), MSG_NOSIGNAL) != static_cast<ssize_t>(f.size())) return false;
  return true;
}

}  // namespace

int ConnectLoopback(int port) {
  const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_port = htons(static_cast<uint16_t>(port));
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  const int noDelay = 1;
  if (fd >= 0) ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &noDelay, sizeof noDelay);
  if (fd >= 0 && ::connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0) return fd;
  if (fd >= 0) ::close(fd);
  return -1;
}

TableGameOnSockets::TableGameOnSockets(int t, int port)
    : table(t), seat1(t, 1), seat2(t, 2), fd1(ConnectLoopback(port)), fd2(ConnectLoopback(port)) {
  if (fd1 >= 0) SendAll(fd1, {seat1.Hello()});
  if (fd2 >= 0) SendAll(fd2, {seat2.Hello()});
}

TableGameOnSockets::~TableGameOnSockets() {
  if (fd1 >= 0) ::close(fd1);
  if (fd2 >= 0) ::close(fd2);
}

bool PlayAll(std::vector<std::unique_ptr<TableGameOnSockets>>& games, int silenceMs) {
  for (;;) {
    std::vector<pollfd> fds;
    std::vector<std::pair<TableGameOnSockets*, int>> owners;
    for (auto& g : games) {
      if (g->fd1 < 0 || g->fd2 < 0) return false;
      if (!g->seat1.Finished()) {
        fds.push_back({g->fd1, POLLIN, 0});
        owners.emplace_back(g.get(), 1);
      }
      if (!g->seat2.Finished()) {
        fds.push_back({g->fd2, POLLIN, 0});
        owners.emplace_back(g.get(), 2);
      }
    }
    if (fds.empty()) return true;
    if (::poll(fds.data(), fds.size(), silenceMs) <= 0) return false;
    for (std::size_t i = 0; i < fds.size(); ++i) {
      if (!(fds[i].revents & (POLLIN | POLLHUP | POLLERR))) continue;
      auto [game, seat] = owners[i];
      char buffer[4096];
      const ssize_t n = ::recv(fds[i].fd, buffer, sizeof buffer, 0);
      if (n <= 0) return false;  // closed before the game ended for this seat
      TourBot& bot = seat == 1 ? game->seat1 : game->seat2;
      if (!SendAll(fds[i].fd, bot.Receive(std::string_view(buffer, static_cast<std::size_t>(n))))) return false;
    }
  }
}

}  // namespace ruzaduvo::testing
