// The per-row record of a conversion: what a plot of the response reads.
#include <gtest/gtest.h>

#include "convert/converter.h"
#include "xcf/error.h"
#include "xcf/text_lines.h"
#include "xcf_builder.h"

using namespace vxcf;
using vxcf::test::XcfBuilder;

namespace {

XcfBuilder withRows(std::vector<std::string> rows) {
    XcfBuilder b;
    b.check = "0";
    b.rows = std::move(rows);
    return b;
}

void expectRow(const RowValues& r, double f, double file, double converted) {
    EXPECT_EQ(r.frequency, f);
    EXPECT_EQ(r.magnitude, file);
    EXPECT_EQ(r.converted, converted) << "at " << f << " Hz";
}

} // namespace

// The converted value is the one of the text in the file: the file's own
// text where no correction applies, else the two-decimal text (rounded once,
// after all corrections), whatever the decimal separator.
TEST(RowValues, RecordTheMagnitudesAsWritten) {
    const XcfBuilder b =
        withRows({"100;-0.123;1", "0;1.5;0", "-20;0.5;0", "10000;0.50;2", "1000.5;-0.004"});
    ConversionOptions o;
    o.decimal = DecimalSeparator::Comma;
    o.corrections.field = FieldType::Diffuse;
    o.corrections.protector = Protector::Gx30;
    Conversion c;
    convert(TextLines::fromBytes(b.text()), o, c, RecordRows::Yes);

    ASSERT_EQ(c.rowValues.size(), c.rows);
    ASSERT_EQ(c.rowValues.size(), 5u);
    expectRow(c.rowValues[0], 100, -0.123, -0.123); // at or below 500 Hz the default keeps the text
    expectRow(c.rowValues[1], 0, 1.5, 1.5);         // rows at and below 0 Hz are recorded too
    expectRow(c.rowValues[2], -20, 0.5, 0.5);
    expectRow(c.rowValues[3], 10000, 0.5, -3.81); // -3.80581 written as -3,81
    expectRow(c.rowValues[4], 1000.5, -0.004, -0.01);
    EXPECT_NE(c.output.find("10000\t-3,81\r\n"), std::string::npos) << c.output;

    // With a phantom-power curve the rows at and below 500 Hz carry two decimals too.
    o.corrections.phantom = PhantomLoad::P48_6k8_OpenCircuit;
    convert(TextLines::fromBytes(withRows({"100;-0.25"}).text()), o, c, RecordRows::Yes);
    ASSERT_EQ(c.rowValues.size(), 1u);
    expectRow(c.rowValues[0], 100, -0.25, -0.24);
}

TEST(RowValues, NotRecordedUnlessAsked) {
    Conversion c;
    convert(TextLines::fromBytes(withRows({"100;1", "200;2"}).text()), {}, c);
    EXPECT_EQ(c.rows, 2u);
    EXPECT_TRUE(c.rowValues.empty());
    // A run that records after one that did not starts afresh, and so does the next one.
    convert(TextLines::fromBytes(withRows({"100;1", "200;2"}).text()), {}, c, RecordRows::Yes);
    EXPECT_EQ(c.rowValues.size(), 2u);
    convert(TextLines::fromBytes(withRows({"300;3"}).text()), {}, c, RecordRows::Yes);
    ASSERT_EQ(c.rowValues.size(), 1u);
    expectRow(c.rowValues[0], 300, 3, 3);
}

// A bad row stops the run: the record holds the rows before it, as the output does.
TEST(RowValues, StopAtABadRowWithTheRowsBeforeIt) {
    Conversion c;
    EXPECT_THROW(convert(TextLines::fromBytes(withRows({"100;1", "200;2", "300;abc"}).text()), {},
                         c, RecordRows::Yes),
                 Error);
    EXPECT_EQ(c.rows, 2u);
    ASSERT_EQ(c.rowValues.size(), 2u);
    expectRow(c.rowValues[1], 200, 2, 2);
}
