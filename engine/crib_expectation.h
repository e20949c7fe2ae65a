// What two cards laid into a crib are worth to it, on average over every
// other two cards and every starter. The expert computer reads these figures
// from a table kept in crib_table.cpp; ruzaduvo-crib-table computes them again.
#pragma once

#include "options.h"

namespace ruzaduvo::engine {

// Expected points of a crib (the starter and, under standard rules, the jack
// of the starter's suit included) that holds cards of rank numbers rankA and
// rankB (1..13), of one suit when `suited`, when its other two cards and the
// starter are any of the 50 other cards, all equally likely.
double ExpectedCribPoints(int rankA, int rankB, bool suited, RuleSet rules);

// The same from the kept table.
double CribTableValue(int rankA, int rankB, bool suited, RuleSet rules);

}  // namespace ruzaduvo::engine
