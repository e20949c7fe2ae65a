#include "common/pack_file_check.h"

#include <string>

namespace ruzaduvo::common {
namespace {

bool EndsWith(std::string_view text, std::string_view tail) {
  if (text.size() < tail.size()) return false;
  for (std::size_t i = 0; i < tail.size(); ++i) {
    char c = text[text.size() - tail.size() + i];
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (c != tail[i]) return false;
  }
  return true;
}

ResourceFileCheck CheckTextList(std::string_view bytes) {
  if (bytes.empty()) return {false, "the list is empty", 0};
  if (bytes.size() > kMaxTextListSize) return {false, "the list is larger than a station list can be", 0};
  int lines = 0;
  bool lineHasText = false;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    const auto c = static_cast<unsigned char>(bytes[i]);
    if (c == '\n') {
      lineHasText = false;
    } else if (c < 0x20 && c != '\t' && c != '\r') {
      return {false, "byte " + std::to_string(i) + " is no text", 0};
    } else if (c == 0x7F) {
      return {false, "byte " + std::to_string(i) + " is no text", 0};
    } else if (c != ' ' && c != '\t' && c != '\r' && !lineHasText) {
      lineHasText = true;
      ++lines;
    }
  }
  if (lines == 0) return {false, "the list has no line", 0};
  return {true, {}, lines};
}

}  // namespace

bool PlainFileName(std::string_view name) {
  if (name.empty() || name.size() > 255 || name.front() == '.' || name.find("..") != std::string_view::npos)
    return false;
  for (const char c : name)
    if (c == '/' || c == '\\' || static_cast<unsigned char>(c) < 0x20 || c == 0x7F) return false;
  return true;
}

bool IsTextListFile(std::string_view fileName) { return EndsWith(fileName, ".rad"); }

ResourceFileCheck CheckPackFile(std::string_view fileName, std::string_view bytes) {
  return IsTextListFile(fileName) ? CheckTextList(bytes) : CheckResourceFile(bytes);
}

}  // namespace ruzaduvo::common
