#include "request_log.h"

#include <QTimer>
#include <chrono>
#include <cstdio>
#include <ctime>

namespace ruzaduvo::server {

QString LogTime() {
  using namespace std::chrono;
  const auto now = system_clock::now();
  const std::time_t seconds = system_clock::to_time_t(now);
  const int millis = static_cast<int>(duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000);
  std::tm utc{};
  gmtime_r(&seconds, &utc);
  char text[40];
  const std::size_t n = std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S", &utc);
  std::snprintf(text + n, sizeof text - n, ".%03dZ", millis);
  return QString::fromLatin1(text);
}

void StartBufferedLog(QObject* owner) {
  static char buffer[1 << 16];
  std::setvbuf(stderr, buffer, _IOFBF, sizeof buffer);
  auto* timer = new QTimer(owner);
  QObject::connect(timer, &QTimer::timeout, [] { std::fflush(stderr); });
  timer->start(200);
}

}  // namespace ruzaduvo::server
