// The keyed byte scramble with base-64 text that guards the stored password
// and the built-in service addresses. Each use has its own 16-bit key.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace ruzaduvo::common {

// Scrambles the bytes and writes them in the standard base-64 alphabet
// without "=" padding. The same text and key always give the same result.
std::string Encipher(std::string_view bytes, std::uint16_t key);

// The reverse. Text that is not base-64 (a character outside the alphabet or
// a lone final character) gives nothing. Trailing "=" padding is accepted.
std::optional<std::string> Decipher(std::string_view text, std::uint16_t key);

}  // namespace ruzaduvo::common
