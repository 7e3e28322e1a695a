#pragma once

namespace vxcf::detail {

// x raised to e, correctly rounded to the nearest double (ties to even),
// for x > 0 (infinity included) and any e. Computed on integers only, so
// every compiler, processor and standard library gives the same bits:
// exp(e ln x) carried on 126 bits, with a check whether the result lies
// too close to a rounding boundary and, when it does, again on 254 and
// then 510 bits. Results that are exactly a double or exactly halfway
// between two are found before that and rounded exactly. Overflow gives
// +infinity, underflow a subnormal or +0, as the rounding says.
double correctlyRoundedPow(double x, double e);

} // namespace vxcf::detail
