// The open connections of each peer address, across every port of the
// server: one address may hold only its share, so that it cannot take all
// the connections the players need.
#pragma once

#include <QHash>
#include <QHostAddress>

class QTcpSocket;

namespace ruzaduvo::server {

class AddressSlots {
 public:
  // At most `perAddress` open connections an address; 0 for no cap.
  explicit AddressSlots(int perAddress) : perAddress_(perAddress) {}
  AddressSlots(const AddressSlots&) = delete;
  AddressSlots& operator=(const AddressSlots&) = delete;

  // Counts the socket against its peer's address until it disconnects or is
  // gone; false, and nothing counted, when the address holds its share.
  // The slots must outlive the sockets they count.
  bool Admit(QTcpSocket* socket);
  int OpenFrom(const QHostAddress& address) const { return open_.value(address); }

 private:
  int perAddress_;
  QHash<QHostAddress, int> open_;
};

}  // namespace ruzaduvo::server
