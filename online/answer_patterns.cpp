/*
 * Reads the services' plain-text answers by finding the "$", "*", "~" and "#" marks. Split does
 * the splitting for Fields, TildeFields and RecordRows and keeps empty fields. The number readers
 * give std::optional, and AsInt narrows a number to int.
 */
#include "answer_patterns.h"

#include <cstdint>

#include "common/text_lines.h"

namespace ruzaduvo::online {

namespace {

// Always gives at least one element: "" gives {""}, "a  b" gives {"a", "", "b"}, and a trailing
// separator adds an empty last field.
std::vector<std::string> Split(std::string_view text, char separator) {
  std::vector<std::string> out;
  std::size_t start = 0;
  for (;;) {
    const std::size_t end = text.find(separator, start);
    out.emplace_back(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
    if (end == std::string_view::npos) return out;
    start = end + 1;
  }
}

}  // namespace

// This is a plain substring search, so "ok" is also found inside a longer word.
bool HasWord(std::string_view answer, std::string_view word) { return answer.find(word) != std::string_view::npos; }

// With no "$", find gives npos and the whole answer is searched; "no$snow" is a refusal, "$snow"
// is not.
bool IsRefusal(std::string_view answer) { return HasWord(answer.substr(0, answer.find('$')), "no"); }

std::vector<std::string> Fields(std::string_view answer, char terminator, char separator) {
  const std::size_t open = answer.find('$');
  // A lone "$" is not caught here; it gives the single field "".
  if (open == std::string_view::npos) return {};
  std::string_view rest = answer.substr(open + 1);
  rest = rest.substr(0, rest.find(terminator));
  return Split(rest, separator);
}

std::vector<std::string> TildeFields(std::string_view answer) { return Fields(answer, '$', '~'); }

std::vector<std::vector<std::string>> RecordRows(std::string_view answer, std::size_t maxRows) {
  std::vector<std::vector<std::string>> rows;
  std::size_t open = answer.find('$');
  while (open != std::string_view::npos && rows.size() < maxRows) {
    std::string_view rest = answer.substr(open + 1);
    // Example: "$a b*$c" gives {{"a", "b"}, {"c"}}; the next row starts at the next "$", so text
    // between "*" and that "$" is skipped.
    const std::size_t end = rest.find_first_of("*$");
    rows.push_back(Split(rest.substr(0, end), ' '));
    open = answer.find('$', open + 1);
  }
  return rows;
}

std::optional<long long> LastNumber(std::string_view answer) {
  const std::size_t last = answer.rfind('$');
  if (last == std::string_view::npos) return std::nullopt;
  std::size_t end = last + 1;
  while (end < answer.size() && answer[end] >= '0' && answer[end] <= '9') ++end;
  // No digit right after the last "$" gives nothing.
  if (end == last + 1) return std::nullopt;
  return common::ParseInteger(answer.substr(last + 1, end - last - 1));
}

std::optional<long long> FirstNumber(std::string_view answer) {
  const std::size_t open = answer.find('$');
  if (open == std::string_view::npos) return std::nullopt;
  std::string_view rest = answer.substr(open + 1);
  // Unlike LastNumber, the whole span up to the next "$", or to the end, goes to ParseInteger
  // without being cut at the first non-digit.
  return common::ParseInteger(rest.substr(0, rest.find('$')));
}

std::optional<int> AsInt(std::optional<long long> number) {
  // Out-of-range values give nothing instead of wrapping when cast.
  if (!number || *number < INT32_MIN || *number > INT32_MAX) return std::nullopt;
  return static_cast<int>(*number);
}

bool StatWordOk(std::string_view answer) {
  const std::size_t last = answer.rfind('$');
  if (last == std::string_view::npos) return false;
  std::string_view word = answer.substr(last + 1);
  word = word.substr(0, word.find('#'));
  // Example: "$Sok#x" gives the word "Sok", whose second and third characters are "ok", so it is
  // true; "$ok" is too short and gives false.
  return word.size() >= 3 && word.substr(1, 2) == "ok";
}

int NewsNumber(std::string_view page_text) {
  static constexpr std::string_view kMark = "MoxNews";
  const std::size_t mark = page_text.find(kMark);
  if (mark == std::string_view::npos) return 0;
  // Five characters hold at most "99999" or "-9999", so the number fits.
  const auto number = common::ParseInteger(page_text.substr(mark + kMark.size(), 5));
  return number ? static_cast<int>(*number) : 0;
}

const std::string* FieldAt(const std::vector<std::string>& fields, std::size_t n) {
  // n is 1-based; n = 0 gives null instead of reading fields[n - 1].
  return n >= 1 && n <= fields.size() ? &fields[n - 1] : nullptr;
}

}  // namespace ruzaduvo::online
