/*
 * Pins down how a delimited row is cut into fields. The first test fixes the results of split on
 * literal inputs; the second then uses split as the reference for splitRow, so its expectations
 * are only as good as the first test's table.
 */
#include <gtest/gtest.h>

#include <string>

#include "xcf/split.h"

using vxcf::split;

TEST(Split, FieldIsReturnedOnlyWhenADelimiterFollows) {
    struct Case {
        const char* input;
        // One more than the field's position: 2 picks the first field, 3 the second. Values below
        // 2 give an empty string.
        int s;
        const char* expected;
    };
    const Case cases[] = {
        {"[HEAD];;", 2, "[HEAD]"},
        {"[HEAD];;", 3, ""},
        {"abc;def;", 3, "def"},
        {"abc;def", 3, ""},
        {"abc;def", 2, "abc"},
        {"abc", 2, ""},
        {"", 2, ""},
        {"", 3, ""},
        {"", 4, ""},
        {";x;", 2, ""},
        {";x;", 3, "x"},
        {"a;b;c;", 4, "c"},
        {"a;b;c;", 5, ""},
        {" 1.5 ;", 2, " 1.5 "},
        {";;", 3, ""},
        {"abc;", 1, ""},
        {"abc;", 0, ""},
        {"a;b;c;", -3, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(split(c.input, ';', c.s), c.expected) << '"' << c.input << "\" s=" << c.s;
}

TEST(Split, RowFieldsReadTheRowWithOneDelimiterAppended) {
    const char* rows[] = {"1000;0.12;3.4", "1000;0.12;3.4;", "1000;0.12", "1000", "", ";;",
                          "a;b;c;d;e",     " 20 ; -1 ;"};
    for (const char* row : rows) {
        // Without the added delimiter split would drop an unterminated last field: 3.4 in
        // "1000;0.12;3.4" is found only once a ';' follows it.
        const std::string withDelimiter = std::string(row) + ";";
        const vxcf::RowFields fields = vxcf::splitRow(row);
        EXPECT_EQ(fields.freq, split(withDelimiter, ';', 2)) << row;
        EXPECT_EQ(fields.magn, split(withDelimiter, ';', 3)) << row;
        EXPECT_EQ(fields.phase, split(withDelimiter, ';', 4)) << row;
    }
}
