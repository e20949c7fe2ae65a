// "MoxNewsMox.ini" and "MoxChatMox.ini" in the shared folder: the newest news
// and chat message the player has seen, and the two chat options. The card
// games installed side by side share them, so each reader takes what it can
// and a missing or spoilt number counts as 0.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace ruzaduvo::online {

inline constexpr char kNewsSeenFileName[] = "MoxNewsMox.ini";
inline constexpr char kChatSeenFileName[] = "MoxChatMox.ini";

struct ChatSeenState {
  int seen = 1;               // newest message number seen
  bool lastAtBottom = false;  // "Last message at the bottom"
  bool openByItself = false;  // "Open this window when a new message"
  bool operator==(const ChatSeenState&) const = default;
};

// Line 1 as a number; 0 when it is missing or not a number an int holds.
int ParseNewsSeen(std::string_view bytes);
std::string NewsSeenText(int seen);

// Line 1 the seen number (0 when it is not one), lines 2 and 3 the options,
// each on only when it is "1".
ChatSeenState ParseChatSeen(std::string_view bytes);
std::string ChatSeenText(const ChatSeenState& state);

// The news number seen; 0 when the file is missing or unreadable.
int ReadNewsSeen(const std::filesystem::path& shared_folder);
// The chat state; a missing file is first created with "1", "0", "0". A file
// that cannot be read (or created) gives that same first state.
ChatSeenState ReadChatSeen(const std::filesystem::path& shared_folder);

// Atomic rewrites: false (and the reason) when they fail, the old file then
// left as it was.
bool WriteNewsSeen(const std::filesystem::path& shared_folder, int seen, std::string* error = nullptr);
bool WriteChatSeen(const std::filesystem::path& shared_folder, const ChatSeenState& state,
                   std::string* error = nullptr);

}  // namespace ruzaduvo::online
