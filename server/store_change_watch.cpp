#include "store_change_watch.h"

#include <atomic>
#include <cstring>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace ruzaduvo::server {

StoreChangeWatch::StoreChangeWatch(const QString& storeFile) {
  if (storeFile.isEmpty()) return;
  const QByteArray path = (storeFile + "-shm").toLocal8Bit();
  const int fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return;
  struct stat st{};
  // The index is never shorter than its header while a connection (this
  // server's own) has the store open.
  if (::fstat(fd, &st) == 0 && st.st_size >= static_cast<off_t>(kHeaderBytes)) {
    void* map = ::mmap(nullptr, kHeaderBytes, PROT_READ, MAP_SHARED, fd, 0);
    if (map != MAP_FAILED) {
      map_ = static_cast<const unsigned char*>(map);
      mapped_ = kHeaderBytes;
    }
  }
  ::close(fd);
}

StoreChangeWatch::~StoreChangeWatch() {
  if (map_) ::munmap(const_cast<unsigned char*>(map_), mapped_);
}

bool StoreChangeWatch::MaybeChanged() const {
  if (!map_ || !seenOnce_) return true;
  std::atomic_thread_fence(std::memory_order_acquire);
  return std::memcmp(map_, seen_.data(), kHeaderBytes) != 0;
}

void StoreChangeWatch::Seen() {
  if (!map_) return;
  std::atomic_thread_fence(std::memory_order_acquire);
  std::memcpy(seen_.data(), map_, kHeaderBytes);
  seenOnce_ = true;
}

}  // namespace ruzaduvo::server
