// The packs' resource files: whatever the check lets through, Qt maps and
// reads entry by entry (unpacking what is compressed) without stepping
// outside the file. The bytes sit at the very end of a readable page with an
// unreadable page after it, so a read past the end faults even though Qt
// itself is not built with the sanitizers.
#include <sys/mman.h>
#include <unistd.h>

#include <QDirIterator>
#include <QFile>
#include <QResource>
#include <cstring>

#include "common/resource_file_check.h"
#include "fuzz_check.h"

using namespace ruzaduvo;

namespace {

class GuardedCopy {
 public:
  explicit GuardedCopy(std::string_view bytes) {
    const std::size_t page = static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
    data_pages_ = (bytes.size() + page - 1) / page * page;
    length_ = data_pages_ + page;
    void* map = ::mmap(nullptr, length_, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    FUZZ_CHECK(map != MAP_FAILED);
    base_ = static_cast<char*>(map);
    FUZZ_CHECK(::mprotect(base_ + data_pages_, page, PROT_NONE) == 0);
    start_ = base_ + data_pages_ - bytes.size();
    std::memcpy(start_, bytes.data(), bytes.size());
  }
  ~GuardedCopy() { ::munmap(base_, length_); }
  const uchar* data() const { return reinterpret_cast<const uchar*>(start_); }

 private:
  char* base_ = nullptr;
  char* start_ = nullptr;
  std::size_t data_pages_ = 0, length_ = 0;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes = fuzz::AsText(data, size);
  const common::ResourceFileCheck check = common::CheckResourceFile(bytes);
  if (!check.ok) {
    FUZZ_CHECK(!check.problem.empty());
    return 0;
  }
  const GuardedCopy copy(bytes);
  if (!QResource::registerResource(copy.data(), QStringLiteral("/fuzz"))) return 0;
  int seen = 0;
  QDirIterator entries(QStringLiteral(":/fuzz"), QDir::AllEntries | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
  while (entries.hasNext()) {
    QFile file(entries.next());
    ++seen;
    if (file.open(QIODevice::ReadOnly)) FUZZ_CHECK(file.readAll().size() <= common::kMaxResourceEntrySize);
  }
  // Every entry the walk meets is one the check counted.
  FUZZ_CHECK(seen <= check.entries);
  QResource::unregisterResource(copy.data(), QStringLiteral("/fuzz"));
  return 0;
}
