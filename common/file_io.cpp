#include "file_io.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>
#include <random>

namespace ruzaduvo::common {

namespace {

bool PosixWriteAll(int fd, const char* data, std::size_t size) {
  while (size > 0) {
    const ssize_t written = ::write(fd, data, size);
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    data += written;
    size -= static_cast<std::size_t>(written);
  }
  return true;
}

WriteFunction& CurrentWrite() {
  static WriteFunction function = PosixWriteAll;
  return function;
}

void SetError(std::string* error, const std::string& what) {
  if (error) *error = what;
}

}  // namespace

ScopedWriteFunction::ScopedWriteFunction(WriteFunction replacement) : previous_(CurrentWrite()) {
  CurrentWrite() = std::move(replacement);
}

ScopedWriteFunction::~ScopedWriteFunction() { CurrentWrite() = std::move(previous_); }

std::optional<std::string> ReadFileBytes(const std::filesystem::path& path) {
  std::error_code ec;
  if (std::filesystem::is_directory(path, ec)) return std::nullopt;
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) return std::nullopt;
  return bytes;
}

bool WriteFileAtomic(const std::filesystem::path& path, std::string_view bytes, std::string* error) {
  const std::filesystem::path folder = path.has_parent_path() ? path.parent_path() : ".";
  // A file marked read-only is not replaced, even where the rename could do it.
  if (IsReadOnlyFile(path)) {
    SetError(error, path.string() + " is read-only");
    return false;
  }
  std::random_device random;
  const std::filesystem::path temp =
      folder / ("." + path.filename().string() + ".tmp" + std::to_string(random() % 1000000u));
  const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
  if (fd < 0) {
    SetError(error, "cannot create " + temp.string() + ": " + std::strerror(errno));
    return false;
  }
  // Keep the old file's permissions when there is one.
  struct stat old_stat {};
  if (::stat(path.c_str(), &old_stat) == 0) ::fchmod(fd, old_stat.st_mode & 07777);

  bool ok = CurrentWrite()(fd, bytes.data(), bytes.size());
  if (!ok) SetError(error, "cannot write " + temp.string());
  if (ok && ::fsync(fd) != 0) {
    SetError(error, "cannot flush " + temp.string() + ": " + std::strerror(errno));
    ok = false;
  }
  if (::close(fd) != 0 && ok) {
    SetError(error, "cannot close " + temp.string() + ": " + std::strerror(errno));
    ok = false;
  }
  if (ok && ::rename(temp.c_str(), path.c_str()) != 0) {
    SetError(error, "cannot replace " + path.string() + ": " + std::strerror(errno));
    ok = false;
  }
  if (!ok) {
    ::unlink(temp.c_str());
    return false;
  }
  // Make the rename itself durable.
  const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir >= 0) {
    ::fsync(dir);
    ::close(dir);
  }
  return true;
}

bool IsReadOnlyFile(const std::filesystem::path& path) {
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0) return false;
  return (info.st_mode & S_IWUSR) == 0 || ::access(path.c_str(), W_OK) != 0;
}

}  // namespace ruzaduvo::common
