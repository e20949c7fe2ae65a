// Lines of the stored text files and fixed-width fields. Files are written
// with CR LF line breaks (they are Windows text); reading accepts LF alone.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ruzaduvo::common {

inline constexpr std::string_view kLineBreak = "\r\n";

// Splits a file into its lines. Each line ends with CR LF or LF; a last line
// without a break counts too, an empty rest after the last break does not.
std::vector<std::string> SplitLines(std::string_view text);

// Each line followed by CR LF.
std::string JoinLines(const std::vector<std::string>& lines);

// `text` left-aligned in `width`: padded on the right or cut.
std::string PadRight(std::string_view text, std::size_t width, char fill = ' ');
// `text` right-aligned in `width`: padded on the left, never cut.
std::string PadLeft(std::string_view text, std::size_t width, char fill = ' ');
// `text` without blanks at its end.
std::string TrimRight(std::string_view text);
// `text` without blanks at either end.
std::string Trim(std::string_view text);

// A whole decimal integer with an optional sign and surrounding blanks, or
// nothing for anything else (also on overflow).
std::optional<long long> ParseInteger(std::string_view text);

// The check sums of the stored files over a text: the sum of all character
// codes, of those at even positions and of those at positions divisible by 3
// (positions counted from 1).
struct CodeSums {
  long all = 0, even = 0, third = 0;
};
CodeSums SumCodes(std::string_view text);

}  // namespace ruzaduvo::common
