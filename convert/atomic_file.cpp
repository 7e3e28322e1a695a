#include "convert/atomic_file.h"

#include <atomic>
#include <cerrno>
#include <chrono>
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
    throw Error("Unable to write file \"" + path.string() +
                "\": " + std::generic_category().message(err));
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

AtomicFile::AtomicFile(const fs::path& path) : path_(path) {
    std::error_code ec;
    // Write through a link to the file it names, so the link stays a link.
    target_ = fs::is_symlink(path, ec) ? fs::weakly_canonical(path, ec) : path;
    if (ec) target_ = path;
    const fs::file_status status = fs::status(target_, ec);
    if (fs::is_directory(status)) fail(path, EISDIR);
    if (fs::exists(status) && !fs::is_regular_file(status)) {
        // Renaming over /dev/null would put a plain file in its place.
        inPlace_ = true;
        file_ = std::fopen(target_.c_str(), "wb");
        if (!file_) fail(path, errno);
        return;
    }

    for (unsigned attempt = 0; !file_ && attempt < 100; ++attempt) {
        temp_ = temporaryBeside(target_, attempt);
        file_ = std::fopen(temp_.c_str(), "wbx"); // exclusive: never reuse a file that exists
        if (!file_ && errno != EEXIST) fail(path, errno);
    }
    if (!file_) fail(path, EEXIST);
}

AtomicFile::~AtomicFile() {
    if (!file_) return;
    std::fclose(file_);
    std::error_code ignored;
    if (!inPlace_) fs::remove(temp_, ignored);
}

void AtomicFile::discard(int err) {
    std::fclose(file_);
    file_ = nullptr;
    std::error_code ignored;
    if (!inPlace_) fs::remove(temp_, ignored);
    fail(path_, err);
}

void AtomicFile::write(std::string_view bytes) {
    if (!bytes.empty() && std::fwrite(bytes.data(), 1, bytes.size(), file_) != bytes.size())
        discard(errno ? errno : EIO);
}

void AtomicFile::commit() {
    if (std::fflush(file_) != 0) discard(errno ? errno : EIO);
#if defined(__unix__)
    if (::fsync(::fileno(file_)) != 0 && errno != EINVAL) discard(errno);
#endif
    const int closed = std::fclose(file_);
    file_ = nullptr;
    std::error_code ec;
    if (closed != 0) {
        const int err = errno ? errno : EIO;
        if (!inPlace_) fs::remove(temp_, ec);
        fail(path_, err);
    }
    if (inPlace_) return;
    // An existing file keeps its permissions.
    if (auto status = fs::status(target_, ec); !ec && fs::exists(status))
        fs::permissions(temp_, status.permissions(), ec);
    fs::rename(temp_, target_, ec);
    if (ec) {
        std::error_code ignored;
        fs::remove(temp_, ignored);
        fail(path_, ec.value());
    }
}

void writeFileAtomically(const fs::path& path, std::string_view bytes) {
    AtomicFile file(path);
    file.write(bytes);
    file.commit();
}

} // namespace vxcf
