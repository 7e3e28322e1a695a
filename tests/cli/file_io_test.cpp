// How the command line reads its input: a mapped file, or a copy where
// mapping cannot give the NUL after the text.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "../test_dir.h"
#include "cli/file_io.h"

namespace fs = std::filesystem;
using vxcf::TextLines;
using vxcf::cli::notePartialOutput;
using vxcf::cli::readLines;

namespace {

// A death test's child runs the test again from its start, in a process of
// its own, and must work in its parent's folder: the parent names it in the
// environment, which the child inherits.
constexpr const char* kParentDir = "VXCF_FILE_IO_TEST_DIR";

// "row N\n" lines, then a last line without a break, to exactly `size` bytes.
fs::path writeRows(const fs::path& path, std::size_t size) {
    std::string text;
    for (int i = 0; text.size() + 16 < size; ++i)
        text += "row " + std::to_string(i) + "\n";
    text.append(size - text.size(), 'z');
    std::ofstream(path, std::ios::binary) << text;
    return path;
}

} // namespace

TEST(CliFileIo, ReadsTheLinesWhateverTheSize) {
    const vorlant::test::TestDir own;
    const fs::path& dir = own.path;
    const auto page = static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
    for (const std::size_t size : {std::size_t{17}, page - 1, page, 3 * page, 3 * page + 5}) {
        const fs::path file = writeRows(dir / "rows.txt", size);
        std::size_t length = 0;
        const TextLines lines = readLines(file.string(), length);
        EXPECT_EQ(length, size);
        EXPECT_EQ(lines.line(0), "row 0");
        const std::string_view last = lines.line(lines.size() - 1);
        EXPECT_EQ(last.find_first_not_of('z'), std::string_view::npos) << size;
        EXPECT_EQ(last.data()[last.size()], '\0') << "no NUL after the text at " << size;
    }
}

// A file that loses its pages under the program (truncated by another one)
// ends the run with the file's name, and the partial output is removed,
// instead of a bare bus error.
TEST(CliFileIoDeathTest, FileShortenedWhileReadStopsAndRemovesThePartialOutput) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const char* parent = std::getenv(kParentDir);
    const std::unique_ptr<vorlant::test::TestDir> own(parent ? nullptr
                                                             : new vorlant::test::TestDir);
    const fs::path dir = parent ? fs::path(parent) : own->path;
    if (!parent) ::setenv(kParentDir, dir.c_str(), 1);
    const auto page = static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
    const fs::path file = writeRows(dir / "shortened.xcf", 4 * page + 100);
    const fs::path partial = dir / ".out.txt.tmp";
    std::ofstream(partial) << "half";
    EXPECT_EXIT(
        {
            std::size_t length = 0;
            const TextLines lines = readLines(file.string(), length);
            notePartialOutput(partial);
            fs::resize_file(file, 0);
            volatile char c = lines.line(lines.size() - 1)[0];
            (void)c;
            std::exit(0);
        },
        testing::ExitedWithCode(1),
        "shortened.xcf: the file changed or could not be read while it was converted");
    EXPECT_FALSE(fs::exists(partial));
    ::unsetenv(kParentDir);
}
