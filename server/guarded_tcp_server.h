// The services' listening server and its defences against clients that hold
// connections without using them:
// - a connection is cut as soon as more than `byteLimit` bytes arrive before
//   an answer goes out (the HTTP layer keeps a whole request in memory
//   before it is handled, so an endless body must be stopped while it is
//   still coming);
// - a request, headers and body, must arrive whole within `requestMs` of its
//   first byte (a new connection's first request within `requestMs` of the
//   accept), or the connection is closed;
// - a kept-alive connection with no request for `idleMs` is closed;
// - an address holds at most its share of connections (AddressSlots).
#pragma once

#include <QElapsedTimer>
#include <QHash>
#include <QTcpServer>
#include <QTimer>

#include "address_slots.h"

class QTcpSocket;

namespace ruzaduvo::server {

struct ConnectionLimits {
  qint64 byteLimit = 0;
  int requestMs = 15000;
  int idleMs = 30000;
};

class GuardedTcpServer final : public QTcpServer {
 public:
  // The kernel takes the smaller of this and net.core.somaxconn.
  static constexpr int kListenBacklog = 4096;

  GuardedTcpServer(ConnectionLimits limits, AddressSlots& addressSlots, QObject* parent = nullptr);

  // The answer to the connection's request has gone out: it waits idle for
  // the next one.
  void Answered(QTcpSocket* socket);

 protected:
  void incomingConnection(qintptr descriptor) override;

 private:
  struct Watch {
    qint64 received = 0;  // bytes since the last answer
    qint64 deadlineMs = 0;
    bool inRequest = true;
  };
  void Arrived(QTcpSocket* socket);
  void CutLate();

  ConnectionLimits limits_;
  AddressSlots& addressSlots_;
  QElapsedTimer clock_;
  QTimer sweep_;
  QHash<QTcpSocket*, Watch> watches_;
};

}  // namespace ruzaduvo::server
