// The computer's valuations are sums of multiples of 0.00001. They are kept as
// whole numbers of that unit so that equal holdings compare equal and the first
// of equal choices wins; they become a double only at the interface.
#pragma once

#include <cstdint>

namespace ruzaduvo::engine {

using Valuation = std::int32_t;

inline constexpr Valuation kPoint = 100000;     // 1 point
inline constexpr Valuation kHundredth = 1000;   // 0.01
inline constexpr Valuation kThousandth = 100;   // 0.001
inline constexpr Valuation kLowUnit = 1;        // 0.00001

constexpr double ToDouble(Valuation v) { return static_cast<double>(v) / kPoint; }

// Nearest whole number of points; valuation terms always stay below one half.
constexpr int RoundToPoints(Valuation v) {
  return v >= 0 ? (v + kPoint / 2) / kPoint : -((-v + kPoint / 2) / kPoint);
}

}  // namespace ruzaduvo::engine
