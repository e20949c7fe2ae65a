// The connection of a LAN game: a listening socket on the host (only its
// first connection takes part) or a client socket on the guest, both on the
// window's event loop. Socket errors become signals, never exceptions.
#pragma once

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>

#include "engine/table_view.h"
#include "lan/lan_messages.h"

namespace ruzaduvo::lan {

class LanLink : public QObject, public engine::PeerLink {
  Q_OBJECT
 public:
  explicit LanLink(Role role, QObject* parent = nullptr);
  ~LanLink() override;

  Role GetRole() const { return role_; }
  // Host: listens on the port of every IPv4 address. False when the port
  // cannot be had.
  bool Listen(quint16 port);
  quint16 Port() const { return server_ ? server_->serverPort() : 0; }
  // Guest: starts connecting; Connected or Failed follows.
  void Connect(const QString& address, quint16 port);
  bool HasPeer() const;
  // Host: lets the connection go and takes the next guest that comes.
  void DropPeer();
  void Close();

  // Sends the bytes as they are (Windows-1251 words).
  void SendToPeer(std::string_view word) override;

 signals:
  void Connected();                // guest: the connection is up
  void BytesArrived(QByteArray bytes);
  void PeerClosed();               // the other side went away
  void Failed();                   // guest: no host, refused, or lost

 private:
  void Adopt(QTcpSocket* socket);

  Role role_;
  QTcpServer* server_ = nullptr;
  QPointer<QTcpSocket> socket_;
};

}  // namespace ruzaduvo::lan
