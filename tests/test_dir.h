#pragma once
// A folder of the running test's own, for every test that touches the file
// system.
//
// ctest runs each test as a process of its own, many side by side, and the
// same program again for every test. The folder is therefore named after the
// test's full name and the process, with a random part, and made
// exclusively: creating a folder that already exists fails, and then another
// name is tried, as mkdtemp does. That holds where process ids repeat too
// (every process under node has the same one; under wine each prefix counts
// its own). The folder and all in it are removed when the object goes; the
// test never touches anything outside it.
#include <gtest/gtest.h>

#ifdef _WIN32
#include <process.h>
#else
#include <unistd.h>
#endif

#include <cstdint>
#include <filesystem>
#include <random>
#include <stdexcept>
#include <string>
#include <system_error>

namespace vorlant::test {

namespace detail {

inline long long processId() {
#ifdef _WIN32
    return _getpid();
#else
    return static_cast<long long>(::getpid());
#endif
}

// "Suite.Test", with the parameter's '/' made a '_'; "" outside a test.
inline std::string testName() {
    const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
    std::string name = test ? std::string(test->test_suite_name()) + "." + test->name() : "";
    for (char& c : name)
        if (c == '/' || c == '\\') c = '_';
    return name;
}

} // namespace detail

class TestDir {
  public:
    // Under the system's temporary folder, or under `base` when one is given.
    explicit TestDir(const std::filesystem::path& base = std::filesystem::temp_directory_path())
        : path(make(base)) {}
    ~TestDir() {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
    TestDir(const TestDir&) = delete;
    TestDir& operator=(const TestDir&) = delete;

    const std::filesystem::path path;

  private:
    static std::filesystem::path make(const std::filesystem::path& base) {
        std::random_device entropy;
        const std::string stem =
            "vxcf-" + detail::testName() + "-" + std::to_string(detail::processId()) + "-";
        for (int attempt = 0; attempt < 100; ++attempt) {
            const std::uint32_t random = entropy();
            std::filesystem::path candidate = base / (stem + std::to_string(random));
            std::error_code error;
            if (std::filesystem::create_directory(candidate, error)) return candidate;
            if (error) throw std::filesystem::filesystem_error("no test folder", candidate, error);
            // It existed: someone else's; try another name.
        }
        throw std::runtime_error("no free name for a test folder under " + base.string());
    }
};

} // namespace vorlant::test
