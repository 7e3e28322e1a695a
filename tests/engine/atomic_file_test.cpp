#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "convert/atomic_file.h"
#include "xcf/error.h"

namespace fs = std::filesystem;
using vxcf::writeFileAtomically;

namespace {
class AtomicFile : public testing::Test {
  protected:
    fs::path dir =
        fs::temp_directory_path() /
        ("vxcf_atomic_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
    void SetUp() override { fs::create_directories(dir); }
    void TearDown() override { fs::remove_all(dir); }
    std::string read(const fs::path& p) {
        std::ifstream in(p, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    std::size_t entries() {
        return static_cast<std::size_t>(std::distance(fs::directory_iterator(dir), {}));
    }
};
} // namespace

TEST_F(AtomicFile, CreatesAndReplaces) {
    fs::path target = dir / "out.txt";
    writeFileAtomically(target, "first\r\n");
    EXPECT_EQ(read(target), "first\r\n");
    writeFileAtomically(target, "2\r\n");
    EXPECT_EQ(read(target), "2\r\n");
    writeFileAtomically(target, "");
    EXPECT_EQ(read(target), "");
    EXPECT_EQ(entries(), 1u); // no temporary file left behind
}

TEST_F(AtomicFile, FailuresLeaveNothingBehind) {
    fs::create_directory(dir / "folder");
    EXPECT_THROW(writeFileAtomically(dir / "folder", "x"), vxcf::Error);
    EXPECT_TRUE(fs::is_directory(dir / "folder"));
    try {
        writeFileAtomically(dir / "no" / "such" / "out.txt", "x");
        FAIL();
    } catch (const vxcf::Error& e) {
        EXPECT_NE(std::string(e.what()).find("out.txt"), std::string::npos);
    }
    EXPECT_EQ(entries(), 1u);
}

TEST_F(AtomicFile, WritesThroughASymlinkAndKeepsPermissions) {
    fs::path real = dir / "real.txt";
    writeFileAtomically(real, "old");
    fs::permissions(real, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    fs::create_symlink(real, dir / "link.txt");
    writeFileAtomically(dir / "link.txt", "new");
    EXPECT_TRUE(fs::is_symlink(dir / "link.txt"));
    EXPECT_EQ(read(real), "new");
    EXPECT_EQ(fs::status(real).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}
