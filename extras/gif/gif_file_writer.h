// A GIF file encoded on a thread of its own while its frames come in, so the
// window only hands over pictures. The file grows as a temporary file in its
// folder and gets its name only when it is whole; an abandoned or failed
// file is removed, so a partial file never stands under a real name.
#pragma once

#include <QImage>
#include <QString>
#include <condition_variable>
#include <deque>
#include <filesystem>
#include <mutex>
#include <thread>

namespace ruzaduvo::gif {

class GifFileWriter {
 public:
  // The folder is made when the first frame is written.
  explicit GifFileWriter(std::filesystem::path folder);
  // Abandons a file that was not finished: it is removed.
  ~GifFileWriter();
  GifFileWriter(const GifFileWriter&) = delete;
  GifFileWriter& operator=(const GifFileWriter&) = delete;

  // Queues a frame shown for `delayMs`; returns at once.
  void AddFrame(QImage picture, int delayMs);
  // Waits until every frame is written, the last one shown for
  // `lastDelayMs`, ends the file and gives it the name `fileName` in the
  // folder; when a file of that name is there (two deals saved within one
  // second), "-2", "-3", ... is added before ".gif", so no deal is lost.
  // False when anything failed; then no file of this writer is left.
  // Called once.
  bool Finish(const std::filesystem::path& fileName, int lastDelayMs);
  // Why Finish failed.
  QString Error() const { return error_; }
  // The file Finish wrote.
  const std::filesystem::path& Written() const { return written_; }

 private:
  struct Frame {
    QImage picture;
    int delayMs;
  };
  enum class Ending { None, Finish, Abandon };
  void Run();

  const std::filesystem::path folder_;
  std::mutex mutex_;
  std::condition_variable wakeUp_;
  std::deque<Frame> queue_;
  Ending ending_ = Ending::None;
  std::filesystem::path fileName_;
  int lastDelayMs_ = 0;
  // Written by the thread, read after it has ended.
  bool ok_ = false;
  QString error_;
  std::filesystem::path written_;
  std::thread thread_;
};

}  // namespace ruzaduvo::gif
