/*
 * Expands a binary floating-point value into decimal digits using integer arithmetic alone, then
 * shortens them. exactDecimal yields the complete expansion and roundedDecimal cuts it in a single
 * step, so that no earlier rounding can create or hide a tie.
 */
#include "xcf/decimal_digits.h"

#include <algorithm>

#include "xcf/big_unsigned.h"

namespace vxcf::detail {
namespace {

void dropTrailingZeros(std::string& digits) {
    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();
}

} // namespace

DecimalDigits exactDecimal(std::uint64_t mantissa, int exp2) {
    if (mantissa == 0) return {"0", 1};
    // An odd mantissa keeps the big integer small: 12 * 2^-3 becomes 3 * 2^-1.
    while ((mantissa & 1) == 0) {
        mantissa >>= 1;
        ++exp2;
    }
    // m * 2^e is an integer for e >= 0; for e < 0 it is m * 5^-e / 10^-e.
    BigUnsigned n(mantissa);
    if (exp2 >= 0)
        n.shiftLeft(static_cast<unsigned>(exp2));
    else
        n.mulPow5(static_cast<unsigned>(-exp2));

    std::string reversed; // nine digits at a time, least significant first
    while (!n.isZero()) {
        std::uint32_t chunk = n.divSmall(1000000000);
        for (int i = 0; i < 9; ++i, chunk /= 10)
            reversed += static_cast<char>('0' + chunk % 10);
    }
    // The last chunk is padded to nine digits; its zeros would lead once reversed.
    while (reversed.back() == '0')
        reversed.pop_back();
    DecimalDigits d{std::string(reversed.rbegin(), reversed.rend()), 0};
    // For 3 * 2^-1, n is 15 and point is 2 - 1 = 1, giving 0.15 * 10^1.
    d.point = static_cast<int>(d.digits.size()) + std::min(exp2, 0);
    dropTrailingZeros(d.digits);
    return d;
}

DecimalDigits roundedDecimal(DecimalDigits d, std::size_t count) {
    std::string& s = d.digits;
    if (s.size() > count) {
        const char next = s[count];
        const bool moreAfter = s.find_first_not_of('0', count + 1) != std::string::npos;
        // On an exact tie the last kept digit decides: to two digits, 125 gives 12 and 135 gives
        // 14.
        const bool up = next > '5' || (next == '5' && (moreAfter || (s[count - 1] - '0') % 2 == 1));
        s.resize(count);
        if (up) {
            std::size_t i = count;
            while (i > 0 && s[i - 1] == '9')
                s[--i] = '0';
            // All nines carried: 999 to two digits becomes 00, then 10 with point raised.
            if (i == 0) {
                s.insert(s.begin(), '1');
                s.pop_back();
                ++d.point;
            } else {
                ++s[i - 1];
            }
        }
    }
    dropTrailingZeros(s);
    return d;
}

} // namespace vxcf::detail
