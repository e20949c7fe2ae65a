// The checks of names typed by players: nick, city, password, e-mail. The
// services run the same checks on what they are sent.
#pragma once

#include <string_view>

namespace ruzaduvo::online {

enum NameCheck : int { kNameRefused = 1, kNameCyrillic = 2, kNameLatin = 3 };

enum NameKind : int { kKindCharacter = 0, kKindNick = 1, kKindCity = 2, kKindPassword = 3, kKindEMail = 4 };

// Local profile and world top ten: kind 0 (one typed character), 1 nick
// (at most 12, not one character), 2 city (at most 15). The text is UTF-8.
NameCheck CheckName(std::string_view text, NameKind kind);

// The account window: kinds 1 nick (at most 12), 2 city (at most 15),
// 3 password (4 to 12), 4 e-mail (at most 30, "@" inside). A nick, password
// or e-mail with Cyrillic letters is refused.
NameCheck CheckAccountField(std::string_view text, NameKind kind);

// Length in characters of a UTF-8 text that the code page can hold; -1 when
// it cannot.
int Cp1251Length(std::string_view utf8);

}  // namespace ruzaduvo::online
