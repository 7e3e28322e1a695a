// Hostile and large inputs: each gives its clear error or converts right,
// never a crash, a hang or a partial result.
#include <gtest/gtest.h>

#include <filesystem>

#include "convert/atomic_file.h"
#include "convert/converter.h"
#include "xcf/checksum.h"
#include "xcf/error.h"
#include "xcf/sections.h"
#include "xcf/text_lines.h"
#include "xcf_builder.h"

using namespace vxcf;
using vxcf::test::XcfBuilder;
namespace fs = std::filesystem;

namespace {

std::string loadError(const std::string& bytes) {
    try {
        TextLines lines = TextLines::fromBytes(bytes);
        checkFile(lines, scanSections(lines));
    } catch (const Error& e) {
        return e.what();
    }
    return "no error";
}

ConversionOptions arta() {
    ConversionOptions o;
    o.dataform = "Arta";
    o.delimiter = FieldDelimiter::DoubleSpace;
    return o;
}

std::string utf16(const std::string& ascii, bool bigEndian) {
    std::string out;
    for (char c : ascii) {
        if (bigEndian) out += '\0';
        out += c;
        if (!bigEndian) out += '\0';
    }
    return out;
}

} // namespace

TEST(Hostile, UnreadableFilesNameWhatIsMissing) {
    EXPECT_EQ(loadError(""), "missing section marker \"[HEAD];;\"");
    EXPECT_EQ(loadError(std::string(1 << 20, 'x')), "missing section marker \"[HEAD];;\"");
    std::string garbage;
    for (int i = 0; i < 65536; ++i)
        garbage += static_cast<char>((i * 7919) % 256);
    EXPECT_EQ(loadError(garbage), "missing section marker \"[HEAD];;\"");
    XcfBuilder b;
    b.rows = {"100;0.1;1"};
    EXPECT_EQ(loadError(utf16(b.text(), false)), "missing section marker \"[HEAD];;\""); // no mark
}

TEST(Hostile, Utf16WithItsMarkReadsLikeUtf8) {
    XcfBuilder b;
    b.rows = {"100;0.10;1", "1000;-0.25;2"};
    Conversion plain, le, be;
    convert(TextLines::fromBytes(b.text()), arta(), plain);
    convert(TextLines::fromBytes("\xFF\xFE" + utf16(b.text(), false)), arta(), le);
    convert(TextLines::fromBytes("\xFE\xFF" + utf16(b.text(), true)), arta(), be);
    EXPECT_EQ(le.output, plain.output);
    EXPECT_EQ(be.output, plain.output);
    EXPECT_EQ(loadError("\xFF\xFE" + utf16(b.text(), false)), "no error");
}

TEST(Hostile, NulBytesStayText) {
    XcfBuilder b;
    b.micName = std::string("MI\0C", 4);
    b.rows = {"100;0.10;1"};
    Conversion c;
    ConversionOptions o;
    o.micInfo = true;
    convert(TextLines::fromBytes(b.text()), o, c);
    EXPECT_EQ(c.ident.MICname, std::string("MI\0C", 4));
    b.rows = {std::string("10\0", 3) + "0;0.1"};
    try {
        convert(TextLines::fromBytes(b.text()), o, c);
        FAIL() << "no error";
    } catch (const Error& e) {
        EXPECT_STREQ(e.what(), "\"10\xEF\xBF\xBD"
                               "0\" is an invalid float");
    }
}

TEST(Hostile, LargeFilesConvertEveryRow) {
    for (std::size_t lines : {std::size_t{65536}, std::size_t{200000}}) {
        XcfBuilder b;
        b.check = "0";
        const std::size_t rows = lines - b.lines().size();
        for (std::size_t i = 0; i < rows; ++i)
            b.rows.push_back(std::to_string(501 + i) + ";0.125;1");
        ASSERT_EQ(b.lines().size(), lines);
        Conversion c;
        convert(TextLines::fromBytes(b.text()), arta(), c);
        EXPECT_EQ(c.rows, rows);
        EXPECT_EQ(c.lines, rows + 3);
        const std::string last = std::to_string(501 + rows - 1) + "  0.13\r\n";
        EXPECT_EQ(c.output.substr(c.output.size() - last.size()), last);
    }
}

TEST(Hostile, OverflowWithEveryCorrectionWritesNothing) {
    XcfBuilder b;
    b.check = "0";
    b.rows = {"1000;0.5", "1e308;0.5"};
    ConversionOptions o = arta();
    o.corrections = {FieldType::Diffuse, Protector::Gx30, PhantomLoad::P48_6k8_OpenCircuit};
    Conversion c;
    try {
        convert(TextLines::fromBytes(b.text()), o, c);
        FAIL() << "no error";
    } catch (const Error& e) {
        EXPECT_STREQ(e.what(), "Floating point overflow");
        EXPECT_EQ(e.line(), b.lines().size());
    }
    EXPECT_EQ(c.rows, 1u);
    EXPECT_EQ(c.output.find("1e308"), std::string::npos);
}

TEST(Hostile, ReadOnlyFileSystemRefusesEvenRoot) {
    // sysfs takes no new files whatever the caller's rights.
    if (!fs::is_directory("/sys/kernel")) GTEST_SKIP() << "no sysfs on this machine";
    const fs::path target = "/sys/vorlantxcf-test.txt";
    EXPECT_THROW(writeFileAtomically(target, "x\r\n"), Error);
    EXPECT_FALSE(fs::exists(target));
}
