#include "online/tour_client_connection.h"

#include "online/tour_client_frames.h"

namespace ruzaduvo::online {

TourConnection::TourConnection(QObject* parent) : QObject(parent) {
  connectTimer_.setSingleShot(true);
  connect(&connectTimer_, &QTimer::timeout, this, [this] {
    Drop();
    emit Failed(QStringLiteral("the game server did not answer"));
  });
}

TourConnection::~TourConnection() { Drop(); }

void TourConnection::Connect(const QString& address, quint16 port, int seat, int timeoutMs) {
  Drop();
  reader_.Clear();
  seat_ = seat;
  auto* socket = new QTcpSocket(this);
  socket_ = socket;
  // Frames are small and each waits for an answer: no Nagle delay.
  socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
  connect(socket, &QTcpSocket::connected, this, [this, socket] {
    connectTimer_.stop();
    const std::string hello = HelloFrame(seat_);
    socket->write(hello.data(), static_cast<qint64>(hello.size()));
    emit Connected();
  });
  connect(socket, &QTcpSocket::readyRead, this, [this, socket] { Read(socket); });
  // The server's close arrives as an error and as the disconnection: it is
  // reported once, as the close, after the last frames it sent.
  connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
    Read(socket);
    if (socket != socket_) return;  // the caller closed it on the last frames
    Drop();
    emit ServerClosed();
  });
  connect(socket, &QTcpSocket::errorOccurred, this, [this, socket](QAbstractSocket::SocketError error) {
    if (error == QAbstractSocket::RemoteHostClosedError) return;
    const QString text = socket->errorString();
    Drop();
    emit Failed(text);
  });
  connectTimer_.start(timeoutMs);
  socket->connectToHost(address, port);
}

void TourConnection::Read(QTcpSocket* socket) {
  const QByteArray bytes = socket->readAll();
  if (bytes.isEmpty()) return;
  reader_.Append(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
  emit FramesArrived();
}

bool TourConnection::IsConnected() const { return socket_ && socket_->state() == QAbstractSocket::ConnectedState; }

bool TourConnection::Send(std::string_view frame) {
  if (!IsConnected()) return false;
  return socket_->write(frame.data(), static_cast<qint64>(frame.size())) == static_cast<qint64>(frame.size());
}

void TourConnection::SendToPeer(std::string_view word) { Send(WordFrame(word, seat_)); }

// The socket, no longer ours: nothing it does later reaches the caller.
QTcpSocket* TourConnection::Release() {
  connectTimer_.stop();
  QTcpSocket* socket = socket_;
  socket_ = nullptr;
  if (socket) socket->disconnect(this);
  return socket;
}

void TourConnection::Drop() {
  if (QTcpSocket* socket = Release()) {
    socket->abort();
    socket->deleteLater();
  }
}

void TourConnection::Close() {
  QTcpSocket* socket = Release();
  if (!socket) return;
  // The socket leaves once its last bytes are out.
  socket->setParent(nullptr);
  connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
  connect(socket, &QTcpSocket::errorOccurred, socket, &QObject::deleteLater);
  socket->disconnectFromHost();
  if (socket->state() == QAbstractSocket::UnconnectedState) socket->deleteLater();
}

}  // namespace ruzaduvo::online
