#pragma once

namespace vxcf {

// x raised to e in extended precision: 1 for e = 0, 0 for x = 0 and e > 0,
// repeated multiplication for an integral e, exp(e * ln x) otherwise. The
// last is defined only for x > 0; otherwise raises "Invalid floating point
// operation".
long double powerRule(long double x, long double e);

} // namespace vxcf
