// Refuses requests from an address that sends more than its share: a token
// bucket per address, refilled at `perSecond` with room for a burst of twice
// that. Zero switches the guard off.
#pragma once

#include <QElapsedTimer>
#include <QHash>
#include <QHostAddress>

namespace ruzaduvo::server {

class FloodGuard {
 public:
  explicit FloodGuard(int perSecond);
  bool Allow(const QHostAddress& address);

 private:
  struct Bucket {
    double tokens = 0;
    qint64 lastMs = 0;
  };
  int perSecond_;
  QElapsedTimer clock_;
  QHash<QString, Bucket> buckets_;
};

}  // namespace ruzaduvo::server
