#include "form_batch.h"

#include <QTimer>

namespace ruzaduvo::server {

FormBatch::FormBatch(Database& db) : db_(db) {
  if (!db.IsPostgres()) sync_ = std::make_unique<DiskSync>(db.Handle().databaseName() + "-wal");
}

void FormBatch::Post(std::function<QString()> work, std::function<void(const QString&, bool)> done) {
  pending_.push_back({std::move(work), std::move(done)});
  if (!scheduled_) {
    scheduled_ = true;
    QTimer::singleShot(0, this, [this] { Flush(); });
  }
}

void FormBatch::Flush() {
  scheduled_ = false;
  std::vector<Job> jobs = std::move(pending_);
  pending_.clear();
  auto answers = std::make_shared<std::vector<QString>>();
  answers->reserve(jobs.size());
  // The commit does not wait for the disk: DiskSync does, off the loop.
  if (sync_) db_.Prepared("PRAGMA synchronous=NORMAL");
  const bool began = db_.Begin();
  for (auto& job : jobs) answers->push_back(job.work());
  // Without a transaction each statement committed on its own as it ran.
  const bool committed = began ? db_.Commit() : true;
  // Every other commit of the connection waits for the disk itself.
  if (sync_) db_.Prepared("PRAGMA synchronous=FULL");
  auto answer = [jobs = std::move(jobs), answers](bool stored) {
    for (std::size_t i = 0; i < jobs.size(); ++i) jobs[i].done((*answers)[i], stored);
  };
  if (sync_ && committed)
    sync_->AfterSync(std::move(answer));
  else
    answer(committed);
}

}  // namespace ruzaduvo::server
