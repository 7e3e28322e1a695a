// The engine's extended precision: known bit patterns that hold on every
// platform, and, where long double is the x87 80-bit format, the same
// operations checked against the hardware bit for bit.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>

#include "x87_oracle.h"
#include "xcf/extended.h"
#include "xcf/wide_ops.h"

using vxcf::Extended;
using vxcf::test::bits;
using vxcf::test::show;

namespace {

Extended read(const std::string& text) {
    return Extended::fromDecimal(text).value;
}

constexpr std::uint64_t kTop = std::uint64_t{1} << 63;
const Extended kInfinity = bits(false, 0x7FFF, kTop);

struct ReadCase {
    const char* text;
    Extended expected;
    bool overflow = false, underflow = false;
};
const ReadCase kReads[] = {
    {"0.1", bits(false, 0x3FFB, 0xCCCCCCCCCCCCCCCD)},
    {"-1.50", bits(true, 0x3FFF, 0xC000000000000000)},
    {"123456.78", bits(false, 0x400F, 0xF12063D70A3D70A4)},
    {"1234567890.1234567890123", bits(false, 0x401D, 0x932C05A43F35BA6F)},
    {"300134.99999999999", bits(false, 0x4011, 0x928CDFFFFFFFFEA0)},
    {"1e-400", bits(false, 0x3ACE, 0x95FE7E07C91EFAFA)},
    {"-0", bits(true, 0, 0)},
    {"0.000e5000", bits(false, 0, 0)},
    // ties between neighbours decide by the even significand; any digit more breaks them
    {"18446744073709551617", bits(false, 0x403F, kTop)},
    {"18446744073709551619", bits(false, 0x403F, kTop | 2)},
    {"18446744073709551617.0000000000000000000000001", bits(false, 0x403F, kTop | 1)},
    // largest finite value, and beyond it
    {"1.18973149535723176502e4932", bits(false, 0x7FFE, ~std::uint64_t{0})},
    {"1.2e4932", kInfinity, true},
    {"1e99999", kInfinity, true},
    // smallest normal, subnormals, and below the smallest subnormal
    {"3.3621031431120935063e-4932", bits(false, 1, kTop)},
    {"1e-4940", bits(false, 0, 0x0000000663278E62), false, true},
    {"3.6e-4951", bits(false, 0, 1), false, true},
    {"1.9e-4951", bits(false, 0, 1), false, true},
    {"1.8e-4951", bits(false, 0, 0), false, true},
    {"1e-99999", bits(false, 0, 0), false, true},
};

struct SumCase {
    const char *a, *b;
    Extended expected;
};
const SumCase kSums[] = {
    {"0.1", "0.2", bits(false, 0x3FFD, 0x999999999999999A)},
    {"0.1", "-0.1", bits(false, 0, 0)}, // cancels to +0
    {"-0", "-0", bits(true, 0, 0)},
    {"1", "1e-19", bits(false, 0x3FFF, kTop | 1)},            // just above half a unit: rounds up
    {"18446744073709551616", "1", bits(false, 0x403F, kTop)}, // tie, kept even
    {"18446744073709551616", "3", bits(false, 0x403F, kTop | 2)}, // tie, rounded to even
    {"-18446744073709551616", "0.75", bits(true, 0x403E, ~std::uint64_t{0})},
    {"1e-4940", "1e-4940", bits(false, 0, 0x0000000CC64F1CC4)},
    {"3.3621031431120935063e-4932", "-3.6451995318824746025e-4951",
     bits(false, 0, ~std::uint64_t{0} >> 1)},
    {"1.1e4932", "1.1e4932", kInfinity},
};

struct HundredfoldCase {
    const char* a;
    Extended expected;
};
const HundredfoldCase kHundredfolds[] = {
    {"3001.35", bits(false, 0x4011, 0x928CE00000000000)},
    {"1e-4940", bits(false, 0, 0x0000027EBB739E48)},
    {"1e4931", kInfinity},
    {"-0", bits(true, 0, 0)},
};

struct DigitsCase {
    const char* value;
    const char* digits;
    int point;
};
const DigitsCase kDigits[] = {
    {"1234567890123455", "123456789012346", 16}, // ties at the 15th digit go to even
    {"1234567890123465", "123456789012346", 16},
    {"617283945061727.5", "617283945061728", 15},
    {"999999999999999.5", "1", 16},
    {"300134.99999999999", "300135", 6},
    {"12300.5", "123005", 5},
    {"0", "0", 1},
    {"1e-4940", "999999999996053", -4940}, // a subnormal keeps fewer significant bits
    {"1.18973149535723176502e4932", "118973149535723", 4933},
};

} // namespace

TEST(Extended, ReadsTheNearestValue) {
    for (const ReadCase& c : kReads) {
        const Extended::Reading r = Extended::fromDecimal(c.text);
        EXPECT_EQ(show(r.value), show(c.expected)) << c.text;
        EXPECT_EQ(r.overflow, c.overflow) << c.text;
        EXPECT_EQ(r.underflow, c.underflow) << c.text;
    }
    // The quick form of the same numbers agrees with the general reading.
    EXPECT_EQ(Extended::fromScaled(false, 12345678, 2), read("123456.78"));
    EXPECT_EQ(Extended::fromScaled(true, 150, 2), read("-1.50"));
    EXPECT_EQ(Extended::fromScaled(false, 12345678901234567890u, 19),
              read("1.2345678901234567890"));
}

TEST(Extended, SumsAndHundredfoldRoundToNearestEven) {
    for (const SumCase& c : kSums) {
        EXPECT_EQ(show(read(c.a) + read(c.b)), show(c.expected)) << c.a << " + " << c.b;
        EXPECT_EQ(show(read(c.b) + read(c.a)), show(c.expected)) << c.b << " + " << c.a;
    }
    for (const HundredfoldCase& c : kHundredfolds)
        EXPECT_EQ(show(read(c.a).times100()), show(c.expected)) << c.a;
}

// The 64-bit-halves forms that WebAssembly uses against the compiler's own
// 128-bit operations: every shift count at the word edges, products at the
// limits, then seeded random operands.
TEST(Extended, WideOperationsOnHalvesMatchTheCompilers) {
    namespace w = vxcf::detail;
    const w::u128 one = 1, top = w::u128{1} << 127, all = ~w::u128{0};
    const w::u128 mixed = w::halves::join(0x8000000000000001u, 0xFEDCBA9876543210u);
    for (const w::u128 v : {w::u128{0}, one, top, all, mixed})
        for (unsigned n = 0; n < 128; ++n) {
            EXPECT_TRUE(w::halves::shiftLeft(v, n) == v << n) << n;
            EXPECT_TRUE(w::halves::shiftRight(v, n) == v >> n) << n;
        }
    const std::uint64_t edges[] = {
        0, 1, 0xFFFFFFFFu, 0x100000000u, 0xFFFFFFFFFFFFFFFFu, 0x8000000000000000u};
    for (const std::uint64_t a : edges)
        for (const std::uint64_t b : edges)
            EXPECT_TRUE(w::halves::product(a, b) == w::u128{a} * b) << a << " * " << b;
    std::mt19937_64 random(20261216);
    for (int i = 0; i < 10000; ++i) {
        const std::uint64_t a = random(), b = random();
        const w::u128 v = w::halves::join(a, b);
        const auto n = static_cast<unsigned>(random() % 128);
        ASSERT_TRUE(w::halves::product(a, b) == w::u128{a} * b) << a << " * " << b;
        ASSERT_TRUE(w::halves::shiftLeft(v, n) == v << n);
        ASSERT_TRUE(w::halves::shiftRight(v, n) == v >> n);
        ASSERT_TRUE(w::productLow(v, b) == v * b);
        ASSERT_TRUE(w::lowBits128(v, n) == (v & ((w::u128{1} << n) - 1)));
    }
}

TEST(Extended, FifteenSignificantDigits) {
    for (const DigitsCase& c : kDigits) {
        const Extended::Digits d = read(c.value).significantDigits15();
        EXPECT_EQ(d.digits, c.digits) << c.value;
        EXPECT_EQ(d.point, c.point) << c.value;
    }
}

#ifdef VXCF_TEST_HAS_X87

#include <charconv>

namespace {

using vxcf::test::x87Hundredfold;
using vxcf::test::x87Read;
using vxcf::test::x87Sum;

// "d.dddddddddddddde+x" as the standard library writes 15 significant digits.
std::string x87Digits15(const Extended& a) {
    char buf[64];
    const auto r = std::to_chars(buf, buf + sizeof buf, vxcf::test::toX87(a),
                                 std::chars_format::scientific, 14);
    return std::string(buf, r.ptr);
}

std::string digits15(const Extended& a) {
    const Extended::Digits d = a.significantDigits15();
    std::string rest = d.digits.substr(1);
    rest.resize(14, '0');
    const int exponent = a.isZero() ? 0 : d.point - 1;
    char buf[64];
    std::snprintf(buf, sizeof buf, "%s%c.%se%c%02d", a.negative() ? "-" : "", d.digits[0],
                  rest.c_str(), exponent < 0 ? '-' : '+', exponent < 0 ? -exponent : exponent);
    return buf;
}

// Random values over the whole range, with the subnormals and the region
// around 1 drawn more often than their share.
Extended randomExtended(std::mt19937_64& g) {
    std::uint64_t m = g();
    switch (g() % 4) {
    case 0:
        return bits(g() % 2, static_cast<std::uint16_t>(1 + g() % 0x7FFE), m | kTop);
    case 1:
        return bits(g() % 2, 0, m >> (1 + g() % 63));
    case 2:
        return bits(g() % 2, static_cast<std::uint16_t>(0x3FFF - 100 + g() % 200), m | kTop);
    default:
        return bits(g() % 2, static_cast<std::uint16_t>(0x3FFF - 10 + g() % 20), m | kTop);
    }
}

// A decimal text of 1 to 40 digits with a point somewhere and an exponent
// that lands anywhere from the subnormals to beyond the largest value.
std::string randomDecimal(std::mt19937_64& g) {
    const int digits = 1 + static_cast<int>(g() % (g() % 4 == 0 ? 40 : 20));
    const int point = static_cast<int>(g() % static_cast<std::uint64_t>(digits + 1));
    std::string s = g() % 2 ? "-" : "";
    for (int i = 0; i < digits; ++i) {
        if (i == point) s += '.';
        s += static_cast<char>('0' + g() % 10);
    }
    static const int ranges[][2] = {{-4960, 4940}, {-100, 100}, {-4970, -4920}, {4920, 4940}};
    const auto& r = ranges[g() % 4];
    return s + "e" +
           std::to_string(r[0] + static_cast<int>(g() % static_cast<std::uint64_t>(r[1] - r[0])));
}

} // namespace

TEST(ExtendedOnX87, TablesHoldOnTheHardware) {
    for (const ReadCase& c : kReads) {
        bool rangeError = false;
        EXPECT_EQ(show(x87Read(c.text, &rangeError)), show(c.expected)) << c.text;
        EXPECT_EQ(rangeError, c.overflow || c.underflow) << c.text;
    }
    for (const SumCase& c : kSums)
        EXPECT_EQ(show(x87Sum(x87Read(c.a), x87Read(c.b))), show(c.expected))
            << c.a << " + " << c.b;
    for (const HundredfoldCase& c : kHundredfolds)
        EXPECT_EQ(show(x87Hundredfold(x87Read(c.a))), show(c.expected)) << c.a;
    for (const DigitsCase& c : kDigits)
        EXPECT_EQ(digits15(read(c.value)), x87Digits15(read(c.value))) << c.value;
}

TEST(ExtendedOnX87, RandomOperationsMatchBitForBit) {
    std::mt19937_64 g(20261216);
    for (int i = 0; i < 20000; ++i) {
        const Extended a = randomExtended(g);
        Extended b = randomExtended(g);
        if (i % 3 == 0 && a.exponent() > 80) // nearly cancelling: b close to -a
            b = bits(!a.negative(), static_cast<std::uint16_t>(a.exponent() - g() % 70),
                     a.significand() ^ (g() & 0xFFFFF));
        ASSERT_EQ(show(a + b), show(x87Sum(a, b))) << show(a) << " + " << show(b);
        ASSERT_EQ(show(a.times100()), show(x87Hundredfold(a))) << show(a);
    }
    for (int i = 0; i < 20000; ++i) {
        const bool negative = g() % 2;
        const std::uint64_t m = g() >> (g() % 64);
        const auto fraction = static_cast<unsigned>(g() % 20);
        const std::string text = std::to_string(m) + "e-" + std::to_string(fraction);
        ASSERT_EQ(show(Extended::fromScaled(negative, m, fraction)),
                  show(x87Read((negative ? "-" : "") + text)))
            << text;
    }
    for (int i = 0; i < 3000; ++i) {
        const std::string text = randomDecimal(g);
        bool rangeError = false;
        const Extended expected = x87Read(text, &rangeError);
        const Extended::Reading r = Extended::fromDecimal(text);
        ASSERT_EQ(show(r.value), show(expected)) << text;
        ASSERT_EQ(r.overflow || r.underflow, rangeError) << text;
    }
    for (int i = 0; i < 1000; ++i) {
        const Extended a = randomExtended(g);
        ASSERT_EQ(digits15(a), x87Digits15(a)) << show(a);
    }
}

#else

TEST(ExtendedOnX87, TablesHoldOnTheHardware) {
    GTEST_SKIP() << "long double is not the x87 80-bit format here";
}

#endif
