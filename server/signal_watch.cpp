#include "signal_watch.h"

#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

namespace ruzaduvo::server {

namespace {

int pipeEnds[2] = {-1, -1};

void OnSignal(int number) {
  const unsigned char byte = static_cast<unsigned char>(number);
  [[maybe_unused]] const auto written = ::write(pipeEnds[0], &byte, 1);
}

}  // namespace

SignalWatch::SignalWatch(std::function<void()> onHangUp, std::function<void()> onStop)
    : onHangUp_(std::move(onHangUp)), onStop_(std::move(onStop)) {
  if (::socketpair(AF_UNIX, SOCK_STREAM, 0, pipeEnds) != 0) return;
  notifier_ = std::make_unique<QSocketNotifier>(pipeEnds[1], QSocketNotifier::Read);
  connect(notifier_.get(), &QSocketNotifier::activated, this, [this] {
    unsigned char byte = 0;
    if (::read(pipeEnds[1], &byte, 1) != 1) return;
    if (byte == SIGHUP)
      onHangUp_();
    else
      onStop_();
  });
  struct sigaction action {};
  action.sa_handler = &OnSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  for (int s : {SIGHUP, SIGTERM, SIGINT}) sigaction(s, &action, nullptr);
}

SignalWatch::~SignalWatch() {
  for (int s : {SIGHUP, SIGTERM, SIGINT}) signal(s, SIG_DFL);
  notifier_.reset();
  for (int& end : pipeEnds) {
    if (end >= 0) ::close(end);
    end = -1;
  }
}

}  // namespace ruzaduvo::server
