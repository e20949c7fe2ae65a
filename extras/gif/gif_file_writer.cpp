#include "extras/gif/gif_file_writer.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>

#include <QTemporaryFile>
#include <memory>
#include <optional>

#include "extras/gif/gif_encoder.h"

namespace ruzaduvo::gif {

namespace {

constexpr int kMaxSameNames = 999;

// The file under construction: a temporary file that the encoder fills and
// that is removed unless it was completed under its name.
class TemporaryGif {
 public:
  explicit TemporaryGif(const std::filesystem::path& folder) {
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    file_.setFileTemplate(QString::fromStdString((folder / "recording-XXXXXX.gif.part").string()));
    if (!file_.open()) {
      error_ = QStringLiteral("cannot create a file in %1: %2")
                   .arg(QString::fromStdString(folder.string()), file_.errorString());
      return;
    }
    encoder_ = std::make_unique<GifEncoder>(
        [this](const char* data, std::size_t size) { return file_.write(data, qint64(size)) == qint64(size); });
  }

  bool Add(const QImage& picture, int delayMs) {
    if (!encoder_ || !error_.isEmpty()) return false;
    if (encoder_->AddFrame(picture, delayMs)) return true;
    error_ = encoder_->Error();
    return false;
  }

  bool Complete(const std::filesystem::path& target, std::filesystem::path& written) {
    if (!encoder_ || !error_.isEmpty()) return false;
    if (!encoder_->Finish()) {
      error_ = encoder_->Error();
      return false;
    }
    // On the disk before it takes its name, so the name never shows a part.
    if (!file_.flush() || ::fsync(file_.handle()) != 0) {
      error_ = QStringLiteral("cannot write %1: %2").arg(file_.fileName(), file_.errorString());
      return false;
    }
    // A deal's picture is the player's file like any other, not a private one.
    file_.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup |
                         QFileDevice::ReadOther);
    file_.close();
    // link() takes a name only when nobody has it: a deal saved in the same
    // second as the one before gets the next free name instead of its place.
    const std::string temporary = file_.fileName().toStdString();
    for (int k = 1; k <= kMaxSameNames; ++k) {
      const std::filesystem::path name =
          k == 1 ? target
                 : target.parent_path() / (target.stem().string() + "-" + std::to_string(k) + target.extension().string());
      if (::link(temporary.c_str(), name.c_str()) == 0) {
        written = name;
        return true;  // the temporary name goes with `file_`
      }
      if (errno != EEXIST) {
        error_ = QStringLiteral("cannot name %1: %2").arg(QString::fromStdString(name.string()), strerror(errno));
        return false;
      }
    }
    error_ = QStringLiteral("no free name beside %1").arg(QString::fromStdString(target.string()));
    return false;
  }

  QString Error() const { return error_; }

 private:
  QTemporaryFile file_;
  std::unique_ptr<GifEncoder> encoder_;
  QString error_;
};

}  // namespace

GifFileWriter::GifFileWriter(std::filesystem::path folder) : folder_(std::move(folder)) {
  thread_ = std::thread([this] { Run(); });
}

GifFileWriter::~GifFileWriter() {
  if (!thread_.joinable()) return;
  {
    std::lock_guard lock(mutex_);
    if (ending_ == Ending::None) ending_ = Ending::Abandon;
  }
  wakeUp_.notify_one();
  thread_.join();
}

void GifFileWriter::AddFrame(QImage picture, int delayMs) {
  {
    std::lock_guard lock(mutex_);
    if (ending_ != Ending::None) return;
    queue_.push_back(Frame{std::move(picture), delayMs});
  }
  wakeUp_.notify_one();
}

bool GifFileWriter::Finish(const std::filesystem::path& fileName, int lastDelayMs) {
  {
    std::lock_guard lock(mutex_);
    if (ending_ != Ending::None) return false;
    ending_ = Ending::Finish;
    fileName_ = fileName;
    lastDelayMs_ = lastDelayMs;
  }
  wakeUp_.notify_one();
  thread_.join();
  return ok_;
}

void GifFileWriter::Run() {
  std::unique_ptr<TemporaryGif> file;
  // The newest frame waits for the next one: only then is it known not to
  // be the last, which is shown longer.
  std::optional<Frame> pending;
  auto write = [&](const Frame& frame, int delayMs) {
    if (!file) file = std::make_unique<TemporaryGif>(folder_);
    file->Add(frame.picture, delayMs);
  };
  std::unique_lock lock(mutex_);
  for (;;) {
    wakeUp_.wait(lock, [&] { return !queue_.empty() || ending_ != Ending::None; });
    if (ending_ == Ending::Abandon) return;  // `file` removes what was written
    if (queue_.empty()) break;                // finishing, every frame taken
    Frame next = std::move(queue_.front());
    queue_.pop_front();
    lock.unlock();
    if (pending) write(*pending, pending->delayMs);
    pending = std::move(next);
    lock.lock();
  }
  const std::filesystem::path target = folder_ / fileName_;
  const int lastDelayMs = lastDelayMs_;
  lock.unlock();
  if (!pending) {
    error_ = QStringLiteral("no frames");
    return;
  }
  write(*pending, lastDelayMs);
  ok_ = file->Complete(target, written_);
  if (!ok_) error_ = file->Error();
}

}  // namespace ruzaduvo::gif
