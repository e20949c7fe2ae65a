// Small helpers for the one-line JSON answers of ruzaduvo-cli.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>

#include "engine/valuation.h"

namespace ruzaduvo::cli {

inline std::string Quoted(std::string_view text) {
  std::string out = "\"";
  for (unsigned char c : text) {
    if (c == '"' || c == '\\') {
      out += '\\';
      out += static_cast<char>(c);
    } else if (c < 0x20) {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
      out += escaped;
    } else {
      out += static_cast<char>(c);
    }
  }
  return out + "\"";
}

// An exact valuation with up to five decimals, trailing zeros dropped but one
// decimal kept: 28.0002, 10.0101, 12.0.
inline std::string ValuationText(engine::Valuation v) {
  std::string sign = v < 0 ? "-" : "";
  if (v < 0) v = -v;
  char digits[32];
  std::snprintf(digits, sizeof digits, "%d.%05d", v / engine::kPoint, v % engine::kPoint);
  std::string text = digits;
  while (text.back() == '0' && text[text.size() - 2] != '.') text.pop_back();
  return sign + text;
}

inline std::string Fixed(double value, int decimals) {
  char text[64];
  std::snprintf(text, sizeof text, "%.*f", decimals, value);
  return text;
}

}  // namespace ruzaduvo::cli
