// What a pack file must hold before it is used or kept after a download:
// the resource packs ("*.dll") are compiled resource files, the radio's
// station list ("MoxRadio.rad") is text, one station a line.
#pragma once

#include <cstddef>
#include <string_view>

#include "common/resource_file_check.h"

namespace ruzaduvo::common {

// The largest station list taken: a list is a few hundred short lines.
inline constexpr std::size_t kMaxTextListSize = 4u << 20;

// True for a file name that stays inside its folder, as the downloads of
// packs, lists and music tracks are named: no "/", "\", "..", leading "."
// or control character, at most 255 bytes.
bool PlainFileName(std::string_view name);

// True for the files that are text lists rather than resource files.
bool IsTextListFile(std::string_view fileName);

// Checks the bytes of the named file for its kind. A text list must be
// non-empty, within kMaxTextListSize, hold at least one line with something
// on it and no control characters other than tab and the line breaks.
ResourceFileCheck CheckPackFile(std::string_view fileName, std::string_view bytes);

}  // namespace ruzaduvo::common
