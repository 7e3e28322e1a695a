#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "../test_dir.h"
#include "xcf/error.h"
#include "xcf/text_lines.h"

using vxcf::TextLines;

namespace {
std::vector<std::string> all(const TextLines& t) {
    std::vector<std::string> out;
    for (std::size_t i = 0; i < t.size(); ++i)
        out.emplace_back(t.line(i));
    return out;
}
using Lines = std::vector<std::string>;

// Bytes kept elsewhere, as a mapped file is: a string keeps its NUL after
// the text, and only the keeper holds it.
TextLines viewOf(std::string bytes) {
    auto kept = std::make_shared<const std::string>(std::move(bytes));
    return TextLines::fromView(*kept, kept);
}

// Both ways in must give the same lines.
Lines readBoth(const std::string& bytes) {
    const Lines owned = all(TextLines::fromBytes(bytes));
    TextLines viewed = viewOf(bytes);
    const TextLines moved = std::move(viewed); // the lines outlive the view's first owner
    EXPECT_EQ(all(moved), owned) << "viewed bytes: " << bytes;
    return owned;
}
} // namespace

TEST(TextLines, LineBreaks) {
    struct Case {
        std::string bytes;
        Lines lines;
    };
    const Case cases[] = {
        {"", {}},
        {"a", {"a"}},
        {"a\r\nb\r\n", {"a", "b"}},
        {"a\nb\n", {"a", "b"}},
        {"a\rb\r", {"a", "b"}},
        {"a\r\n\r\nb", {"a", "", "b"}},
        {"a\n\n", {"a", ""}}, // only the last break adds no line
        {"\n", {""}},
        {"a\n\rb", {"a", "", "b"}},
        {std::string("a\0b\n", 4), {std::string("a\0b", 3)}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(readBoth(c.bytes), c.lines);
}

// Lines are found eight bytes at a time: every position of a break within a
// word and across its edge, with CR LF split between two words. The bytes
// 0x0B and 0x0C sit one above LF and CR, where a zero-byte test that reads
// the word in the wrong order reports a break one byte early.
TEST(TextLines, BreaksAtEveryPositionInAWord) {
    struct Break {
        std::string bytes;
        std::size_t emptyLines; // lines the break itself adds between the two texts
    };
    const Break breaks[] = {{"\n", 0}, {"\r", 0}, {"\r\n", 0}, {"\n\r", 1}, {"\r\n\r\n", 1}};
    for (const char filler : {'x', '\x0B', '\x0C', '\x80'})
        for (const Break& brk : breaks)
            for (std::size_t before = 0; before <= 17; ++before) {
                const std::string first(before, filler), second(19 - before, filler);
                Lines expected{first};
                expected.insert(expected.end(), brk.emptyLines, "");
                expected.push_back(second);
                EXPECT_EQ(readBoth(first + brk.bytes + second + "\r\n"), expected)
                    << "break of " << brk.bytes.size() << " bytes from " << int(brk.bytes[0])
                    << " after " << before << " bytes of "
                    << int(static_cast<unsigned char>(filler));
            }
}

TEST(TextLines, ByteOrderMarks) {
    EXPECT_EQ(readBoth("\xEF\xBB\xBF[HEAD];;\r\nx"), (Lines{"[HEAD];;", "x"}));
    EXPECT_EQ(readBoth(std::string("\xFF\xFE[\0H\0;\0\r\0\n\0\xE9\0", 14)),
              (Lines{"[H;", "\xC3\xA9"}));
    EXPECT_EQ(readBoth(std::string("\xFE\xFF\0[\0H\0\n\xD8\x3D\xDE\x00", 12)),
              (Lines{"[H", "\xF0\x9F\x98\x80"}));
    // UTF-16 without a mark is taken as UTF-8 bytes: the NULs stay in the text
    EXPECT_EQ(TextLines::fromBytes(std::string("[\0H\0", 4)).line(0), std::string("[\0H\0", 4));
}

TEST(TextLines, FileErrorsNameTheFile) {
    namespace fs = std::filesystem;
    const vorlant::test::TestDir own;
    const fs::path& dir = own.path;
    EXPECT_THROW(TextLines::fromFile(dir), vxcf::Error);
    try {
        TextLines::fromFile(dir / "missing.xcf");
        FAIL();
    } catch (const vxcf::Error& e) {
        EXPECT_NE(std::string(e.what()).find("missing.xcf"), std::string::npos);
    }
    std::ofstream(dir / "one.xcf", std::ios::binary) << "x\r\ny";
    EXPECT_EQ(all(TextLines::fromFile(dir / "one.xcf")), (Lines{"x", "y"}));
    EXPECT_EQ(TextLines::fromFile(dir / "one.xcf").joined("\n"), "x\ny");
    // A name beyond ASCII (and beyond Windows' code page) is read, and named in UTF-8.
    const fs::path wide = dir / fs::path(u8"mikrofon-\u00df\u20ac.xcf");
    std::ofstream(wide, std::ios::binary) << "a";
    EXPECT_EQ(all(TextLines::fromFile(wide)), (Lines{"a"}));
    try {
        TextLines::fromFile(dir / fs::path(u8"fehlt-\u00f6.xcf"));
        FAIL();
    } catch (const vxcf::Error& e) {
        EXPECT_NE(std::string(e.what()).find("fehlt-\xc3\xb6.xcf\": No such file or directory"),
                  std::string::npos)
            << e.what();
    }
}
