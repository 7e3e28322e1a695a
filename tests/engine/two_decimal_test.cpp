#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <random>

#include "corrections/two_decimal.h"

using vxcf::twoDecimalText;
using vxcf::twoDecimalTextExact;

TEST(TwoDecimal, Rules) {
    struct Case {
        double value;
        const char* text;
    };
    const Case cases[] = {
        // examples: 1.005 is stored as 1.00499999999999989..., its 17-digit
        // string 1.0049999999999999 rounds up by the rule for a dropped 4
        {1.005, "1.01"},
        {0.125, "0.13"},
        {-0.125, "-0.13"},
        {1.0049, "1.00"},
        {-0.001, "0.00"},
        {2.5, "2.50"},
        {-0.004, "0.00"},
        {0.0, "0.00"},
        {-0.0, "0.00"},
        // first dropped digit 5 or more rounds up, with carry
        {99.996, "100.00"},
        {-99.995, "-100.00"},
        {9.999, "10.00"},
        {0.005, "0.01"},
        {0.015, "0.02"},
        {-0.5, "-0.50"},
        {0.994, "0.99"},
        // fixed notation, never an exponent, no separators
        {1e20, "100000000000000000000.00"},
        {1234567.891, "1234567.89"},
        {-7.0, "-7.00"},
        {1e-7, "0.00"},
        {0.01, "0.01"},
        {0.1, "0.10"},
        // the dropped-4 rule needs three digits after the 4 and 8/9 before the last
        {0.0049999999999999, "0.00"},
        {0.004999999999999999, "0.01"},
        {0.00499, "0.00"},
        {1.0048999999999999, "1.00"},
        {2.675, "2.68"}, // 2.67499999999999982236431605997495353221893310546875
        {1.115, "1.12"},
        {-1.115, "-1.12"},
        {1.125, "1.13"},
        // exact expansions of 17 digits or fewer are taken whole
        {0.375, "0.38"},
        {1.045, "1.05"},
        {0.045, "0.05"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(twoDecimalText(c.value), c.text) << std::hexfloat << c.value;
        EXPECT_EQ(twoDecimalTextExact(c.value), c.text) << std::hexfloat << c.value;
    }
}

TEST(TwoDecimal, FastPathAgreesWithTheExactRules) {
    std::mt19937_64 rng(20261215);
    std::uniform_real_distribution<double> wide(-2000.0, 2000.0);
    std::uniform_int_distribution<long> cents(-500000, 500000);
    std::uniform_int_distribution<int> nudge(-40, 40);
    for (int i = 0; i < 300000; ++i) {
        double v;
        switch (i % 3) {
        case 0:
            v = wide(rng);
            break;
        case 1:
            v = static_cast<double>(cents(rng)) / 100.0 + 0.005;
            break; // near ties
        default:
            v = std::nextafter(static_cast<double>(cents(rng)) / 1000.0, 0.0) + nudge(rng) * 1e-16;
            break;
        }
        ASSERT_EQ(twoDecimalText(v), twoDecimalTextExact(v)) << std::hexfloat << v;
    }
}
