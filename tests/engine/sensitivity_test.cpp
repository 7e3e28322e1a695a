// The sensitivity in dBV re 1 V/Pa: exact on integers, checked against
// known levels and against the long-double logarithm away from the
// rounding boundaries.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

#include "convert/sensitivity.h"

using namespace vxcf;

TEST(Sensitivity, KnownLevels) {
    // Levels are whole hundredths of a dB, so no tolerance is needed: 12.45 mV is 0.01245 V, 2000
    // * log10 of that is about -3809.66, and the nearest integer is -3810.
    const struct {
        const char* mV;
        long long hundredths;
    } cases[] = {
        {"12.45", -3810},  {"1000", 0},       {"1000.000", 0},      {"10", -4000},
        {"1", -6000},      {"0.001", -12000}, {"50", -2602},        {"0.5", -6602},
        {"012.45", -3810}, {"12.450", -3810}, {"999999999", 12000}, {"31.6227766", -3000},
    };
    for (const auto& c : cases)
        EXPECT_EQ(dbvHundredths(c.mV), c.hundredths) << c.mV;
    EXPECT_EQ(dbvText("12.45"), "-38.10 dBV re 1 V/Pa");
    EXPECT_EQ(dbvText("1000"), "0.00 dBV re 1 V/Pa");
    EXPECT_EQ(dbvText("1005"), "0.04 dBV re 1 V/Pa");
    // The level is -5 hundredths; the integer quotient -5 / 100 is 0 and carries no minus, so the
    // sign has to be written separately.
    EXPECT_EQ(dbvText("994.2"), "-0.05 dBV re 1 V/Pa");
    EXPECT_EQ(sensitivityText("12.45"), "12.45 mV/Pa, -38.10 dBV re 1 V/Pa");
    EXPECT_EQ(sensitivityText("n/a"), "n/a mV");
}

TEST(Sensitivity, NoLevelForOtherTexts) {
    for (const char* text : {"", "abc", "-12", "12,45", "1e3", "12.", ".5", "0", "0.00",
                             "1234567890", " 12.45", "12.45 ", "+12", "1..2"})
        EXPECT_EQ(dbvHundredths(text), std::nullopt) << text;
}

// Away from the rounding boundaries the long-double logarithm is right;
// the exact level must agree with it there.
TEST(Sensitivity, AgreesWithTheLogarithm) {
    int compared = 0;
    // Each value is about 1.3 times the last (7, 20, 37, 59, ...), giving 35 values and, with four
    // decimal settings, 140 texts.
    for (unsigned d = 7; d < 400000; d = d * 13 / 10 + 11) {
        for (int decimals = 0; decimals <= 3; ++decimals) {
            std::string text = std::to_string(d);
            if (decimals > 0) {
                // Pads until a digit stands before the point: 7 with three decimals becomes 0007,
                // then 0.007. A text starting with the point has no level.
                while (text.size() <= static_cast<std::size_t>(decimals))
                    text.insert(0, "0");
                text.insert(text.size() - static_cast<std::size_t>(decimals), ".");
            }
            // The extra 3 in the exponent turns millivolts into volts.
            const long double volts = static_cast<long double>(d) /
                                      std::pow(10.0L, static_cast<long double>(decimals + 3));
            const long double x = 2000.0L * std::log10(volts);
            const long double frac = x - std::floor(x);
            if (std::fabs(frac - 0.5L) < 1e-6L) continue;
            EXPECT_EQ(dbvHundredths(text), std::llround(x)) << text;
            ++compared;
        }
    }
    // Keeps the test from passing on skipped values: at least 101 of the 140 must be compared.
    EXPECT_GT(compared, 100);
}
