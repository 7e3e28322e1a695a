// The engine's power on every platform, node and emulators included: rows
// whose bits MPFR gave (power_mpfr_test checks many more where MPFR is
// installed), chosen for the paths that are hardest to get right.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

#include "corrections/exact_power.h"
#include "corrections/power.h"
#include "error_of.h"

using namespace vxcf;

TEST(ExactPower, CorrectlyRoundedBits) {
    struct Row {
        double x, e, expected;
    };
    const Row rows[] = {
        // exactly halfway between two doubles (5^23): ties to even
        {25.0, 11.5, 0x1.52d02c7e14af6p+53},
        {625.0, 5.75, 0x1.52d02c7e14af6p+53},
        // 2^-1075, halfway to the smallest subnormal: 0; a little more: not
        {4.0, -537.5, 0.0},
        {4.0, -537.25, 0x0.0000000000001p-1022},
        // about 2^-107 from a midpoint: decided by the more precise evaluation
        {1.0 + 0x1p-52, 0.5, 1.0},
        {1.0 + 3 * 0x1p-52, 1.5, 0x1.0000000000005p+0},
        // about 2^-101 above a double instead, far from a midpoint
        {1.0 + 5 * 0x1p-52, -0.5, 0x1.ffffffffffffbp-1},
        // the ends of the range
        {10.0, 0x1.34413509f79fep+8, 0x1.ffffffffffba1p+1023},
        {10.0, -0x1.434e6420f4374p+8, 0x0.0000000000001p-1022},
        {0x0.0000000000001p-1022, 0.5, 0x1p-537},
        {2.0, 1024.5, std::numeric_limits<double>::infinity()},
        // a phantom curve's exponent at the threshold
        {500.0, 1.857921, 0x1.93dcb1aabb2dp+16},
        // integral exponents: repeated multiplication up to |e| = 64 (these
        // bits are its own, one to a few units off), correctly rounded beyond
        {1.1, 63.0, 0x1.9543db1e47a9ap+8},
        {1.1, 64.0, 0x1.bdcaa43ae86ddp+8},
        {1.1, 65.0, 0x1.ea5ee7da6612dp+8},
        {1.1, -64.0, 0x1.2605541757c2ep-9},
        {1.1, -65.0, 0x1.0b4aa9899599bp-9},
        // a base with an odd binary exponent has no exact half power:
        // 18^1.5 = 54 sqrt(2), 2^1.5, 0.5^-0.5
        {18.0, 1.5, 0x1.31785a67b5a75p+6},
        {2.0, 1.5, 0x1.6a09e667f3bcdp+1},
        {0.5, -0.5, 0x1.6a09e667f3bcdp+0},
        // exact subnormal powers of two; 2^-1075 is halfway to 0 and rounds to it
        {0.5, 1074.0, 0x0.0000000000001p-1022},
        {4.0, -537.0, 0x0.0000000000001p-1022},
        {2.0, -1074.0, 0x0.0000000000001p-1022},
        {0.5, 1075.0, 0.0},
    };
    for (const Row& r : rows)
        EXPECT_EQ(powerRule(r.x, r.e), r.expected) << std::hexfloat << r.x << " ^ " << r.e;
}

// The exact evaluation's own special cases, asked of it directly: the quick
// one settles these first, so through powerRule they would not reach them.
TEST(ExactPower, SpecialCasesOnTheExactPath) {
    struct Row {
        const char* what;
        double x, e, expected;
    };
    const Row rows[] = {
        // 18 = 9 * 2^1: the odd power of two has no exact square root
        {"18^1.5 = 54 sqrt(2)", 18.0, 1.5, 0x1.31785a67b5a75p+6},
        {"9^-0.5 = 1/3, not 3", 9.0, -0.5, 0x1.5555555555555p-2},
        // e ln x about 1.5 * 2^-53, between 2^-61 and 2^-52: not rounded
        // to 1 as a smaller one is, but to the next double above 1; ln x
        // next to 1 and as k ln 2 + ln c alike
        {"(1 + 2^-52)^0.75", 1.0 + 0x1p-52, 0.75, 1.0 + 0x1p-52},
        {"2^(1.5 * 2^-53 / ln 2)", 2.0, 0x1.14ff58be0a23fp-52, 1.0 + 0x1p-52},
        {"(1 + 2^-52)^0.25 rounds to 1", 1.0 + 0x1p-52, 0.25, 1.0},
    };
    for (const Row& r : rows) {
        const double got = detail::exactPow(r.x, r.e);
        EXPECT_EQ(got, r.expected) << r.what << ": " << std::hexfloat << got;
    }
}

// The quick evaluation answers only where it is sure of the rounding: results
// exactly on or within about 2^-100 of a halfway point between two doubles go
// to the exact evaluation.
TEST(ExactPower, QuickPathDeclinesNextToHalfwayPoints) {
    struct Case {
        double x, e;
    };
    const Case nearHalfway[] = {
        {25.0, 11.5},
        {625.0, 5.75},        // 5^23, exactly halfway
        {1.0 + 0x1p-52, 0.5}, // 2^-107 below 1 + 2^-53
        {1.0 + 3 * 0x1p-52, 1.5},
        {1.0 - 3 * 0x1p-53, 0.5}, // about 2^-106 below 1 - 3 2^-54
        {0x1p-200 * (1.0 + 7 * 0x1p-52), 2.5},
    };
    for (const Case& c : nearHalfway)
        EXPECT_FALSE(detail::quickPow(c.x, c.e)) << std::hexfloat << c.x << " ^ " << c.e;
    EXPECT_EQ(detail::quickPow(500.0, 1.857921), 0x1.93dcb1aabb2dp+16);
}

// On every processor (the tables are built at first use, the arithmetic is on
// 128-bit integers that some targets emulate): wherever the quick evaluation
// answers, the exact one agrees.
TEST(ExactPower, QuickPathAgreesWithTheExactOne) {
    std::uint64_t state = 20261216;
    auto unit = [&] { // [0, 1)
        state = state * 6364136223846793005u + 1442695040888963407u;
        return static_cast<double>(state >> 11) * 0x1p-53;
    };
    int answered = 0;
    for (int i = 0; i < 4000; ++i) {
        const double x =
            i % 2 == 0 ? 500.0 * (1.0 - unit()) : std::ldexp(1.0 + unit(), i % 400 - 200);
        const double e = (i % 3 == 0 ? -4.0 : 4.0) * (0.01 + unit());
        if (const auto quick = detail::quickPow(x, e)) {
            ++answered;
            EXPECT_EQ(*quick, detail::exactPow(x, e)) << std::hexfloat << x << " ^ " << e;
        }
    }
    EXPECT_GT(answered, 3900);
}

TEST(ExactPower, KeepsThePowerRule) {
    EXPECT_EQ(powerRule(-2.0, 3.0), -8.0); // integral: repeated multiplication, any sign
    EXPECT_EQ(powerRule(0.0, -2.0), std::numeric_limits<double>::infinity());
    EXPECT_EQ(powerRule(0.0, 0.5), 0.0);
    for (double x : {-1.0, -std::numeric_limits<double>::infinity()})
        EXPECT_EQ(test::errorOf([x] { powerRule(x, 0.5); }), "Invalid floating point operation")
            << x;
}
