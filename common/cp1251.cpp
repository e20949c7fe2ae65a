#include "cp1251.h"

#include <iconv.h>

#include <cerrno>
#include <vector>

namespace ruzaduvo::common {

namespace {

// One iconv conversion of a whole text; stops at the first fault.
Conversion Convert(const char* to, const char* from, std::string_view input) {
  Conversion result;
  // Both code pages keep ASCII as it is: most texts need no converter at all.
  bool ascii = true;
  for (unsigned char c : input) ascii = ascii && c < 0x80;
  if (ascii) return Conversion{true, std::string(input), input.size()};
  iconv_t cd = iconv_open(to, from);
  if (cd == reinterpret_cast<iconv_t>(-1)) return result;
  std::vector<char> buffer(input.size() * 4 + 16);
  char* in = const_cast<char*>(input.data());
  std::size_t in_left = input.size();
  char* out = buffer.data();
  std::size_t out_left = buffer.size();
  const std::size_t done = iconv(cd, &in, &in_left, &out, &out_left);
  bool ok = done != static_cast<std::size_t>(-1) && in_left == 0;
  if (ok) {
    // Anything held back for a final shift sequence (none in these code pages).
    ok = iconv(cd, nullptr, nullptr, &out, &out_left) != static_cast<std::size_t>(-1);
  }
  iconv_close(cd);
  result.ok = ok;
  result.text.assign(buffer.data(), buffer.size() - out_left);
  result.bad_offset = ok ? input.size() : input.size() - in_left;
  return result;
}

std::string Lossy(const char* to, const char* from, std::string_view input, char replacement,
                  bool from_utf8) {
  std::string out;
  while (!input.empty()) {
    Conversion part = Convert(to, from, input);
    out += part.text;
    if (part.ok) break;
    out += replacement;
    std::size_t skip = 1;
    if (from_utf8) {
      // Skip the whole faulty UTF-8 sequence, not just its lead byte.
      while (part.bad_offset + skip < input.size() &&
             (static_cast<unsigned char>(input[part.bad_offset + skip]) & 0xC0) == 0x80)
        ++skip;
    }
    input.remove_prefix(part.bad_offset + skip);
  }
  return out;
}

}  // namespace

Conversion Cp1251ToUtf8(std::string_view bytes) { return Convert("UTF-8", "CP1251", bytes); }

Conversion Utf8ToCp1251(std::string_view utf8) { return Convert("CP1251", "UTF-8", utf8); }

std::string Cp1251ToUtf8Lossy(std::string_view bytes, char replacement) {
  return Lossy("UTF-8", "CP1251", bytes, replacement, false);
}

std::string Utf8ToCp1251Lossy(std::string_view utf8, char replacement) {
  return Lossy("CP1251", "UTF-8", utf8, replacement, true);
}

namespace {

bool IsTextByte(unsigned char c) { return c >= 0x20 && c != 0x7F && c != 0x98; }

}  // namespace

bool IsCp1251Text(std::string_view bytes) {
  for (unsigned char c : bytes)
    if (!IsTextByte(c)) return false;
  return true;
}

std::string Cp1251TextOnly(std::string_view bytes, char replacement) {
  std::string text(bytes);
  for (char& c : text)
    if (!IsTextByte(static_cast<unsigned char>(c))) c = replacement;
  return text;
}

}  // namespace ruzaduvo::common
