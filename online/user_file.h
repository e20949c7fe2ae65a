// "MoxUser.mox" in the shared folder: the account the program logs in with
// at start-up. Windows-1251 text with CR LF breaks: the mark line, the nick,
// and the password enciphered (PwC).
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace ruzaduvo::online {

inline constexpr char kUserFileName[] = "MoxUser.mox";
inline constexpr char kUserFileMark[] = "Mox User File";
inline constexpr std::uint16_t kPasswordKey = 0x61C5;

struct SavedUser {
  std::string nick;  // UTF-8
  std::string pwC;   // the enciphered password as stored
  bool operator==(const SavedUser&) const = default;
};

// The nick and enciphered password of a user file's bytes; nothing when the
// first line is not the mark. Missing lines are empty.
std::optional<SavedUser> ParseUserFile(std::string_view bytes);
std::string UserFileText(const SavedUser& user);

// The user file of `shared_folder`, or nothing when it is missing, unreadable
// or not a user file.
std::optional<SavedUser> ReadUserFile(const std::filesystem::path& shared_folder);
// Rewrites it atomically; false (and the reason) when that fails, the old
// file then left as it was.
bool WriteUserFile(const std::filesystem::path& shared_folder, const SavedUser& user, std::string* error = nullptr);

// PwC of a password (UTF-8): the same password gives the same text.
std::string EncipherPassword(std::string_view password);
// The stored password as the start-up login sends it: deciphered, with
// every space, "#" and "$" made "-" (they would break the answer's marks).
// Nothing when the stored text is not a cipher text.
std::optional<std::string> LoginPassword(std::string_view pwC);

}  // namespace ruzaduvo::online
