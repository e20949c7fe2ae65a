// The rating of an account. Every game is counted at its start as the worst
// result, -50, and at its end the real result replaces that charge, so the
// rating stays the mean of the results of the counted games plus one
// twentieth of their number: a game left unfinished stays counted at -50.
#pragma once

#include <optional>

namespace ruzaduvo::online {

inline constexpr double kAccountCharge = 50.0;       // c: what an unfinished game counts as lost
inline constexpr double kAccountCountWeight = 20.0;  // d: the rating grows by n/d with n games

// The rating after counting one more game at -50, with `games` (n) counted
// before it and `rating` (R) their rating: n' = n + 1,
// R' = ((n'-1) * (R - (n'-1)/d) - c) / n' + n'/d.
double ChargedRating(int games, double rating);

// The rating once the charged game's result `result` (v, the points won,
// negative when lost) replaces the charge, with `games` (n') the count read
// back, the charged game included: R'' = R' + (v + c) / n'. Nothing when no
// game is counted (the charge never reached the service).
std::optional<double> SettledRating(int games, double chargedRating, int result);

}  // namespace ruzaduvo::online
