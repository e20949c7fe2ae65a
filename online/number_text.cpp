#include "number_text.h"

#include <charconv>
#include <cmath>

#include "common/text_lines.h"

namespace ruzaduvo::online {

std::string FormatReal(double value) {
  if (!std::isfinite(value) || std::fabs(value) < 0.00001) return "0";
  char buffer[400];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
  return std::string(buffer, result.ptr);
}

double ReadReal(std::string_view text) {
  std::string s(common::Trim(text));
  for (char& c : s) {
    if (!(c >= '0' && c <= '9') && c != ' ' && c != '-') {
      c = '.';
      break;
    }
  }
  if (s.empty()) return 0.0;
  double value = 0.0;
  const auto result = std::from_chars(s.data(), s.data() + s.size(), value);
  if (result.ec != std::errc() || result.ptr != s.data() + s.size() || !std::isfinite(value)) return 0.0;
  return value;
}

int ReadInt(std::string_view text, int fallback) {
  const auto value = common::ParseInteger(text);
  if (!value || *value < INT32_MIN || *value > INT32_MAX) return fallback;
  return static_cast<int>(*value);
}

}  // namespace ruzaduvo::online
