#pragma once
// Exact decimal expansions of binary floating-point values, the ground on
// which the number texts are written.
#include <cstddef>
#include <cstdint>
#include <string>

namespace vxcf::detail {

// value = 0.<digits> * 10^point; no leading or trailing zeros in `digits`,
// except that zero is {"0", 1}.
struct DecimalDigits {
    std::string digits;
    int point = 0;
};

// mantissa * 2^exp2, every digit of it.
DecimalDigits exactDecimal(std::uint64_t mantissa, int exp2);

// `exact` rounded to at most `count` significant digits, to the nearest with
// ties to even; trailing zeros are dropped.
DecimalDigits roundedDecimal(DecimalDigits exact, std::size_t count);

} // namespace vxcf::detail
