// One page fetched by HTTP GET on a worker thread, so that a slow or dead
// site never holds the window; the answer comes back on the owner's thread.
#pragma once

#include <QFutureWatcher>
#include <QObject>
#include <QString>

#include <optional>
#include <string>

namespace ruzaduvo::music {

class PageFetch : public QObject {
  Q_OBJECT
 public:
  explicit PageFetch(QObject* parent = nullptr);
  ~PageFetch() override;

  void Start(const std::string& url);
  bool Running() const { return watcher_.isRunning(); }

 signals:
  // The page as UTF-8 text, or nothing when it could not be fetched.
  void Fetched(const std::optional<QString>& page);

 private:
  QFutureWatcher<std::optional<std::string>> watcher_;
};

}  // namespace ruzaduvo::music
