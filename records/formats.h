// The number formats shared by the player files and the history, and the
// rating arithmetic. Ratings are kept exactly in millionths ("micro").
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace ruzaduvo::records {

inline constexpr long long kMicro = 1000000;
inline constexpr long long kRatingLimitMicro = 99990000;  // ±99.99

// Decimal integer left-padded with `fill` to `width` (never cut).
std::string IntPad(long long value, int width, char fill = ' ');

// A rating to the nearest millionth, halves to even.
long long RatingToMicro(double rating);
inline double MicroToRating(long long micro) { return static_cast<double>(micro) / kMicro; }

// The 10-character rating field: 6 decimals, decimal comma, right-aligned
// ("  0,000000", "  1,500000", " -0,250000").
std::string Rating10(double rating);
std::string Rating10Micro(long long micro);

// Two decimals with a decimal comma ("0,00", "1,50", "-0,25"), left-padded
// with blanks to `width`.
std::string Rating2(double rating, int width);

// A stored rating: blanks, an optional "-", digits, then any one non-digit
// character as the decimal separator and up to 6 more digits.
std::optional<long long> ParseRatingMicro(std::string_view text);

// The rating after a game: the mean of one tenth of the results of all games,
// to 6 decimals (nearest, halves to even), limited to ±99.99.
// `kon_no` is the number of this game (games before it + 1).
long long NewRatingMicro(int kon_no, int game_diff, long long rating_micro);
double NewRating(int kon_no, int game_diff, double rating);

// A rating as a short decimal for JSON and logs: "1.2", "0.0", "-99.99".
std::string MicroToDecimal(long long micro);

}  // namespace ruzaduvo::records
