#include "cipher.h"

namespace ruzaduvo::common {

namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

int SextetOf(char c) {
  if (c >= 'A' && c <= 'Z') return c - 'A';
  if (c >= 'a' && c <= 'z') return c - 'a' + 26;
  if (c >= '0' && c <= '9') return c - '0' + 52;
  if (c == '+') return 62;
  if (c == '/') return 63;
  return -1;
}

// The key moves on with each scrambled byte c.
std::uint16_t NextKey(std::uint16_t key, unsigned char c) {
  return static_cast<std::uint16_t>(((static_cast<std::uint32_t>(c) + key) * 94124u + 10676u) % 65536u);
}

}  // namespace

std::string Encipher(std::string_view bytes, std::uint16_t key) {
  std::string scrambled;
  scrambled.reserve(bytes.size());
  for (unsigned char b : bytes) {
    const auto c = static_cast<unsigned char>(b ^ (key >> 8));
    scrambled += static_cast<char>(c);
    key = NextKey(key, c);
  }
  std::string text;
  for (std::size_t i = 0; i < scrambled.size(); i += 3) {
    const std::size_t left = scrambled.size() - i;
    std::uint32_t group = static_cast<unsigned char>(scrambled[i]) << 16;
    if (left > 1) group |= static_cast<unsigned char>(scrambled[i + 1]) << 8;
    if (left > 2) group |= static_cast<unsigned char>(scrambled[i + 2]);
    text += kAlphabet[(group >> 18) & 63];
    text += kAlphabet[(group >> 12) & 63];
    if (left > 1) text += kAlphabet[(group >> 6) & 63];
    if (left > 2) text += kAlphabet[group & 63];
  }
  return text;
}

std::optional<std::string> Decipher(std::string_view text, std::uint16_t key) {
  while (!text.empty() && text.back() == '=') text.remove_suffix(1);
  if (text.size() % 4 == 1) return std::nullopt;
  std::string scrambled;
  for (std::size_t i = 0; i < text.size(); i += 4) {
    const std::size_t left = text.size() - i;
    const std::size_t chars = left < 4 ? left : 4;
    std::uint32_t group = 0;
    for (std::size_t j = 0; j < 4; ++j) {
      int sextet = 0;
      if (j < chars) {
        sextet = SextetOf(text[i + j]);
        if (sextet < 0) return std::nullopt;
      }
      group = (group << 6) | static_cast<std::uint32_t>(sextet);
    }
    scrambled += static_cast<char>((group >> 16) & 0xFF);
    if (chars > 2) scrambled += static_cast<char>((group >> 8) & 0xFF);
    if (chars > 3) scrambled += static_cast<char>(group & 0xFF);
  }
  std::string bytes;
  bytes.reserve(scrambled.size());
  for (unsigned char c : scrambled) {
    bytes += static_cast<char>(c ^ (key >> 8));
    key = NextKey(key, c);
  }
  return bytes;
}

}  // namespace ruzaduvo::common
