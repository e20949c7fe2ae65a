// Turns SIGHUP, SIGTERM and SIGINT into calls on the event loop: the handler
// only writes the signal's number to a pipe that the loop watches.
#pragma once

#include <QObject>
#include <QSocketNotifier>
#include <functional>
#include <memory>

namespace ruzaduvo::server {

class SignalWatch final : public QObject {
 public:
  SignalWatch(std::function<void()> onHangUp, std::function<void()> onStop);
  ~SignalWatch() override;

 private:
  std::unique_ptr<QSocketNotifier> notifier_;
  std::function<void()> onHangUp_, onStop_;
};

}  // namespace ruzaduvo::server
