// Rules of the reader that other tests only reach in passing: the number
// shapes the checksum itself accepts, the line an unreadable serial number
// is blamed on, every identification value with its caption, and a UTF-16
// file whose last byte has no partner.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "xcf/checksum.h"
#include "xcf/error.h"
#include "xcf/identification.h"
#include "xcf/number.h"
#include "xcf/sections.h"
#include "xcf/text_lines.h"
#include "xcf_builder.h"

using namespace vxcf;
using vxcf::test::XcfBuilder;

namespace {

// The checksum a file computes, or the error it stops with and its line.
struct Outcome {
    std::string text; // the computed hex, or the error message
    std::size_t line = 0;
};
Outcome checksumOf(const std::string& fileText) {
    try {
        const TextLines lines = TextLines::fromBytes(fileText);
        return {checkFile(lines, scanSections(lines)).computed, 0};
    } catch (const Error& e) {
        return {e.what(), e.line()};
    }
}

std::string invalidFloat(const std::string& text) {
    return '"' + text + "\" is an invalid float";
}

// A file with serials 0 and 0 and no rows, or with the one row given.
XcfBuilder zeroSerials() {
    XcfBuilder b;
    b.check = "0";
    b.micSer = "0";
    b.capSer = "0";
    return b;
}

} // namespace

// Every shape worth 1 gives the checksum of 100 ("64"), whether the text is
// a row's magnitude, a serial number, or read alone; every other shape is
// the invalid-float error of the field, on its line.
TEST(ReaderRules, ChecksumNumberShapes) {
    struct Case {
        const char* text;
        bool valid;
    };
    const Case cases[] = {
        {"1", true},      {"1e0", true},   {"1E0", true},    {"1e+0", true},   {"1e-0", true},
        {"10e-1", true},  {"0.1e1", true}, {".1E+1", true},  {"1.e0", true},   {"+1e00", true},
        {"100E-2", true}, {"1.", true},    {"1e", false},    {"1E", false},    {"1e+", false},
        {"1e-", false},   {"e1", false},   {".e1", false},   {"1e1.5", false}, {"1e1e1", false},
        {"1e+-1", false}, {"1e 1", false}, {"1 e1", false},  {"1ee1", false},  {"1.e", false},
        {"-1e+", false},  {".", false},    {"+.e+1", false}, {"1d1", false},   {"1e0x", false},
    };
    for (const Case& c : cases) {
        const std::string text = c.text;
        XcfBuilder row = zeroSerials();
        row.rows = {"100;" + text + ";0.5"};
        XcfBuilder serial = zeroSerials();
        serial.micSer = text;
        const Outcome asRow = checksumOf(row.text()), asSerial = checksumOf(serial.text());
        if (c.valid) {
            EXPECT_EQ(asRow.text, "64") << text;
            EXPECT_EQ(asSerial.text, "64") << text;
            EXPECT_EQ(parseExtended(text), parseExtended("1")) << text;
        } else {
            EXPECT_EQ(asRow.text, invalidFloat(text));
            EXPECT_EQ(asRow.line, row.lines().size()) << text; // the row, the file's last line
            EXPECT_EQ(asSerial.text, invalidFloat(text));
            EXPECT_EQ(asSerial.line, 9u) << text; // "Serial;...;" of the device section
        }
    }
}

// The error of an unreadable serial names the serial's own 1-based line,
// wherever the section stands; the rows are summed before the serials are
// read, and the microphone's serial before the capsule's.
TEST(ReaderRules, BadSerialNamesItsLine) {
    struct Case {
        const char *micSer, *capSer, *row;
        std::size_t junkLinesBefore;
        const char* message;
        std::size_t line;
    };
    const Case cases[] = {
        {"12a", "2000", "", 0, "\"12a\" is an invalid float", 9},
        {"1000", "", "", 0, "\"\" is an invalid float", 15},
        {"12a", "2000", "", 3, "\"12a\" is an invalid float", 12},
        {"1000", "x", "", 3, "\"x\" is an invalid float", 18},
        {"m", "c", "", 0, "\"m\" is an invalid float", 9},
        {"m", "2000", "100;r", 0, "\"r\" is an invalid float", 35},
    };
    for (const Case& c : cases) {
        XcfBuilder b;
        b.check = "0";
        b.micSer = c.micSer;
        b.capSer = c.capSer;
        if (*c.row) b.rows = {c.row};
        std::string junk;
        for (std::size_t i = 0; i < c.junkLinesBefore; ++i)
            junk += "junk;;\r\n";
        const Outcome o = checksumOf(junk + b.text());
        EXPECT_EQ(o.text, c.message) << c.micSer << " / " << c.capSer;
        EXPECT_EQ(o.line, c.line) << c.micSer << " / " << c.capSer;
    }
}

// All 25 values, in reading order, each with its label name, caption, unit
// and the text of its own line; every line of the fixture carries a value no
// other line has, so a value read from the wrong line shows.
TEST(ReaderRules, AllTwentyFiveIdentificationValues) {
    struct Row {
        const char *name, *caption, *unit, *value;
    };
    const Row expected[] = {
        {"VERSION", "File Version:", "", "1.2"},
        {"CHECK", "CalFile valid:", "", "49D40"},
        {"MICname", "Microphone name:", "", " MIC-A1 "},
        {"MICman", "Manufacturer:", "", "Vorlant"},
        {"MICser", "Mic Serial No.:", "", "1024"},
        {"MICpow", "Mic Pow, nominal:", "", "P48"},
        {"CAPname", "Capsule name:", "", "CAP-7"},
        {"CAPman", "Cap manufacturer:", "", "Vorlant Capsules"},
        {"CAPtype", "Capsule type:", "", "pressure"},
        {"CAPser", "Capsule Serial No.:", "", "2000"},
        {"CAPmV", "Capsule sensitivity:", "mV", "11.8"},
        {"CAPdir", "Directivity:", "", "omni"},
        {"CAPpol", "Technology:", "", "prepolarized"},
        {"MICCAPclass", "Microphone class:", "as per IEC 61672", "1"},
        {"CALfac", "Facility:", "", "Lab 3"},
        {"CALgps", "Facility (GPS):", "", "N47 E8"},
        {"CALper", "Person:", "", "A. Tester"},
        {"CALdate", "Date:", "yy-mm-dd", "26-12-01"},
        {"CALtemp", "Temperature:", "deg C", "23.0"},
        {"CALhum", "Humidity:", "% r.H.", "45"},
        {"CALmbar", "Pressure:", "mbar", "1013"},
        {"CALfreq", "Ref.Freq.:", "Hz", "1000"},
        {"CALspl", "Ref. SPL", "dBlin", "94"},
        {"CALpow", "Power::", "", "P48 6k8 1k"},
        {"MICmV", "Mic Sensitivity:", "mV", "12.45"},
    };
    XcfBuilder b;
    b.micName = " MIC-A1 ";
    b.micSer = "1024";
    std::vector<std::string> fileLines = b.lines();
    // The builder names both makers alike: the capsule's gets its own text.
    const auto capsule = std::find(fileLines.begin(), fileLines.end(), "[CAPSULE];;");
    const auto capMan = std::find(capsule, fileLines.end(), "Manufacturer;Vorlant;");
    ASSERT_NE(capMan, fileLines.end());
    *capMan = "Manufacturer;Vorlant Capsules;";
    std::string text;
    for (const std::string& l : fileLines)
        text += l + "\r\n";

    const TextLines lines = TextLines::fromBytes(text);
    const Identification id = readIdentification(lines, scanSections(lines));
    const auto& fields = identificationFields();
    ASSERT_EQ(fields.size(), std::size(expected));
    for (std::size_t i = 0; i < fields.size(); ++i) {
        EXPECT_STREQ(fields[i].name, expected[i].name) << i;
        EXPECT_STREQ(fields[i].caption, expected[i].caption) << expected[i].name;
        EXPECT_STREQ(fields[i].unit, expected[i].unit) << expected[i].name;
        EXPECT_EQ(id.*fields[i].value, expected[i].value) << expected[i].name;
    }
    // The named members are the same values the list reaches.
    EXPECT_EQ(id.MICman, "Vorlant");
    EXPECT_EQ(id.CAPman, "Vorlant Capsules");
    EXPECT_EQ(id.CALfreq, "1000");
    EXPECT_EQ(id.MICmV, "12.45");
}

// A UTF-16 byte without a partner at the end of the file becomes U+FFFD on
// the last line, in both byte orders and however the bytes are held; a
// surrogate cut short by it becomes U+FFFD too.
TEST(ReaderRules, Utf16OddFinalByte) {
    using Lines = std::vector<std::string>;
    const std::string kReplacement = "\xEF\xBF\xBD";
    struct Case {
        std::string bytes;
        Lines lines;
    };
    const Case cases[] = {
        {std::string("\xFF\xFE"
                     "a\0\n\0b\0c",
                     9),
         {"a", "b" + kReplacement}},
        {std::string("\xFE\xFF\0a\0\n\0bc", 9), {"a", "b" + kReplacement}},
        {std::string("\xFF\xFE"
                     "a\0\r\0\n\0x",
                     9),
         {"a", kReplacement}},
        {std::string("\xFF\xFE"
                     "a\0=\xD8x",
                     7),
         {"a" + kReplacement + kReplacement}},
        {std::string("\xFE\xFF\xD8=x", 5), {kReplacement + kReplacement}},
        {std::string("\xFF\xFEx", 3), {kReplacement}},
        {std::string("\xFF\xFE"
                     "a\0",
                     4),
         {"a"}},
    };
    for (const Case& c : cases) {
        const auto kept = std::make_shared<const std::string>(c.bytes);
        for (const TextLines& t :
             {TextLines::fromBytes(c.bytes), TextLines::fromView(*kept, kept)}) {
            Lines got;
            for (std::size_t i = 0; i < t.size(); ++i)
                got.emplace_back(t.line(i));
            EXPECT_EQ(got, c.lines) << testing::PrintToString(c.bytes);
        }
    }
}
