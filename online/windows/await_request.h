// Web requests are blocking calls. A window must not freeze while one runs:
// AwaitRequest runs the request on a thread of its own and meanwhile keeps
// the event loop turning with user input held back, so the windows go on
// painting and no click reaches them until the answer is there.
#pragma once

#include <QEventLoop>
#include <QThread>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>

namespace ruzaduvo::online {

template <typename Request>
auto AwaitRequest(Request&& request) -> std::invoke_result_t<Request&> {
  using Result = std::invoke_result_t<Request&>;
  QEventLoop loop;
  if constexpr (std::is_void_v<Result>) {
    std::unique_ptr<QThread> thread(QThread::create([&request] { request(); }));
    QObject::connect(thread.get(), &QThread::finished, &loop, &QEventLoop::quit, Qt::QueuedConnection);
    thread->start();
    if (!thread->isFinished()) loop.exec(QEventLoop::ExcludeUserInputEvents);
    thread->wait();
  } else {
    std::optional<Result> result;
    std::unique_ptr<QThread> thread(QThread::create([&request, &result] { result.emplace(request()); }));
    QObject::connect(thread.get(), &QThread::finished, &loop, &QEventLoop::quit, Qt::QueuedConnection);
    thread->start();
    if (!thread->isFinished()) loop.exec(QEventLoop::ExcludeUserInputEvents);
    thread->wait();
    return std::move(*result);
  }
}

}  // namespace ruzaduvo::online
