// Group commit: the form requests that arrive in one turn of the event loop
// run in one transaction, and are answered when it has been committed and
// is on the disk. On SQLite the disk sync runs on a thread of its own
// (DiskSync), so the event loop answers reads while it lasts, and the
// batches committed meanwhile share the next sync.
#pragma once

#include <QObject>
#include <QString>
#include <functional>
#include <memory>
#include <vector>

#include "database.h"
#include "disk_sync.h"

namespace ruzaduvo::server {

class FormBatch final : public QObject {
 public:
  explicit FormBatch(Database& db);

  // `work` runs inside the batch's transaction and gives the answer;
  // `done` gets it after the commit, or `committed` false when the commit
  // failed (the answer then describes a change that did not happen).
  void Post(std::function<QString()> work, std::function<void(const QString& answer, bool committed)> done);

 private:
  struct Job {
    std::function<QString()> work;
    std::function<void(const QString&, bool)> done;
  };
  void Flush();

  Database& db_;
  std::unique_ptr<DiskSync> sync_;  // SQLite only
  std::vector<Job> pending_;
  bool scheduled_ = false;
};

}  // namespace ruzaduvo::server
