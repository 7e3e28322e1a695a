#include "corrections/power.h"

#include <cmath>

#include "corrections/exact_power.h"
#include "xcf/error.h"

namespace vxcf {

double powerRule(double x, double e) {
    if (e == 0.0) return 1.0;
    if (x == 0.0 && e > 0.0) return 0.0;
    if (e == std::trunc(e) && std::fabs(e) <= 64.0) {
        double result = x;
        for (int i = 1; i < static_cast<int>(std::fabs(e)); ++i)
            result *= x;
        return e < 0.0 ? 1.0 / result : result;
    }
    if (!(x > 0.0)) throw Error("Invalid floating point operation");
    return detail::correctlyRoundedPow(x, e);
}

} // namespace vxcf
