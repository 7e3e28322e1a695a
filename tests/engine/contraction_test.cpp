// Corrections whose last bit, and with it a cent, holds only when every
// a*b + c is rounded twice (product, then sum): a build that contracts them
// into fused multiply-adds gets the neighbouring double here and fails.
// The rows are the ones cross-building found; with -mfma -ffp-contract=fast
// each of them moves by one unit in the last place.
#include <gtest/gtest.h>

#include <cmath>

#include "corrections/corrections.h"
#include "corrections/models.h"
#include "corrections/two_decimal.h"

using namespace vxcf;

namespace {

struct Pinned {
    CorrectionChoice choice;
    double f;
    double corrected; // of a row written 0.00, rounded twice
    const char* text;
};

const Pinned kPinned[] = {
    {{FieldType::Free, Protector::None, PhantomLoad::P12_k68_OpenCircuit},
     1.0006746491891654,
     -0x1.728f5c28f5c24p+1,
     "-2.89"},
    {{FieldType::Trv60, Protector::None, PhantomLoad::P48_6k8_Rin1k},
     502.24680264294028,
     0x1.5c28f5c28f5c1p-4,
     "0.08"},
    {{FieldType::Free, Protector::Gx30, PhantomLoad::P48_6k8_Rin1k},
     578.53932584269694,
     0x1.9999999999994p-6,
     "0.03"},
    {{FieldType::Diffuse, Protector::Gx30, PhantomLoad::P48_6k8_Rin1k},
     585.76163189979366,
     0x1.3333333333332p-4,
     "0.08"},
    {{FieldType::Diffuse, Protector::None, PhantomLoad::P48_6k8_Rin1k},
     907.06149543440586,
     0x1.eb851eb851ebp-7,
     "0.02"},
};

} // namespace

TEST(NoContraction, CorrectionsRoundProductAndSumSeparately) {
    for (const Pinned& p : kPinned) {
        const CorrectedMagnitude m = correctMagnitude(p.choice, p.f, 0.0);
        ASSERT_TRUE(m.corrected);
        EXPECT_EQ(m.value, p.corrected) << std::hexfloat << p.f << ": " << m.value;
        EXPECT_EQ(twoDecimalText(m.value), p.text) << p.f;
    }
}

// The windscreen line is PolyBG30 f + PolyAG30 plus zero terms: here the
// fused result, rounded once, is another double.
TEST(NoContraction, TheFusedResultDiffers) {
    const double f = 578.53932584269694;
    EXPECT_NE(protectorCorrection(Protector::Gx30, f),
              std::fma(models::PolyBG30, f, models::PolyAG30));
    EXPECT_EQ(protectorCorrection(Protector::Gx30, f), 0x1.9999999999994p-6);
}
