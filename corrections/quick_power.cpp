#include "corrections/quick_power.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "corrections/exact_power.h"

// x^e = exp(y), y = e ln x, on 64-bit words with 128-bit products. Every
// step truncates (or rounds a table entry to nearest); the bounds below are
// what quick::estimate's error bound adds up.
//
// ln x = k ln 2 + ln m, m in [1, 2), two table steps taking m close
// to 1: t1 = m r1 with r1 = R1 / 2^9 nearest to 1 / m, |t1 - 1| < 2^-7,
// then t2 = t1 r2 with r2 = R2 / 2^24 nearest to 1 / t1, |z| < 2^-14.99 for
// z = t2 - 1; both products exact. ln m = ln(1 / r1) + ln(1 / r2) + ln(1 + z),
// the first two from tables, the last from its series to z^5 (the rest below
// 2^-92.5). ln x in units of 2^-116, with an error below 2.52 * 2^-77:
// z cut to 2^-77 (1 unit of 2^-77), z^2 cut (0.5), the sum cut (1), the
// tables and k ln 2 (|k| <= 1023: below 2^-105).
//
// y = e ln x in units of 2^-116, |y| < 2^10, error |e| 2^-75.5 + 2^-88.
// y = N ln 2 / 4096 + r, N near the nearest integer (guessed without the
// series' rest; r is checked: |r| < 2^-13), N ln 2 / 4096 off by at most
// |N| 2^-117 < 2^-94.4. exp(y) = 2^n 2^(j1 / 64) 2^(j2 / 4096) exp(r) for N = 4096 n +
// 64 j1 + j2, the powers of two from tables in units of 2^-126, exp(r) - 1
// from its series to r^5 (the rest below 2^-87.5), in units of 2^-76 with an
// error below 2.51 * 2^-76 (r cut, r^2 cut, the sum cut). The products of
// the tables and exp(r) lose a few units of 2^-126.
//
// Relative error in all: |e| 2^-75.5 + 2^-74.67 + 2^-88 + 2^-94 + 2^-120 <
// 2^(-22 - s) + 2^-74.5 for |e| < 2^(53 - s); below 2^-73 for |e| < 2.

namespace vxcf::detail::quick {
namespace {

// Units of the fixed-point values: 2^-kLogFraction for ln x and y,
// 2^-kMantissaFraction for the powers of two and the result.
constexpr unsigned kLogFraction = 116;
constexpr unsigned kMantissaFraction = 126;

// First step: R1 = round(2^9 / c) for the middle c of each interval of
// width 2^-7 that m can lie in, m 2^7 from 128 to 255.
constexpr unsigned kFirstLow = 128, kFirstHigh = 255;
constexpr unsigned kFirstScale = 9;
// Second step: R2 = round(2^24 / (1 + i 2^-14)), |i| <= 128.
constexpr int kSecondReach = 128;
constexpr unsigned kSecondScale = 24, kSecondIndexScale = 14;
// Exponents accepted: |e| = E 2^-s, E 53 bits, s from 43 (|e| < 2^10) to 72
// (|e| >= 2^-20).
constexpr int kLowestShift = 43, kHighestShift = 72;

struct Tables {
    std::array<std::uint64_t, kFirstHigh - kFirstLow + 1> firstRatio;
    std::array<i128, kFirstHigh - kFirstLow + 1> firstLog; // ln(2^9 / R1)
    std::array<std::uint64_t, 2 * kSecondReach + 1> secondRatio;
    std::array<i128, 2 * kSecondReach + 1> secondLog; // ln(2^24 / R2)
    i128 ln2;                                         // in units of 2^-116
    i128 ln2Fine;                                     // ln 2 / 4096 in units of 2^-116
    std::array<u128, 64> coarse;                      // 2^(j / 64)
    std::array<u128, 64> fine;                        // 2^(j / 4096)
};

// round(a / b) for b > 0.
std::uint64_t roundedQuotient(std::uint64_t a, std::uint64_t b) {
    return (2 * a + b) / (2 * b);
}

// floor(a m / 2^64), exactly.
u128 timesWordShifted(u128 a, std::uint64_t m) {
    return product64(halves::high(a), m) + halves::high(product64(halves::low(a), m));
}

// a b / 2^126 for a, b < 2^127, at most 5 below: the product of the low
// halves is left out.
u128 productTop(u128 a, u128 b) {
    const u128 middle =
        product64(halves::high(a), halves::low(b)) + product64(halves::low(a), halves::high(b));
    const u128 top = product64(halves::high(a), halves::high(b)) + halves::high(middle);
    return top << 2 | halves::low(middle) >> 62;
}

[[gnu::noinline]] Tables makeTables() {
    Tables t{};
    t.ln2 = static_cast<i128>(ln2Rounded(kLogFraction));
    t.ln2Fine = static_cast<i128>(ln2Rounded(kLogFraction - 12));
    for (unsigned i = kFirstLow; i <= kFirstHigh; ++i) {
        // 2^9 / ((i + 1/2) / 2^7) = 2^17 / (2i + 1), from 510 down to 257
        const std::uint64_t ratio =
            roundedQuotient(std::uint64_t{1} << 17, 2 * std::uint64_t{i} + 1);
        t.firstRatio[i - kFirstLow] = ratio;
        // ln(2^9 / R1), 2^9 / R1 in (1, 2): past sqrt(2) as ln 2 + ln(2^8 / R1)
        t.firstLog[i - kFirstLow] =
            ratio * ratio < (std::uint64_t{1} << 17)
                ? t.ln2 +
                      logOfRatioRounded(std::uint64_t{1} << (kFirstScale - 1), ratio, kLogFraction)
                : logOfRatioRounded(std::uint64_t{1} << kFirstScale, ratio, kLogFraction);
    }
    for (int i = -kSecondReach; i <= kSecondReach; ++i) {
        const auto slot = static_cast<std::size_t>(i + kSecondReach);
        const auto step = static_cast<std::uint64_t>((1 << kSecondIndexScale) + i);
        t.secondRatio[slot] =
            roundedQuotient(std::uint64_t{1} << (kSecondScale + kSecondIndexScale), step);
        t.secondLog[slot] =
            logOfRatioRounded(std::uint64_t{1} << kSecondScale, t.secondRatio[slot], kLogFraction);
    }
    for (std::uint64_t j = 0; j < 64; ++j) {
        t.coarse[j] = powerOfTwoRounded(j, 6);
        t.fine[j] = powerOfTwoRounded(j, 12);
    }
    return t;
}

[[gnu::always_inline]] inline const Tables& tables() {
    static const Tables t = makeTables();
    return t;
}

std::uint64_t bitsOf(double v) {
    std::uint64_t b;
    std::memcpy(&b, &v, sizeof b);
    return b;
}

// Fixed-point products: a * b / 2^shift, rounded down.
std::int64_t productDown(std::int64_t a, std::int64_t b, unsigned shift) {
    return static_cast<std::int64_t>(static_cast<i128>(a) * b >> shift);
}

// ln x = linear + correction 2^39 in units of 2^-116: the sum of the
// tables, k ln 2 and z, and the rest of the series, |correction| < 2^-30.9,
// apart so that the exponential's reduction need not wait for it.
struct Log {
    i128 linear;
    std::int64_t correction;
};

// ln x for x normal and positive.
[[gnu::always_inline]] inline Log logOf(const Tables& t, std::uint64_t xBits) {
    // x = m 2^k, m = mantissa / 2^52 in [1, 2).
    const int k = static_cast<int>(xBits >> 52) - 1023;
    const std::uint64_t mantissa = (xBits & ((std::uint64_t{1} << 52) - 1)) | std::uint64_t{1}
                                                                                  << 52;
    const auto first = static_cast<std::size_t>((mantissa >> 45) - kFirstLow);
    const std::uint64_t t1 = mantissa * t.firstRatio[first]; // units of 2^-61, below 2^62
    const auto z1 = static_cast<std::int64_t>(t1 - (std::uint64_t{1} << 61));
    const auto second =
        static_cast<std::size_t>(((z1 + (std::int64_t{1} << 46)) >> 47) + kSecondReach);
    const i128 t2 = static_cast<i128>(product64(t1, t.secondRatio[second])); // units of 2^-85
    const auto z = static_cast<std::int64_t>((t2 - (i128{1} << 85)) >> 8);   // units of 2^-77
    // ln(1 + z) = z - z^2 ((1/2 - z/3) + z^2 (1/4 - z/5)), the inner sums in
    // units of 2^-63, grouped so that the products do not wait on each other.
    constexpr std::int64_t c2 = std::int64_t{1} << 62, c3 = INT64_MAX / 3,
                           c4 = std::int64_t{1} << 61, c5 = INT64_MAX / 5;
    const std::int64_t zz = productDown(z, z, 77);
    const std::int64_t inner =
        c2 - productDown(z, c3, 77) + productDown(zz, c4 - productDown(z, c5, 77), 77);
    return {k * t.ln2 + t.firstLog[first] + t.secondLog[second] + (static_cast<i128>(z) << 39),
            -productDown(zz, inner, 63)};
}

// exp(r) - 1 in units of 2^-76 for r in units of 2^-76, |r| < 2^-13.
[[gnu::always_inline]] inline std::int64_t expMinusOne(std::int64_t r) {
    constexpr std::int64_t d2 = std::int64_t{1} << 62, d3 = INT64_MAX / 6, d4 = INT64_MAX / 24,
                           d5 = INT64_MAX / 120;
    // r + r^2 ((1/2 + r/6) + r^2 (1/24 + r/120)), grouped as in logOf.
    const std::int64_t rr = productDown(r, r, 76);
    const std::int64_t inner =
        d2 + productDown(r, d3, 76) + productDown(rr, d4 + productDown(r, d5, 76), 76);
    return r + productDown(rr, inner, 63);
}

// The estimate, or false where the quick evaluation does not apply. Inlined
// into quickPow, where the call would cost a tenth of the time.
[[gnu::always_inline]] inline bool evaluate(double x, double e, Estimate& out) {
    const std::uint64_t xBits = bitsOf(x), eBits = bitsOf(e);
    const auto xBiased = static_cast<int>(xBits >> 52),
               eBiased = static_cast<int>(eBits >> 52 & 0x7FF);
    if (xBiased == 0 || xBiased == 0x7FF) return false; // subnormal or not finite
    // |e| = eMantissa 2^-s.
    const int s = 1075 - eBiased;
    if (s < kLowestShift || s > kHighestShift) return false;
    const std::uint64_t eMantissa = (eBits & ((std::uint64_t{1} << 52) - 1)) | std::uint64_t{1}
                                                                                   << 52;

    // y = e ln x in units of 2^-116 as y0 + e correction 2^39, y0 the linear
    // part's (|ln x| eMantissa / 2^64) 2^(64 - s), |y0| < 2^10, each cut
    // (below 2^(-52 - s) + 2^-115 together).
    const Tables& t = tables();
    const Log l = logOf(t, xBits);
    const bool y0Negative = (e < 0.0) != (l.linear < 0);
    const u128 p =
        timesWordShifted(static_cast<u128>(l.linear < 0 ? -l.linear : l.linear), eMantissa);
    if (s < 64 && p >> (62 + s) != 0) return false;
    const u128 y0Magnitude = s < 64 ? p << (64 - s) : p >> (s - 64);
    const i128 y0 = y0Negative ? -static_cast<i128>(y0Magnitude) : static_cast<i128>(y0Magnitude);

    // N = round(y0 4096 / ln 2), from y0's leading bits, meanwhile the rest of
    // y; then r = y - N ln 2 / 4096, |r| below 2^-13.53 + |e| 2^-30.9 < 2^-13.
    // 4096 / ln 2 in units of 2^-50, near enough: r is checked below.
    constexpr auto kStepsPerUnit = static_cast<std::int64_t>(4096.0 / 0.6931471805599453 * 0x1p50);
    const auto steps = static_cast<std::int64_t>(
        (static_cast<std::int64_t>(y0 >> 63) * static_cast<i128>(kStepsPerUnit) +
         (i128{1} << 102)) >>
        103);
    const i128 yRest = static_cast<i128>(l.correction) * static_cast<std::int64_t>(eMantissa) >>
                       (s - 39); // s > 39
    const i128 r = y0 + (e < 0.0 ? -yRest : yRest) - steps * t.ln2Fine;
    // |r| < 2^-13, not expected to fail: the guess is close.
    const auto rTop = static_cast<std::int64_t>(r >> (kLogFraction - 13));
    if (rTop != 0 && rTop != -1) return false;
    const std::int64_t expR = expMinusOne(static_cast<std::int64_t>(r >> 40));

    // 2^(j1 / 64) 2^(j2 / 4096) exp(r), in units of 2^-126.
    const auto j = static_cast<std::size_t>(steps & 4095);
    int exponent = static_cast<int>(steps >> 12);
    const u128 powers = productTop(t.coarse[j >> 6], t.fine[j & 63]);
    const u128 tail =
        timesWordShifted(powers, static_cast<std::uint64_t>(expR < 0 ? -expR : expR)) >> 12;
    u128 mantissa = expR < 0 ? powers - tail : powers + tail;
    if (mantissa >> 127) {
        mantissa >>= 1;
        ++exponent;
    } else if (!(mantissa >> 126)) {
        mantissa <<= 1;
        --exponent;
    }
    // 2^127 (2^(-22 - s) + 2^-74.5) < 2^(106 - s) for s <= 52, below 2^54 above.
    out = {mantissa, exponent, s <= 52 ? 106 - s : 54};
    return true;
}

} // namespace

std::optional<Estimate> estimate(double x, double e) {
    Estimate out;
    if (!evaluate(x, e, out)) return std::nullopt;
    return out;
}

} // namespace vxcf::detail::quick

namespace vxcf::detail {

std::optional<double> quickPow(double x, double e) {
    quick::Estimate estimated;
    if (!quick::evaluate(x, e, estimated)) return std::nullopt;
    const auto [mantissa, exponent, errorBits] = estimated;
    if (exponent < -1022 || exponent > 1023) return std::nullopt;
    // Rounded to 53 bits, when every value within the error of the estimate
    // rounds the same: no halfway point lies within it.
    constexpr unsigned kDropped = quick::kMantissaFraction + 1 - 53;
    const u128 half = u128{1} << (kDropped - 1), error = u128{1} << errorBits;
    const auto q = static_cast<std::uint64_t>((mantissa + half - error) >> kDropped);
    if (q != static_cast<std::uint64_t>((mantissa + half + error) >> kDropped)) return std::nullopt;
    // q in [2^52, 2^53]: a carry into the exponent field is the next binade.
    const std::uint64_t bits = (static_cast<std::uint64_t>(exponent + 1022) << 52) + q;
    double result;
    std::memcpy(&result, &bits, sizeof result);
    return result;
}

} // namespace vxcf::detail
