#include <map>
#include <string>

#include <gtest/gtest.h>

#include "error_of.h"
#include "xcf/checksum.h"
#include "xcf/error.h"
#include "xcf/identification.h"
#include "xcf/sections.h"
#include "xcf/text_lines.h"
#include "xcf_builder.h"

using namespace vxcf;
using vxcf::detail::generalText15;
using vxcf::detail::hex32;
using vxcf::test::errorOf;
using vxcf::test::XcfBuilder;

namespace {
TextLines linesOf(const std::string& text) {
    return TextLines::fromBytes(text);
}

Extended read(const char* text) {
    return Extended::fromDecimal(text).value;
}

ChecksumCheck check(const XcfBuilder& b) {
    TextLines lines = linesOf(b.text());
    return checkFile(lines, scanSections(lines));
}
} // namespace

TEST(Sections, IndexIsTheLineAfterTheLastOccurrence) {
    TextLines lines = linesOf("junk\n[HEAD];;\na\n[DEVICE];;\n[CAPSULE];;\n[DEVICE];;\nx\n"
                              "[CALIBRATION];;\n[FRD];;\n");
    SectionIndex index = scanSections(lines);
    EXPECT_EQ(index.HEADpos, 2u);
    EXPECT_EQ(index.DEVICEpos, 6u); // the second marker counts
    EXPECT_EQ(index.CAPSULEpos, 5u);
    EXPECT_EQ(index.CALpos, 8u);
    EXPECT_EQ(index.FRDpos, 9u);
    EXPECT_EQ(index.AMBIENTpos, 0u); // optional markers may be absent
    EXPECT_EQ(index.USRpos, 0u);
}

TEST(Sections, MissingReadMarkerIsAnError) {
    for (const char* marker :
         {"[HEAD];;", "[DEVICE];;", "[CAPSULE];;", "[CALIBRATION];;", "[FRD];;"}) {
        XcfBuilder b;
        b.check = "0";
        b.omitMarkers = {marker};
        EXPECT_EQ(errorOf([&] { scanSections(linesOf(b.text())); }),
                  "missing section marker \"" + std::string(marker) + "\"");
    }
    XcfBuilder optional;
    optional.omitMarkers = {"[AMBIENT];;", "[USR];;"};
    EXPECT_TRUE(check(optional).valid());
}

TEST(Sections, MarkersMatchExactly) {
    for (const char* lookalike : {"[HEAD];; ", "[head];;", "[HEAD];", " [HEAD];;"}) {
        TextLines lines = linesOf(std::string(lookalike) +
                                  "\n[DEVICE];;\n[CAPSULE];;\n[CALIBRATION];;\n[FRD];;\n");
        EXPECT_EQ(errorOf([&] { scanSections(lines); }), "missing section marker \"[HEAD];;\"")
            << lookalike;
    }
}

TEST(Checksum, WorkedExample) {
    XcfBuilder b;
    b.rows = {"100;0.10;1", "200;-0.25;2", "300;1.50;3"};
    EXPECT_EQ(check(b).computed, "49467");
    b.rows = {};
    EXPECT_EQ(check(b).computed, "493E0");
}

TEST(Checksum, ComparedAsExactText) {
    XcfBuilder b;
    b.check = "493E0";
    EXPECT_TRUE(check(b).valid());
    for (const char* stored : {"493e0", "0493E0", " 493E0", "493E0 "}) {
        b.check = stored;
        EXPECT_FALSE(check(b).valid()) << stored;
    }
}

TEST(Checksum, NegativeTotalUsesEightDigitTwosComplement) {
    XcfBuilder b;
    b.micSer = "0";
    b.capSer = "0";
    b.rows = {"100;-0.05"};
    EXPECT_EQ(check(b).computed, "FFFFFFFB");
    EXPECT_EQ(hex32(-1), "FFFFFFFF");
    EXPECT_EQ(hex32(0), "0");
    EXPECT_EQ(hex32(2147483647), "7FFFFFFF");
}

TEST(Checksum, GeneralTextWith15Digits) {
    EXPECT_EQ(generalText15(read("300135.0")), "300135");
    EXPECT_EQ(generalText15(read("12300.5")), "12300.5");
    EXPECT_EQ(generalText15(read("-17.0")), "-17");
    EXPECT_EQ(generalText15(read("0.0")), "0");
    EXPECT_EQ(generalText15(read("300134.99999999999")), "300135"); // representation error absorbed
    EXPECT_EQ(generalText15(read("1e15")), "1E15");
    EXPECT_EQ(generalText15(read("-2.5e17")), "-2.5E17");
    EXPECT_EQ(generalText15(read("0.00001")), "0.00001");
    EXPECT_EQ(generalText15(read("0.000001234")), "1.234E-6");
    EXPECT_EQ(generalText15(read("999999999999999.7")), "1E15");
}

TEST(Checksum, Errors) {
    XcfBuilder b;
    b.rows = {"100;0.005"};
    EXPECT_EQ(errorOf([&] { check(b); }), "\"300000.5\" is an invalid integer");
    b.rows = {"100;30000000"};
    EXPECT_EQ(errorOf([&] { check(b); }), "\"3000300000\" is an invalid integer");
    b.rows = {"100;0.10", ""}; // a blank line after the last row
    EXPECT_EQ(errorOf([&] { check(b); }), "\"\" is an invalid float");
    b.rows = {"100;abc"};
    b.check = "0";
    try {
        check(b);
        FAIL();
    } catch (const Error& e) {
        EXPECT_STREQ(e.what(), "\"abc\" is an invalid float");
        EXPECT_EQ(e.line(), b.lines().size()); // the row's 1-based line
    }
    b.rows = {};
    b.micSer = "12a";
    EXPECT_EQ(errorOf([&] { check(b); }), "\"12a\" is an invalid float");
}

TEST(Checksum, ExtendedOverflowStopsTheCheck) {
    struct Case {
        const char *micSer, *capSer;
        std::vector<std::string> rows;
        std::size_t line; // 1-based line of the row at fault; 0 when no row is
    };
    const Case cases[] = {
        {"1000", "2000", {"100;1e4931"}, 0},                      // the hundredfold overflows
        {"1e4932", "1e4932", {"100;1e4932"}, 0},                  // the serials' sum overflows
        {"-1e4932", "-1e4932", {"100;1e4932", "200;1e4932"}, 36}, // the rows' sum overflows
    };
    for (const Case& c : cases) {
        XcfBuilder b;
        b.check = "0";
        b.micSer = c.micSer;
        b.capSer = c.capSer;
        b.rows = c.rows;
        try {
            check(b);
            ADD_FAILURE() << c.micSer << " " << c.rows.back();
        } catch (const Error& e) {
            EXPECT_STREQ(e.what(), "Floating point overflow") << c.micSer << " " << c.rows.back();
            EXPECT_EQ(e.line(), c.line) << c.micSer << " " << c.rows.back();
        }
    }
    XcfBuilder b; // beyond the largest value already as a text
    b.check = "0";
    b.rows = {"100;1.2e4932"};
    EXPECT_EQ(errorOf([&] { check(b); }), "\"1.2e4932\" is an invalid float");
}

TEST(Checksum, DuplicateDeviceMarkerDecidesTheSerial) {
    XcfBuilder b;
    b.check = "0";
    std::string text = b.text();
    text.insert(text.find("[CAPSULE];;"), "[DEVICE];;\r\nName;X;\r\nMan;Y;\r\nSerial;5000;\r\n");
    TextLines lines = linesOf(text);
    ChecksumCheck c = checkFile(lines, scanSections(lines));
    EXPECT_EQ(c.head.MICser, "5000");
    EXPECT_EQ(c.computed, hex32(700000));
}

TEST(Checksum, MismatchMessage) {
    EXPECT_EQ(
        checksumMismatchMessage("49467"),
        "CHECKSUM ERROR: CORRUPT OR INVALID XCF FORMAT FILE\r49467\r  *** PROGRAM TERMINATION ***");
    // The stored value is the file's text: a terminal escape in it is shown harmless.
    const std::string advice = checksumMismatchAdvice("4\x1b[2J\r\n7");
    EXPECT_EQ(
        advice.rfind("the file carries the checksum \"4?[2J??7\"; it will not be converted", 0), 0u)
        << advice;
}

TEST(Identification, TwentyFiveValuesAsTheyStand) {
    XcfBuilder b;
    b.micName = " <b>MIC</b> ";
    TextLines lines = linesOf(b.text());
    Identification id = readIdentification(lines, scanSections(lines));
    EXPECT_EQ(id.VERSION, "1.2");
    EXPECT_EQ(id.MICname, " <b>MIC</b> ");
    EXPECT_EQ(id.MICser, "1000");
    EXPECT_EQ(id.CAPname, "CAP-7");
    EXPECT_EQ(id.CAPser, "2000");
    EXPECT_EQ(id.MICCAPclass, "1");
    EXPECT_EQ(id.CALfac, "Lab 3");
    EXPECT_EQ(id.MICmV, "12.45");
    EXPECT_EQ(identificationFields().size(), 25u);
    EXPECT_STREQ(identificationFields()[24].name, "MICmV");
}

// The window and the page place each value by its group: every value in
// exactly one group, no name that is no value.
TEST(Identification, EveryValueStandsInOneGroup) {
    std::map<std::string, int> placed;
    for (const IdentificationGroup& group : identificationGroups()) {
        EXPECT_FALSE(group.values.empty()) << group.name;
        for (std::string_view name : group.values)
            ++placed[std::string(name)];
    }
    for (const IdentificationField& field : identificationFields())
        EXPECT_EQ(placed[field.name], 1) << field.name;
    EXPECT_EQ(placed.size(), identificationFields().size());
}

TEST(Identification, ShortSectionsAndMissingDelimiters) {
    XcfBuilder b;
    b.check = "0";
    std::string text = b.text();
    // the sensitivity line is missing: the next marker's empty field 2 is read
    text.erase(text.find("Sensitivity;12.45;\r\n"), 20);
    text.replace(text.find("Name;MIC-A1;"), 12, "Name;MIC-A1");
    TextLines lines = linesOf(text);
    Identification id = readIdentification(lines, scanSections(lines));
    EXPECT_EQ(id.MICmV, "");
    EXPECT_EQ(id.MICname, "");
}

TEST(Identification, LinesPastTheEndReadEmpty) {
    TextLines lines = linesOf("[HEAD];;\n[DEVICE];;\n[CAPSULE];;\n[CALIBRATION];;\n[FRD];;");
    Identification id = readIdentification(lines, scanSections(lines));
    EXPECT_EQ(id.MICmV, "");
    EXPECT_EQ(lines.line(1000000), "");
}
