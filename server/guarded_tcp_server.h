// A listening server whose connections are cut as soon as more than
// `limit` bytes arrive before an answer goes out: the HTTP layer keeps a
// whole request in memory before it is handled, so an endless body must be
// stopped while it is still coming.
#pragma once

#include <QTcpServer>

namespace ruzaduvo::server {

class GuardedTcpServer final : public QTcpServer {
 public:
  GuardedTcpServer(qint64 limit, QObject* parent = nullptr) : QTcpServer(parent), limit_(limit) {}

 protected:
  void incomingConnection(qintptr descriptor) override;

 private:
  qint64 limit_;
};

}  // namespace ruzaduvo::server
