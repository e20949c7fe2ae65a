#include "online/chat_text.h"

#include <cstdio>
#include <ctime>

#include "words/window_texts.h"

namespace ruzaduvo::online {
namespace {

struct Character {
  char32_t code = 0;     // 0xFFFFFFFF for a byte that starts no character
  std::size_t size = 1;  // bytes it takes
};

constexpr char32_t kNoCharacter = 0xFFFFFFFF;

// The character at `at`: a well-formed UTF-8 sequence, or one stray byte.
Character CharacterAt(std::string_view text, std::size_t at) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(at);
  if (lead < 0x80) return {lead, 1};
  std::size_t size = 0;
  char32_t code = 0, least = 0;
  if ((lead & 0xE0) == 0xC0) {
    size = 2, code = lead & 0x1F, least = 0x80;
  } else if ((lead & 0xF0) == 0xE0) {
    size = 3, code = lead & 0x0F, least = 0x800;
  } else if ((lead & 0xF8) == 0xF0) {
    size = 4, code = lead & 0x07, least = 0x10000;
  } else {
    return {kNoCharacter, 1};
  }
  if (at + size > text.size()) return {kNoCharacter, 1};
  for (std::size_t i = 1; i < size; ++i) {
    if ((byte(at + i) & 0xC0) != 0x80) return {kNoCharacter, 1};
    code = (code << 6) | (byte(at + i) & 0x3F);
  }
  // Overlong forms, surrogates and codes past Unicode are no characters.
  if (code < least || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return {kNoCharacter, 1};
  return {code, size};
}

bool Allowed(char32_t c) {
  if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) return true;
  if ((c >= 0x0410 && c <= 0x044F) || c == 0x0401 || c == 0x0451) return true;  // А..я, Ё, ё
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

}  // namespace

std::string CleanChatText(std::string_view utf8) {
  std::string clean;
  clean.reserve(utf8.size());
  for (std::size_t at = 0; at < utf8.size();) {
    const Character c = CharacterAt(utf8, at);
    if (c.code != kNoCharacter && Allowed(c.code))
      clean.append(utf8.substr(at, c.size));
    else
      clean += '_';
    at += c.size;
  }
  return clean;
}

std::string FirstCharacters(std::string_view utf8, int count) {
  std::size_t at = 0;
  for (int n = 0; n < count && at < utf8.size(); ++n) at += CharacterAt(utf8, at).size;
  return std::string(utf8.substr(0, at));
}

std::string ShownChatText(std::string_view text) {
  std::string shown(text);
  for (char& c : shown)
    if (c == '_') c = ' ';
  return shown;
}

std::string ChatStamp(std::chrono::system_clock::time_point when, words::Language language) {
  const std::time_t time = std::chrono::system_clock::to_time_t(when);
  std::tm parts{};
  localtime_r(&time, &parts);
  char stamp[48];
  std::snprintf(stamp, sizeof stamp, "%d:%02d_%02d.%02d.%04d_", parts.tm_hour, parts.tm_min, parts.tm_mday,
                parts.tm_mon + 1, parts.tm_year + 1900);
  return stamp + CleanChatText(words::kGameTitle[language.Index()]);
}

}  // namespace ruzaduvo::online
