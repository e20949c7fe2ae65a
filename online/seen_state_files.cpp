#include "seen_state_files.h"

#include <system_error>
#include <vector>

#include "answer_patterns.h"
#include "common/file_io.h"
#include "common/text_lines.h"

namespace ruzaduvo::online {

namespace {

int NumberOrZero(const std::vector<std::string>& lines, std::size_t index) {
  if (index >= lines.size()) return 0;
  return AsInt(common::ParseInteger(lines[index])).value_or(0);
}

bool IsOn(const std::vector<std::string>& lines, std::size_t index) {
  return index < lines.size() && common::Trim(lines[index]) == "1";
}

}  // namespace

int ParseNewsSeen(std::string_view bytes) { return NumberOrZero(common::SplitLines(bytes), 0); }

std::string NewsSeenText(int seen) { return common::JoinLines({std::to_string(seen)}); }

ChatSeenState ParseChatSeen(std::string_view bytes) {
  const std::vector<std::string> lines = common::SplitLines(bytes);
  return {NumberOrZero(lines, 0), IsOn(lines, 1), IsOn(lines, 2)};
}

std::string ChatSeenText(const ChatSeenState& state) {
  return common::JoinLines(
      {std::to_string(state.seen), state.lastAtBottom ? "1" : "0", state.openByItself ? "1" : "0"});
}

int ReadNewsSeen(const std::filesystem::path& shared_folder) {
  const auto bytes = common::ReadFileBytes(shared_folder / kNewsSeenFileName);
  return bytes ? ParseNewsSeen(*bytes) : 0;
}

ChatSeenState ReadChatSeen(const std::filesystem::path& shared_folder) {
  const std::filesystem::path path = shared_folder / kChatSeenFileName;
  std::error_code error;
  if (!std::filesystem::exists(path, error) && !error) WriteChatSeen(shared_folder, ChatSeenState{});
  const auto bytes = common::ReadFileBytes(path);
  return bytes ? ParseChatSeen(*bytes) : ChatSeenState{};
}

bool WriteNewsSeen(const std::filesystem::path& shared_folder, int seen, std::string* error) {
  return common::WriteFileAtomic(shared_folder / kNewsSeenFileName, NewsSeenText(seen), error);
}

bool WriteChatSeen(const std::filesystem::path& shared_folder, const ChatSeenState& state, std::string* error) {
  return common::WriteFileAtomic(shared_folder / kChatSeenFileName, ChatSeenText(state), error);
}

}  // namespace ruzaduvo::online
