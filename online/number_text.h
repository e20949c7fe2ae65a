// Numbers in the web texts: decimal integers, reals with "." whatever the
// locale.
#pragma once

#include <string>
#include <string_view>

namespace ruzaduvo::online {

// "." as the separator, the shortest text that reads back to the same value;
// a magnitude below 0.00001 is "0".
std::string FormatReal(double value);

// A real from an answer: the first character that is neither a digit, a
// space nor "-" is taken for the decimal separator. Empty or unreadable
// text reads as 0.
double ReadReal(std::string_view text);

// A decimal integer from an answer field; unreadable text reads as `fallback`.
int ReadInt(std::string_view text, int fallback = 0);

}  // namespace ruzaduvo::online
