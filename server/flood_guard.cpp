#include "flood_guard.h"

namespace ruzaduvo::server {

namespace {
constexpr int kMostAddresses = 100000;  // a bound on the table itself
}

FloodGuard::FloodGuard(int perSecond) : perSecond_(perSecond) { clock_.start(); }

bool FloodGuard::Allow(const QHostAddress& address) {
  if (perSecond_ <= 0) return true;
  const qint64 now = clock_.elapsed();
  if (buckets_.size() > kMostAddresses) buckets_.clear();
  const double burst = 2.0 * perSecond_;
  auto it = buckets_.find(address.toString());
  if (it == buckets_.end()) it = buckets_.insert(address.toString(), Bucket{burst, now});
  Bucket& b = *it;
  b.tokens = std::min(burst, b.tokens + (now - b.lastMs) * perSecond_ / 1000.0);
  b.lastMs = now;
  if (b.tokens < 1.0) return false;
  b.tokens -= 1.0;
  return true;
}

}  // namespace ruzaduvo::server
