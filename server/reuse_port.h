// A listening socket that several server processes hold on one address and
// port at once (SO_REUSEPORT): the kernel hands each new connection to one of
// them. Every process must set the option, and run as the same user.
#pragma once

#include <QHostAddress>
#include <QString>

class QTcpServer;

namespace ruzaduvo::server {

// Opens, binds and listens on a socket with SO_REUSEPORT and gives it to
// `server` (a QTcpServer or one derived from it). False with the reason in
// `error` when it cannot.
bool ListenReusingPort(QTcpServer& server, const QHostAddress& address, quint16 port, QString* error);

}  // namespace ruzaduvo::server
