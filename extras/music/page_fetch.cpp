#include "extras/music/page_fetch.h"

#include <QtConcurrent/QtConcurrentRun>

#include "online/http_transport.h"

namespace ruzaduvo::music {

PageFetch::PageFetch(QObject* parent) : QObject(parent) {
  connect(&watcher_, &QFutureWatcher<std::optional<std::string>>::finished, this, [this] {
    const std::optional<std::string> answer = watcher_.result();
    if (answer) emit Fetched(QString::fromUtf8(answer->data(), qsizetype(answer->size())));
    else emit Fetched(std::nullopt);
  });
}

// The worker only holds its own copy of the address, so it may finish after
// this object is gone; its answer is then dropped with the watcher.
PageFetch::~PageFetch() { watcher_.disconnect(); }

void PageFetch::Start(const std::string& url) {
  watcher_.setFuture(QtConcurrent::run([url]() -> std::optional<std::string> {
    const online::HttpTransport transport;
    return transport.Get(url);
  }));
}

}  // namespace ruzaduvo::music
