#include "user_file.h"

#include <algorithm>

#include "common/cipher.h"
#include "common/cp1251.h"
#include "common/file_io.h"
#include "common/text_lines.h"

namespace ruzaduvo::online {

namespace {

// A line as text the file can hold again: control characters (a lone CR
// among them) become blanks.
std::string StoredLine(std::string_view cp1251) { return common::Cp1251ToUtf8Lossy(common::Cp1251TextOnly(cp1251)); }

std::string LineToStore(const std::string& utf8) { return common::Cp1251TextOnly(common::Utf8ToCp1251Lossy(utf8)); }

}  // namespace

std::optional<SavedUser> ParseUserFile(std::string_view bytes) {
  const std::vector<std::string> lines = common::SplitLines(bytes);
  if (lines.empty() || lines[0] != kUserFileMark) return std::nullopt;
  SavedUser user;
  if (lines.size() > 1) user.nick = StoredLine(lines[1]);
  // A cipher text is plain ASCII; anything else in the line is left for
  // LoginPassword to refuse.
  if (lines.size() > 2) user.pwC = StoredLine(lines[2]);
  return user;
}

std::string UserFileText(const SavedUser& user) {
  return common::JoinLines({kUserFileMark, LineToStore(user.nick), LineToStore(user.pwC)});
}

std::optional<SavedUser> ReadUserFile(const std::filesystem::path& shared_folder) {
  const auto bytes = common::ReadFileBytes(shared_folder / kUserFileName);
  if (!bytes) return std::nullopt;
  return ParseUserFile(*bytes);
}

bool WriteUserFile(const std::filesystem::path& shared_folder, const SavedUser& user, std::string* error) {
  return common::WriteFileAtomic(shared_folder / kUserFileName, UserFileText(user), error);
}

std::string EncipherPassword(std::string_view password) {
  return common::Encipher(common::Utf8ToCp1251Lossy(password), kPasswordKey);
}

std::optional<std::string> LoginPassword(std::string_view pwC) {
  auto bytes = common::Decipher(pwC, kPasswordKey);
  if (!bytes) return std::nullopt;
  std::replace_if(bytes->begin(), bytes->end(), [](char c) { return c == ' ' || c == '#' || c == '$'; }, '-');
  return common::Cp1251ToUtf8Lossy(*bytes);
}

}  // namespace ruzaduvo::online
