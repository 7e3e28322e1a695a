#pragma once

namespace vxcf {

// x raised to e: 1 for e = 0, 0 for x = 0 and e > 0,
// repeated multiplication for an integral e, exp(e * ln x) otherwise. The
// last is defined only for x > 0; otherwise raises "Invalid floating point
// operation". It is the correctly rounded double (detail::correctlyRoundedPow),
// the same on every platform. A result beyond the double range is an infinity.
double powerRule(double x, double e);

} // namespace vxcf
