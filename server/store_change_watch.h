// A look at whether any connection may have committed to a SQLite store in
// WAL mode, without a system call: the header of the store's shared WAL
// index (the "-shm" file every connection maps) changes with each commit.
// It only says "maybe": what changed is then asked of SQLite itself.
#pragma once

#include <QString>
#include <array>
#include <cstddef>

namespace ruzaduvo::server {

class StoreChangeWatch {
 public:
  // `storeFile` is the SQLite file; the watch stays blind (every look says
  // "maybe") when its index cannot be mapped.
  explicit StoreChangeWatch(const QString& storeFile);
  ~StoreChangeWatch();
  StoreChangeWatch(const StoreChangeWatch&) = delete;
  StoreChangeWatch& operator=(const StoreChangeWatch&) = delete;

  // True when the header moved since the last Seen(), or the watch is blind.
  bool MaybeChanged() const;
  // Takes the header as it is now; call it before asking SQLite, so that a
  // commit between the two is seen at the next look.
  void Seen();

 private:
  static constexpr std::size_t kHeaderBytes = 48;  // the first copy of the index header
  const unsigned char* map_ = nullptr;
  std::size_t mapped_ = 0;
  std::array<unsigned char, kHeaderBytes> seen_{};
  bool seenOnce_ = false;
};

}  // namespace ruzaduvo::server
