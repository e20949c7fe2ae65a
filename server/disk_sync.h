// The disk syncs of the write batches, off the event loop: SQLite commits
// to its write-ahead log without waiting for the disk, and a thread of this
// class then syncs the log file; each batch is answered once a sync that
// began after its commit has ended. Batches committed while a sync runs
// share the next one, and the event loop goes on answering reads meanwhile.
#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <utility>

namespace ruzaduvo::server {

class DiskSync final : public QObject {
 public:
  // Syncs `file` (opened once, read-only: a sync takes the file's data
  // whichever descriptor asks). `sync` replaces the system call in tests.
  explicit DiskSync(const QString& file, std::function<bool(int fd)> sync = {});
  ~DiskSync() override;
  DiskSync(const DiskSync&) = delete;
  DiskSync& operator=(const DiskSync&) = delete;

  // Calls `done` on this object's thread once all that was written to the
  // file before this call is on the disk; `done(false)` when the sync failed.
  // Calls come back in the order they were asked.
  void AfterSync(std::function<void(bool synced)> done);

 private:
  void Run();
  void Release(std::uint64_t upTo, bool synced);

  QByteArray path_;
  int fd_ = -1;  // the worker's once it runs
  std::function<bool(int)> sync_;
  std::mutex mutex_;
  std::condition_variable wake_;
  std::uint64_t asked_ = 0;  // under mutex_
  bool stop_ = false;        // under mutex_
  std::deque<std::pair<std::uint64_t, std::function<void(bool)>>> waiting_;  // event loop only
  std::thread worker_;
};

}  // namespace ruzaduvo::server
