#include "xcf/extended.h"

#include <algorithm>
#include <array>

#include "xcf/big_unsigned.h"
#include "xcf/decimal_digits.h"

namespace vxcf {
namespace {

using detail::BigUnsigned;
using detail::bitLength128;
using detail::lowBits128;
using detail::product64;
using detail::productLow;
using detail::shiftLeft128;
using detail::shiftRight128;
using detail::u128;

constexpr int kMinNormalExponent = 1 - Extended::kExponentBias; // of the leading bit
constexpr int kMinLsb = kMinNormalExponent - 63;                // weight of the lowest bit
constexpr std::uint64_t kTopBit = std::uint64_t{1} << 63;

Extended zero(bool negative) {
    return Extended::fromBits(negative, 0, 0);
}
Extended infinity(bool negative) {
    return Extended::fromBits(negative, Extended::kMaxExponent, kTopBit);
}
bool isNan(const Extended& x) {
    return !x.isFinite() && x.significand() != kTopBit;
}

// Weight of the significand's lowest bit: value = significand * 2^lsb.
int lsbOf(const Extended& x) {
    return x.exponent() == 0 ? kMinLsb : x.exponent() - Extended::kExponentBias - 63;
}

struct Rounded {
    std::uint64_t m = 0;
    int lsb = 0;
    bool inexact = false;
};

// (sig + sticky) * 2^exp2 rounded to a multiple of 2^lsb, to nearest, ties to
// even. `sticky` stands for a remainder above zero and below one unit of sig;
// the result must fit 64 bits.
Rounded roundAt(u128 sig, int exp2, bool sticky, int lsb) {
    Rounded r{0, lsb, sticky};
    const int drop = lsb - exp2;
    if (drop <= 0) {
        r.m = static_cast<std::uint64_t>(shiftLeft128(sig, static_cast<unsigned>(-drop)));
        return r;
    }
    if (drop > 128) {
        r.inexact = true;
        return r;
    }
    const auto d = static_cast<unsigned>(drop);
    const u128 kept = d == 128 ? 0 : shiftRight128(sig, d);
    const u128 rest = lowBits128(sig, d);
    const u128 half = shiftLeft128(1, d - 1);
    const bool up = rest > half || (rest == half && (sticky || (kept & 1) != 0));
    r.inexact = r.inexact || rest != 0;
    r.m = static_cast<std::uint64_t>(kept) + (up ? 1 : 0);
    if (up && r.m == 0) { // carried out of 64 bits
        r.m = kTopBit;
        ++r.lsb;
    }
    return r;
}

// The nearest Extended to (sig + sticky) * 2^exp2. `underflow`, when asked
// for, tells whether the result is tiny (below the smallest normal value
// after rounding to 64 bits) and inexact.
Extended pack(bool negative, u128 sig, int exp2, bool sticky, bool* underflow = nullptr) {
    // The common case first: a normal result from more than 64 bits.
    const unsigned bits = bitLength128(sig);
    if (bits > 64 && !underflow) {
        const unsigned drop = bits - 64;
        const int biased = exp2 + static_cast<int>(bits) - 1 + Extended::kExponentBias;
        if (biased >= 1 && biased < Extended::kMaxExponent - 1) {
            auto kept = static_cast<std::uint64_t>(shiftRight128(sig, drop));
            const u128 rest = lowBits128(sig, drop), half = shiftLeft128(1, drop - 1);
            if (rest > half || (rest == half && (sticky || (kept & 1) != 0))) {
                if (++kept == 0)
                    return Extended::fromBits(negative, static_cast<std::uint16_t>(biased + 1),
                                              kTopBit);
            }
            return Extended::fromBits(negative, static_cast<std::uint16_t>(biased), kept);
        }
    }
    if (sig == 0) {
        if (underflow) *underflow = sticky;
        return zero(negative);
    }
    const int lead = exp2 + static_cast<int>(bitLength128(sig)) - 1;
    const Rounded r = roundAt(sig, exp2, sticky, std::max(lead - 63, kMinLsb));
    if (underflow) {
        bool tiny = lead < kMinNormalExponent;
        if (lead == kMinNormalExponent - 1)
            tiny = roundAt(sig, exp2, sticky, lead - 63).lsb == lead - 63;
        *underflow = tiny && r.inexact;
    }
    if (r.m == 0) return zero(negative);
    if ((r.m & kTopBit) == 0) return Extended::fromBits(negative, 0, r.m); // subnormal
    const int biased = r.lsb + 63 + Extended::kExponentBias;
    if (biased >= Extended::kMaxExponent) return infinity(negative);
    return Extended::fromBits(negative, static_cast<std::uint16_t>(biased), r.m);
}

// 5^f and floor((2^128 - 1) / 5^f) for the fractions a quick field can have.
struct Reciprocal {
    std::uint64_t p5;
    u128 inverse;
};
constexpr auto kReciprocals = [] {
    std::array<Reciprocal, 20> r{};
    std::uint64_t p = 1;
    for (auto& e : r) {
        e = {p, ~u128{0} / p};
        p *= 5;
    }
    return r;
}();

// The high 128 bits of a * b, less at most 2 for the carries left out.
u128 mulHighApprox(u128 a, u128 b) {
    const auto a1 = static_cast<std::uint64_t>(a >> 64), a0 = static_cast<std::uint64_t>(a);
    const auto b1 = static_cast<std::uint64_t>(b >> 64), b0 = static_cast<std::uint64_t>(b);
    const u128 middle = (product64(a1, b0) >> 64) + (product64(a0, b1) >> 64);
    return product64(a1, b1) + middle;
}

// A decimal number as digits and a power of ten: value = <digits> * 10^scale.
struct DecimalText {
    bool negative = false;
    std::string digits; // without leading zeros; empty for zero
    long scale = 0;
};

// Splits [sign] digits [. digits] [(E|e) [sign] digits] into its digits and
// its power of ten.
DecimalText splitDecimal(std::string_view text) {
    // Enough significant digits to tell any two neighbouring values apart,
    // halfway points included; digits beyond only matter as "something more",
    // which a final 1 stands for.
    static constexpr std::size_t kMaxDigits = 11600;
    DecimalText d;
    std::size_t i = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) d.negative = text[i++] == '-';
    bool point = false, droppedNonzero = false;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '.') {
            point = true;
            continue;
        }
        if (c < '0' || c > '9') break;
        if (d.digits.empty() && c == '0') {
            if (point) --d.scale;
        } else if (d.digits.size() < kMaxDigits) {
            d.digits += c;
            if (point) --d.scale;
        } else {
            droppedNonzero = droppedNonzero || c != '0';
            if (!point) ++d.scale;
        }
    }
    if (i < text.size()) { // the exponent
        ++i;
        bool negExp = false;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) negExp = text[i++] == '-';
        long exp = 0;
        for (; i < text.size(); ++i)
            if (exp < 100000) exp = exp * 10 + (text[i] - '0');
        d.scale += negExp ? -exp : exp;
    }
    if (droppedNonzero) {
        d.digits += '1';
        --d.scale;
    }
    return d;
}

// The digits as one integer, nine at a time.
BigUnsigned integerOf(const std::string& digits) {
    BigUnsigned n;
    std::size_t pos = 0;
    for (std::size_t chunk = (digits.size() - 1) % 9 + 1; pos < digits.size(); chunk = 9) {
        std::uint32_t v = 0, factor = 1;
        for (std::size_t k = 0; k < chunk; ++k, ++pos) {
            v = v * 10 + static_cast<std::uint32_t>(digits[pos] - '0');
            factor *= 10;
        }
        n.mulAdd(factor, v);
    }
    return n;
}

// A value as (sig + sticky) * 2^exp2, with the bits `pack` rounds from.
struct Binary {
    u128 sig = 0;
    int exp2 = 0;
    bool sticky = false; // something lies below sig's lowest bit
};

// n * 10^scale for scale >= 0: an integer, of which the top 67 bits are kept
// and whether anything lies below.
Binary timesPow10(BigUnsigned& n, long scale) {
    n.mulPow5(static_cast<unsigned>(scale));
    const unsigned bits = n.bitLength();
    const unsigned drop = bits > 67 ? bits - 67 : 0;
    return {n.bitsFrom(drop), static_cast<int>(scale) + static_cast<int>(drop),
            n.anyBitBelow(drop)};
}

// n * 10^scale for scale < 0: n / 10^k = (n / 5^k) * 2^-k, with a quotient
// of 68 or 69 bits.
Binary overPow10(BigUnsigned& n, long scale) {
    BigUnsigned d(1);
    d.mulPow5(static_cast<unsigned>(-scale));
    const int diff = static_cast<int>(n.bitLength()) - static_cast<int>(d.bitLength());
    if (diff < 68)
        n.shiftLeft(static_cast<unsigned>(68 - diff));
    else
        d.shiftLeft(static_cast<unsigned>(diff - 68));
    Binary b;
    b.exp2 = static_cast<int>(scale) - (68 - diff);
    b.sig = n.divideSmallQuotient(d);
    b.sticky = !n.isZero();
    return b;
}

} // namespace

Extended Extended::fromScaled(bool negative, std::uint64_t m, unsigned fraction) {
    if (m == 0) return zero(negative);
    if (fraction == 0) return pack(negative, m, 0, false);
    // m / 10^f = (m / 5^f) * 2^-f. With m shifted to the top and 5^f below
    // 2^45, the quotient keeps more than 80 bits: its remainder is all the
    // rounding needs.
    const Reciprocal& r = kReciprocals[fraction];
    const int shift = 127 - static_cast<int>(bitLength128(m));
    const u128 n = shiftLeft128(m, static_cast<unsigned>(shift));
    u128 q = mulHighApprox(n, r.inverse); // at most a few below n / 5^f
    u128 rest = n - productLow(q, r.p5);
    while (rest >= r.p5) {
        rest -= r.p5;
        ++q;
    }
    return pack(negative, q, -static_cast<int>(fraction) - shift, rest != 0);
}

Extended::Reading Extended::fromDecimal(std::string_view text) {
    const DecimalText d = splitDecimal(text);
    Reading r;
    if (d.digits.empty()) {
        r.value = zero(d.negative);
        return r;
    }
    const long lead10 = d.scale + static_cast<long>(d.digits.size()) - 1;
    if (lead10 > 4932) { // at least 1e4933, beyond the largest value
        r.value = infinity(d.negative);
        r.overflow = true;
        return r;
    }
    if (lead10 < -4952) { // below half the smallest subnormal
        r.value = zero(d.negative);
        r.underflow = true;
        return r;
    }
    BigUnsigned n = integerOf(d.digits);
    const Binary b = d.scale >= 0 ? timesPow10(n, d.scale) : overPow10(n, d.scale);
    r.value = pack(d.negative, b.sig, b.exp2, b.sticky, &r.underflow);
    r.overflow = !r.value.isFinite();
    return r;
}

Extended operator+(const Extended& a, const Extended& b) {
    if (!a.isFinite() || !b.isFinite()) {
        if (isNan(a)) return a;
        if (isNan(b)) return b;
        if (a.isFinite()) return b;
        if (b.isFinite() || a.negative() == b.negative()) return a;
        return Extended::fromBits(true, Extended::kMaxExponent, 0xC000000000000000u); // inf - inf
    }
    if (a.isZero() && b.isZero()) return zero(a.negative() && b.negative());
    if (a.isZero()) return b;
    if (b.isZero()) return a;

    // x has the larger lowest-bit weight; both significands get 63 bits of room below.
    const bool aFirst = lsbOf(a) >= lsbOf(b);
    const Extended& x = aFirst ? a : b;
    const Extended& y = aFirst ? b : a;
    const int exp2 = lsbOf(x) - 63;
    const auto d = static_cast<unsigned>(lsbOf(x) - lsbOf(y));
    const u128 big = u128{x.significand()} << 63;
    u128 small = 0;
    bool sticky = false;
    if (d >= 127) {
        sticky = true;
    } else {
        small = shiftRight128(u128{y.significand()} << 63, d);
        sticky = d > 63 && (y.significand() & ((std::uint64_t{1} << (d - 63)) - 1)) != 0;
    }
    if (x.negative() == y.negative()) return pack(x.negative(), big + small, exp2, sticky);
    if (big >= small) {
        // A lost remainder of `small` lowers the difference: borrow one unit for it.
        const u128 diff = big - small - (sticky ? 1 : 0);
        if (diff == 0 && !sticky) return zero(false);
        return pack(x.negative(), diff, exp2, sticky);
    }
    return pack(y.negative(), small - big, exp2, false); // only when nothing was lost
}

Extended Extended::times100() const {
    if (!isFinite() || isZero()) return *this;
    return pack(negative_, product64(significand_, 100), lsbOf(*this), false);
}

Extended::Digits Extended::significantDigits15() const {
    detail::DecimalDigits d =
        detail::roundedDecimal(detail::exactDecimal(significand_, lsbOf(*this)), 15);
    return {std::move(d.digits), d.point};
}

} // namespace vxcf
