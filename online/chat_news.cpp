#include "online/chat_news.h"

#include "online/answer_patterns.h"
#include "online/chat_text.h"

namespace ruzaduvo::online {

bool CheckNews(WebApiClient& client, const std::filesystem::path& sharedFolder, ChatNewsState& state,
               const RequestRunner& run) {
  const int seen = ReadNewsSeen(sharedFolder);
  std::string page;
  const bool read = RunRequest(run, false, [&] { return client.ReadNewsFile(page); });
  state.newsNumber = read ? NewsNumber(page) : 0;
  state.newsPending = seen < state.newsNumber;
  return state.newsPending;
}

bool CheckChat(WebApiClient& client, const std::filesystem::path& sharedFolder, ChatNewsState& state,
               const RequestRunner& run) {
  state.chatFile = ReadChatSeen(sharedFolder);
  state.chatFileRead = true;
  state.newAbove = state.chatFile.seen;
  TMoxRecords rows;
  const bool read = RunRequest(run, false, [&] { return client.ReadRecords(kChatGameNumber, rows); });
  state.newestNumber = read ? rows[0].Score : 0;
  state.chatPending = state.chatFile.seen < state.newestNumber;
  return state.chatPending;
}

void EnsureChatFileRead(const std::filesystem::path& sharedFolder, ChatNewsState& state) {
  if (state.chatFileRead) return;
  state.chatFile = ReadChatSeen(sharedFolder);
  state.chatFileRead = true;
  state.newAbove = state.chatFile.seen;
}

bool MarkNewsOpened(const std::filesystem::path& sharedFolder, ChatNewsState& state) {
  state.newsPending = false;
  if (state.newsNumber <= 0) return true;
  return WriteNewsSeen(sharedFolder, state.newsNumber);
}

bool MarkChatSeen(const std::filesystem::path& sharedFolder, ChatNewsState& state) {
  EnsureChatFileRead(sharedFolder, state);
  if (state.newestNumber > 0) state.chatFile.seen = state.newestNumber;
  return WriteChatFile(sharedFolder, state);
}

bool WriteChatFile(const std::filesystem::path& sharedFolder, const ChatNewsState& state) {
  return WriteChatSeen(sharedFolder, state.chatFile);
}

ChatSendResult SendChatMessage(WebApiClient& client, const ChatProfile& writer, std::string_view text,
                               const std::string& stamp, const RequestRunner& run) {
  const std::string clean = FirstCharacters(CleanChatText(text), kChatTextMaxLength);
  if (clean.empty()) return {};
  TMoxRecords rows;
  if (!RunRequest(run, false, [&] { return client.ReadRecords(kChatGameNumber, rows); })) return {};
  const int number = rows[0].Score + 1;
  const int place = RunRequest(run, -1, [&] {
    return client.WriteRecord(kChatGameNumber, writer.nick, writer.city, writer.country, number, writer.sex, stamp,
                              clean);
  });
  if (place < 0) return {};
  return {true, number};
}

PollsDue DuePolls(int tick, const PollPeriods& periods, bool menuShowing, bool newsPending, bool chatPending) {
  const auto every = [tick](int period) { return tick > 0 && period > 0 && tick % period == 0; };
  return {every(periods.news) && menuShowing && !newsPending, every(periods.chat) && !chatPending};
}

}  // namespace ruzaduvo::online
