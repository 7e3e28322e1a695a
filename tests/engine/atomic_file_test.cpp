/*
 * Exercises replacing a file as a whole, through the one-call writeFileAtomically and through the
 * object that splits the job into construct, write and commit. Each test works in the fixture's
 * own folder and checks three things after a success or a forced failure: the target's content,
 * the error text, and the number of entries left in the folder. That count is what exposes a
 * forgotten temporary file, whatever its name. Failures come from folders in the way, a missing
 * parent, a replaced sync call, or an object destroyed before commit.
 */
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <system_error>

#include "../test_dir.h"
#include "convert/atomic_file.h"
#include "convert/atomic_file_platform.h"
#include "xcf/error.h"

namespace fs = std::filesystem;
using vxcf::writeFileAtomically;

namespace {
class AtomicFile : public testing::Test {
  protected:
    vorlant::test::TestDir own;
    // Refers into own, so own has to be declared first: members are initialised in declaration
    // order.
    const fs::path& dir = own.path;
    std::string read(const fs::path& p) {
        std::ifstream in(p, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    // Counts direct children only, folders included; what lies inside a subfolder is not seen.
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
    // The final rename fails: a folder took the name while the file was written.
    const fs::path late = dir / "late.txt";
    // Qualified because inside a TEST_F body the plain name AtomicFile means the fixture class.
    vxcf::AtomicFile file(late);
    file.write("x");
    // Made only after construction and write have succeeded, so commit() is the step that meets
    // the folder.
    fs::create_directory(late);
    try {
        file.commit();
        FAIL();
    } catch (const vxcf::Error& e) {
        EXPECT_EQ(
            std::string(e.what()).rfind("Unable to write file \"" + late.string() + "\": ", 0), 0u)
            << e.what();
    }
    // The object is still alive here, so the failed commit() itself must have removed the
    // temporary file, not the destructor.
    EXPECT_FALSE(fs::exists(file.temporaryPath()));
    EXPECT_TRUE(fs::is_directory(late));
    EXPECT_EQ(entries(), 2u);
}

TEST_F(AtomicFile, WritesThroughASymlinkAndKeepsPermissions) {
#ifdef _WIN32
    GTEST_SKIP() << "links and POSIX permissions are not what Windows users have";
#endif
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

namespace {
// Makes the sync before the rename fail with `err` while it lives.
struct FailingSync {
    // Static because the replacement lambda captures nothing; two live instances would therefore
    // share one code.
    static inline int err = 0;
    // Initialised before the constructor body runs, so it holds the previous call and not the
    // failing one.
    vxcf::detail::SyncCall saved = vxcf::detail::syncFile;
    explicit FailingSync(int e) {
        err = e;
        vxcf::detail::syncFile = [](std::FILE*) { return err; };
    }
    ~FailingSync() { vxcf::detail::syncFile = saved; }
};
} // namespace

// Data that never reached the disk must not replace what did: the old file
// stays, the reason is given, and the temporary file goes.
TEST_F(AtomicFile, FailedSyncKeepsTheOldFileAndSaysSo) {
    for (const int err : {EIO, ENOSPC}) {
        for (const bool existing : {true, false}) {
            const fs::path target = dir / "out.txt";
            fs::remove(target);
            // Must come before the failing sync is installed, or this setup write would fail too.
            if (existing) writeFileAtomically(target, "old\r\n");
            // Destroyed at the end of each round, which gives the next round's setup write the
            // real sync back.
            const FailingSync failing(err);
            try {
                writeFileAtomically(target, "new\r\n");
                ADD_FAILURE() << "no error for errno " << err;
            } catch (const vxcf::Error& e) {
                EXPECT_EQ(std::string(e.what()), "Unable to write file \"" + target.string() +
                                                     "\": " + std::generic_category().message(err));
            }
            EXPECT_EQ(fs::exists(target), existing) << err;
            if (existing) {
                EXPECT_EQ(read(target), "old\r\n") << err;
            }
            EXPECT_EQ(entries(), existing ? 1u : 0u) << "a temporary file is left, errno " << err;
        }
    }
}

// A file given up before commit(), by its owner or by an exception on the
// way, takes its temporary file with it and leaves the old one as it was.
TEST_F(AtomicFile, AbandonedBeforeCommitLeavesNoTrace) {
    const fs::path target = dir / "out.txt";
    writeFileAtomically(target, "old");
    enum class End { Dropped, DroppedUnwritten, Thrown };
    for (const End end : {End::Dropped, End::DroppedUnwritten, End::Thrown}) {
        // Declared outside the try block so the path outlives the object and can be checked after
        // its destructor has run.
        fs::path temp;
        try {
            vxcf::AtomicFile file(target);
            temp = file.temporaryPath();
            EXPECT_TRUE(fs::exists(temp));
            if (end != End::DroppedUnwritten) file.write("half of the new");
            if (end == End::Thrown) throw std::runtime_error("a bad row");
        } catch (const std::runtime_error&) {
        }
        // An empty path never exists, so without this the next check could pass with nothing
        // tested.
        EXPECT_FALSE(temp.empty());
        EXPECT_FALSE(fs::exists(temp)) << static_cast<int>(end);
        EXPECT_EQ(read(target), "old") << static_cast<int>(end);
        EXPECT_EQ(entries(), 1u) << static_cast<int>(end);
    }
}
