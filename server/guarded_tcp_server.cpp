#include "guarded_tcp_server.h"

#include <QTcpSocket>
#include <memory>

namespace ruzaduvo::server {

void GuardedTcpServer::incomingConnection(qintptr descriptor) {
  auto* socket = new QTcpSocket(this);
  if (!socket->setSocketDescriptor(descriptor)) {
    delete socket;
    return;
  }
  // Connected before the HTTP layer's own handler, so this one sees each
  // arrival first; the HTTP layer then reads it all, and what is available
  // next time is new.
  auto received = std::make_shared<qint64>(0);
  const qint64 limit = limit_;
  connect(socket, &QTcpSocket::readyRead, socket, [socket, received, limit] {
    *received += socket->bytesAvailable();
    if (*received <= limit) return;
    socket->write(
        "HTTP/1.1 413 Payload Too Large\r\nContent-Type: text/plain\r\nContent-Length: 17\r\n"
        "Connection: close\r\n\r\nrequest too large");
    socket->flush();
    socket->abort();
  });
  connect(socket, &QTcpSocket::bytesWritten, socket, [received] { *received = 0; });
  addPendingConnection(socket);
}

}  // namespace ruzaduvo::server
