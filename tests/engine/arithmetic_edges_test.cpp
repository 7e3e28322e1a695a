// The rare edges of the engine's arithmetic that random operands almost
// never reach: a rounding that carries out of the 64-bit significand, the
// borrow owed to a remainder lost below the wider operand, a decimal exactly
// halfway between two extended values, and a 17th-digit tie in the
// two-decimal text. The tables hold the expected bits on every platform;
// where the x87 exists it confirms the extended rows.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "corrections/two_decimal.h"
#include "x87_oracle.h"
#include "xcf/extended.h"

using vxcf::Extended;
using vxcf::test::bits;
using vxcf::test::show;

namespace {

constexpr std::uint64_t kTop = std::uint64_t{1} << 63;
constexpr std::uint64_t kAllOnes = ~std::uint64_t{0};
const Extended kInfinity = bits(false, 0x7FFF, kTop);

struct SumCase {
    const char* what;
    Extended a, b, expected;
};
const SumCase kSums[] = {
    // 2 - 2^-63 is the largest value below 2; its half unit is 2^-64.
    {"carry on a tie, odd kept", bits(false, 0x3FFF, kAllOnes), bits(false, 0x3FBF, kTop),
     bits(false, 0x4000, kTop)},
    {"carry above half", bits(false, 0x3FFF, kAllOnes), bits(false, 0x3FBF, kTop | 1),
     bits(false, 0x4000, kTop)},
    {"no carry below half", bits(false, 0x3FFF, kAllOnes), bits(false, 0x3FBE, kAllOnes),
     bits(false, 0x3FFF, kAllOnes)},
    {"carry on negatives", bits(true, 0x3FFF, kAllOnes), bits(true, 0x3FBF, kTop),
     bits(true, 0x4000, kTop)},
    {"carry at the top of the range overflows", bits(false, 0x7FFE, kAllOnes),
     bits(false, 0x7FBE, kTop), kInfinity},
    {"no carry at the top below half", bits(false, 0x7FFE, kAllOnes), bits(false, 0x7FBD, kAllOnes),
     bits(false, 0x7FFE, kAllOnes)},
    // 1 - (2^-65 + 2^-128): the difference lies just below the tie
    // 1 - 2^-65 once the lost low bit of the smaller operand is owed.
    {"borrow keeps below a tie", bits(false, 0x3FFF, kTop), bits(true, 0x3FBE, kTop | 1),
     bits(false, 0x3FFE, kAllOnes)},
    // 1.5 - (2^-64 + 2^-127): the same below the tie 1.5 - 2^-64.
    {"borrow keeps below a tie, no renormalising", bits(false, 0x3FFF, 0xC000000000000000),
     bits(true, 0x3FBF, kTop | 1), bits(false, 0x3FFF, 0xBFFFFFFFFFFFFFFF)},
    {"exact tie in a difference goes to even", bits(false, 0x3FFF, 0xC000000000000000),
     bits(true, 0x3FBF, kTop), bits(false, 0x3FFF, 0xC000000000000000)},
    {"exact tie in a difference goes to even, odd side", bits(false, 0x3FFF, 0xC000000000000001),
     bits(true, 0x3FBF, kTop), bits(false, 0x3FFF, 0xC000000000000000)},
};

// 0xA3D70A3D70A3D70A * 100 = 2^70 - 24: its top 64 bits round up to 2^64.
constexpr std::uint64_t kJustBelowHundredth = 0xA3D70A3D70A3D70A;
struct HundredfoldCase {
    Extended a, expected;
};
const HundredfoldCase kHundredfolds[] = {
    {bits(false, 0x3FFF, kJustBelowHundredth), bits(false, 0x4006, kTop)},
    {bits(true, 0x3FFF, kJustBelowHundredth), bits(true, 0x4006, kTop)},
    {bits(false, 0x7FF7, kJustBelowHundredth), bits(false, 0x7FFE, kTop)},
    {bits(false, 0x7FF8, kJustBelowHundredth), kInfinity},
    {bits(false, 0x3FFF, kJustBelowHundredth - 1), bits(false, 0x4005, kAllOnes - 1)},
};

struct ReadCase {
    const char* text;
    Extended expected;
};
const ReadCase kReads[] = {
    // rounding up carries out of the significand
    {"18446744073709551615.5", bits(false, 0x403F, kTop)}, // 2^64 - 1/2: tie, odd kept
    {"18446744073709551614.5", bits(false, 0x403E, 0xFFFFFFFFFFFFFFFE)}, // tie, even kept
    {"1.99999999999999999995", bits(false, 0x4000, kTop)},
    {"-1.99999999999999999995", bits(true, 0x4000, kTop)},
    // exact ties met in the long division (a fraction, however written)
    {"18446744073709551617.0", bits(false, 0x403F, kTop)},
    {"18446744073709551619.0", bits(false, 0x403F, kTop | 2)},
    {"1844674407370955161.90e1", bits(false, 0x403F, kTop | 2)},
    {"1.0000000000000000000542101086242752217003726400434970855712890625", // 1 + 2^-64
     bits(false, 0x3FFF, kTop)},
    {"1.0000000000000000001626303258728256651011179201304912567138671875", // 1 + 3 * 2^-64
     bits(false, 0x3FFF, kTop | 2)},
    {"-1.0000000000000000001626303258728256651011179201304912567138671875",
     bits(true, 0x3FFF, kTop | 2)},
    // a digit either side of the tie decides
    {"1.00000000000000000005421010862427522170037264004349708557128906250000001",
     bits(false, 0x3FFF, kTop | 1)},
    {"1.00000000000000000005421010862427522170037264004349708557128906249999999",
     bits(false, 0x3FFF, kTop)},
};

} // namespace

TEST(ExtendedEdges, SumsCarryAndBorrow) {
    for (const SumCase& c : kSums) {
        EXPECT_EQ(show(c.a + c.b), show(c.expected)) << c.what;
        EXPECT_EQ(show(c.b + c.a), show(c.expected)) << c.what << ", operands swapped";
    }
}

TEST(ExtendedEdges, HundredfoldCarries) {
    for (const HundredfoldCase& c : kHundredfolds)
        EXPECT_EQ(show(c.a.times100()), show(c.expected)) << show(c.a);
}

TEST(ExtendedEdges, DecimalsAtTiesAndCarries) {
    for (const ReadCase& c : kReads) {
        const Extended::Reading r = Extended::fromDecimal(c.text);
        EXPECT_EQ(show(r.value), show(c.expected)) << c.text;
        EXPECT_FALSE(r.overflow || r.underflow) << c.text;
    }
}

#ifdef VXCF_TEST_HAS_X87

TEST(ExtendedEdgesOnX87, TablesHoldOnTheHardware) {
    using namespace vxcf::test;
    for (const SumCase& c : kSums)
        EXPECT_EQ(show(x87Sum(c.a, c.b)), show(c.expected)) << c.what;
    for (const HundredfoldCase& c : kHundredfolds)
        EXPECT_EQ(show(x87Hundredfold(c.a)), show(c.expected)) << show(c.a);
    for (const ReadCase& c : kReads)
        EXPECT_EQ(show(x87Read(c.text)), show(c.expected)) << c.text;
}

#else

TEST(ExtendedEdgesOnX87, TablesHoldOnTheHardware) {
    GTEST_SKIP() << "long double is not the x87 80-bit format here";
}

#endif

// Doubles whose exact expansion has 18 significant digits, ending in 5: the
// 17-digit string ties. From 2^49 on these lie where the 17th digit is the
// second decimal or the first, so the tie decides the text itself.
TEST(TwoDecimalEdges, TieAtTheSeventeenthDigitGoesToEven) {
    struct Case {
        double value;
        const char* text;
    };
    const Case cases[] = {
        {562949953421312.125, "562949953421312.12"}, // ...1212|5: 2 is even, cut
        {562949953421312.375, "562949953421312.38"}, // ...1237|5: 7 is odd, up
        {-562949953421312.375, "-562949953421312.38"},
        {562949953421312.625, "562949953421312.62"},
        {999999999999999.875, "999999999999999.88"},
        {1125899906842624.25, "1125899906842624.20"}, // the exact .25 is not kept
        {1125899906842624.75, "1125899906842624.80"},
        {-1999999999999999.75, "-1999999999999999.80"},
        // a 5 with more digits after it is no tie: up whatever the parity
        {100000000000000.265625, "100000000000000.27"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(vxcf::twoDecimalText(c.value), c.text) << std::hexfloat << c.value;
        EXPECT_EQ(vxcf::twoDecimalTextExact(c.value), c.text) << std::hexfloat << c.value;
    }
}
