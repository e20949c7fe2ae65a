#include "guarded_tcp_server.h"

#include <QPointer>
#include <QTcpSocket>
#include <algorithm>
#include <vector>

namespace ruzaduvo::server {

GuardedTcpServer::GuardedTcpServer(ConnectionLimits limits, AddressSlots& addressSlots, QObject* parent)
    : QTcpServer(parent), limits_(limits), addressSlots_(addressSlots) {
  // Room in the kernel's queue of new connections for a burst of them (Qt's
  // own 50 fills at once, and every connection behind a full queue, a
  // player's too, waits a second or more for its retry).
  setListenBacklogSize(kListenBacklog);
  clock_.start();
  // Connections are looked at a few times within the shorter limit; a late
  // one goes a little after its deadline, never before.
  sweep_.setInterval(std::clamp(std::min(limits_.requestMs, limits_.idleMs) / 4, 50, 1000));
  connect(&sweep_, &QTimer::timeout, this, &GuardedTcpServer::CutLate);
  sweep_.start();
}

void GuardedTcpServer::incomingConnection(qintptr descriptor) {
  auto* socket = new QTcpSocket(this);
  if (!socket->setSocketDescriptor(descriptor)) {
    delete socket;
    return;
  }
  if (!addressSlots_.Admit(socket)) {
    socket->abort();
    socket->deleteLater();
    return;
  }
  watches_.insert(socket, Watch{0, clock_.elapsed() + limits_.requestMs, true});
  connect(socket, &QObject::destroyed, this, [this, socket] { watches_.remove(socket); });
  // Connected before the HTTP layer's own handler, so this one sees each
  // arrival first; the HTTP layer then reads it all, and what is available
  // next time is new.
  connect(socket, &QTcpSocket::readyRead, socket, [this, socket] { Arrived(socket); });
  // Qt's own writes: the head of a file, and the file as it goes.
  connect(socket, &QTcpSocket::bytesWritten, socket, [this, socket] { Answered(socket); });
  addPendingConnection(socket);
}

void GuardedTcpServer::Arrived(QTcpSocket* socket) {
  const auto it = watches_.find(socket);
  if (it == watches_.end()) return;
  Watch& w = *it;
  if (!w.inRequest) {
    w.inRequest = true;
    w.deadlineMs = clock_.elapsed() + limits_.requestMs;
  }
  w.received += socket->bytesAvailable();
  if (w.received <= limits_.byteLimit) return;
  socket->write(
      "HTTP/1.1 413 Payload Too Large\r\nContent-Type: text/plain\r\nContent-Length: 17\r\n"
      "Connection: close\r\n\r\nrequest too large");
  socket->flush();
  socket->abort();
}

void GuardedTcpServer::Answered(QTcpSocket* socket) {
  const auto it = watches_.find(socket);
  if (it == watches_.end()) return;
  *it = Watch{0, clock_.elapsed() + limits_.idleMs, false};
}

void GuardedTcpServer::CutLate() {
  const qint64 now = clock_.elapsed();
  std::vector<QPointer<QTcpSocket>> late;
  for (auto it = watches_.cbegin(); it != watches_.cend(); ++it)
    if (it->deadlineMs <= now) late.emplace_back(it.key());
  for (const auto& socket : late)
    if (socket) {
      watches_.remove(socket.data());
      socket->abort();
    }
}

}  // namespace ruzaduvo::server
