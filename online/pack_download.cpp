#include "pack_download.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <random>

#include "common/pack_file_check.h"
#include "form_body.h"

namespace ruzaduvo::online {

namespace {

bool Fail(std::string* problem, std::string text) {
  if (problem) *problem = std::move(text);
  return false;
}

bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(fd, bytes.data(), bytes.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

// The check of the whole file, read through a mapping of it.
common::ResourceFileCheck CheckWritten(int fd, const std::string& file, std::uint64_t size) {
  if (size == 0) return common::CheckPackFile(file, {});
  void* bytes = ::mmap(nullptr, size, PROT_READ, MAP_PRIVATE, fd, 0);
  if (bytes == MAP_FAILED) return {false, std::string("cannot read the file back: ") + std::strerror(errno), 0};
  auto check = common::CheckPackFile(file, std::string_view(static_cast<const char*>(bytes), size));
  ::munmap(bytes, size);
  return check;
}

// A file in the download's folder that goes away unless it is kept.
class TemporaryFile {
 public:
  TemporaryFile(const std::filesystem::path& folder, const std::string& file) {
    std::random_device random;
    path_ = folder / ("." + file + ".part" + std::to_string(random() % 1000000u));
    fd_ = ::open(path_.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
  }
  ~TemporaryFile() {
    if (fd_ >= 0) ::close(fd_);
    if (!kept_) ::unlink(path_.c_str());
  }
  TemporaryFile(const TemporaryFile&) = delete;
  TemporaryFile& operator=(const TemporaryFile&) = delete;

  int Fd() const { return fd_; }
  const std::filesystem::path& Path() const { return path_; }
  bool Close() {
    const int fd = fd_;
    fd_ = -1;
    return ::close(fd) == 0;
  }
  void Keep() { kept_ = true; }

 private:
  std::filesystem::path path_;
  int fd_ = -1;
  bool kept_ = false;
};

}  // namespace

bool DownloadPackFile(const HttpTransport& http, const std::string& downloadFolder, const std::string& file,
                      const std::filesystem::path& folder, std::string* problem) {
  if (downloadFolder.empty()) return Fail(problem, "no download address");
  if (!common::PlainFileName(file)) return Fail(problem, "\"" + file + "\" is no plain file name");
  TemporaryFile temp(folder, file);
  if (temp.Fd() < 0) return Fail(problem, "cannot create " + temp.Path().string() + ": " + std::strerror(errno));

  const std::uint64_t largest = common::IsTextListFile(file) ? common::kMaxTextListSize : kLargestPackDownload;
  std::uint64_t received = 0;
  bool tooLarge = false;
  std::string writeError;
  const bool transferred = http.GetStreamed(downloadFolder + PercentEncode(file), [&](std::string_view piece) {
    received += piece.size();
    tooLarge = received > largest;
    if (!tooLarge && !WriteAll(temp.Fd(), piece)) writeError = std::strerror(errno);
    return !tooLarge && writeError.empty();
  });
  if (!writeError.empty()) return Fail(problem, "cannot write " + temp.Path().string() + ": " + writeError);
  if (tooLarge) return Fail(problem, file + " is larger than any pack");
  if (!transferred) return Fail(problem, "the transfer of " + file + " failed or was cut short");

  const common::ResourceFileCheck check = CheckWritten(temp.Fd(), file, received);
  if (!check.ok) return Fail(problem, "the downloaded " + file + " is damaged: " + check.problem);
  if (::fsync(temp.Fd()) != 0 || !temp.Close())
    return Fail(problem, "cannot flush " + temp.Path().string() + ": " + std::strerror(errno));
  const std::filesystem::path target = folder / file;
  if (::rename(temp.Path().c_str(), target.c_str()) != 0)
    return Fail(problem, "cannot put " + target.string() + " in place: " + std::strerror(errno));
  temp.Keep();
  // Make the rename itself durable.
  if (const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); dir >= 0) {
    ::fsync(dir);
    ::close(dir);
  }
  return true;
}

}  // namespace ruzaduvo::online
