#include <gtest/gtest.h>

#include <string>

#include "xcf/split.h"

using vxcf::rowField;
using vxcf::split;

TEST(Split, FieldIsReturnedOnlyWhenADelimiterFollows) {
    struct Case {
        const char* input;
        int s;
        const char* expected;
    };
    const Case cases[] = {
        {"[HEAD];;", 2, "[HEAD]"}, {"[HEAD];;", 3, ""},  {"abc;def;", 3, "def"},
        {"abc;def", 3, ""},        {"abc;def", 2, "abc"}, {"abc", 2, ""},
        {"", 2, ""},               {"", 3, ""},          {"", 4, ""},
        {";x;", 2, ""},            {";x;", 3, "x"},      {"a;b;c;", 4, "c"},
        {"a;b;c;", 5, ""},         {" 1.5 ;", 2, " 1.5 "}, {";;", 3, ""},
        {"abc;", 1, ""},           {"abc;", 0, ""},      {"a;b;c;", -3, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(split(c.input, ';', c.s), c.expected) << '"' << c.input << "\" s=" << c.s;
}

TEST(Split, RowFieldReadsTheRowWithOneDelimiterAppended) {
    const char* rows[] = {"1000;0.12;3.4", "1000;0.12;3.4;", "1000;0.12", "1000", "", ";;",
                          "a;b;c;d;e", " 20 ; -1 ;"};
    for (const char* row : rows) {
        std::string withDelimiter = std::string(row) + ";";
        for (int field = 1; field <= 5; ++field)
            EXPECT_EQ(rowField(row, field), split(withDelimiter, ';', field + 1))
                << '"' << row << "\" field " << field;
        vxcf::RowFields fields = vxcf::splitRow(row);
        EXPECT_EQ(fields.freq, rowField(row, 1)) << row;
        EXPECT_EQ(fields.magn, rowField(row, 2)) << row;
        EXPECT_EQ(fields.phase, rowField(row, 3)) << row;
    }
}
