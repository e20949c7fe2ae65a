#include "form_batch.h"

#include <QTimer>

namespace ruzaduvo::server {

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
  std::vector<QString> answers;
  answers.reserve(jobs.size());
  const bool began = db_.Begin();
  for (auto& job : jobs) answers.push_back(job.work());
  // Without a transaction each statement committed on its own as it ran.
  const bool committed = began ? db_.Commit() : true;
  for (std::size_t i = 0; i < jobs.size(); ++i) jobs[i].done(answers[i], committed);
}

}  // namespace ruzaduvo::server
