#include "resource_file_check.h"

#include <optional>
#include <vector>

namespace ruzaduvo::common {
namespace {

// Entry flags of the tree.
constexpr std::uint16_t kZlib = 0x01, kDirectory = 0x02, kZstd = 0x04;
constexpr std::uint64_t kMaxFileSize = 1ull << 30;  // offsets are read as signed 32-bit numbers

class Reader {
 public:
  explicit Reader(std::string_view bytes) : bytes_(bytes) {}
  bool Has(std::uint64_t at, std::uint64_t count) const { return at <= bytes_.size() && count <= bytes_.size() - at; }
  std::uint32_t U32(std::uint64_t at) const { return std::uint32_t(U16(at)) << 16 | U16(at + 2); }
  std::uint16_t U16(std::uint64_t at) const { return std::uint16_t(Byte(at) << 8 | Byte(at + 1)); }
  std::uint8_t Byte(std::uint64_t at) const { return static_cast<std::uint8_t>(bytes_[at]); }

 private:
  std::string_view bytes_;
};

ResourceFileCheck Fail(std::string problem) { return {false, std::move(problem), 0}; }

// The size a zstd frame says it unpacks to, or nothing when the header does
// not say (or is not a zstd frame header).
std::optional<std::uint64_t> ZstdContentSize(const Reader& r, std::uint64_t at, std::uint64_t length) {
  if (length < 5 || r.U32(at) != 0x28B52FFD) return std::nullopt;  // magic, little-endian on the disk
  const std::uint8_t descriptor = r.Byte(at + 4);
  const bool single_segment = descriptor & 0x20;
  const int size_bytes[] = {single_segment ? 1 : 0, 2, 4, 8};
  const int content_bytes = size_bytes[descriptor >> 6];
  const int dictionary_bytes[] = {0, 1, 2, 4};
  const std::uint64_t field = at + 5 + (single_segment ? 0 : 1) + dictionary_bytes[descriptor & 3];
  if (content_bytes == 0 || !r.Has(field, content_bytes) || field + content_bytes > at + length) return std::nullopt;
  std::uint64_t size = 0;
  for (int i = content_bytes - 1; i >= 0; --i) size = size << 8 | r.Byte(field + i);
  return content_bytes == 2 ? size + 256 : size;
}

}  // namespace

ResourceFileCheck CheckResourceFile(std::string_view bytes) {
  const Reader r(bytes);
  if (bytes.size() < 20 || bytes.substr(0, 4) != "qres") return Fail("not a resource file");
  if (bytes.size() > kMaxFileSize) return Fail("larger than a pack can be");
  const std::uint32_t version = r.U32(4);
  if (version < 1 || version > 3) return Fail("unknown version " + std::to_string(version));
  const std::uint64_t tree = r.U32(8), data = r.U32(12), names = r.U32(16);
  if (tree >= bytes.size() || data >= bytes.size() || names >= bytes.size()) return Fail("a part lies past the end");

  const std::uint64_t node_size = version >= 2 ? 22 : 14;
  const std::uint64_t node_count = (bytes.size() - tree) / node_size;
  if (node_count == 0 || !(r.U16(tree + 4) & kDirectory)) return Fail("the root is not a folder");

  // Every folder's children come after it and belong to it alone, so a
  // walk from the root ends and meets each entry once.
  std::vector<bool> seen(node_count, false);
  std::vector<std::uint64_t> folders{0};
  seen[0] = true;
  ResourceFileCheck check{true, {}, 0};
  while (!folders.empty()) {
    const std::uint64_t folder = folders.back();
    folders.pop_back();
    const std::uint64_t at = tree + folder * node_size;
    const std::uint64_t count = r.U32(at + 6), first = r.U32(at + 10);
    if (count == 0) continue;
    if (first <= folder || first >= node_count || count > node_count - first)
      return Fail("folder entry " + std::to_string(folder) + " has children outside the tree");
    for (std::uint64_t child = first; child < first + count; ++child) {
      if (seen[child]) return Fail("entry " + std::to_string(child) + " is in two folders");
      seen[child] = true;
      ++check.entries;
      const std::uint64_t node = tree + child * node_size;

      const std::uint64_t name = names + r.U32(node);
      if (!r.Has(name, 6)) return Fail("entry " + std::to_string(child) + " has its name outside the file");
      const std::uint16_t length = r.U16(name);
      if (length == 0 || length >= 0x8000 || !r.Has(name + 6, 2ull * length))
        return Fail("entry " + std::to_string(child) + " has a broken name");
      const bool dot = r.U16(name + 6) == '.';
      if ((length == 1 && dot) || (length == 2 && dot && r.U16(name + 8) == '.'))
        return Fail("entry " + std::to_string(child) + " is named like a folder link");
      for (std::uint64_t c = 0; c < length; ++c) {
        const std::uint16_t unit = r.U16(name + 6 + 2 * c);
        if (unit == '/' || unit == '\\' || unit == 0)
          return Fail("entry " + std::to_string(child) + " has a path sign in its name");
      }

      const std::uint16_t flags = r.U16(node + 4);
      if (flags & ~(kZlib | kDirectory | kZstd) || ((flags & kDirectory) && (flags & (kZlib | kZstd))) ||
          ((flags & kZlib) && (flags & kZstd)))
        return Fail("entry " + std::to_string(child) + " has unknown flags");
      if (flags & kDirectory) {
        folders.push_back(child);
        continue;
      }
      const std::uint64_t payload = data + r.U32(node + 10);
      if (!r.Has(payload, 4)) return Fail("entry " + std::to_string(child) + " has its data outside the file");
      const std::uint64_t length_stored = r.U32(payload);
      if (!r.Has(payload + 4, length_stored)) return Fail("entry " + std::to_string(child) + " runs past the end");
      if (flags & kZlib) {
        if (length_stored < 4 || r.U32(payload + 4) > kMaxResourceEntrySize)
          return Fail("entry " + std::to_string(child) + " unpacks to more than a pack holds");
      } else if (flags & kZstd) {
        const auto unpacked = ZstdContentSize(r, payload + 4, length_stored);
        if (!unpacked || *unpacked > kMaxResourceEntrySize)
          return Fail("entry " + std::to_string(child) + " unpacks to more than a pack holds");
      }
    }
  }
  return check;
}

}  // namespace ruzaduvo::common
