// The news and chat seen-state files as other games may leave them: each
// reads to a state that is written and read back unchanged, and both read
// the seen number from line 1 alike.
#include "fuzz_check.h"
#include "online/seen_state_files.h"

using namespace ruzaduvo;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes = fuzz::AsText(data, size);
  const int news = online::ParseNewsSeen(bytes);
  FUZZ_CHECK(online::ParseNewsSeen(online::NewsSeenText(news)) == news);

  const online::ChatSeenState chat = online::ParseChatSeen(bytes);
  FUZZ_CHECK(chat.seen == news);
  FUZZ_CHECK(online::ParseChatSeen(online::ChatSeenText(chat)) == chat);
  return 0;
}
