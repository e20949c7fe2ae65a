#include "reuse_port.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QNetworkInterface>
#include <QTcpServer>
#include <cerrno>
#include <cstring>

namespace ruzaduvo::server {

namespace {

bool Fail(int fd, const char* step, QString* error) {
  *error = QStringLiteral("%1: %2").arg(QLatin1String(step), QString::fromLocal8Bit(std::strerror(errno)));
  if (fd >= 0) ::close(fd);
  return false;
}

}  // namespace

bool ListenReusingPort(QTcpServer& server, const QHostAddress& address, quint16 port, QString* error) {
  sockaddr_storage storage{};
  socklen_t length = 0;
  // QHostAddress::Any is both families on one IPv6 socket, as QTcpServer has
  // it.
  const bool bothFamilies = address == QHostAddress(QHostAddress::Any);
  if (address.protocol() == QAbstractSocket::IPv4Protocol) {
    auto* in = reinterpret_cast<sockaddr_in*>(&storage);
    in->sin_family = AF_INET;
    in->sin_port = htons(port);
    in->sin_addr.s_addr = htonl(address.toIPv4Address());
    length = sizeof(sockaddr_in);
  } else if (address.protocol() == QAbstractSocket::IPv6Protocol || bothFamilies) {
    auto* in6 = reinterpret_cast<sockaddr_in6*>(&storage);
    in6->sin6_family = AF_INET6;
    in6->sin6_port = htons(port);
    if (!bothFamilies) {
      const Q_IPV6ADDR bytes = address.toIPv6Address();
      std::memcpy(&in6->sin6_addr, bytes.c, sizeof in6->sin6_addr);
      if (!address.scopeId().isEmpty())
        in6->sin6_scope_id = static_cast<uint32_t>(QNetworkInterface::interfaceIndexFromName(address.scopeId()));
    }
    length = sizeof(sockaddr_in6);
  } else {
    *error = QStringLiteral("%1 is not an IPv4 or IPv6 address").arg(address.toString());
    return false;
  }

  const int fd = ::socket(storage.ss_family, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
  if (fd < 0) return Fail(fd, "socket", error);
  const int on = 1;
  if (::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on) != 0) return Fail(fd, "SO_REUSEADDR", error);
  if (::setsockopt(fd, SOL_SOCKET, SO_REUSEPORT, &on, sizeof on) != 0) return Fail(fd, "SO_REUSEPORT", error);
  if (storage.ss_family == AF_INET6) {
    const int v6only = bothFamilies ? 0 : 1;
    if (::setsockopt(fd, IPPROTO_IPV6, IPV6_V6ONLY, &v6only, sizeof v6only) != 0) return Fail(fd, "IPV6_V6ONLY", error);
  }
  // EADDRINUSE here: a process holds the port without SO_REUSEPORT, or as
  // another user.
  if (::bind(fd, reinterpret_cast<const sockaddr*>(&storage), length) != 0) return Fail(fd, "bind", error);
  if (::listen(fd, server.listenBacklogSize()) != 0) return Fail(fd, "listen", error);
  if (!server.setSocketDescriptor(fd)) {
    *error = server.errorString();
    ::close(fd);
    return false;
  }
  return true;
}

}  // namespace ruzaduvo::server
