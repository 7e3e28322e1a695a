#include "convert/atomic_file.h"

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <string>
#include <system_error>

#if defined(__unix__)
#include <unistd.h>
#endif

#include "xcf/error.h"

namespace vxcf {
namespace fs = std::filesystem;
namespace {

[[noreturn]] void fail(const fs::path& path, int err) {
    throw Error("Unable to write file \"" + path.string() + "\": " +
                std::generic_category().message(err));
}

// A name beside the destination that no other writer uses.
fs::path temporaryBeside(const fs::path& target, unsigned attempt) {
    static std::atomic<unsigned> counter{0};
    auto stamp = std::chrono::steady_clock::now().time_since_epoch().count();
    std::string name = "." + target.filename().string() + ".tmp-" + std::to_string(stamp) + "-" +
                       std::to_string(counter++) + "-" + std::to_string(attempt);
    return target.parent_path() / name;
}

} // namespace

void writeFileAtomically(const fs::path& path, std::string_view bytes) {
    std::error_code ec;
    // Write through a link to the file it names, so the link stays a link.
    fs::path target = fs::is_symlink(path, ec) ? fs::weakly_canonical(path, ec) : path;
    if (ec) target = path;
    if (fs::is_directory(target, ec)) fail(path, EISDIR);

    fs::path temp;
    FILE* file = nullptr;
    for (unsigned attempt = 0; !file && attempt < 100; ++attempt) {
        temp = temporaryBeside(target, attempt);
        file = std::fopen(temp.c_str(), "wbx"); // exclusive: never reuse a file that exists
        if (!file && errno != EEXIST) fail(path, errno);
    }
    if (!file) fail(path, EEXIST);

    auto discard = [&](int err) {
        std::fclose(file);
        fs::remove(temp, ec);
        fail(path, err);
    };
    if (!bytes.empty() && std::fwrite(bytes.data(), 1, bytes.size(), file) != bytes.size())
        discard(errno ? errno : EIO);
    if (std::fflush(file) != 0) discard(errno ? errno : EIO);
#if defined(__unix__)
    if (::fsync(::fileno(file)) != 0 && errno != EINVAL) discard(errno);
#endif
    if (std::fclose(file) != 0) {
        int err = errno ? errno : EIO;
        fs::remove(temp, ec);
        fail(path, err);
    }
    // An existing file keeps its permissions.
    if (auto status = fs::status(target, ec); !ec && fs::exists(status))
        fs::permissions(temp, status.permissions(), ec);
    fs::rename(temp, target, ec);
    if (ec) {
        std::error_code ignored;
        fs::remove(temp, ignored);
        fail(path, ec.value());
    }
}

} // namespace vxcf
