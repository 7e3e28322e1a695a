#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "corrections/corrections.h"
#include "corrections/models.h"
#include "corrections/power.h"
#include "corrections/two_decimal.h"
#include "error_of.h"
#include "xcf/error.h"

using namespace vxcf;
using vxcf::test::errorOf;

namespace {
// The magnitude column as the row loop writes it.
std::string magnitudeText(CorrectionChoice choice, double f, double magn, const char* magnStr) {
    const CorrectedMagnitude m = correctMagnitude(choice, f, magn);
    return m.corrected ? twoDecimalText(m.value) : magnStr;
}
} // namespace

TEST(PowerRule, Cases) {
    EXPECT_EQ(powerRule(0.0, 0.0), 1.0);
    EXPECT_EQ(powerRule(-3.0, 0.0), 1.0);
    EXPECT_EQ(powerRule(0.0, 1.857921), 0.0);
    EXPECT_EQ(powerRule(-2.0, 3.0), -8.0);
    EXPECT_EQ(powerRule(3.0, 5.0), 243.0);
    EXPECT_NEAR(powerRule(10.0, 1.5), std::pow(10.0, 1.5), 1e-12);
    EXPECT_EQ(errorOf([] { powerRule(-5.0, 1.5); }), "Invalid floating point operation");
}

TEST(PhantomPower, CheckTable) {
    const double freqs[] = {0, 10, 20, 50, 100, 200, 500};
    struct Row {
        PhantomLoad item;
        double values[7];
    };
    const Row rows[] = {
        {PhantomLoad::P48_6k8_OpenCircuit,
         {+4.02250, +0.73310, +0.23359, +0.04544, +0.01331, +0.00435, +0.00155}},
        {PhantomLoad::P48_6k8_Rin2k4,
         {+4.46031, +0.19957, +0.05705, +0.00884, +0.00061, -0.00175, -0.00251}},
        {PhantomLoad::P48_6k8_Rin680R,
         {-0.89481, -0.03364, -0.02386, -0.01310, -0.00635, -0.00063, +0.00561}},
        {PhantomLoad::P48_6k8_Rin330R,
         {-1.53478, -0.85460, -0.31703, -0.05444, -0.01827, -0.01069, -0.00897}},
        {PhantomLoad::P24_1k2_OpenCircuit,
         {+0.65039, +0.27416, +0.16883, +0.07633, +0.03890, +0.01906, +0.00705}},
        {PhantomLoad::P12_k68_OpenCircuit,
         {-3.13165, -0.25943, -0.03414, +0.03172, +0.04078, +0.04295, +0.04352}},
    };
    for (const Row& row : rows)
        for (int i = 0; i < 7; ++i)
            EXPECT_NEAR(phantomCorrection(row.item, freqs[i]), row.values[i], 0.000005)
                << "item " << static_cast<int>(row.item) << " at " << freqs[i] << " Hz";
}

TEST(FieldAndWindscreen, CheckTable) {
    struct Row {
        double f, diffuse, trv60, gx30;
    };
    const Row rows[] = {
        {600, +0.04941, +0.13704, +0.02309},    {1000, +0.00177, +0.34207, -0.01251},
        {2000, -0.21103, +0.79327, -0.10151},   {5000, -1.31689, +1.49348, -0.36851},
        {10000, -3.49230, -0.08532, -0.81351},  {16000, -6.14209, -6.74541, -1.34751},
        {20000, -8.00530, -13.27335, -1.70351},
    };
    for (const Row& r : rows) {
        EXPECT_NEAR(fieldCorrection(FieldType::Diffuse, r.f), r.diffuse, 0.000005) << r.f;
        EXPECT_NEAR(fieldCorrection(FieldType::Trv60, r.f), r.trv60, 0.000005) << r.f;
        EXPECT_NEAR(protectorCorrection(Protector::Gx30, r.f), r.gx30, 0.000005) << r.f;
    }
    EXPECT_NEAR(fieldCorrection(FieldType::Trv60, 25000), -21.69, 0.005); // no upper limit
}

TEST(Corrections, MagnitudeColumn) {
    using F = FieldType;
    using P = Protector;
    using L = PhantomLoad;
    struct Case {
        CorrectionChoice choice;
        double f;
        const char* magn;
        const char* expected;
    };
    const Case cases[] = {
        // phantom power at and below 500 Hz
        {{F::Free, P::None, L::P48_6k8_OpenCircuit}, 100, "-0.25", "-0.24"},
        {{F::Free, P::None, L::P48_6k8_OpenCircuit}, 0, "1.5", "5.52"},
        {{F::Free, P::None, L::P48_6k8_OpenCircuit}, 50, "-0.1", "-0.05"},
        {{F::Free, P::None, L::P48_6k8_OpenCircuit}, 500, "0.5", "0.50"},
        {{F::Free, P::None, L::P48_6k8_Rin1k}, 100, "-0.123", "-0.123"},
        {{F::Free, P::None, L::P48_6k8_Rin1k}, 1000, "-0.123", "-0.12"},
        {{F::Free, P::None, L::P48_6k8_Rin1k}, 500, "0.5", "0.5"},
        {{F::Free, P::None, L::P48_6k8_Rin1k}, 500.01, "0.5", "0.50"},
        // field type and windscreen above 500 Hz
        {{F::Free, P::None, L::P48_6k8_Rin1k}, 2000, "0.5", "0.50"},
        {{F::Diffuse, P::None, L::P48_6k8_Rin1k}, 10000, "0.50", "-2.99"},
        {{F::Free, P::Gx30, L::P48_6k8_Rin1k}, 10000, "0.50", "-0.31"},
        {{F::Diffuse, P::Gx30, L::P48_6k8_Rin1k}, 10000, "0.50", "-3.81"}, // rounded once
        {{F::Diffuse, P::None, L::P48_6k8_Rin1k}, 1000, "0.00", "0.00"},
        {{F::Diffuse, P::Gx30, L::P48_6k8_Rin1k}, 500, "0.5", "0.5"},
        {{F::Free, P::Gx30, L::P48_6k8_OpenCircuit}, 500, "0.5", "0.50"},
        {{F::Trv60, P::None, L::P48_6k8_Rin1k}, 25000, "0", "-21.69"},
    };
    for (const Case& c : cases) {
        double magn = std::strtod(c.magn, nullptr);
        EXPECT_EQ(magnitudeText(c.choice, c.f, magn, c.magn), c.expected)
            << c.f << " Hz, " << c.magn << ", field " << static_cast<int>(c.choice.field)
            << ", protector " << static_cast<int>(c.choice.protector) << ", load "
            << static_cast<int>(c.choice.phantom);
    }
}

TEST(Corrections, FaultsRaiseErrorsInsteadOfNaNOrInfinity) {
    CorrectionChoice mmf{FieldType::Free, Protector::None, PhantomLoad::P48_6k8_OpenCircuit};
    EXPECT_EQ(errorOf([&] { correctMagnitude(mmf, -10.0, 0.0); }),
              "Invalid floating point operation");
    CorrectionChoice noMmf{FieldType::Free, Protector::None, PhantomLoad::P48_6k8_Rin1k};
    EXPECT_FALSE(correctMagnitude(noMmf, -10.0, 0.0).corrected); // no curve: the file's text stands
    CorrectionChoice all{FieldType::Diffuse, Protector::Gx30, PhantomLoad::P48_6k8_OpenCircuit};
    EXPECT_EQ(errorOf([&] { correctMagnitude(all, 1e308, 0.0); }), "Floating point overflow");
    CorrectionChoice trv{FieldType::Trv60, Protector::None, PhantomLoad::P48_6k8_Rin1k};
    EXPECT_EQ(errorOf([&] { correctMagnitude(trv, 1e100, 0.0); }), "Floating point overflow");
    CorrectionChoice gx{FieldType::Free, Protector::Gx30, PhantomLoad::P48_6k8_Rin1k};
    EXPECT_EQ(errorOf([&] { correctMagnitude(gx, 1e308, -1.79769e308); }),
              "Floating point overflow");
}

TEST(Corrections, PowersBeyondTheDoubleRangeOverflowOnlyWhenTheirTermsDo) {
    // f^2 .. f^4 overflow on their own here, yet their coefficients are zero.
    EXPECT_EQ(protectorCorrection(Protector::Gx30, 1e200),
              models::PolyBG30 * 1e200 + models::PolyAG30);
    // f^5 overflows, the tiny coefficient brings the term back into range.
    EXPECT_NEAR(fieldCorrection(FieldType::Diffuse, 1e62) / 8.05e289, 1.0, 1e-12);
}
