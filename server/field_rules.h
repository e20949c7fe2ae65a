// What the services accept in a field: names pass the players' name checks;
// free texts are checked for length and for the marks that would break the
// answer they are sent back in.
#pragma once

#include <QString>
#include <optional>

#include "online/name_checks.h"

namespace ruzaduvo::server {

// An account's nick, password or e-mail (Latin only) or city.
bool IsAccountField(const QString& text, online::NameKind kind);
// A nick or city of a records row or a local profile (Cyrillic allowed).
bool IsProfileName(const QString& text, online::NameKind kind);
// A country code "1-001" or a country's short name: letters, digits and
// ". _ - ( ) , &", at most 15 characters.
bool IsCountry(const QString& text);
// A free text of at most `maxLength` code-page characters that holds none
// of `forbidden` and no control character.
bool IsFreeText(const QString& text, int maxLength, const char* forbidden);

// The key accounts are found by: nicks differ by more than letter case.
QString NickKey(const QString& nick);

}  // namespace ruzaduvo::server
