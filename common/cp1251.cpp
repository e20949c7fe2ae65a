#include "cp1251.h"

#include <iconv.h>

#include <cerrno>
#include <vector>

namespace ruzaduvo::common {

namespace {

// Both code pages keep ASCII as it is: most texts need no converter at all.
bool IsAscii(std::string_view input) {
  for (unsigned char c : input)
    if (c >= 0x80) return false;
  return true;
}

// One iconv conversion of a whole text; stops at the first fault.
Conversion Convert(const char* to, const char* from, std::string_view input) {
  Conversion result;
  if (IsAscii(input)) return Conversion{true, std::string(input), input.size()};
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

// The whole text through one converter: each fault becomes `replacement` and
// the conversion goes on after it, so the work stays linear in the text
// however many faults it holds.
std::string Lossy(const char* to, const char* from, std::string_view input, char replacement,
                  bool from_utf8) {
  if (IsAscii(input)) return std::string(input);
  iconv_t cd = iconv_open(to, from);
  if (cd == reinterpret_cast<iconv_t>(-1)) return std::string(input.size(), replacement);
  // At most 3 UTF-8 bytes per Windows-1251 byte; a replacement stands for at least one byte.
  std::vector<char> buffer(input.size() * 4 + 16);
  char* in = const_cast<char*>(input.data());
  std::size_t in_left = input.size();
  char* out = buffer.data();
  std::size_t out_left = buffer.size();
  while (in_left > 0 && iconv(cd, &in, &in_left, &out, &out_left) == static_cast<std::size_t>(-1)) {
    *out++ = replacement;
    --out_left;
    std::size_t skip = 1;
    // Skip the whole faulty UTF-8 sequence, not just its lead byte.
    if (from_utf8)
      while (skip < in_left && (static_cast<unsigned char>(in[skip]) & 0xC0) == 0x80) ++skip;
    in += skip;
    in_left -= skip;
  }
  iconv(cd, nullptr, nullptr, &out, &out_left);
  iconv_close(cd);
  return std::string(buffer.data(), buffer.size() - out_left);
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
