#include "corrections/power.h"

#include <cmath>

#include "corrections/exact_power.h"
#include "xcf/error.h"

namespace vxcf {

double powerRule(double x, double e) {
    if (e == 0.0) return 1.0;
    if (x == 0.0 && e > 0.0) return 0.0;
    // Integral up to 64 (the conversion is exact there; no library call).
    if (std::fabs(e) <= 64.0 && e == static_cast<double>(static_cast<int>(e))) {
        double result = x;
        for (int i = 1; i < static_cast<int>(std::fabs(e)); ++i)
            result *= x;
        return e < 0.0 ? 1.0 / result : result;
    }
    if (!(x > 0.0)) throw Error("Invalid floating point operation");
    return detail::correctlyRoundedPow(x, e);
}

} // namespace vxcf
