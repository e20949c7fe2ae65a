// What is new in the chat and the news of all the maker's card games: the
// checks against the records service (game number 100) and the news page,
// what the player has seen (the two files of the shared folder), sending a
// message, and when the calendar's ticks poll them.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "online/account_session.h"
#include "online/seen_state_files.h"
#include "online/web_api_client.h"

namespace ruzaduvo::online {

// Kept for the run.
struct ChatNewsState {
  bool newsPending = false;  // the page carries a news number above the one opened last
  bool chatPending = false;  // the chat holds a message above the one seen
  int newsNumber = 0;        // the page's number as last read (0 when the read failed)
  int newestNumber = 0;      // the newest message number as last read (0 when the read failed)
  // "MoxChatMox.ini" as last read or written: the seen number and the options.
  ChatSeenState chatFile;
  bool chatFileRead = false;
  // Messages above this number are marked new in the chat window: the seen
  // number before the window marked them seen.
  int newAbove = 0;
};

// CheckNews: reads the number opened last and the page's number; true when
// news is pending.
bool CheckNews(WebApiClient& client, const std::filesystem::path& sharedFolder, ChatNewsState& state,
               const RequestRunner& run = {});

// CheckChat: reads (and first creates) "MoxChatMox.ini" and the newest
// message; true when a message is pending.
bool CheckChat(WebApiClient& client, const std::filesystem::path& sharedFolder, ChatNewsState& state,
               const RequestRunner& run = {});

// The chat file as it is, read once for the run when no check has read it.
void EnsureChatFileRead(const std::filesystem::path& sharedFolder, ChatNewsState& state);

// The news page opened: its number is the one opened last; nothing is
// pending. Nothing read (0) leaves the file as it was. False when the file
// could not be written.
bool MarkNewsOpened(const std::filesystem::path& sharedFolder, ChatNewsState& state);

// The chat window opened: the newest number read becomes the seen one, with
// the options, in the file. Nothing read (0) leaves the seen number as it
// was, so a failed read does not make old messages new again.
bool MarkChatSeen(const std::filesystem::path& sharedFolder, ChatNewsState& state);

// Writes the file as the state holds it (after an option changed).
bool WriteChatFile(const std::filesystem::path& sharedFolder, const ChatNewsState& state);

// The writer of a message: the local profile.
struct ChatProfile {
  std::string nick, city, country, sex;  // UTF-8; sex "M" or "W"
};

struct ChatSendResult {
  bool sent = false;
  int number = 0;  // the number the message was written under
};

// Sends a message: the text cleaned and cut to 80 characters, the newest
// number read, then the row written under that number + 1. Not sent when
// the cleaned text is empty or either request fails.
ChatSendResult SendChatMessage(WebApiClient& client, const ChatProfile& writer, std::string_view text,
                               const std::string& stamp, const RequestRunner& run = {});

// The calendar timer's ticks poll the news every 3rd tick and the chat
// every 90th; shorter periods make a demonstration or a test quicker.
struct PollPeriods {
  int news = 3;
  int chat = 90;
};

struct PollsDue {
  bool news = false;
  bool chat = false;
};

// Which checks tick number `tick` (counted from 1) runs: the news while the
// menu shows and no news is pending, the chat while no message is pending.
PollsDue DuePolls(int tick, const PollPeriods& periods, bool menuShowing, bool newsPending, bool chatPending);

}  // namespace ruzaduvo::online
