/*
 * Holds one TCP connection to the other machine, either as a host that listens and adopts a guest
 * or as a guest that dials out. Adopt wires a socket's reads and hang-ups to BytesArrived and
 * PeerClosed, and both check that the socket is still the current one. Listen and Connect call
 * Close first, so a link never holds two sockets.
 */
#include "lan/lan_link.h"

namespace ruzaduvo::lan {

LanLink::LanLink(Role role, QObject* parent) : QObject(parent), role_(role) {}

LanLink::~LanLink() { Close(); }

bool LanLink::Listen(quint16 port) {
  Close();
  server_ = new QTcpServer(this);
  connect(server_, &QTcpServer::newConnection, this, [this] {
    while (QTcpSocket* incoming = server_->nextPendingConnection()) {
      // Guests that arrive while one is adopted are aborted; once DropPeer clears socket_, the
      // next guest is taken.
      if (socket_) {  // only the first connection takes part
        incoming->abort();
        incoming->deleteLater();
        continue;
      }
      Adopt(incoming);
    }
  });
  return server_->listen(QHostAddress::AnyIPv4, port);
}

void LanLink::Connect(const QString& address, quint16 port) {
  Close();
  auto* socket = new QTcpSocket(this);
  Adopt(socket);
  connect(socket, &QTcpSocket::connected, this, &LanLink::Connected);
  // An error while the socket is not in the connected state, such as a refused or unreachable
  // host, is reported as Failed.
  connect(socket, &QTcpSocket::errorOccurred, this, [this, socket](QAbstractSocket::SocketError) {
    if (socket->state() != QAbstractSocket::ConnectedState) emit Failed();
  });
  socket->connectToHost(address, port);
}

void LanLink::Adopt(QTcpSocket* socket) {
  socket_ = socket;
  socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
  connect(socket, &QTcpSocket::readyRead, this, [this, socket] {
    if (socket == socket_) emit BytesArrived(socket->readAll());
  });
  connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
    if (socket == socket_) emit PeerClosed();
  });
}

bool LanLink::HasPeer() const { return socket_ && socket_->state() == QAbstractSocket::ConnectedState; }

void LanLink::DropPeer() {
  if (!socket_) return;
  QTcpSocket* socket = socket_;
  socket_ = nullptr;
  // Cutting the socket's connections to this link before abort keeps the abort from emitting
  // PeerClosed for a peer this side dropped itself.
  socket->disconnect(this);
  socket->abort();
  socket->deleteLater();
}

void LanLink::Close() {
  DropPeer();
  if (server_) {
    server_->close();
    server_->deleteLater();
    server_ = nullptr;
  }
}

void LanLink::SendToPeer(std::string_view word) {
  if (!HasPeer()) return;
  socket_->write(word.data(), static_cast<qint64>(word.size()));
}

}  // namespace ruzaduvo::lan
