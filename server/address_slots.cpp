#include "address_slots.h"

#include <QTcpSocket>
#include <memory>

namespace ruzaduvo::server {

bool AddressSlots::Admit(QTcpSocket* socket) {
  if (perAddress_ <= 0) return true;
  const QHostAddress address = socket->peerAddress();
  int& open = open_[address];
  if (open >= perAddress_) {
    if (open == 0) open_.remove(address);
    return false;
  }
  ++open;
  // Given back once, on whichever comes first.
  auto counted = std::make_shared<bool>(true);
  const auto release = [this, address, counted] {
    if (!*counted) return;
    *counted = false;
    if (auto it = open_.find(address); it != open_.end() && --*it <= 0) open_.erase(it);
  };
  QObject::connect(socket, &QAbstractSocket::disconnected, release);
  QObject::connect(socket, &QObject::destroyed, release);
  return true;
}

}  // namespace ruzaduvo::server
