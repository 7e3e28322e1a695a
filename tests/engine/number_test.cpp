#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <limits>
#include <locale>

#include "error_of.h"
#include "xcf/error.h"
#include "xcf/number.h"

using namespace vxcf;
using vxcf::test::errorOf;


TEST(Number, ValidTexts) {
    struct Case {
        const char* text;
        double value;
    };
    const Case cases[] = {
        {" 0.5", 0.5},   {"+1.25", 1.25}, {"-3", -3.0},      {"1e3", 1000.0},  {"1E-2", 0.01},
        {"2.", 2.0},     {".5", 0.5},     {"\t7\r", 7.0},    {"-0", -0.0},     {"1e-400", 0.0},
        {"00012.50", 12.5}, {"12345678901234567890123", 12345678901234567890123.0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(parseFloat(c.text), c.value) << c.text;
        EXPECT_EQ(static_cast<double>(parseExtended(c.text)), c.value) << c.text;
    }
}

TEST(Number, InvalidTextsNameTheFieldInQuotes) {
    const char* cases[] = {"1,5", "0.5 dB", "", "-", "+", ".", "nan", "inf", "1e", "1e+",
                           "0x10", "1.2.3", "1 000", "1e400", "--1", "e5", "\xC2\xA0"};
    for (const char* text : cases)
        EXPECT_EQ(errorOf([&] { parseFloat(text); }), '"' + std::string(text) + "\" is an invalid float");
}

TEST(Number, NulInTheFieldDoesNotCutTheMessage) {
    EXPECT_EQ(errorOf([] { parseFloat(std::string_view("2\0x", 3)); }), "\"2\xEF\xBF\xBDx\" is an invalid float");
}

TEST(Number, ExtendedReadsTheNearest80BitValue) {
    // 0.1 in extended precision lies closer to one tenth than the double does.
    EXPECT_NE(parseExtended("0.1"), static_cast<long double>(0.1));
    EXPECT_EQ(parseExtended("0.1"), 1.0L / 10.0L);
    EXPECT_EQ(parseExtended("-1.50"), -1.5L);
    EXPECT_EQ(parseExtended("123456.78"), 12345678.0L / 100.0L);
    EXPECT_EQ(parseExtended("1234567890.1234567890123"),
              std::strtold("1234567890.1234567890123", nullptr));
}

TEST(Number, ParsingIgnoresTheProcessLocale) {
    // A locale with a decimal comma, where one is installed.
    for (const char* name : {"de_DE.UTF-8", "fr_FR.UTF-8", "de_DE"}) {
        if (std::setlocale(LC_ALL, name)) break;
    }
    EXPECT_EQ(parseFloat("1.5"), 1.5);
    EXPECT_EQ(errorOf([] { parseFloat("1,5"); }), "\"1,5\" is an invalid float");
    std::setlocale(LC_ALL, "C");
}

TEST(Number, Int32) {
    EXPECT_EQ(parseInt32("300135"), 300135);
    EXPECT_EQ(parseInt32("-17"), -17);
    EXPECT_EQ(parseInt32("2147483647"), 2147483647);
    EXPECT_EQ(parseInt32("-2147483648"), std::numeric_limits<std::int32_t>::min());
    for (const char* text : {"2147483648", "-2147483649", "300135.5", "1E15", "", "-", "99999999999999"})
        EXPECT_EQ(errorOf([&] { parseInt32(text); }), '"' + std::string(text) + "\" is an invalid integer");
}
