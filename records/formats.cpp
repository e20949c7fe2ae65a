#include "formats.h"

#include <cmath>
#include <cstdlib>

#include "common/text_lines.h"

namespace ruzaduvo::records {

namespace {

// num / den (den > 0) to the nearest integer, halves to even.
long long DivideHalfEven(long long num, long long den) {
  long long q = num / den;
  long long r = num % den;
  if (r < 0) {  // floor division
    q -= 1;
    r += den;
  }
  if (2 * r > den || (2 * r == den && (q & 1) != 0)) ++q;
  return q;
}

// "i,ffffff" for a non-negative micro value with `decimals` decimals (6 or 2).
std::string Fixed(long long micro, int decimals, char point) {
  const bool negative = micro < 0;
  long long magnitude = std::llabs(micro);
  long long scale = 1;
  for (int i = decimals; i < 6; ++i) scale *= 10;
  magnitude = DivideHalfEven(magnitude, scale);
  long long unit = 1;
  for (int i = 0; i < decimals; ++i) unit *= 10;
  std::string fraction = std::to_string(magnitude % unit);
  fraction = common::PadLeft(fraction, static_cast<std::size_t>(decimals), '0');
  std::string text = std::to_string(magnitude / unit) + point + fraction;
  return (negative && magnitude != 0 ? "-" : "") + text;
}

}  // namespace

std::string IntPad(long long value, int width, char fill) {
  return common::PadLeft(std::to_string(value), static_cast<std::size_t>(width < 0 ? 0 : width), fill);
}

long long RatingToMicro(double rating) {
  if (!std::isfinite(rating)) return 0;
  const double micro = std::nearbyint(rating * kMicro);
  if (micro > 9e17) return 900000000000000000LL;
  if (micro < -9e17) return -900000000000000000LL;
  return static_cast<long long>(micro);
}

std::string Rating10(double rating) { return Rating10Micro(RatingToMicro(rating)); }

std::string Rating10Micro(long long micro) { return common::PadLeft(Fixed(micro, 6, ','), 10); }

std::string Rating2(double rating, int width) {
  return common::PadLeft(Fixed(RatingToMicro(rating), 2, ','), static_cast<std::size_t>(width < 0 ? 0 : width));
}

std::optional<long long> ParseRatingMicro(std::string_view text) {
  const std::string trimmed = common::Trim(text);
  std::string_view rest = trimmed;
  bool negative = false;
  if (!rest.empty() && rest.front() == '-') {
    negative = true;
    rest.remove_prefix(1);
  }
  auto is_digit = [](char c) { return c >= '0' && c <= '9'; };
  long long whole = 0;
  std::size_t digits = 0;
  while (!rest.empty() && is_digit(rest.front())) {
    if (++digits > 12) return std::nullopt;
    whole = whole * 10 + (rest.front() - '0');
    rest.remove_prefix(1);
  }
  if (digits == 0) return std::nullopt;
  long long fraction = 0;
  if (!rest.empty()) {
    rest.remove_prefix(1);  // any one separator
    if (rest.empty() || rest.size() > 6) return std::nullopt;
    std::size_t places = 0;
    for (char c : rest) {
      if (!is_digit(c)) return std::nullopt;
      fraction = fraction * 10 + (c - '0');
      ++places;
    }
    for (; places < 6; ++places) fraction *= 10;
  }
  const long long micro = whole * kMicro + fraction;
  return negative ? -micro : micro;
}

long long NewRatingMicro(int kon_no, int game_diff, long long rating_micro) {
  const long long k = kon_no < 1 ? 1 : kon_no;
  const long long before = k - 1;
  // A rating is never outside the limits; holding it there keeps the sum
  // below from overflowing.
  if (rating_micro > kRatingLimitMicro) rating_micro = kRatingLimitMicro;
  if (rating_micro < -kRatingLimitMicro) rating_micro = -kRatingLimitMicro;
  // t = (K * r + d / 10) * 10^6 / k, in millionths: (K * R + d * 10^5) / k.
  long long t = DivideHalfEven(before * rating_micro + static_cast<long long>(game_diff) * (kMicro / 10), k);
  if (t > kRatingLimitMicro) t = kRatingLimitMicro;
  if (t < -kRatingLimitMicro) t = -kRatingLimitMicro;
  return t;
}

double NewRating(int kon_no, int game_diff, double rating) {
  return MicroToRating(NewRatingMicro(kon_no, game_diff, RatingToMicro(rating)));
}

std::string MicroToDecimal(long long micro) {
  std::string text = Fixed(micro, 6, '.');
  while (text.back() == '0' && text[text.size() - 2] != '.') text.pop_back();
  return text;
}

}  // namespace ruzaduvo::records
