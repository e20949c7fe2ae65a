// Reading whole files and rewriting them atomically: the new text goes to a
// temporary file in the same folder, is flushed to the disk and renamed over
// the old file, so a failed write leaves the old file whole.
#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace ruzaduvo::common {

// The whole file, or nothing when it cannot be opened or read.
std::optional<std::string> ReadFileBytes(const std::filesystem::path& path);

// Writes `bytes` to `path` atomically. Returns false (and a reason in
// `error`) when anything fails; the old file is then untouched and no
// temporary file is left behind.
bool WriteFileAtomic(const std::filesystem::path& path, std::string_view bytes, std::string* error = nullptr);

// The low-level write used by WriteFileAtomic: writes all of `size` bytes
// to the open descriptor or returns false. Tests swap it to simulate a full
// disk; ScopedWriteFunction restores the previous one.
using WriteFunction = std::function<bool(int fd, const char* data, std::size_t size)>;

class ScopedWriteFunction {
 public:
  explicit ScopedWriteFunction(WriteFunction replacement);
  ~ScopedWriteFunction();
  ScopedWriteFunction(const ScopedWriteFunction&) = delete;
  ScopedWriteFunction& operator=(const ScopedWriteFunction&) = delete;

 private:
  WriteFunction previous_;
};

// True when the file may not be written: it lacks the owner's write
// permission or the process may not write it (the read-only attribute of
// this system).
bool IsReadOnlyFile(const std::filesystem::path& path);

}  // namespace ruzaduvo::common
