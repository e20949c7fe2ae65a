// The saved account as the start-up login reads it: a file that is one is
// written back to the same nick and cipher text, and the password it gives
// is enciphered again into a text that gives that password back.
#include "common/text_lines.h"
#include "fuzz_check.h"
#include "online/user_file.h"

using namespace ruzaduvo;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes = fuzz::AsText(data, size);
  const auto user = online::ParseUserFile(bytes);
  if (!user) {
    const auto lines = common::SplitLines(bytes);
    FUZZ_CHECK(lines.empty() || lines[0] != online::kUserFileMark);
    return 0;
  }
  const std::string text = online::UserFileText(*user);
  FUZZ_CHECK(common::SplitLines(text).size() == 3);
  FUZZ_CHECK(online::ParseUserFile(text) == user);

  const auto password = online::LoginPassword(user->pwC);
  if (!password) return 0;
  for (const char c : *password) FUZZ_CHECK(c != ' ' && c != '#' && c != '$');
  FUZZ_CHECK(online::LoginPassword(online::EncipherPassword(*password)) == password);
  return 0;
}
