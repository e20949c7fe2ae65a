#include "disk_sync.h"

#include <fcntl.h>
#include <unistd.h>

namespace ruzaduvo::server {

DiskSync::DiskSync(const QString& file, std::function<bool(int)> sync)
    : path_(file.toLocal8Bit()),
      fd_(::open(path_.constData(), O_RDONLY | O_CLOEXEC)),
      sync_(sync ? std::move(sync) : [](int fd) { return fd >= 0 && ::fdatasync(fd) == 0; }),
      worker_([this] { Run(); }) {}

DiskSync::~DiskSync() {
  {
    std::lock_guard lock(mutex_);
    stop_ = true;
  }
  wake_.notify_one();
  worker_.join();
  if (fd_ >= 0) ::close(fd_);
}

void DiskSync::AfterSync(std::function<void(bool)> done) {
  std::uint64_t ticket;
  {
    std::lock_guard lock(mutex_);
    ticket = ++asked_;
  }
  waiting_.emplace_back(ticket, std::move(done));
  wake_.notify_one();
}

void DiskSync::Run() {
  std::uint64_t synced = 0;
  std::unique_lock lock(mutex_);
  for (;;) {
    wake_.wait(lock, [&] { return stop_ || asked_ > synced; });
    if (stop_) return;
    // Everything asked for so far was written before this sync begins.
    const std::uint64_t upTo = asked_;
    lock.unlock();
    // The file may be made only by the first write after the opening.
    if (fd_ < 0) fd_ = ::open(path_.constData(), O_RDONLY | O_CLOEXEC);
    const bool ok = sync_(fd_);
    QMetaObject::invokeMethod(this, [this, upTo, ok] { Release(upTo, ok); }, Qt::QueuedConnection);
    lock.lock();
    synced = upTo;
  }
}

void DiskSync::Release(std::uint64_t upTo, bool synced) {
  while (!waiting_.empty() && waiting_.front().first <= upTo) {
    auto done = std::move(waiting_.front().second);
    waiting_.pop_front();
    done(synced);
  }
}

}  // namespace ruzaduvo::server
