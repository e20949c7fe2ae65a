// Windows-1251 <-> UTF-8. Every stored file and every network word is
// one-byte Windows-1251 text; the rest of the program works in UTF-8.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace ruzaduvo::common {

struct Conversion {
  bool ok = false;
  std::string text;           // the converted text (the part before the fault when !ok)
  std::size_t bad_offset = 0;  // byte offset of the first input byte that could not be converted
};

// Windows-1251 bytes to UTF-8. A byte with no character in the code page
// (0x98) is a fault.
Conversion Cp1251ToUtf8(std::string_view bytes);

// UTF-8 to Windows-1251 bytes. Malformed UTF-8 or a character the code page
// lacks is a fault.
Conversion Utf8ToCp1251(std::string_view utf8);

// The same conversions that never fail: a fault becomes `replacement`.
std::string Cp1251ToUtf8Lossy(std::string_view bytes, char replacement = '?');
std::string Utf8ToCp1251Lossy(std::string_view utf8, char replacement = '?');

// True when every byte is a character of the code page and none is a control
// character (stored lines never hold one).
bool IsCp1251Text(std::string_view bytes);

// The bytes with every one that IsCp1251Text refuses (control characters, a
// line break, 0x98) replaced, so that a name typed or received can always be
// stored on one line and read back.
std::string Cp1251TextOnly(std::string_view bytes, char replacement = ' ');

}  // namespace ruzaduvo::common
