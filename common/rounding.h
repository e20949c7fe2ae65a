// Rounding to the nearest integer with halves to even, as every layout value
// and rating of the program is rounded.
#pragma once

#include <cmath>

namespace ruzaduvo::common {

inline int RoundHalfEven(double value) { return static_cast<int>(std::nearbyint(value)); }

}  // namespace ruzaduvo::common
