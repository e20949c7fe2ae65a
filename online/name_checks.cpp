#include "name_checks.h"

#include <string>

#include "common/cp1251.h"

namespace ruzaduvo::online {

namespace {

bool IsCyrillic(unsigned char c) { return c >= 0xC0 || c == 0xA8 || c == 0xB8; }  // А..я, Ё, ё

bool IsAllowed(unsigned char c) {
  if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) return true;
  if (IsCyrillic(c)) return true;
  switch (c) {
    case '!':
    case '(':
    case ')':
    case ',':
    case '-':
    case '.':
    case '@':
    case '_':
      return true;
    default:
      return false;
  }
}

// Refused when empty, too long or holding a character outside the set;
// otherwise Cyrillic or Latin.
NameCheck CheckCharacters(const std::string& bytes, std::size_t maxLength) {
  if (bytes.empty() || bytes.size() > maxLength) return kNameRefused;
  bool cyrillic = false;
  for (unsigned char c : bytes) {
    if (!IsAllowed(c)) return kNameRefused;
    cyrillic = cyrillic || IsCyrillic(c);
  }
  return cyrillic ? kNameCyrillic : kNameLatin;
}

std::size_t MaxLength(NameKind kind) {
  switch (kind) {
    case kKindNick:
      return 12;
    case kKindCity:
      return 15;
    case kKindPassword:
      return 12;
    case kKindEMail:
      return 30;
    default:
      return std::string::npos;
  }
}

}  // namespace

int Cp1251Length(std::string_view utf8) {
  const auto bytes = common::Utf8ToCp1251(utf8);
  return bytes.ok ? static_cast<int>(bytes.text.size()) : -1;
}

NameCheck CheckName(std::string_view text, NameKind kind) {
  const auto bytes = common::Utf8ToCp1251(text);
  if (!bytes.ok) return kNameRefused;
  if (kind == kKindNick && bytes.text.size() == 1) return kNameRefused;
  return CheckCharacters(bytes.text, MaxLength(kind));
}

NameCheck CheckAccountField(std::string_view text, NameKind kind) {
  const auto bytes = common::Utf8ToCp1251(text);
  if (!bytes.ok || bytes.text.size() == 1) return kNameRefused;
  if (kind == kKindPassword && bytes.text.size() < 4) return kNameRefused;
  const NameCheck check = CheckCharacters(bytes.text, MaxLength(kind));
  if (check == kNameCyrillic && kind != kKindCity) return kNameRefused;
  if (kind == kKindEMail) {
    const std::size_t at = bytes.text.find('@');
    if (at == std::string::npos || at == 0 || at + 1 == bytes.text.size()) return kNameRefused;
  }
  return check;
}

}  // namespace ruzaduvo::online
