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
        {" 0.5", 0.5},   {"+1.25", 1.25},    {"-3", -3.0},
        {"1e3", 1000.0}, {"1E-2", 0.01},     {"2.", 2.0},
        {".5", 0.5},     {"\t7\r", 7.0},     {"-0", -0.0},
        {"1e-400", 0.0}, {"00012.50", 12.5}, {"12345678901234567890123", 12345678901234567890123.0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(parseFloat(c.text), c.value) << c.text;
        // The extended reading takes the same syntax; its value is the type's own reading.
        std::string_view t = c.text;
        t = t.substr(t.find_first_not_of(" \t\r"));
        t = t.substr(0, t.find_last_not_of(" \t\r") + 1);
        EXPECT_EQ(parseExtended(c.text), Extended::fromDecimal(t).value) << c.text;
    }
}

TEST(Number, InvalidTextsNameTheFieldInQuotes) {
    const char* cases[] = {"1,5",   "0.5 dB", "",    "-",   "+",       ".",
                           "nan",   "inf",    "1e",  "1e+", "0x10",    "1.2.3",
                           "1 000", "1e400",  "--1", "e5",  "\xC2\xA0"};
    for (const char* text : cases)
        EXPECT_EQ(errorOf([&] { parseFloat(text); }),
                  '"' + std::string(text) + "\" is an invalid float");
}

TEST(Number, NulInTheFieldDoesNotCutTheMessage) {
    EXPECT_EQ(errorOf([] { parseFloat(std::string_view("2\0x", 3)); }),
              "\"2\xEF\xBF\xBDx\" is an invalid float");
}

TEST(Number, ExtendedReadsTheNearestValue) {
    // The quick path and the general one (blanks, exponents, long digit strings).
    EXPECT_EQ(parseExtended("0.1"), Extended::fromBits(false, 0x3FFB, 0xCCCCCCCCCCCCCCCD));
    EXPECT_EQ(parseExtended(" 0.1 "), Extended::fromBits(false, 0x3FFB, 0xCCCCCCCCCCCCCCCD));
    EXPECT_EQ(parseExtended("-1.50"), Extended::fromBits(true, 0x3FFF, 0xC000000000000000));
    EXPECT_EQ(parseExtended("-15e-1"), Extended::fromBits(true, 0x3FFF, 0xC000000000000000));
    EXPECT_EQ(parseExtended("1234567890.1234567890123"),
              Extended::fromBits(false, 0x401D, 0x932C05A43F35BA6F));
    // Too small for a normal value reads as zero, too large is no number.
    EXPECT_EQ(parseExtended("1e-4940"), Extended());
    EXPECT_EQ(parseExtended("-1e-4940"), Extended::fromBits(true, 0, 0));
    EXPECT_EQ(errorOf([] { parseExtended("1.2e4932"); }), "\"1.2e4932\" is an invalid float");
}

TEST(Number, DoublesReadCorrectlyRoundedToTheEdgesOfTheRange) {
    EXPECT_EQ(parseFloat("1.7976931348623158e308"), 1.7976931348623157e308);
    EXPECT_EQ(errorOf([] { parseFloat("1.7976931348623159e308"); }),
              "\"1.7976931348623159e308\" is an invalid float");
    EXPECT_EQ(parseFloat("4.9e-324"), 4.9406564584124654e-324); // the smallest subnormal
    EXPECT_EQ(parseFloat("2.4e-324"), 0.0);
    EXPECT_EQ(parseFloat("0.1000000000000000055511151231257827021181583404541015625"), 0.1);
    EXPECT_EQ(parseFloat(".5"), 0.5);
    EXPECT_EQ(parseFloat("5."), 5.0);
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
    for (const char* text :
         {"2147483648", "-2147483649", "300135.5", "1E15", "", "-", "99999999999999"})
        EXPECT_EQ(errorOf([&] { parseInt32(text); }),
                  '"' + std::string(text) + "\" is an invalid integer");
}
