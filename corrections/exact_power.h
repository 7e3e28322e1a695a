#pragma once
#include <cstdint>

#include "corrections/quick_power.h"
#include "xcf/wide_ops.h"

namespace vxcf::detail {

// x raised to e, correctly rounded to the nearest double (ties to even),
// for x > 0 (infinity included) and any e. Computed on integers only, so
// every compiler, processor and standard library gives the same bits:
// exp(e ln x) carried on 126 bits, with a check whether the result lies
// too close to a rounding boundary and, when it does, again on 254 and
// then 510 bits. Results that are exactly a double or exactly halfway
// between two are found before that and rounded exactly. Overflow gives
// +infinity, underflow a subnormal or +0, as the rounding says.
double exactPow(double x, double e);

// The same result, from the quick evaluation on 64-bit words wherever it is
// sure of the rounding (almost always), from exactPow otherwise.
inline double correctlyRoundedPow(double x, double e) {
    if (const auto r = quickPow(x, e)) return *r;
    return exactPow(x, e);
}

// The constants of the quick evaluation (quick_power.h), from the same
// series on 190 bits and rounded to nearest: ln 2 and ln(m / c), for m / c in (0.7, 1.42),
// in units of 2^-fraction (fraction <= 120), and 2^(j / 2^bits) for
// j < 2^bits in units of 2^-126.
u128 ln2Rounded(unsigned fraction);
i128 logOfRatioRounded(std::uint64_t m, std::uint64_t c, unsigned fraction);
u128 powerOfTwoRounded(std::uint64_t j, unsigned bits);

} // namespace vxcf::detail
