/*
 * Computes the rating when a game is charged and when its result replaces the charge.
 */
#include "account_rating.h"

namespace ruzaduvo::online {

double ChargedRating(int games, double rating) {
  const double before = games;
  const double after = before + 1;
  // Example: from 0 games the charge gives -49.95, and a result of 10 then settles to 10.05.
  return (before * (rating - before / kAccountCountWeight) - kAccountCharge) / after + after / kAccountCountWeight;
}

std::optional<double> SettledRating(int games, double chargedRating, int result) {
  if (games < 1) return std::nullopt;
  return chargedRating + (result + kAccountCharge) / games;
}

}  // namespace ruzaduvo::online
