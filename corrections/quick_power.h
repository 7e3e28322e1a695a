#pragma once
#include <optional>

#include "xcf/wide_ops.h"

namespace vxcf::detail {

// x^e correctly rounded to the nearest double, for finite x > 0, x != 1, and
// finite e, when an evaluation on 64-bit words (quick::estimate) is sure of
// the rounding: it answers only when its result lies farther than its error
// bound from every halfway point between two doubles, and leaves the rest to
// the exact evaluation (nothing is returned): results within the bound of a
// halfway point (exact ones among them), results outside the normal range,
// x or e subnormal, |e| outside [2^-20, 2^10).
std::optional<double> quickPow(double x, double e);

namespace quick {

// x^e = mantissa 2^(exponent - 126), mantissa in [2^126, 2^127), with
// |mantissa - exact| < 2^errorBits: a relative error below
// |e| 2^-75.5 + 2^-74.5 (below 2^-73 for |e| < 2).
struct Estimate {
    u128 mantissa;
    int exponent;
    int errorBits;
};
std::optional<Estimate> estimate(double x, double e);

} // namespace quick
} // namespace vxcf::detail
