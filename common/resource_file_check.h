// Checks a compiled resource file (the format of the card, background and
// voice packs) before Qt maps it. Qt takes every offset in such a file on
// trust, so one damaged byte in a downloaded pack would make it read outside
// the file and bring the program down; a file that passes this check only
// points inside itself, names each entry once and holds no loop.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace ruzaduvo::common {

struct ResourceFileCheck {
  bool ok = false;
  std::string problem;  // what is wrong, for the log
  int entries = 0;      // files and folders below the root
};

// The largest entry a pack may unpack to; a compressed entry that claims
// more is damage, not a picture.
inline constexpr std::uint32_t kMaxResourceEntrySize = 64u << 20;

ResourceFileCheck CheckResourceFile(std::string_view bytes);

}  // namespace ruzaduvo::common
