#include "corrections/power.h"

#include <cmath>

#include "xcf/error.h"

namespace vxcf {

long double powerRule(long double x, long double e) {
    if (e == 0.0L) return 1.0L;
    if (x == 0.0L && e > 0.0L) return 0.0L;
    if (e == std::trunc(e) && std::fabs(e) <= 64.0L) {
        long double result = x;
        for (int i = 1; i < static_cast<int>(std::fabs(e)); ++i) result *= x;
        return e < 0.0L ? 1.0L / result : result;
    }
    if (!(x > 0.0L)) throw Error("Invalid floating point operation");
    return std::exp(e * std::log(x));
}

} // namespace vxcf
